#include "core/Engine.h"
#include "render/Animator.h"
#include "render/ParticleSystem.h"
#include "render/PresentationTypes.h"
#include "render/SpriteRenderer.h"
#include "sprites/SpriteLibrary.h"
#include "ui/Image.h"
#include "ui/Slider.h"

namespace bs {

void preloadSprites(const GameObject& o) {
    SpriteLibrary& lib = SpriteLibrary::shared();
    const auto folder = SpriteLibrary::folderOf(o.engine());
    auto load = [&](const std::string& name) {
        if (!name.empty()) lib.get(folder, name);
    };
    for (const auto& c : o.components()) {
        if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
            load(s->sprite);
        else if (auto* i = dynamic_cast<const Image*>(c.get()))
            load(i->sprite);
        else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()))
            load(p->sprite);
        else if (auto* sl = dynamic_cast<const Slider*>(c.get())) {
            load(sl->fillSprite);
            load(sl->backgroundSprite);
        } else if (auto* a = dynamic_cast<const Animator*>(c.get())) {
            for (const AnimationClip& clip : a->clips)
                for (const std::string& f : clip.frames) load(f);
        }
    }
}

}  // namespace bs
