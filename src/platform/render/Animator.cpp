#include "render/Animator.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "base/Printable.h"
#include "core/Engine.h"
#include "render/SpriteRenderer.h"
#include "sprites/SpriteLibrary.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/UiRect.h"

namespace bs {

int Animator::indexOf(const std::string& name) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return int(i);
    return -1;
}

void Animator::setTrigger(const std::string& name) {
    const int i = indexOf(name);
    if (i < 0) {
        static std::set<std::string> warned;
        const std::string key = gameObject().path() + ":" + name;
        if (warned.insert(key).second)
            std::fprintf(stderr, "blockstep: the animator of '%s' has no clip '%s'\n",
                         bs::printable(gameObject().path()).c_str(), bs::printable(name).c_str());
        return;
    }
    m_run.trigger = i;
}

void Animator::playClip(int index) {
    if (index >= 0 && index < int(clips.size())) m_run.trigger = index;
}

const AnimationClip* Animator::current() const {
    return m_run.clip >= 0 && m_run.clip < int(clips.size()) ? &clips[size_t(m_run.clip)] : nullptr;
}

bool Animator::isPlaying() const { return current() && !m_run.finished; }

void Animator::onStart() {
    if (!defaultClip.empty()) setTrigger(defaultClip);
}

void Animator::onFrame() {
    const Time& t = gameObject().engine().time();
    advance(unscaledTime ? t.unscaledDelta : t.delta);
}

void Animator::start(int clip) {
    m_run.clip = clip;
    m_run.length = clips[size_t(clip)].length();
    m_run.time = 0;
    m_run.finished = false;
    if (m_run.frames.size() != clips.size()) m_run.frames.assign(clips.size(), {});
    auto& frames = m_run.frames[size_t(clip)];
    if (frames.empty())
        for (const std::string& name : clips[size_t(clip)].frames)
            frames.push_back(&SpriteLibrary::shared().get(SpriteLibrary::folderOf(gameObject().engine()), name));
}

void Animator::advance(float dt) {
    if (!enabled) return;
    if (m_run.trigger >= 0 && m_run.trigger < int(clips.size())) {
        start(std::exchange(m_run.trigger, -1));
    } else if (const AnimationClip* c = current(); c && !m_run.finished) {
        m_run.time += dt;
        const float len = m_run.length;
        if (m_run.time >= len) {
            if (c->loop && len > 0) {
                m_run.time = std::fmod(m_run.time, len);
            } else if (const int next = c->next.empty() ? -1 : indexOf(c->next); next >= 0) {
                const float over = m_run.time - len;
                start(next);
                m_run.time = std::min(over, m_run.length);
            } else {
                m_run.time = len;
                m_run.finished = true;
            }
        }
    } else {
        return;
    }
    apply();
}

void Animator::findParts() {
    const GameObject& o = gameObject();
    m_run.partsSeen = GameObject::componentsAdded();
    m_run.rect = o.get<UiRect>();
    m_run.sprite = o.get<SpriteRenderer>();
    m_run.image = o.get<Image>();
    m_run.label = o.get<Label>();
}

void Animator::apply() {
    const AnimationClip* c = current();
    if (!c) return;
    GameObject& o = gameObject();
    if (m_run.partsSeen != GameObject::componentsAdded()) findParts();
    const float t = m_run.time;
    if (!c->position.empty()) {
        const Vec2 off = AnimationClip::sample(c->position, t);
        const Vec2 d = off - m_run.appliedOffset;
        m_run.appliedOffset = off;
        if (UiRect* r = m_run.rect) {
            r->position = r->position + d;
        } else {
            const Vec3 p = o.localPosition();
            o.setLocalPosition({p.x + d.x, p.y + d.y, p.z});
        }
    }
    if (!c->rotation.empty()) {
        const float turn = AnimationClip::sample(c->rotation, t).x;
        const float d = turn - m_run.appliedTurn;
        m_run.appliedTurn = turn;
        o.setLocalRotation(o.localRotation() + d);
    }
    if (!c->scale.empty()) {
        const Vec2 s = AnimationClip::sample(c->scale, t);
        o.setLocalScale({s.x, s.y, o.localScale().z});
    }
    SpriteRenderer* sr = m_run.sprite;
    Image* img = m_run.image;
    if (!c->alpha.empty()) {
        const float a = AnimationClip::sample(c->alpha, t).x;
        if (sr) sr->color.a = a;
        if (img) img->color.a = a;
        if (Label* l = m_run.label) l->color.a = a;
    }
    const auto& frames = m_run.frames[size_t(m_run.clip)];
    if (!frames.empty()) {
        size_t i = size_t(std::max(0.f, t * c->frameRate));
        i = c->loop ? i % frames.size() : std::min(i, frames.size() - 1);
        const SpriteImage& f = *frames[i];
        if (sr && sr->sprite != f.name)
            sr->setSprite(f);
        else if (!sr && img && img->sprite != f.name)
            img->sprite = f.name;
    }
}

void Animator::dumpInto(Json& object) const {
    const AnimationClip* c = current();
    object["Animator"] = {{"enabled", enabled}, {"clip", c ? Json(c->name) : Json()}, {"playing", isPlaying()}};
}

}  // namespace bs
