#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace bs {

// The UI font: a TrueType font from a system font package, found at run time
// by searching the usual font folders (no font file is shipped). Opened once
// per pixel size, weight and outline width.
class FontLibrary {
public:
    static FontLibrary& shared();
    ~FontLibrary();

    // Null when no font was found (reported once).
    TTF_Font* get(int pixelSize, bool bold, int outline);
    // Closes a face get() opened; get() opens it again when asked.
    void close(TTF_Font* f);
    // One part of drawing a glyph in both faces, plain and outlined, and
    // throwing it away (open a face, draw plain, draw outlined), so
    // that the text code's first run (in a browser, where each function
    // compiles on its first call) is not part of the first frame. True while
    // parts are left.
    bool warmUp();
    const std::filesystem::path& regularFile();
    const std::filesystem::path& boldFile();

    // Where the search looks, in order: the regular and bold faces of a few
    // common families, then any .ttf below the font folders.
    static std::vector<std::filesystem::path> searchFolders();

private:
    FontLibrary() = default;
    void find();
    bool m_searched = false;
    bool m_ttfReady = false;
    int m_warmPart = 0;             // the next part warmUp() runs
    TTF_Font* m_warming = nullptr;  // the face it draws in
    std::filesystem::path m_regular, m_bold;
    std::map<long, TTF_Font*> m_fonts;
};

}  // namespace bs
