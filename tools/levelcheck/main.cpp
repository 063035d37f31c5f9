// levelcheck: checks level layout files (and their legends against the
// templates beside them, ../templates/); prints one line a problem as
// file:line:column: message and exits non-zero when there is any.
// levelcheck --play [--assets DIR]: the bot plays every level of the build
// list, and again with a death past each score gate; prints the table of the
// runs and one line for each level it could not finish without a death (or
// after a continue from one of its gates), that a press held from PLAY
// finishes (from level 2 on) or that no press at all finishes, and exits
// non-zero when there is any.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "LevelCheck.h"
#include "PlayCheck.h"
#include "base/Errors.h"

namespace {
int checkLayouts(int argc, char** argv) {
    int bad = 0;
    std::map<std::filesystem::path, levelcheck::Templates> folders;  // each read once
    for (int i = 1; i < argc; ++i) {
        try {
            const bs::LevelLayout L = bs::LevelLayout::read(argv[i], argv[i]);
            auto problems = levelcheck::check(L);
            const auto dir = std::filesystem::absolute(argv[i]).parent_path().parent_path() / "templates";
            if (std::filesystem::is_directory(dir)) {
                const levelcheck::Templates& templates = folders.try_emplace(dir, dir).first->second;
                for (auto& p : levelcheck::checkTemplates(L, templates)) problems.push_back(std::move(p));
            }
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

int play(int argc, char** argv) {
    levelcheck::PlaySettings s;
    s.assets = BLOCKSTEP_ASSETS_DIR;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc)
            s.assets = argv[++i];
        else if (std::strcmp(argv[i], "--no-tightness") == 0)
            s.tightness = false;
        else if (std::strcmp(argv[i], "--no-continues") == 0)
            s.continues = false;
        else if (std::strcmp(argv[i], "--fps") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) >= 10)
            s.fps = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "levelcheck --play: unknown argument '%s'\n", argv[i]);
            return 2;
        }
    }
    try {
        const auto plays = levelcheck::playAll(s);
        std::fputs(levelcheck::table(plays).c_str(), stdout);
        int bad = 0;
        for (const auto& p : plays) {
            if (!p.failure.empty()) {
                std::fprintf(stderr, "%s (level %d): column %d: %s\n", p.scene.c_str(), p.index, p.failColumn,
                             p.failure.c_str());
                ++bad;
            } else if (s.replay && !p.replays) {
                std::fprintf(stderr, "%s (level %d): the recorded script does not reproduce the bot's run\n",
                             p.scene.c_str(), p.index);
                ++bad;
            }
            if (p.heldFinishes && p.index >= levelcheck::kFirstLevelHoldMustFail) {
                std::fprintf(stderr,
                             "%s (level %d): a press held from PLAY finishes the level: nothing punishes a "
                             "column taller than the course needs\n",
                             p.scene.c_str(), p.index);
                ++bad;
            }
            if (p.idleFinishes) {
                std::fprintf(stderr, "%s (level %d): the level is finished without a press\n", p.scene.c_str(),
                             p.index);
                ++bad;
            }
        }
        return bad ? 1 : 0;
    } catch (const bs::DataError& e) {
        std::fprintf(stderr, "levelcheck: %s\n", e.what());
        return 1;
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--play") == 0) return play(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: levelcheck <level.txt>...\n       levelcheck --play [--assets DIR] [--no-tightness] "
                     "[--no-continues] [--fps N]\n");
        return 2;
    }
    return checkLayouts(argc, argv);
}
