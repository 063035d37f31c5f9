#pragma once
#include <string_view>

namespace bs {
class GameObject;
}

namespace autoplay {

// What the bot makes of a level object with a collider.
enum class Kind {
    Terrain,             // ground, walls, steps, and any solid the table does not name
    Rock,                // blocks stacking even in fire mode
    Platform,            // a solid that breaks blocks in fire mode
    Destructible,        // a solid that fire mode breaks
    HazardSparedByFire,  // kills, but not a firing character
    Hazard,              // kills, in fire mode too
    HazardBurnsBlocks,   // kills and burns the blocks that fall in
    FirePickup,          // worth passing through
    SlidingTrap,         // a zone that slides an obstacle into the course
    PoseStep,            // lifts the character onto the ledge behind it
    Finish,
    Ignore,  // gates, stop zones, markers: nothing to plan around
};

struct KindEntry {
    std::string_view behaviour;  // a behaviour type on the object, or empty
    std::string_view tag;        // or the object's tag
    Kind kind;
};

// The one table of object kinds, first match wins: behaviours before tags, so
// a hazard tagged like terrain still counts as a hazard. A new kind of level
// object is one line here.
inline constexpr KindEntry kObjectKinds[] = {
    {"diepersonnage", "", Kind::HazardSparedByFire},  // spikes
    {"diepersonnage1", "", Kind::Hazard},             // saws
    {"diepersonnage2", "", Kind::HazardBurnsBlocks},  // lava
    {"declencheurdufeux", "", Kind::FirePickup},      // "Obf" sprite pickups
    {"obchangesprite", "", Kind::Destructible},       // "Ob1" sprite obstacles
    {"moveobstacle", "", Kind::SlidingTrap},
    {"posecorrection", "", Kind::PoseStep},
    {"MoveToNextLevel", "", Kind::Finish},
    {"", "Ob1", Kind::Destructible},
    {"", "roche", Kind::Rock},
    {"", "Plate", Kind::Platform},
    {"", "Groundup", Kind::Terrain},
    {"", "Die", Kind::Hazard},
};

// The kind of an object, or nullopt-like Ignore for triggers the table does
// not name; a solid the table does not name is terrain.
Kind kindOf(const bs::GameObject& o, bool solid);

bool isSolid(Kind k);
bool isHazard(Kind k);
const char* kindName(Kind k);

}  // namespace autoplay
