#pragma once

#include <cstdint>
#include <span>

#include "Canvas.h"

namespace artgen {

class Scatter;
struct GroundLook;
// Strews a look's details over its soil from yMin down.
using GroundDetail = void (*)(Canvas& c, const GroundLook& look, double yMin, Scatter& r);

// One ground look: a 128 px tile that repeats both ways, so a level gives its
// terrain a look by naming the sprite.
struct GroundLook {
    const char* name;
    const char* shows;
    Rgba soil;
    Rgba accent;          // the detail's own colour (moss, rime, glints)
    double shade;         // how much darker the soil's noise gets
    double bands;         // strength of horizontal strata, 0 for none
    GroundDetail detail;  // what is strewn over the soil
    int count;            // how many details a tile holds
    std::uint32_t seed;
};

std::span<const GroundLook> groundLooks();
// The plain soil every grassy terrain piece is cut from.
const GroundLook& soilLook();

Paint groundPaint(const GroundLook& look);
// Details of `look` between yMin and the tile's bottom, repeated across the edges.
void groundDetails(Canvas& c, const GroundLook& look, double yMin, std::uint32_t seed);
Canvas groundTile(const GroundLook& look);

}  // namespace artgen
