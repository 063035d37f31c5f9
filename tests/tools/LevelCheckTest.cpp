#include <gtest/gtest.h>

#include <fstream>

#include "LevelCheck.h"
#include "support/LevelScene.h"
#include "support/TempDir.h"

namespace {
// The legend every case shares, then the case's own symbols.
std::string header(const std::string& extraLegend = "") {
    return "cell 0.5\nlegend\n = tile G role=solid\n | place F role=finish\n E place M role=end\n @ start\n" +
           extraLegend + "map\n";
}
// Each problem as "line:column message", without the message's detail.
std::vector<std::string> problems(const std::string& map, const std::string& extraLegend = "") {
    std::vector<std::string> out;
    for (const auto& p : levelcheck::check(bs::LevelLayout::parse(header(extraLegend) + map, "l.txt")))
        out.push_back(std::to_string(p.line) + ":" + std::to_string(p.column) + " " +
                      p.message.substr(0, p.message.find(':')));
    return out;
}
struct Case {
    const char* what;
    std::string map;
    std::vector<std::string> expected;
};
}  // namespace

TEST(LevelCheck, ReportsMissingMarkersAndLedgesTooSteepForTheirRunUp) {
    const Case cases[] = {
        {"a good level", ".........==|E\n@.......===..\n=============\n", {}},
        {"no finish or end",
         "@....\n=====\n",
         {"9:1 no finish line (a symbol with role=finish)", "9:1 no end marker (a symbol with role=end)"}},
        // A rise of 4 blocks needs 3 x 0.125 s at 3.5 u/s = 1.3 u plus one spare cell: 4 cells.
        {"a high wall right after the start",
         "..=....|E\n..=......\n..=......\n@.=......\n=========\n",
         {"8:3 unreachable ledge"}},
        {"the same wall with room to stack", ".....=.|E\n.....=...\n.....=...\n@....=...\n=========\n", {}},
        {"a second rise too close to the first",
         "...=....|E\n...=......\n...=......\n..==......\n@.==......\n==========\n",
         {"8:4 unreachable ledge"}},
    };
    for (const Case& c : cases) EXPECT_EQ(problems(c.map), c.expected) << c.what;
}

// What hangs over the run (role=overhead) leaves the character a cell under it,
// and a rise's run-up counts only where its column fits under what hangs.
TEST(LevelCheck, OverhangsLeaveTheCharacterRoomAndNoRunUpUnderThem) {
    const std::string overhead = " K place C role=overhead\n";
    const Case cases[] = {
        {"a passage a cell over the run", "..KKK....|E\n..........\n@.........\n==========\n", {}},
        {"a ceiling down on the run",
         "@.KKK....|E\n==========\n",
         {"9:3 no room under the overhang", "9:4 no room under the overhang", "9:5 no room under the overhang"}},
        // Three blocks need 3 cells of run-up; under the ceiling a column of three does not fit.
        {"a three-block wall just after a low ceiling",
         "KKKK......|E\n......=.....\n......=.....\n@.....=.....\n============\n",
         {"10:7 unreachable ledge"}},
        {"the same wall with room out from under it",
         "KKKK......|E\n.......=....\n.......=....\n@......=....\n============\n",
         {}},
        {"a ceiling a cell higher leaves the run-up under it",
         "KKKK........\n..........|E\n......=.....\n......=.....\n@.....=.....\n============\n",
         {}},
    };
    for (const Case& c : cases) EXPECT_EQ(problems(c.map, overhead), c.expected) << c.what;
}

TEST(LevelCheck, ObstaclesAreWallsUnlessFireModeBurnsThroughAndPickupsInFireModeAreWasted) {
    const std::string fire = " f place P role=pickup\n o place O role=breakable\n V place T target=0,-3\n";
    const Case cases[] = {
        {"a high stack of obstacles and no fire",
         "..o.....|E\n..o.......\n..o.......\n@.o.......\n==========\n",
         {"11:3 unreachable ledge"}},
        {"the same after three pickups",
         "......o.....|E\n......o.......\n......o.......\n@fff..o.......\n==============\n",
         {}},
        {"a fourth pickup in fire mode", "@fff.f...|E\n===========\n", {"11:6 fire pickup inside fire mode"}},
        {"a target off the map", "@...V..|E\n.........\n=========\n", {"11:5 target outside the map"}},
    };
    for (const Case& c : cases) EXPECT_EQ(problems(c.map, fire), c.expected) << c.what;
}

TEST(LevelCheck, TheGamesLevelsPassAndEachHasFireModeObstaclesAndATrap) {
    const levelcheck::Templates templates(ASSETS_DIR "/templates");
    for (int n = 1; n <= testing_support::lastLevel(); ++n) {
        const std::string file = "levels/level" + std::to_string(n) + ".txt";
        SCOPED_TRACE(file);
        const bs::LevelLayout L = bs::LevelLayout::read(std::string(ASSETS_DIR "/") + file, file);
        for (const auto& p : levelcheck::check(L)) ADD_FAILURE() << p.line << ":" << p.column << ": " << p.message;
        for (const auto& p : levelcheck::checkTemplates(L, templates))
            ADD_FAILURE() << p.line << ":" << p.column << ": " << p.message;
        int pickups = 0, obstacles = 0, traps = 0;
        for (const auto& p : L.pieces) {
            const auto& sym = L.legend.at(p.ch);
            pickups += sym.role == "pickup";
            obstacles += sym.role == "breakable";
            traps += sym.hasTarget;
        }
        EXPECT_GE(pickups, 3);
        EXPECT_GE(obstacles, 3);
        EXPECT_GE(traps, 1);
    }
}

TEST(LevelCheck, TheLegendMatchesTheTemplates) {
    const std::string head = "legend\n = tile Ground role=solid\n @ start\n";
    const levelcheck::Templates templates(ASSETS_DIR "/templates");
    auto problems = [&](const std::string& legend) {
        std::vector<std::string> out;
        const auto L = bs::LevelLayout::parse(head + legend + "map\n@V\n==\n", "l.txt");
        for (const auto& p : levelcheck::checkTemplates(L, templates))
            out.push_back(std::to_string(p.line) + ":" + std::to_string(p.column) + " " +
                          p.message.substr(0, p.message.find(':')));
        return out;
    };
    EXPECT_EQ(problems(" V place DropSaw target=0,-1\n"), std::vector<std::string>{});
    EXPECT_EQ(problems(" V place SlideWall target=0,-1\n"), std::vector<std::string>{});
    EXPECT_EQ(problems(" V place DropSaw\n"), std::vector<std::string>{"4:1 'DropSaw' slides to a target"});
    EXPECT_EQ(problems(" V place Saw target=0,-1\n"), std::vector<std::string>{"4:1 'Saw' has nothing that slides"});
    EXPECT_EQ(problems(" V place Sawblade\n"),
              std::vector<std::string>{"4:1 no template 'Sawblade' in " ASSETS_DIR "/templates"});
    EXPECT_EQ(problems(" V place Rock sprite=ground_clay\n"), std::vector<std::string>{});
    EXPECT_EQ(problems(" V place Rock sprite=ground_lava\n"),
              std::vector<std::string>{"4:15 no sprite 'ground_lava' (sprites/<name>.png)"});
}

TEST(LevelCheck, TemplatesAreReadOnceAndSlideThroughWhatTheyCopy) {
    testing_support::TempDir dir;
    const std::pair<const char*, const char*> files[] = {
        {"Rail.json", R"({"components": [{"type": "moveobstacle"}]})"},
        {"Trap.json", R"({"name": "Trap", "children": [{"template": "Rail"}]})"},
        {"Loop.json", R"({"template": "Loop"})"},  // copies itself: must not recurse for ever
        {"Broken.json", "{not json"},
        {"notes.txt", "{}"},
    };
    for (const auto& [name, text] : files) std::ofstream(dir / name) << text;
    const levelcheck::Templates t(dir.path);
    std::filesystem::remove_all(dir.path);  // nothing is read again after this

    EXPECT_TRUE(t.slides("Rail"));
    EXPECT_TRUE(t.slides("Trap"));
    EXPECT_FALSE(t.slides("Loop"));
    EXPECT_TRUE(t.has("Broken"));
    EXPECT_FALSE(t.slides("Broken"));
    EXPECT_FALSE(t.has("notes"));
    EXPECT_FALSE(t.has("Missing"));
}
