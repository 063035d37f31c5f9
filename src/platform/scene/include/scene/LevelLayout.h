#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/Math.h"

namespace bs {

// A level drawn as a text map with a legend (docs/level-format.md). Each
// character is one cell, ";" starts a comment; "tile" symbols merge into rectangles, "place" symbols
// put one template copy in their cell.
struct LevelLayout {
    enum class Kind { Tile, Place, Start };
    struct Symbol {
        char ch = 0;
        Kind kind = Kind::Place;
        std::string templateName;
        std::string role;  // "solid", "finish", "end", ... (for the checker)
        int line = 0;
        // target=dx,dy: where a sliding copy ends up, in cells from its own cell.
        bool hasTarget = false;
        Vec2 target;
        // sprite=<name>: the sprite the copy's SpriteRenderer draws instead of
        // its template's (a level's own ground look); empty keeps the template's.
        std::string sprite;
        int spriteColumn = 0;
    };
    // A merged rectangle of one tile symbol, or one placed cell.
    struct Piece {
        char ch;
        int col, row;       // bottom-left cell, row 0 at the bottom
        int width, height;  // in cells
        int line, column;   // where it starts in the file (1-based)
    };

    std::string file;
    float cell = 0.5f;
    Vec2 origin;  // world position of the bottom-left corner of the bottom row
    std::map<char, Symbol> legend;
    std::vector<std::string> rows;  // top row first, as in the file
    int mapFirstLine = 0;
    std::vector<Piece> pieces;

    // Reads and checks the file; throws DataError "file:line:column: message".
    static LevelLayout read(const std::filesystem::path& path, const std::string& displayName);
    static LevelLayout parse(const std::string& text, const std::string& displayName);

    int width() const;
    int height() const { return int(rows.size()); }
    // The symbol at a cell (row 0 at the bottom), ' ' outside the map.
    char at(int col, int row) const;
    // World centre and size of a piece.
    Vec2 centre(const Piece& p) const;
    Vec2 size(const Piece& p) const;
    // World point of a piece's target (its symbol must have one).
    Vec2 targetOf(const Piece& p) const;
    const Piece* start() const;

private:
    enum class Section { Header, Legend, Map };
    using Used = std::vector<std::vector<bool>>;
    void readSections(const std::string& text);
    void readMapRow(const std::string& line, int n);
    void readLine(Section part, const std::vector<std::string>& w, const std::string& line, int n);
    void checkSymbols() const;
    void mergeTiles();
    bool unusedAt(const Used& used, int x, int y, char ch) const;
    int runHeight(const Used& used, int col, int row, int w, char ch) const;
};

}  // namespace bs
