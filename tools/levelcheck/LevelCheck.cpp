#include "LevelCheck.h"

#include "core/SafeName.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace levelcheck {
using bs::LevelLayout;

namespace {
bool hasRole(const LevelLayout& L, const std::string& role) {
    for (const auto& p : L.pieces)
        if (L.legend.at(p.ch).role == role) return true;
    return false;
}

// Columns [from, to) that fire mode covers.
struct FireSpan {
    int from, to;
};

bool inFire(const std::vector<FireSpan>& spans, int col) {
    for (const FireSpan& f : spans)
        if (col >= f.from && col < f.to) return true;
    return false;
}

struct Walk {
    const LevelLayout& L;
    const std::vector<FireSpan>& fire;

    bool solidAt(int col, int row) const {
        auto it = L.legend.find(L.at(col, row));
        if (it == L.legend.end()) return false;
        return it->second.role == "solid" || (it->second.role == "breakable" && !inFire(fire, col));
    }
    // Height in cells of the surface the character stands on in a column: the
    // top of the highest solid cell at or below the given row (0 over a gap).
    int surface(int col, int fromRow) const {
        for (int row = fromRow; row >= 0; --row)
            if (solidAt(col, row)) return row + 1;
        return 0;
    }
    // The lowest row at or above fromRow of what hangs over the run there
    // (role=overhead: a ceiling, a hanging saw), or kOpenSky when nothing hangs there.
    int overheadFrom(int col, int fromRow) const {
        for (int row = std::max(fromRow, 0); row < L.height(); ++row) {
            auto it = L.legend.find(L.at(col, row));
            if (it != L.legend.end() && it->second.role == "overhead") return row;
        }
        return kOpenSky;
    }
    static constexpr int kOpenSky = 1 << 20;
};

int fileLine(const LevelLayout& L, int row) { return L.mapFirstLine + (L.height() - 1 - row); }

// Left to right, every third pickup starts fire mode; the count starts again
// when it ends, so pickups met while it lasts count for nothing.
std::vector<FireSpan> fireSpans(const LevelLayout& L, const Rules& rules, std::vector<Problem>& out) {
    std::vector<const LevelLayout::Piece*> pickups;
    for (const auto& p : L.pieces)
        if (L.legend.at(p.ch).role == "pickup") pickups.push_back(&p);
    std::stable_sort(pickups.begin(), pickups.end(), [](auto* a, auto* b) { return a->col < b->col; });
    const int reach = int(std::ceil(rules.fireSeconds * rules.runSpeed / L.cell));
    std::vector<FireSpan> spans;
    int counted = 0;
    for (const auto* p : pickups) {
        if (!spans.empty() && p->col < spans.back().to) {
            out.push_back({p->line, p->column, "fire pickup inside fire mode: it counts for nothing"});
            continue;
        }
        if (++counted == rules.pickupsForFire) {
            spans.push_back({p->col, p->col + reach});
            counted = 0;
        }
    }
    return spans;
}
}  // namespace

namespace {

// The finish and end markers, and every target inside the map.
void checkMarkersAndTargets(const LevelLayout& L, int lastLine, std::vector<Problem>& out) {
    if (!hasRole(L, "finish")) out.push_back({lastLine, 1, "no finish line (a symbol with role=finish)"});
    if (!hasRole(L, "end")) out.push_back({lastLine, 1, "no end marker (a symbol with role=end)"});
    for (const auto& p : L.pieces) {
        const auto& sym = L.legend.at(p.ch);
        if (!sym.hasTarget) continue;
        const float col = float(p.col) + sym.target.x, row = float(p.row) + sym.target.y;
        if (col < 0 || row < 0 || col > float(L.width() - 1) || row > float(L.height() - 1))
            out.push_back({p.line, p.column, "target outside the map"});
    }
}

// The first column of the flat run-up before col that is out from under
// anything hanging too low for a column up to surface s.
int runUpStart(const Walk& walk, int flatSince, int col, int level, int s) {
    for (int c = col - 1; c >= flatSince; --c)
        if (walk.overheadFrom(c, level) < s + 1) return c + 1;
    return flatSince;
}

// A rise from level to s at col: enough run-up to stack that many blocks?
void checkRise(const LevelLayout& L, const Rules& rules, const Walk& walk, int col, int level, int s, int flatSince,
               std::vector<Problem>& out) {
    const float rise = float(s - level) * L.cell;
    const int blocks = int(std::ceil(rise / rules.liftPerBlock - 1e-4f));
    const float needed = float(blocks - 1) * rules.secondsPerBlock * rules.runSpeed + rules.marginCells * L.cell;
    const int from = runUpStart(walk, flatSince, col, level, s);
    const float have = float(col - from) * L.cell;
    if (have + 1e-4f >= needed) return;
    out.push_back({fileLine(L, s - 1), col + 1,
                   "unreachable ledge: a rise of " + std::to_string(blocks) + " blocks needs " +
                       std::to_string(int(std::ceil(needed / L.cell))) + " cells of run-up, the map has " +
                       std::to_string(col - from) + (from > flatSince ? " out from under the overhang" : "")});
}

// Walk the ground profile right from the start. Each rise needs as much flat
// run-up as stacking that many blocks takes at the run speed, out from under
// anything hanging too low for the column; and what hangs over the run leaves
// the character (one cell) room under it.
void walkGround(const LevelLayout& L, const Rules& rules, const Walk& walk, const LevelLayout::Piece& start,
                std::vector<Problem>& out) {
    const int top = L.height() - 1;
    int level = walk.surface(start.col, start.row);
    int flatSince = start.col;
    for (int col = start.col + 1; col < L.width(); ++col) {
        const int s = walk.surface(col, top);
        const int over = walk.overheadFrom(col, std::min(s, level));
        if (over < std::max(s, level) + 1) {
            out.push_back({fileLine(L, over), col + 1,
                           "no room under the overhang: the character needs one cell between the ground and it"});
        }
        if (s <= level) {
            if (s < level) flatSince = col;  // a step down (or a gap) gives a fresh run-up
            level = s == 0 ? level : s;
            continue;
        }
        checkRise(L, rules, walk, col, level, s, flatSince, out);
        level = s;
        flatSince = col;
    }
}

}  // namespace

std::vector<Problem> check(const LevelLayout& L, const Rules& rules) {
    std::vector<Problem> out;
    const int lastLine = L.mapFirstLine + L.height() - 1;
    checkMarkersAndTargets(L, lastLine, out);
    const std::vector<FireSpan> fire = fireSpans(L, rules, out);
    const Walk walk{L, fire};
    const LevelLayout::Piece* start = L.start();
    if (!start) {
        out.push_back({lastLine, 1, "no start cell (a symbol of kind start)"});
        return out;
    }
    walkGround(L, rules, walk, *start, out);
    return out;
}

namespace {
using Json = nlohmann::json;
using Parsed = std::map<std::string, Json>;

// Whether an object tree of a template file, or a template it copies, slides.
bool slides(const Json& o, const Parsed& files, std::set<std::string>& seen);

bool templateSlides(const std::string& name, const Parsed& files, std::set<std::string>& seen) {
    if (!seen.insert(name).second) return false;
    auto it = files.find(name);
    return it != files.end() && slides(it->second, files, seen);
}

bool slides(const Json& o, const Parsed& files, std::set<std::string>& seen) {
    if (!o.is_object()) return false;
    if (auto t = o.find("template");
        t != o.end() && t->is_string() && templateSlides(t->get<std::string>(), files, seen))
        return true;
    if (auto cs = o.find("components"); cs != o.end() && cs->is_array())
        for (const Json& c : *cs)
            if (c.is_object() && c.value("type", "") == "moveobstacle") return true;
    if (auto ch = o.find("children"); ch != o.end() && ch->is_array())
        for (const Json& c : *ch)
            if (slides(c, files, seen)) return true;
    return false;
}

// Every "<name>.json" of the folder; a file that does not parse holds nothing.
Parsed readFolder(const std::filesystem::path& dir) {
    Parsed files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::filesystem::path& p = entry.path();
        if (p.extension() != ".json" || !entry.is_regular_file(ec)) continue;
        std::ifstream in(p);
        files.emplace(p.stem().string(), Json::parse(in, nullptr, false));
    }
    return files;
}
}  // namespace

Templates::Templates(std::filesystem::path dir) : m_dir(std::move(dir)) {
    const Parsed files = readFolder(m_dir);
    for (const auto& entry : files) {
        std::set<std::string> seen;
        m_slides.emplace(entry.first, templateSlides(entry.first, files, seen));
    }
}

bool Templates::slides(const std::string& name) const {
    auto it = m_slides.find(name);
    return it != m_slides.end() && it->second;
}

std::vector<Problem> checkTemplates(const LevelLayout& L, const Templates& templates) {
    std::vector<Problem> out;
    for (const auto& [ch, sym] : L.legend) {
        if (sym.kind == LevelLayout::Kind::Start) continue;
        if (!templates.has(sym.templateName)) {
            out.push_back({sym.line, 1, "no template '" + sym.templateName + "' in " + templates.dir().string()});
            continue;
        }
        const bool slider = templates.slides(sym.templateName);
        if (slider && !sym.hasTarget)
            out.push_back(
                {sym.line, 1, "'" + sym.templateName + "' slides to a target: give it target=<dx>,<dy> (cells)"});
        if (!slider && sym.hasTarget)
            out.push_back({sym.line, 1, "'" + sym.templateName + "' has nothing that slides: remove its target="});
        std::error_code ec;
        if (!sym.sprite.empty() &&
            (!bs::isSafeName(sym.sprite) ||
             !std::filesystem::is_regular_file(templates.dir().parent_path() / "sprites" / (sym.sprite + ".png"), ec)))
            out.push_back({sym.line, sym.spriteColumn, "no sprite '" + sym.sprite + "' (sprites/<name>.png)"});
    }
    return out;
}

}  // namespace levelcheck
