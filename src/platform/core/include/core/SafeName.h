#pragma once
#include <string_view>

namespace bs {

// A file name that stays inside its folder: no separators, no "..".
bool isSafeName(std::string_view name);

}  // namespace bs
