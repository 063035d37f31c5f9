#include "app/Dump.h"

#include <nlohmann/json.hpp>

#include "base/OutputFile.h"
#include "core/Engine.h"
#include "scene/Scenes.h"
#include "store/PrefStore.h"

namespace app {
using bs::Json;

namespace {
Json prefValue(const bs::PrefStore::Value& v) {
    // The JSON is built from whichever type the variant holds, so an integer stays a number and a
    // string stays a string.
    return std::visit([](const auto& x) { return Json(x); }, v);
}

// Arithmetic can leave -0 where the value is plain 0 (a child at local x -0
// under an unturned parent at -0, a velocity negated from rest); the dump is
// compared as text, so every zero is written as 0.
void unsignZeros(Json& j) {
    if (j.is_number_float()) {
        if (j.get<double>() == 0) j = 0.0;
    } else if (j.is_structured()) {
        for (Json& v : j) unsignZeros(v);
    }
}

Json objectEntry(const bs::GameObject& o) {
    Json j = Json::object();
    j["name"] = o.name();
    j["tag"] = o.tag().name();
    j["active"] = o.activeSelf();
    const bs::Vec3 p = o.position();
    j["position"] = Json::array({p.x, p.y, p.z});
    Json behaviours = Json::object();
    for (const auto& c : o.components()) {
        const bs::TypeInfo& t = c->type();
        if (!t.listedAsBehaviour) {
            // Such a component is handed the object's own entry to write into, and gets no key
            // under behaviours.
            c->dumpInto(j);
            continue;
        }
        Json fields = Json::object();
        for (const bs::FieldInfo& f : t.fields) fields[f.name] = f.dump(*c);
        // A second behaviour of the same type gets a numbered key.
        std::string key = t.name;
        // Counts up from 2 until the key is free: three behaviours of a type Foo become Foo, Foo#2
        // and Foo#3.
        for (int n = 2; behaviours.contains(key); ++n) key = t.name + "#" + std::to_string(n);
        behaviours[key] = std::move(fields);
    }
    j["behaviours"] = std::move(behaviours);
    return j;
}
}  // namespace

Json makeDump(bs::Engine& e) {
    Json d = Json::object();
    d["frame"] = e.time().frame;
    d["time"] = e.time().time;
    d["timeScale"] = e.time().timeScale;
    d["scene"] = {{"index", e.scenes().currentIndex()}, {"name", e.scenes().currentName()}};
    Json prefs = Json::object();
    for (const auto& [k, v] : e.prefs().all()) prefs[k] = prefValue(v);
    d["prefs"] = std::move(prefs);
    Json objects = Json::array();
    for (const bs::GameObject* o : e.sceneObjects()) objects.push_back(objectEntry(*o));
    d["objects"] = std::move(objects);
    Json vib = Json::array(), snd = Json::array(), urls = Json::array();
    for (const auto& v : e.events().vibrations) vib.push_back({{"frame", v.frame}, {"ms", v.ms}});
    for (const auto& s : e.events().sounds) snd.push_back({{"frame", s.frame}, {"clip", s.clip}, {"object", s.object}});
    for (const auto& u : e.events().urls) urls.push_back({{"frame", u.frame}, {"url", u.url}});
    d["events"] = {{"vibrations", std::move(vib)}, {"sounds", std::move(snd)}, {"urls", std::move(urls)}};
    const bs::DrawStats& r = e.drawStats();
    d["render"] = {{"drawCalls", r.drawCalls},
                   {"textureSwitches", r.textureSwitches},
                   {"screensBlended", r.screensBlended},
                   {"framesDrawn", r.framesDrawn}};
    unsignZeros(d);
    return d;
}

void writeDump(bs::Engine& e, const std::filesystem::path& file) {
    // Keys and strings from the store or --set may hold any bytes: invalid
    // UTF-8 is written as U+FFFD rather than stopping the dump.
    const std::string text = makeDump(e).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    bs::writeOutputFile(file, text);
}

}  // namespace app
