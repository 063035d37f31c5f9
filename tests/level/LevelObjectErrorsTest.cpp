#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Errors.h"
#include "core/EngineAccess.h"
#include "render/SpriteRenderer.h"
#include "scene/SceneLoader.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {
// An assets folder with the game's templates and one level file.
struct Assets {
    TempDir dir;
    explicit Assets(const std::string& legend, const std::string& ground = "  = tile Ground\n") {
        fs::create_directories(dir.path / "levels");
        fs::create_directories(dir.path / "scenes");
        fs::create_directories(dir.path / "templates");
        for (const auto& f : fs::directory_iterator(ASSETS_DIR "/templates"))
            fs::copy_file(f.path(), dir.path / "templates" / f.path().filename());
        fs::create_directory_symlink(ASSETS_DIR "/sprites", dir.path / "sprites");
        std::ofstream(dir / "levels/l.txt") << "cell 0.5\nlegend\n"
                                            << ground << legend << "map\n....V.....\n....W.....\n==========\n";
        std::ofstream(dir / "scenes/s.json") << R"({"name": "S", "layouts": [{"name": "T", "file": "levels/l.txt"}]})";
    }
    void addTemplate(const std::string& name, const std::string& json) {
        std::ofstream(dir / ("templates/" + name + ".json")) << json;
    }
    // The scene's roots, built and resolved; throws the loader's DataError.
    std::vector<bs::GameObject*> load(bs::Engine& e) {
        bs::SceneLoader loader(e, dir / "scenes/s.json", "scenes/s.json");
        loader.parseScene();
        while (loader.buildNext()) {
        }
        loader.resolve();
        return loader.takeRoots();
    }
    // The error line of loading the scene, or "" when it loads.
    std::string loadError() {
        auto e = makeEngine(dir.path.c_str());
        try {
            for (bs::GameObject* r : load(*e)) bs::EngineAccess::destroyUnattached(*e, *r);
        } catch (const bs::DataError& err) {
            return err.what();
        }
        return "";
    }
};

// One load per case: "" loads, anything else is the start of its error line.
struct ErrorCase {
    const char* legend;
    const char* error;
    const char* ground = "  = tile Ground\n";
};

void expectLoadErrors(const std::vector<ErrorCase>& cases) {
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(std::string(c.ground) + c.legend);
        Assets a(c.legend, c.ground);
        const std::string err = a.loadError();
        if (!*c.error) {
            EXPECT_EQ(err, "");
        } else {
            EXPECT_EQ(err.substr(0, std::string(c.error).size()), c.error);
        }
    }
}
}  // namespace

TEST(LevelObjectErrors, ASlidingTrapNeedsItsTargetAndOnlyTrapsTakeOne) {
    expectLoadErrors({
        {"  V place DropSaw target=0,-1\n  W place SlideWall target=0,-1\n", ""},
        {"  V place DropSaw\n  W place SlideWall target=0,-1\n",
         "levels/l.txt:7:5: 'DropSaw' slides to a target: give its legend entry target=<dx>,<dy> (cells)"},
        {"  V place DropSaw target=0,-1\n  W place Rock target=0,-1\n",
         "levels/l.txt:5:1: 'Rock' has nothing that slides: remove its target="},
        {"  V place DropSaw target=0\n  W place SlideWall target=0,-1\n",
         "levels/l.txt:4:19: expected: target=<dx>,<dy> (cells from the symbol's cell)"},
        {"  V place DropSaw target=a,b\n  W place SlideWall target=0,-1\n", "levels/l.txt:4:19: expected: target="},
    });
}

TEST(LevelObjectErrors, ADestructibleObstacleWithoutFourChildrenIsRefusedByName) {
    Assets a("  V place Obstacle\n  W place Rock\n");
    a.addTemplate("Obstacle", R"({"name": "Obstacle", "components": [
        {"type": "SpriteRenderer", "sprite": "500"}, {"type": "BoxCollider"}, {"type": "obchangesprite"}],
        "children": [{"name": "a"}, {"name": "b", "children": [{"name": "c"}, {"name": "d"}]}]})");
    EXPECT_EQ(a.loadError(),
              "levels/l.txt:4:1: templates/Obstacle.json: /Obstacle: obchangesprite: a destructible obstacle needs at "
              "least 4 children "
              "(its break hides children 0 to 3); it has 2");
}

TEST(LevelObjectErrors, ALegendSpriteGivesOnlyThatSymbolsCopiesAnotherLook) {
    Assets a("  V place Rock sprite=ground_moss\n  W place Rock\n", "  = tile Ground role=solid sprite=ground_clay\n");
    auto e = makeEngine(a.dir.path.c_str());
    for (bs::GameObject* r : a.load(*e)) bs::EngineAccess::attachTree(*e, *r);
    auto spriteOf = [&](const char* path) { return e->findByPath(path)->get<bs::SpriteRenderer>()->sprite; };
    EXPECT_EQ(spriteOf("T/Ground_0"), "ground_clay");
    EXPECT_EQ(e->findByPath("T/Ground_0")->get<bs::SpriteRenderer>()->size, (bs::Vec2{5, 0.5f}))
        << "still one tiled run";
    EXPECT_EQ(spriteOf("T/Rock_0"), "rock") << "W, the bottom row's rock, keeps the template's sprite";
    EXPECT_EQ(spriteOf("T/Rock_1"), "ground_moss");
    EXPECT_EQ(e->templateNamed("Ground").get<bs::SpriteRenderer>()->sprite, "ground") << "the template is untouched";
}

TEST(LevelObjectErrors, ALegendSpriteMustExistAndHaveASpriteRendererToTakeIt) {
    const char* rocks = "  V place Rock\n  W place Rock\n";
    expectLoadErrors({
        {rocks, "", "  = tile Ground sprite=ground_frost\n"},
        {rocks, "levels/l.txt:3:17: no sprite 'ground_lava' (sprites/<name>.png)",
         "  = tile Ground sprite=ground_lava\n"},
        {rocks, "levels/l.txt:3:17: no sprite '../sprites/ground'", "  = tile Ground sprite=../sprites/ground\n"},
        {rocks, "levels/l.txt:3:17: expected: sprite=<sprite name>", "  = tile Ground sprite=\n"},
        {rocks,
         "levels/l.txt:3:19: 'StopZone' has no SpriteRenderer to take sprite=", "  = tile StopZone sprite=ground\n"},
    });
}
