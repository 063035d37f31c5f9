// Preloaded into a program (LD_PRELOAD) to time its first frame: at the first
// SDL_RenderPresent it writes the wall-clock time, in nanoseconds, to the file
// named by FIRST_PRESENT_FILE and ends the program. The caller takes the time
// before exec, so the difference is exec to first present. With
// FIRST_PRESENT_CONTENT=1 only a frame with content counts: one whose middle
// row and column are not all one colour (a cleared frame is not a frame of
// the game, whichever present it is).
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

struct SDL_Renderer;
struct SDL_Rect {
    int x, y, w, h;
};

namespace {
using Present = void (*)(SDL_Renderer*);
using OutputSize = int (*)(SDL_Renderer*, int*, int*);
using ReadPixels = int (*)(SDL_Renderer*, const SDL_Rect*, uint32_t, void*, int);
constexpr uint32_t kArgb8888 = 0x16362004u;  // SDL_PIXELFORMAT_ARGB8888

template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool allOneColour(SDL_Renderer* r, const SDL_Rect& line, std::vector<uint32_t>& px) {
    static const auto read = real<ReadPixels>("SDL_RenderReadPixels");
    px.assign(size_t(line.w) * size_t(line.h), 0);
    if (!read || read(r, &line, kArgb8888, px.data(), line.w * 4) != 0) return false;
    for (uint32_t p : px)
        if (p != px[0]) return false;
    return true;
}

// Read before the present: afterwards the back buffer is undefined.
bool hasContent(SDL_Renderer* r) {
    static const auto size = real<OutputSize>("SDL_GetRendererOutputSize");
    int w = 0, h = 0;
    if (!size || size(r, &w, &h) != 0 || w <= 0 || h <= 0) return true;
    std::vector<uint32_t> px;
    return !allOneColour(r, {0, h / 2, w, 1}, px) || !allOneColour(r, {w / 2, 0, 1, h}, px);
}
}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* r) {
    static const auto present = real<Present>("SDL_RenderPresent");
    static const bool contentOnly = [] {
        const char* c = std::getenv("FIRST_PRESENT_CONTENT");
        return c && *c == '1';
    }();
    const bool counts = !contentOnly || hasContent(r);
    present(r);
    if (!counts) return;
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    if (const char* file = std::getenv("FIRST_PRESENT_FILE"))
        if (FILE* f = std::fopen(file, "w")) {
            std::fprintf(f, "%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
            std::fclose(f);
        }
    _exit(0);
}
