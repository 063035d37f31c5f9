#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Every key the game keeps in the preference store. The names are the stored
// text: changing one orphans what players have saved under it.
namespace state::keys {

inline constexpr std::string_view Jetons = "Jetons";                // int: coin balance
inline constexpr std::string_view P = "P";                          // int: character, 100 + n
inline constexpr std::string_view PC = "PC";                        // int: clone-block sprite, 200 + n
inline constexpr std::string_view Pl = "Pl";                        // int: platform body, 500 + n
inline constexpr std::string_view Plup = "Plup";                    // int: platform top, as "Pl"
inline constexpr std::string_view Ob1 = "Ob1";                      // int: obstacle look, as "Pl"
inline constexpr std::string_view Obf = "Obf";                      // int: floor / fire pickups, 600 + n
inline constexpr std::string_view FIRE = "FIRE";                    // int: pickups towards fire mode, 0..3
inline constexpr std::string_view detector = "detector";            // string: name of the support block
inline constexpr std::string_view Positiondux = "Positiondux";      // float: continue position x
inline constexpr std::string_view Positionduy = "Positionduy";      // float: continue position y
inline constexpr std::string_view Continuegame = "Continuegame";    // int: continues left
inline constexpr std::string_view Score = "Score";                  // int: score of the last completed level
inline constexpr std::string_view BestScore = "BestScore";          // int
inline constexpr std::string_view currentscene0 = "currentscene0";  // int: build index to resume
inline constexpr std::string_view sononoff = "sononoff";            // int: 1 = sound off
inline constexpr std::string_view vibreuronoff = "vibreuronoff";    // int: 1 = vibration off
inline constexpr std::string_view Rate = "Rate";                    // int: levels since the rate prompt; 10 = never
inline constexpr std::string_view Rewarded = "Rewarded";            // int: levels since the gift box
inline constexpr std::string_view Privacy = "Privacy";              // int: 1 = policy accepted
inline constexpr std::string_view RewardOwed = "RewardOwed";        // int: coins of a gift box drawn, not yet paid

// Ownership flags, 1 = owned; n in decimal without leading zeros.
inline std::string AP(int n) { return "AP" + std::to_string(n); }    // character n
inline std::string APP(int n) { return "APP" + std::to_string(n); }  // platform n
inline std::string AF(int n) { return "AF" + std::to_string(n); }    // floor n

}  // namespace state::keys

// What the selection keys and the level to resume take when they read 0.
namespace state::defaults {

inline constexpr int32_t P = 100;
inline constexpr int32_t PC = 200;
inline constexpr int32_t Pl = 500;
inline constexpr int32_t Plup = 500;
inline constexpr int32_t Ob1 = 500;
inline constexpr int32_t Obf = 600;
inline constexpr int32_t currentscene0 = 1;

}  // namespace state::defaults
