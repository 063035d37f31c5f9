#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "scene/LevelLayout.h"

namespace levelcheck {

// Stacking rules the checker assumes: a tap or a 0.125 s hold lifts the
// character by half a unit, while it runs at 3.5 units a second.
struct Rules {
    float runSpeed = 3.5f;
    float liftPerBlock = 0.5f;
    float secondsPerBlock = 0.125f;
    float marginCells = 1;  // spare run-up the player gets on top of the minimum
    int pickupsForFire = 3;
    float fireSeconds = 5;  // fire mode, from the pickup that starts it
};

struct Problem {
    int line = 0, column = 0;
    std::string message;
};

// Checks a layout: a finish and an end marker exist, a start exists, every
// rise of the ground can be stacked over from the run-up before it, no fire
// pickup is wasted inside a fire mode, and every target lies on the map.
// Obstacles (role=breakable) count as ground except where fire mode, started
// by every third pickup (role=pickup), burns through them.
std::vector<Problem> check(const bs::LevelLayout& layout, const Rules& rules = {});

// The template files of one folder, read once for all the layouts checked
// against it: which exist, and which hold something that slides (a
// `moveobstacle`, also inside nested templates).
class Templates {
public:
    explicit Templates(std::filesystem::path dir);
    const std::filesystem::path& dir() const { return m_dir; }
    bool has(const std::string& name) const { return m_slides.contains(name); }
    bool slides(const std::string& name) const;

private:
    std::filesystem::path m_dir;
    std::map<std::string, bool> m_slides;  // by template name
};

// Checks the legend against the templates: every template exists, and a
// symbol has a target exactly when its template slides, and a sprite= names a
// sprite file beside the templates folder.
std::vector<Problem> checkTemplates(const bs::LevelLayout& layout, const Templates& templates);

}  // namespace levelcheck
