#pragma once
#include <string_view>

namespace autoplay {

// The buttons a player presses to get past the panels, in the order the bot
// looks at them: the first one shown and interactable is clicked.
struct PanelButton {
    std::string_view name;
    bool leavesLevel;  // goes on to another scene
};

inline constexpr PanelButton kPanelButtons[] = {
    {"Close", false},              // the gift box, once it has paid out
    {"hideratepanel", false},      // the rate prompt: not now
    {"acceptprivacy", false},      // the start scene's privacy panel
    {"noticeok", false},           // the line that says the save was moved aside or cannot be written
    {"startgame", false},          // PLAY
    {"Continuethenstart", false},  // after a continue, the tap to run on
    {"buttoncontinue", false},     // game over: continue while continues are left ...
    {"Restart", false},            // ... else start the level again
    {"loadnextlevel", true},       // NEXT
    {"loadfirstlevel", true},      // the last level's way back to level 1
};

}  // namespace autoplay
