#include "app/Options.h"

#include <charconv>
#include <type_traits>

#include "base/Compat.h"
#include "base/Errors.h"

namespace app {

const char* const kUsage =
    "usage: blockstep [--headless] [--data DIR] [--assets DIR] [--scene N] [--frames N] [--fps N]\n"
    "                 [--size WxH] [--seed N] [--set KEY=VALUE]... [--script FILE]\n"
    "                 [--dump FILE] [--screenshot FILE] [--autoplay] [--record FILE] [--adaptive-scale]\n";

namespace {
using bs::DataError;

template <class T>
bool parseWhole(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = bs::fromChars(s.data(), end, out);
    else
        r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && !s.empty();
}

int parseCount(const std::string& opt, const std::string& v, int min, int max) {
    int n = 0;
    if (!parseWhole(v, n) || n < min || n > max)
        throw DataError("option " + opt + ": '" + v + "' is not a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max));
    return n;
}

void parseSize(const std::string& v, Options& o) {
    const size_t x = v.find('x');
    if (x == std::string::npos || !parseWhole(v.substr(0, x), o.width) || !parseWhole(v.substr(x + 1), o.height) ||
        o.width < 1 || o.height < 1)
        throw DataError("option --size: '" + v + "' is not WIDTHxHEIGHT");
    if (o.width > kMaxScreenWidth || o.height > kMaxScreenHeight)
        throw DataError("option --size: '" + v + "' is larger than " + std::to_string(kMaxScreenWidth) + "x" +
                        std::to_string(kMaxScreenHeight));
}

// The bot and the recorder (docs/autoplay.md).
template <class Value>
bool parseAutoplayOption(const std::string& a, Value& value, Options& o) {
    if (a == "--autoplay")
        o.autoplay = true;
    else if (a == "--record")
        o.record = value();
    else
        return false;
    return true;
}
}  // namespace

PrefSetting parsePrefSetting(const std::string& text) {
    const size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) throw DataError("option --set: '" + text + "' is not KEY=VALUE");
    PrefSetting p;
    p.key = text.substr(0, eq);
    const std::string v = text.substr(eq + 1);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') {
        p.type = PrefSetting::Type::String;
        p.s = v.substr(1, v.size() - 2);
    } else if (parseWhole(v, p.i)) {
        p.type = PrefSetting::Type::Int;
    } else if (v.size() >= 2 && (v.back() == 'f' || v.back() == 'F') && parseWhole(v.substr(0, v.size() - 1), p.f)) {
        p.type = PrefSetting::Type::Float;
    } else {
        throw DataError("option --set: '" + v + "' is not an int (7), a float (7.5f) or a quoted string (\"text\")");
    }
    return p;
}

Options parseOptions(int argc, const char* const* argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw DataError("option " + a + " needs a value");
            return argv[++i];
        };
        if (a == "--headless")
            o.headless = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--data")
            o.data = value();
        else if (a == "--assets")
            o.assets = value();
        else if (a == "--scene")
            o.scene = parseCount(a, value(), 0, 1'000'000);
        else if (a == "--frames")
            o.frames = parseCount(a, value(), 1, kMaxFrames);
        else if (a == "--fps")
            o.fps = parseCount(a, value(), 1, 10'000);
        else if (a == "--seed") {
            const std::string v = value();
            if (!parseWhole(v, o.seed)) throw DataError("option --seed: '" + v + "' is not a whole number");
            o.seedGiven = true;
        } else if (a == "--size") {
            parseSize(value(), o);
        } else if (a == "--set")
            o.sets.push_back(parsePrefSetting(value()));
        else if (a == "--script")
            o.script = value();
        else if (a == "--dump")
            o.dump = value();
        else if (a == "--screenshot")
            o.screenshot = value();
        else if (a == "--adaptive-scale")
            o.adaptiveScale = true;
        else if (parseAutoplayOption(a, value, o))
            continue;
        else
            throw DataError("unknown option '" + a + "'");
    }
    return o;
}

}  // namespace app
