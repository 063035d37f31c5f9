#pragma once
#include <string>
#include <vector>

#include "base/Math.h"
#include "core/FieldTraits.h"

namespace bs {

// One key of a track: at `time` seconds the value is (x, y); between keys
// values are interpolated linearly, before the first and after the last they
// hold. Single-valued tracks (rotation, alpha) use x.
struct AnimationKey {
    float time = 0;
    float x = 0, y = 0;
};

// A short clip an animator plays: tracks over the object's transform and
// colour, and sprite frames. Position and rotation are offsets from where the
// object stands; scale and alpha are absolute.
struct AnimationClip {
    std::string name;  // also the trigger that plays it
    bool loop = false;
    float duration = 0;  // 0: up to the last key or frame
    std::vector<AnimationKey> position, rotation, scale, alpha;
    std::vector<std::string> frames;  // sprite names
    float frameRate = 10;
    std::string next;  // clip to play when this one ends (not looping)

    float length() const;
    static Vec2 sample(const std::vector<AnimationKey>& track, float t);
};

// The list of clips of an animator: [{"name": ..., "scale": [[t, s], ...]}, ...].
template <>
struct FieldTraits<std::vector<AnimationClip>> {
    // There is no field kind for a list of records; nothing inspects it.
    static constexpr FieldKind kind = FieldKind::StringList;
    static constexpr bool isRef = false;
    static void load(std::vector<AnimationClip>& v, const Json& j, LoadContext& c);
    static Json dump(const std::vector<AnimationClip>& v);
};

}  // namespace bs
