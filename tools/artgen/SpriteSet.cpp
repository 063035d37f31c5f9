#include "SpriteSet.h"

#include <stdexcept>
#include <utility>

namespace artgen {

void SpriteSet::beginGroup(std::string title, std::string usage) {
    groups_.push_back({std::move(title), std::move(usage), {}});
}

void SpriteSet::add(std::string name, std::string shows, Canvas image) {
    if (groups_.empty()) throw std::logic_error("sprite " + name + " added before any group");
    groups_.back().sprites.push_back({std::move(name), std::move(shows), std::move(image)});
}

}  // namespace artgen
