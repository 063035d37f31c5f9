#include "scene/LevelLayout.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "base/Compat.h"
#include "base/Errors.h"

namespace bs {
namespace {
bool toFloat(const std::string& s, float& out) {
    auto r = fromChars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

bool isEmptyCell(char c) { return c == '.' || c == ' '; }

// "dx,dy" in cells.
bool toCells(const std::string& s, Vec2& out) {
    const size_t comma = s.find(',');
    return comma != std::string::npos && toFloat(s.substr(0, comma), out.x) && toFloat(s.substr(comma + 1), out.y) &&
           std::isfinite(out.x) && std::isfinite(out.y);
}

// 1-based column of a word in its line.
int column(const std::string& line, const std::string& word) { return int(line.find(word)) + 1; }
}  // namespace

LevelLayout LevelLayout::read(const std::filesystem::path& path, const std::string& displayName) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(displayName + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), displayName);
}

namespace {
// Errors name the file, the line and the column.
[[noreturn]] void fail(const std::string& file, int line, int col, const std::string& msg) {
    throw DataError(file + ":" + std::to_string(line) + ":" + std::to_string(col) + ": " + msg);
}

LevelLayout::Symbol legendEntry(const std::vector<std::string>& w, const std::string& line, const std::string& file,
                                int n) {
    if (w[0].size() != 1 || isEmptyCell(w[0][0]))
        fail(file, n, 1, "a legend entry starts with one symbol character other than '.'");
    LevelLayout::Symbol s;
    s.ch = w[0][0];
    s.line = n;
    if (w.size() < 2) fail(file, n, 3, "expected: <symbol> tile|place <Template> [role=...] or <symbol> start");
    if (w[1] == "start") {
        s.kind = LevelLayout::Kind::Start;
        if (w.size() != 2) fail(file, n, 3, "'start' takes no template");
        return s;
    }
    if (w[1] == "tile")
        s.kind = LevelLayout::Kind::Tile;
    else if (w[1] == "place")
        s.kind = LevelLayout::Kind::Place;
    else
        fail(file, n, 3, "unknown kind '" + w[1] + "' (tile, place or start)");
    if (w.size() < 3) fail(file, n, 3, "'" + w[1] + "' needs a template name");
    s.templateName = w[2];
    for (size_t i = 3; i < w.size(); ++i) {
        if (w[i].starts_with("target=")) {
            if (!toCells(w[i].substr(7), s.target))
                fail(file, n, column(line, w[i]), "expected: target=<dx>,<dy> (cells from the symbol's cell)");
            s.hasTarget = true;
            continue;
        }
        if (w[i].starts_with("sprite=")) {
            if (w[i].size() == 7) fail(file, n, column(line, w[i]), "expected: sprite=<sprite name>");
            s.sprite = w[i].substr(7);
            s.spriteColumn = column(line, w[i]);
            continue;
        }
        if (!w[i].starts_with("role=") || w[i].size() == 5) fail(file, n, 1, "unknown option '" + w[i] + "'");
        s.role = w[i].substr(5);
    }
    return s;
}
}  // namespace

LevelLayout LevelLayout::parse(const std::string& text, const std::string& displayName) {
    LevelLayout L;
    L.file = displayName;
    L.readSections(text);
    L.checkSymbols();
    L.mergeTiles();
    return L;
}

// The header (cell, origin), the legend and the map rows.
void LevelLayout::readSections(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    Section part = Section::Header;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (part == Section::Map) {
            readMapRow(line, n);
            continue;
        }
        // ";" starts a comment ("#" is too good a wall symbol to lose).
        const auto w = words(line.substr(0, line.find(';')));
        if (w.empty()) continue;
        if (w[0] == "legend" && w.size() == 1)
            part = Section::Legend;
        else if (w[0] == "map" && w.size() == 1)
            part = Section::Map;
        else
            readLine(part, w, line, n);
    }
    if (rows.empty()) fail(file, n, 1, "the file has no map");
}

// Map rows keep every character; a row starting with ";" is a comment.
void LevelLayout::readMapRow(const std::string& line, int n) {
    if (line.starts_with(";") || line.empty()) return;
    if (rows.empty())
        mapFirstLine = n;
    else if (n != mapFirstLine + int(rows.size()))
        fail(file, n, 1, "map rows must be consecutive lines");
    rows.push_back(line);
}

// A line of the header or the legend, split into words.
void LevelLayout::readLine(Section part, const std::vector<std::string>& w, const std::string& line, int n) {
    if (part == Section::Header && w[0] == "cell") {
        if (w.size() != 2 || !toFloat(w[1], cell) || cell <= 0)
            fail(file, n, 1, "expected: cell <size in world units>");
    } else if (part == Section::Header && w[0] == "origin") {
        if (w.size() != 3 || !toFloat(w[1], origin.x) || !toFloat(w[2], origin.y))
            fail(file, n, 1, "expected: origin <x> <y>");
    } else if (part == Section::Legend) {
        const Symbol s = legendEntry(w, line, file, n);
        if (!legend.emplace(s.ch, s).second) fail(file, n, 1, std::string("symbol '") + s.ch + "' is defined twice");
    } else {
        fail(file, n, 1, "unknown line '" + w[0] + "'");
    }
}

// Every cell's symbol must be in the legend.
void LevelLayout::checkSymbols() const {
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const char ch = rows[r][c];
            if (!isEmptyCell(ch) && !legend.count(ch))
                fail(file, mapFirstLine + int(r), int(c) + 1, std::string("unknown symbol '") + ch + "'");
        }
}

// Tiles: runs along each row, then runs with the same span stacked upwards.
// Every other symbol is a piece of one cell.
void LevelLayout::mergeTiles() {
    const int H = height(), W = width();
    auto fileLine = [&](int row) { return mapFirstLine + (H - 1 - row); };
    Used used(size_t(H), std::vector<bool>(size_t(W), false));
    for (int row = 0; row < H; ++row) {
        for (int col = 0; col < W; ++col) {
            const char ch = at(col, row);
            if (isEmptyCell(ch) || used[size_t(row)][size_t(col)]) continue;
            if (legend.at(ch).kind != Kind::Tile) {
                used[size_t(row)][size_t(col)] = true;
                pieces.push_back({ch, col, row, 1, 1, fileLine(row), col + 1});
                continue;
            }
            int w = 1;
            while (col + w < W && unusedAt(used, col + w, row, ch)) ++w;
            const int h = runHeight(used, col, row, w, ch);
            for (int y = row; y < row + h; ++y)
                for (int x = col; x < col + w; ++x) used[size_t(y)][size_t(x)] = true;
            pieces.push_back({ch, col, row, w, h, fileLine(row + h - 1), col + 1});
        }
    }
}

bool LevelLayout::unusedAt(const Used& used, int x, int y, char ch) const {
    return at(x, y) == ch && !used[size_t(y)][size_t(x)];
}

// How many rows, from row up, repeat the run of w cells of ch at col exactly.
int LevelLayout::runHeight(const Used& used, int col, int row, int w, char ch) const {
    const int H = height(), W = width();
    int h = 1;
    for (; row + h < H; ++h) {
        const int up = row + h;
        bool same = true;
        for (int x = col; x < col + w && same; ++x) same = unusedAt(used, x, up, ch);
        // The run above must not go on past the span, or it belongs to its own piece.
        if (same && col > 0 && at(col - 1, up) == ch) same = false;
        if (same && col + w < W && at(col + w, up) == ch) same = false;
        if (!same) break;
    }
    return h;
}

int LevelLayout::width() const {
    size_t w = 0;
    for (const auto& r : rows) w = std::max(w, r.size());
    return int(w);
}

char LevelLayout::at(int col, int row) const {
    if (row < 0 || row >= height() || col < 0) return ' ';
    const std::string& r = rows[size_t(height() - 1 - row)];
    return size_t(col) < r.size() ? r[size_t(col)] : ' ';
}

Vec2 LevelLayout::centre(const Piece& p) const {
    return {origin.x + (float(p.col) + float(p.width) / 2) * cell,
            origin.y + (float(p.row) + float(p.height) / 2) * cell};
}

Vec2 LevelLayout::targetOf(const Piece& p) const {
    const Vec2 c = centre(p);
    const Vec2 d = legend.at(p.ch).target;
    return {c.x + d.x * cell, c.y + d.y * cell};
}

Vec2 LevelLayout::size(const Piece& p) const { return {float(p.width) * cell, float(p.height) * cell}; }

const LevelLayout::Piece* LevelLayout::start() const {
    for (const Piece& p : pieces)
        if (legend.at(p.ch).kind == Kind::Start) return &p;
    return nullptr;
}

}  // namespace bs
