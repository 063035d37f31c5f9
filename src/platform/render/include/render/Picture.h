#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/Math.h"

namespace bs {

// Pixels in memory, 8-bit RGBA, row by row from the top: a rendered frame or
// a PNG read back.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    struct Pixel {
        uint8_t r, g, b, a;
        friend bool operator==(Pixel, Pixel) = default;
    };
    Pixel at(int x, int y) const {
        const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    // Null when the file cannot be read as an image.
    static std::optional<Picture> load(const std::filesystem::path& file);
};

}  // namespace bs
