#include "render/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace bs {

float AnimationClip::length() const {
    if (duration > 0) return duration;
    float end = 0;
    for (const auto* track : {&position, &rotation, &scale, &alpha})
        if (!track->empty()) end = std::max(end, track->back().time);
    if (!frames.empty() && frameRate > 0) end = std::max(end, float(frames.size()) / frameRate);
    return end;
}

Vec2 AnimationClip::sample(const std::vector<AnimationKey>& track, float t) {
    if (track.empty()) return {};
    if (t <= track.front().time) return {track.front().x, track.front().y};
    for (size_t i = 1; i < track.size(); ++i) {
        const AnimationKey& b = track[i];
        if (t > b.time) continue;
        const AnimationKey& a = track[i - 1];
        const float span = b.time - a.time;
        const float f = span > 0 ? (t - a.time) / span : 1;
        return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
    }
    return {track.back().x, track.back().y};
}

namespace {
const char* const kClipKeys[] = {"name",  "loop",  "duration", "position",  "rotation",
                                 "scale", "alpha", "frames",   "frameRate", "next"};

const char* trackShape(int values, bool uniform) {
    if (values == 1) return ": expected [time, value]";
    return uniform ? ": expected [time, value] or [time, x, y]" : ": expected [time, x, y]";
}

// One key [t, v...] of a track.
AnimationKey loadKey(const Json& k, LoadContext& c, const std::string& at, int values, bool uniform) {
    const bool ok = k.is_array() && (int(k.size()) == 1 + values || (uniform && k.size() == 2));
    if (!ok) c.fail(at + trackShape(values, uniform));
    for (const Json& n : k)
        if (!n.is_number() || !std::isfinite(n.get<double>()) || std::fabs(n.get<double>()) > 3.0e38)
            c.fail(at + ": expected numbers in the float range");
    AnimationKey key;
    key.time = k[0].get<float>();
    key.x = k[1].get<float>();
    key.y = k.size() > 2 ? k[2].get<float>() : (uniform ? key.x : 0.f);
    if (!std::isfinite(key.time) || key.time < 0) c.fail(at + ": the time must be 0 or more");
    return key;
}

// [[t, v], ...] or [[t, x, y], ...] with times that never go back.
std::vector<AnimationKey> loadTrack(const Json& j, LoadContext& c, const std::string& where, int values, bool uniform) {
    if (!j.is_array() || j.empty()) c.fail(where + ": expected a list of keys [time, value...]");
    std::vector<AnimationKey> keys;
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const AnimationKey key = loadKey(j[i], c, at, values, uniform);
        if (!keys.empty() && key.time < keys.back().time) c.fail(at + ": keys must be in time order");
        keys.push_back(key);
    }
    return keys;
}

void checkClipKeys(const Json& cj, LoadContext& c, const std::string& where) {
    for (auto it = cj.begin(); it != cj.end(); ++it)
        if (std::find_if(std::begin(kClipKeys), std::end(kClipKeys), [&](const char* k) { return it.key() == k; }) ==
            std::end(kClipKeys))
            c.fail(where + ": unknown key '" + it.key() + "'");
}

void loadNumber(const Json& cj, LoadContext& c, const std::string& where, const char* key, float& out, float min) {
    if (!cj.contains(key)) return;
    if (!cj[key].is_number() || !std::isfinite(cj[key].get<float>()) || cj[key].get<float>() < min)
        c.fail(where + "." + key + ": expected a number of at least " + std::to_string(int(min)));
    out = cj[key].get<float>();
}

void loadFrames(const Json& cj, LoadContext& c, const std::string& where, AnimationClip& clip) {
    if (!cj.contains("frames")) return;
    const Json& f = cj["frames"];
    if (!f.is_array()) c.fail(where + ".frames: expected a list of sprite names");
    for (const Json& n : f) {
        if (!n.is_string() || n.get<std::string>().empty()) c.fail(where + ".frames: expected sprite names");
        clip.frames.push_back(n.get<std::string>());
    }
    if (!clip.frames.empty() && clip.frameRate <= 0) c.fail(where + ".frameRate: must be above 0 with frames");
}

// The clip's tracks, frames and links; the name is read already.
void loadClipBody(const Json& cj, LoadContext& c, const std::string& where, AnimationClip& clip) {
    if (cj.contains("loop")) {
        if (!cj["loop"].is_boolean()) c.fail(where + ".loop: expected true or false");
        clip.loop = cj["loop"].get<bool>();
    }
    loadNumber(cj, c, where, "duration", clip.duration, 0);
    loadNumber(cj, c, where, "frameRate", clip.frameRate, 0);
    if (cj.contains("position")) clip.position = loadTrack(cj["position"], c, where + ".position", 2, false);
    if (cj.contains("rotation")) clip.rotation = loadTrack(cj["rotation"], c, where + ".rotation", 1, false);
    if (cj.contains("scale")) clip.scale = loadTrack(cj["scale"], c, where + ".scale", 2, true);
    if (cj.contains("alpha")) clip.alpha = loadTrack(cj["alpha"], c, where + ".alpha", 1, false);
    loadFrames(cj, c, where, clip);
    if (cj.contains("next")) {
        if (!cj["next"].is_string()) c.fail(where + ".next: expected a clip name");
        clip.next = cj["next"].get<std::string>();
    }
    if (clip.loop && clip.length() <= 0) c.fail(where + ": a looping clip needs keys, frames or a duration");
}

Json dumpTrack(const std::vector<AnimationKey>& t, int values) {
    Json a = Json::array();
    for (const AnimationKey& k : t)
        a.push_back(values == 1 ? Json::array({k.time, k.x}) : Json::array({k.time, k.x, k.y}));
    return a;
}
}  // namespace

void FieldTraits<std::vector<AnimationClip>>::load(std::vector<AnimationClip>& v, const Json& j, LoadContext& c) {
    if (!j.is_array()) c.fail("expected a list of clips");
    v.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& cj = j[i];
        std::string where = "clips[" + std::to_string(i) + "]";
        if (!cj.is_object()) c.fail(where + ": a clip is {\"name\": ..., tracks...}");
        checkClipKeys(cj, c, where);
        if (!cj.contains("name") || !cj["name"].is_string() || cj["name"].get<std::string>().empty())
            c.fail(where + ": a clip needs a \"name\"");
        AnimationClip clip;
        clip.name = cj["name"].get<std::string>();
        where += " '" + clip.name + "'";
        for (const AnimationClip& other : v)
            if (other.name == clip.name) c.fail(where + ": two clips of that name");
        loadClipBody(cj, c, where, clip);
        v.push_back(std::move(clip));
    }
    for (const AnimationClip& clip : v) {
        if (clip.next.empty()) continue;
        if (std::none_of(v.begin(), v.end(), [&](const AnimationClip& o) { return o.name == clip.next; }))
            c.fail("clip '" + clip.name + "': next clip '" + clip.next + "' is not among the clips");
    }
}

Json FieldTraits<std::vector<AnimationClip>>::dump(const std::vector<AnimationClip>& v) {
    Json a = Json::array();
    for (const AnimationClip& clip : v) {
        Json o = Json::object();
        o["name"] = clip.name;
        o["loop"] = clip.loop;
        o["duration"] = clip.length();
        if (!clip.position.empty()) o["position"] = dumpTrack(clip.position, 2);
        if (!clip.rotation.empty()) o["rotation"] = dumpTrack(clip.rotation, 1);
        if (!clip.scale.empty()) o["scale"] = dumpTrack(clip.scale, 2);
        if (!clip.alpha.empty()) o["alpha"] = dumpTrack(clip.alpha, 1);
        if (!clip.frames.empty()) {
            o["frames"] = clip.frames;
            o["frameRate"] = clip.frameRate;
        }
        if (!clip.next.empty()) o["next"] = clip.next;
        a.push_back(std::move(o));
    }
    return a;
}

}  // namespace bs
