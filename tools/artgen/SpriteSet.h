#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"

namespace artgen {

struct Sprite {
    std::string name;
    std::string shows;
    Canvas image;
};

// A family of sprites with one note on how the game uses them.
struct SpriteGroup {
    std::string title;
    std::string usage;
    std::vector<Sprite> sprites;
};

struct Sound {
    std::string name;
    std::string plays;
    std::vector<std::int16_t> samples;
};

class SpriteSet {
public:
    void beginGroup(std::string title, std::string usage);
    void add(std::string name, std::string shows, Canvas image);

    const std::vector<SpriteGroup>& groups() const { return groups_; }

private:
    std::vector<SpriteGroup> groups_;
};

}  // namespace artgen
