#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Errors.h"
#include "scene/SceneLoader.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {
// An assets folder with the game's templates and one level file.
struct Assets {
    TempDir dir;
    explicit Assets(const std::string& legend) {
        fs::create_directories(dir.path / "levels");
        fs::create_directories(dir.path / "scenes");
        fs::create_directories(dir.path / "templates");
        for (const auto& f : fs::directory_iterator(ASSETS_DIR "/templates"))
            fs::copy_file(f.path(), dir.path / "templates" / f.path().filename());
        std::ofstream(dir / "levels/l.txt") << "cell 0.5\nlegend\n  = tile Ground\n" << legend
                                            << "map\n....V.....\n....W.....\n==========\n";
        std::ofstream(dir / "scenes/s.json") << R"({"name": "S", "layouts": [{"name": "T", "file": "levels/l.txt"}]})";
    }
    void addTemplate(const std::string& name, const std::string& json) {
        std::ofstream(dir / ("templates/" + name + ".json")) << json;
    }
    // The error line of loading the scene, or "" when it loads.
    std::string loadError() {
        auto e = makeEngine(dir.path.c_str());
        try {
            bs::SceneLoader loader(*e, dir / "scenes/s.json", "scenes/s.json");
            loader.parseScene();
            while (loader.buildNext()) {
            }
            loader.resolve();
            for (bs::GameObject* r : loader.takeRoots()) e->destroyUnattached(*r);
        } catch (const bs::DataError& err) {
            return err.what();
        }
        return "";
    }
};
}  // namespace

TEST(LevelObjectErrors, ASlidingTrapNeedsItsTargetAndOnlyTrapsTakeOne) {
    struct Case {
        const char* legend;
        const char* error;
    };
    const Case cases[] = {
        {"  V place DropSaw target=0,-1\n  W place SlideWall target=0,-1\n", ""},
        {"  V place DropSaw\n  W place SlideWall target=0,-1\n",
         "levels/l.txt:7:5: 'DropSaw' slides to a target: give its legend entry target=<dx>,<dy> (cells)"},
        {"  V place DropSaw target=0,-1\n  W place Rock target=0,-1\n",
         "levels/l.txt:5:1: 'Rock' has nothing that slides: remove its target="},
        {"  V place DropSaw target=0\n  W place SlideWall target=0,-1\n",
         "levels/l.txt:4:19: expected: target=<dx>,<dy> (cells from the symbol's cell)"},
        {"  V place DropSaw target=a,b\n  W place SlideWall target=0,-1\n", "levels/l.txt:4:19: expected: target="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.legend);
        Assets a(c.legend);
        const std::string err = a.loadError();
        if (!*c.error) {
            EXPECT_EQ(err, "");
        } else {
            EXPECT_EQ(err.substr(0, std::string(c.error).size()), c.error);
        }
    }
}

TEST(LevelObjectErrors, ADestructibleObstacleWithoutFourChildrenIsRefusedByName) {
    Assets a("  V place Obstacle\n  W place Rock\n");
    a.addTemplate("Obstacle", R"({"name": "Obstacle", "components": [
        {"type": "SpriteRenderer", "sprite": "500"}, {"type": "BoxCollider"}, {"type": "obchangesprite"}],
        "children": [{"name": "a"}, {"name": "b", "children": [{"name": "c"}, {"name": "d"}]}]})");
    EXPECT_EQ(a.loadError(),
              "levels/l.txt:4:1: templates/Obstacle.json: /Obstacle: obchangesprite: a destructible obstacle needs at least 4 children "
              "(its break hides children 0 to 3); it has 2");
}
