#include "render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "base/Printable.h"

namespace bs {
namespace fs = std::filesystem;

namespace {
// Faces tried first, regular and bold, by file name.
const char* const kFaces[][2] = {
    {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
    {"Roboto-Regular.ttf", "Roboto-Bold.ttf"},
    {"FreeSans.ttf", "FreeSansBold.ttf"},
    {"DroidSans.ttf", "DroidSans-Bold.ttf"},
    {"Arial.ttf", "Arial Bold.ttf"},
    {"arial.ttf", "arialbd.ttf"},
};

// The first file of that name below folder, in a stable order.
fs::path findBelow(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {};
    std::vector<fs::path> hits;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
        if (it->path().filename() == name) hits.push_back(it->path());
    std::sort(hits.begin(), hits.end());
    return hits.empty() ? fs::path() : hits.front();
}

fs::path anyTtfBelow(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {};
    std::vector<fs::path> hits;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".ttf") hits.push_back(it->path());
    std::sort(hits.begin(), hits.end());
    return hits.empty() ? fs::path() : hits.front();
}
}  // namespace

FontLibrary& FontLibrary::shared() {
    static FontLibrary lib;
    return lib;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, f] : m_fonts)
        if (f) TTF_CloseFont(f);
    if (m_warming) TTF_CloseFont(m_warming);
    if (m_ttfReady) TTF_Quit();
}

std::vector<fs::path> FontLibrary::searchFolders() {
    std::vector<fs::path> out;
    if (const char* home = std::getenv("HOME")) {
        out.push_back(fs::path(home) / ".local/share/fonts");
        out.push_back(fs::path(home) / ".fonts");
    }
    for (const char* f :
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu", "/usr/share/fonts",
          "/usr/local/share/fonts", "/system/fonts", "/System/Library/Fonts", "/Library/Fonts", "C:/Windows/Fonts"})
        out.emplace_back(f);
    return out;
}

void FontLibrary::find() {
    if (m_searched) return;
    m_searched = true;
    const auto folders = searchFolders();
    for (const auto& face : kFaces) {
        for (const fs::path& folder : folders) {
            fs::path regular = findBelow(folder, face[0]);
            if (regular.empty()) continue;
            m_regular = regular;
            fs::path bold = regular.parent_path() / face[1];
            m_bold = fs::exists(bold) ? bold : findBelow(folder, face[1]);
            if (m_bold.empty()) m_bold = m_regular;
            return;
        }
    }
    for (const fs::path& folder : folders) {
        m_regular = anyTtfBelow(folder);
        if (!m_regular.empty()) {
            m_bold = m_regular;
            return;
        }
    }
    std::fprintf(stderr, "blockstep: no TrueType font found (install fonts-dejavu-core); text is not drawn\n");
}

const fs::path& FontLibrary::regularFile() {
    find();
    return m_regular;
}

const fs::path& FontLibrary::boldFile() {
    find();
    return m_bold;
}

TTF_Font* FontLibrary::get(int pixelSize, bool bold, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 2048);
    outline = std::clamp(outline, 0, 255);
    const long key = (long(pixelSize) << 9) | (long(outline) << 1) | (bold ? 1 : 0);
    if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
    find();
    TTF_Font* f = nullptr;
    const fs::path& file = bold ? m_bold : m_regular;
    if (!file.empty()) {
        if (!m_ttfReady) m_ttfReady = TTF_Init() == 0;
        if (m_ttfReady) f = TTF_OpenFont(file.string().c_str(), pixelSize);
        if (!f)
            std::fprintf(stderr, "blockstep: %s: cannot open the font (%s)\n", printable(file.string()).c_str(),
                         printable(TTF_GetError()).c_str());
        else if (outline > 0)
            TTF_SetFontOutline(f, outline);
    }
    m_fonts.emplace(key, f);
    return f;
}

void FontLibrary::close(TTF_Font* f) {
    for (auto it = m_fonts.begin(); it != m_fonts.end(); ++it)
        if (it->second == f) {
            TTF_CloseFont(f);
            m_fonts.erase(it);
            return;
        }
}

bool FontLibrary::warmUp() {
    constexpr int kParts = 3;  // per face: open, plain, outlined
    find();
    if (!m_ttfReady) m_ttfReady = TTF_Init() == 0;
    const fs::path* faces[] = {&m_regular, &m_bold};
    constexpr int kAll = kParts * int(std::size(faces));
    if (!m_ttfReady || m_warmPart >= kAll) return false;
    const int part = m_warmPart++ % kParts;
    if (part == 0) {
        const fs::path& file = *faces[(m_warmPart - 1) / kParts];
        m_warming = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), 24);  // get() reports a failure
    } else if (m_warming) {
        // What the glyph atlas calls: a string's size, a glyph's metrics and its image.
        TTF_SetFontOutline(m_warming, part == 1 ? 0 : 2);
        int w = 0, h = 0;
        TTF_SizeUTF8(m_warming, "AV", &w, &h);
        TTF_GlyphMetrics32(m_warming, 'g', nullptr, nullptr, nullptr, nullptr, &w);
        TTF_GetFontKerningSizeGlyphs32(m_warming, 'A', 'V');
        if (SDL_Surface* s = TTF_RenderGlyph32_Blended(m_warming, 'g', SDL_Color{255, 255, 255, 255}))
            SDL_FreeSurface(s);
    }
    if (part == kParts - 1 && m_warming) {
        TTF_CloseFont(m_warming);
        m_warming = nullptr;
    }
    return m_warmPart < kAll;
}

}  // namespace bs
