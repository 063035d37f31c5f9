// levelcheck: checks level layout files (and their legends against the
// templates beside them, ../templates/); prints one line a problem as
// file:line:column: message and exits non-zero when there is any.
#include <cstdio>
#include <filesystem>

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
            auto problems = levelcheck::check(L);
            const auto templates = std::filesystem::absolute(argv[i]).parent_path().parent_path() / "templates";
            if (std::filesystem::is_directory(templates))
                for (auto& p : levelcheck::checkTemplates(L, templates)) problems.push_back(std::move(p));
            for (const auto& p : problems) {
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
