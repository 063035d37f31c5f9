// Preloaded into a program (LD_PRELOAD) to time its first frame: at the first
// SDL_RenderPresent it writes the wall-clock time, in nanoseconds, to the file
// named by FIRST_PRESENT_FILE and ends the program. The caller takes the time
// before exec, so the difference is exec to first present. With
// FIRST_PRESENT_SKIP=N the first N presents pass untimed: the game's cleared
// frame before its scene is read is not a frame with content.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* r) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(r);
    static long skip = [] {
        const char* n = std::getenv("FIRST_PRESENT_SKIP");
        return n ? std::atol(n) : 0L;
    }();
    if (skip-- > 0) return;
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    if (const char* file = std::getenv("FIRST_PRESENT_FILE"))
        if (FILE* f = std::fopen(file, "w")) {
            std::fprintf(f, "%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
            std::fclose(f);
        }
    _exit(0);
}
