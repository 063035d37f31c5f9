#pragma once
#include <string>

#include "sprites/SpriteLibrary.h"

namespace bs {

// A component's sprite name resolved to its image, looked up again only when
// the name changes. Copies share the image (images live for the process).
class SpriteSlot {
public:
    // Null for an empty name.
    const SpriteImage* resolve(const Engine& e, const std::string& name) const {
        if (name.empty()) return nullptr;
        if (!m_image || m_image->name != name) m_image = &SpriteLibrary::shared().get(SpriteLibrary::folderOf(e), name);
        return m_image;
    }
    void set(const SpriteImage* image) { m_image = image; }

private:
    mutable const SpriteImage* m_image = nullptr;
};

}  // namespace bs
