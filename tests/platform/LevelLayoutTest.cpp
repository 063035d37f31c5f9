#include <gtest/gtest.h>

#include "core/EngineAccess.h"
#include "scene/LevelLayout.h"
#include "scene/SceneLoader.h"
#include "support/TestEngine.h"
#include "ui/UiRect.h"

using bs::LevelLayout;

TEST(LevelLayout, MergesTilesIntoRectanglesAndPlacesTheRest) {
    const LevelLayout L = LevelLayout::parse(
        "cell 0.5\norigin 10 0\nlegend\n = tile Ground\n # tile Wall\n P place Pickup\n @ start\nmap\n"
        "...##.\n"
        "...##P\n"
        "@=====\n"
        "======\n",
        "t.txt");
    ASSERT_EQ(L.height(), 4);
    std::vector<std::string> got;
    for (const auto& p : L.pieces)
        got.push_back(std::string(1, p.ch) + " " + std::to_string(p.col) + "," + std::to_string(p.row) + " " +
                      std::to_string(p.width) + "x" + std::to_string(p.height) + " @" + std::to_string(p.line) + ":" +
                      std::to_string(p.column));
    EXPECT_EQ(got, (std::vector<std::string>{"= 0,0 6x1 @12:1", "@ 0,1 1x1 @11:1", "= 1,1 5x1 @11:2", "# 3,2 2x2 @9:4",
                                             "P 5,2 1x1 @10:6"}));
    const auto& wall = L.pieces[3];
    EXPECT_EQ(L.centre(wall), (bs::Vec2{12, 1.5f}));
    EXPECT_EQ(L.size(wall), (bs::Vec2{1, 1}));
    ASSERT_NE(L.start(), nullptr);
    EXPECT_EQ(L.start()->col, 0);
}

TEST(LevelLayout, ErrorsNameTheLineAndColumn) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"legend\n = tile G\nmap\n==Q=\n", "t.txt:4:3: unknown symbol 'Q'"},
        {"legend\n = tile G\n = place H\nmap\n=\n", "t.txt:3:1: symbol '=' is defined twice"},
        {"legend\n = stamp G\nmap\n=\n", "t.txt:2:3: unknown kind 'stamp'"},
        {"legend\n = tile\nmap\n=\n", "t.txt:2:3: 'tile' needs a template name"},
        {"legend\n = tile G colour=red\nmap\n=\n", "t.txt:2:1: unknown option 'colour=red'"},
        {"cell -1\nlegend\nmap\n.\n", "t.txt:1:1: expected: cell"},
        {"legend\n = tile G\n", "no map"},
        {"speed 3\n", "t.txt:1:1: unknown line 'speed'"},
    };
    for (const Case& c : cases) {
        try {
            LevelLayout::parse(c.text, "t.txt");
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const bs::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST(LevelLayout, SceneLoaderExpandsLayoutsIntoTemplateCopies) {
    auto e = testing_support::makeEngine();
    bs::SceneLoader loader(*e, FIXTURES_DIR "/engine/scenes/layout.json", "scenes/layout.json");
    loader.parseScene();
    while (loader.buildNext()) {
    }
    loader.resolve();
    auto roots = loader.takeRoots();
    for (bs::GameObject* r : roots) bs::EngineAccess::attachTree(*e, *r);
    bs::GameObject* terrain = e->findByPath("Terrain");
    ASSERT_NE(terrain, nullptr);
    std::vector<std::string> names;
    for (bs::GameObject* c : terrain->children()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Slab_0", "Start", "Slab_1", "Block_0"}));
    bs::GameObject* top = e->findByPath("Terrain/Slab_1");
    // Cells of 0.5 from (-1, -1): the two-cell run sits at x 0.5..1.5, y -0.5..0.
    EXPECT_EQ(top->position(), (bs::Vec3{1.0f, -0.25f, 2}));
    EXPECT_EQ(top->get<bs::UiRect>()->size, (bs::Vec2{1, 0.5f}));
    EXPECT_EQ(e->findByPath("Terrain/Slab_0")->get<bs::UiRect>()->size, (bs::Vec2{3, 0.5f}));
    // A placed template keeps its own components and references.
    bs::GameObject* block = e->findByPath("Terrain/Block_0");
    EXPECT_EQ(block->get<testing_support::Recorder>()->target.get(), &block->child(0));
}
