#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace artgen {

inline constexpr int kSampleRate = 22050;

// Writes 16-bit mono PCM at kSampleRate. Throws std::runtime_error naming the file on failure.
void saveWav(const std::vector<std::int16_t>& samples, const std::filesystem::path& file);

}  // namespace artgen
