#include "LevelCheck.h"

#include <cmath>

namespace levelcheck {
using bs::LevelLayout;

namespace {
bool hasRole(const LevelLayout& L, const std::string& role) {
    for (const auto& p : L.pieces)
        if (L.legend.at(p.ch).role == role) return true;
    return false;
}

bool solidAt(const LevelLayout& L, int col, int row) {
    const char c = L.at(col, row);
    auto it = L.legend.find(c);
    return it != L.legend.end() && it->second.role == "solid";
}

// Height in cells of the surface the character stands on in a column: the top
// of the highest solid cell at or below the given row (0 over a gap).
int surface(const LevelLayout& L, int col, int fromRow) {
    for (int row = fromRow; row >= 0; --row)
        if (solidAt(L, col, row)) return row + 1;
    return 0;
}
}  // namespace

std::vector<Problem> check(const LevelLayout& L, const Rules& rules) {
    std::vector<Problem> out;
    const int lastLine = L.mapFirstLine + L.height() - 1;
    if (!hasRole(L, "finish")) out.push_back({lastLine, 1, "no finish line (a symbol with role=finish)"});
    if (!hasRole(L, "end")) out.push_back({lastLine, 1, "no end marker (a symbol with role=end)"});
    const LevelLayout::Piece* start = L.start();
    if (!start) {
        out.push_back({lastLine, 1, "no start cell (a symbol of kind start)"});
        return out;
    }
    // Walk the ground profile right from the start. Each rise needs as much
    // flat run-up as stacking that many blocks takes at the run speed.
    const int top = L.height() - 1;
    int level = surface(L, start->col, start->row);
    int flatSince = start->col;
    for (int col = start->col + 1; col < L.width(); ++col) {
        const int s = surface(L, col, top);
        if (s <= level) {
            if (s < level) flatSince = col;  // a step down (or a gap) gives a fresh run-up
            level = s == 0 ? level : s;
            continue;
        }
        const float rise = float(s - level) * L.cell;
        const int blocks = int(std::ceil(rise / rules.liftPerBlock - 1e-4f));
        const float needed = float(blocks - 1) * rules.secondsPerBlock * rules.runSpeed + rules.marginCells * L.cell;
        const float have = float(col - flatSince) * L.cell;
        if (have + 1e-4f < needed) {
            const int row = s - 1;
            out.push_back({L.mapFirstLine + (L.height() - 1 - row), col + 1,
                           "unreachable ledge: a rise of " + std::to_string(blocks) + " blocks needs " +
                               std::to_string(int(std::ceil(needed / L.cell))) + " cells of run-up, the map has " +
                               std::to_string(col - flatSince)});
        }
        level = s;
        flatSince = col;
    }
    return out;
}

}  // namespace levelcheck
