#include "core/FieldTraits.h"

#include <cmath>

#include "core/Engine.h"

namespace bs {

Json dumpHandle(Handle h) {
    GameObject* o = liveObject(h);
    return o ? Json(o->path()) : Json();
}

float loadNumber(const Json& j, LoadContext& c) {
    if (!j.is_number()) c.fail("expected a number");
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) c.fail("number out of range");
    return float(d);
}

Vec3 loadVec(const Json& j, LoadContext& c, int minSize, int maxSize) {
    if (!j.is_array() || int(j.size()) < minSize || int(j.size()) > maxSize)
        c.fail(minSize == maxSize ? "expected [x, y]" : "expected [x, y] or [x, y, z]");
    Vec3 v;
    v.x = loadNumber(j[0], c);
    v.y = loadNumber(j[1], c);
    if (j.size() > 2) v.z = loadNumber(j[2], c);
    return v;
}

namespace {
int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
}  // namespace

Color loadColor(const Json& j, LoadContext& c) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            c.fail("expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
        float ch[4] = {1, 1, 1, 1};
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            const int hi = hexDigit(s[i + 1]), lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
            if (hi < 0 || lo < 0) c.fail("bad hex colour '" + s + "'");
            ch[i / 2] = float(hi * 16 + lo) / 255.f;
        }
        return {ch[0], ch[1], ch[2], ch[3]};
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) c.fail("expected [r, g, b] or [r, g, b, a]");
    Color col;
    col.r = loadNumber(j[0], c);
    col.g = loadNumber(j[1], c);
    col.b = loadNumber(j[2], c);
    col.a = j.size() > 3 ? loadNumber(j[3], c) : 1.f;
    return col;
}

const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (const FieldInfo& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const ActionInfo* TypeInfo::action(std::string_view n) const {
    for (const ActionInfo& a : actions)
        if (a.name == n) return &a;
    return nullptr;
}

}  // namespace bs
