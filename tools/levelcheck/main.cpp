// levelcheck: checks level layout files; prints one line a problem as
// file:line:column: message and exits non-zero when there is any.
#include <cstdio>

#include "LevelCheck.h"
#include "base/Errors.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: levelcheck <level.txt>...\n");
        return 2;
    }
    int bad = 0;
    for (int i = 1; i < argc; ++i) {
        try {
            const bs::LevelLayout L = bs::LevelLayout::read(argv[i], argv[i]);
            for (const auto& p : levelcheck::check(L)) {
                std::printf("%s:%d:%d: %s\n", argv[i], p.line, p.column, p.message.c_str());
                ++bad;
            }
        } catch (const bs::DataError& e) {
            std::printf("%s\n", e.what());
            ++bad;
        }
    }
    return bad ? 1 : 0;
}
