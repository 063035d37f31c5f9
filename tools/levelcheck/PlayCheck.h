#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/Bot.h"

namespace levelcheck {

// How far a critical press could move and the obstacle still be passed.
struct Tightness {
    std::string obstacle;  // kind and map column
    int column = 0;
    int earlier = 0, later = 0;  // frames; kMaxShift means "at least that"
};
inline constexpr int kMaxShift = 30;

// One level played by the bot from a fresh store, start panel to next-level panel.
struct LevelPlay {
    int index = 0;
    std::string scene;  // the scene file, as build.json names it
    float length = 0;   // units from the start to the finish line
    float seconds = 0;  // from PLAY to the next-level panel
    int taps = 0, deaths = 0, fireModes = 0, coins = 0;
    std::vector<Tightness> tightness;
    bool finished = false;
    bool replays = false;  // the recorded script gives the same final dump
    int gates = 0;         // score gates, a continue from each of them tried
    int continued = 0;     // of those, the held-back runs that died and continued (the others
                           // reached the panel without a death: nothing after the gate to fail)
    int failColumn = 0;    // where it failed, as a column of the level's map
    std::string failure;   // why; empty when finished without a death

    // The difficulty the run measured.
    int tallestWall = 0;          // blocks: the highest rise of a ledge over the surface before it
    int tightestWindow = -1;      // frames from the earliest to the latest press that still clears, the
                                  // narrowest over the obstacles; -1 without tightness probes
    bool tightestCapped = false;  // that window reached kMaxShift on a side: at least that many
    int tightestColumn = 0;
    // A careless player: one press held from PLAY to the end, and no press at all.
    bool heldFinishes = false, idleFinishes = false;
    int heldCoins = 0;
    int heldEndColumn = 0;  // where the held run ended
    std::string heldEnd;    // the hazard it died on, empty when none (a wall, a fall)
};

struct PlaySettings {
    std::filesystem::path assets;
    int fps = 60;
    bool tightness = true;
    bool replay = true;
    bool continues = true;   // a death past every score gate, and the continue from it
    float maxSeconds = 120;  // of game time, per level
};

// Plays one level; its failure says where and why when the bot could not
// finish it without dying.
LevelPlay playLevel(const PlaySettings& s, int buildIndex);
// Every level of the build list (build indices 1 and up).
std::vector<LevelPlay> playAll(const PlaySettings& s);
// The table docs/levels.md holds.
std::string table(const std::vector<LevelPlay>& plays);
// The careless runs must not finish: a press held from PLAY from this level on,
// no press at all anywhere.
inline constexpr int kFirstLevelHoldMustFail = 2;

}  // namespace levelcheck
