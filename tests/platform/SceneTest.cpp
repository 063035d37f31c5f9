#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/EngineAccess.h"
#include "physics/Physics.h"
#include "scene/Scenes.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"
#include "ui/Ui.h"

using namespace testing_support;
using bs::GameObject;
namespace fs = std::filesystem;

TEST(SceneFiles, LoadObjectsReferencesAndTemplates) {
    auto e = makeEngine();
    e->scenes().readBuildList();
    ASSERT_EQ(e->scenes().count(), 2);
    e->scenes().loadNow(0);
    EXPECT_EQ(e->scenes().currentIndex(), 0);
    EXPECT_EQ(e->scenes().currentName(), "First");
    EXPECT_EQ(e->physics().gravity().y, -5);

    GameObject* root = e->findByPath("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->position(), (bs::Vec3{1, 2, 0}));
    GameObject* leaf = e->findByPath("Root/Child/Leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_FALSE(leaf->shown()) << "its parent is inactive in the file";
    EXPECT_EQ(root->get<Recorder>()->target.get(), leaf);
    EXPECT_EQ(e->findByPath("Keeper")->get<Recorder>()->target.get(), e->findByPath("Keeper/Inner"));

    // A template reference designates the template, which is not in the scene.
    GameObject* tmpl = e->findByPath("Spawner")->get<Recorder>()->target.get();
    ASSERT_NE(tmpl, nullptr);
    EXPECT_FALSE(tmpl->inScene());
    EXPECT_EQ(tmpl->get<Recorder>()->target.get(), &tmpl->child(0));

    // A placed template copy: its own references point into the copy, overrides apply.
    GameObject* placed = e->findByPath("Placed");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->tag(), bs::Tag("Block"));
    EXPECT_EQ(placed->get<Recorder>()->label, "placed");
    EXPECT_EQ(placed->get<Recorder>()->target.get(), root);
    EXPECT_EQ(placed->position(), (bs::Vec3{3, 0, 0}));

    // Objects of the loaded scene are created at once, in file order.
    EXPECT_EQ(hookLog(),
              (std::vector<std::string>{"0:keeper:create", "0:root:create", "0:spawner:create", "0:placed:create"}));

    // The button binding calls the action with its argument.
    const bs::Rect r = e->ui().rectOf(*e->findByPath("Canvas/Go"));
    e->input().down({r.x + 1, r.y + 1});
    e->frame(0.02);
    e->input().up({r.x + 1, r.y + 1});
    e->frame(0.02);
    EXPECT_EQ(root->get<Recorder>()->clicks, 3);
}

namespace {
// A throwaway assets folder holding one scene file.
struct TempAssets {
    testing_support::TempDir tmp;
    fs::path dir = tmp.path;
    explicit TempAssets(const std::string& scene, const std::string& buildList = R"({"scenes": ["scenes/bad.json"]})") {
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "templates");
        std::ofstream(dir / "build.json") << buildList;
        std::ofstream(dir / "scenes" / "bad.json") << scene;
        std::ofstream(dir / "templates" / "T.json") << R"({"name": "T", "components": [{"type": "Recorder"}]})";
    }
};

std::string loadError(const std::string& scene) {
    TempAssets a(scene);
    auto e = makeEngine(a.dir.c_str());
    try {
        e->scenes().readBuildList();
        e->scenes().loadNow(0);
    } catch (const bs::DataError& err) {
        return err.what();
    }
    return "";
}
}  // namespace

TEST(SceneFiles, EachErrorIsOneLineNamingFileAndObject) {
    struct Case {
        const char* scene;
        const char* error;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "lable": "x"}]}]})",
         "scenes/bad.json: /A: Recorder: unknown field 'lable'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": 3}]}]})",
         "scenes/bad.json: /A: Recorder.label: expected a string"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Recorder", "clicks": 1.5}]}]}]})",
         "scenes/bad.json: /A/B: Recorder.clicks: expected an integer"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "target": "A/Nope"}]}]})",
         "scenes/bad.json: /A: Recorder.target: no object at path 'A/Nope'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Flyer"}]}]})",
         "scenes/bad.json: /A: unknown component type 'Flyer'"},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "scenes/bad.json: /A: unknown key 'colour'"},
        {R"({"objects": [{"name": "A"}], "music": 1})", "scenes/bad.json: unknown key 'music'"},
        {R"({"objects": [{"tag": "x"}]})", "scenes/bad.json: an object needs a non-empty \"name\""},
        {"{\"objects\": [\n  {\"name\": \"A\",}\n]}", "scenes/bad.json:2:"},
        {R"({"objects": [{"name": "A", "template": "Missing"}]})", "templates/Missing.json: cannot be read"},
        {R"({"objects": [{"name": "A", "template": "../bad"}]})", "is not a plain template name"},
        {R"({"objects": [{"name": "A", "template": "T", "overrides": {"Recorder": {"speed": 1}}}]})",
         "scenes/bad.json: /A: Recorder: unknown field 'speed'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "type": "Recorder", "action": "fly"}]}]}]})",
         "scenes/bad.json: /A: Button.onClick: Recorder has no UI action 'fly'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "type": "Recorder", "action": "click"}]}]}]})",
         "scenes/bad.json: /A: Button.onClick: 'A' has no Recorder"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Image", "color": "#12345"}]}]})",
         "scenes/bad.json: /A: Image.color: expected \"#RRGGBB\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Image", "fillAmount": 1e39}]}]})",
         "scenes/bad.json: /A: Image.fillAmount: number out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Image", "fill": "diagonal"}]}]})",
         "scenes/bad.json: /A: Image.fill: expected \"none\", \"horizontal\", \"vertical\" or \"radial\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Label", "align": "justify"}]}]})",
         "scenes/bad.json: /A: Label.align: expected \"left\", \"center\" or \"right\""},
    };
    for (const Case& c : cases) {
        const std::string err = loadError(c.scene);
        EXPECT_NE(err.find(c.error), std::string::npos) << "scene: " << c.scene << "\ngot: " << err;
        EXPECT_EQ(err.find('\n'), std::string::npos) << "one line: " << err;
    }
}

TEST(SceneFiles, BuildListEntriesStayInsideTheScenesFolder) {
    for (const char* list : {R"({"scenes": ["../outside.json"]})", R"({"scenes": ["scenes/../../x.json"]})",
                             R"({"scenes": ["/etc/passwd"]})", R"({"scenes": []})", R"({"scenes": [3]})"}) {
        TempAssets a("{}", list);
        auto e = makeEngine(a.dir.c_str());
        EXPECT_THROW(e->scenes().readBuildList(), bs::DataError) << list;
    }
}

TEST(SceneFiles, AFailedLoadKeepsTheCurrentScene) {
    TempAssets a(R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                 R"({"scenes": ["scenes/good.json", "scenes/bad.json"]})");
    std::ofstream(a.dir / "scenes" / "good.json")
        << R"({"objects": [{"name": "G", "components": [{"type": "Recorder", "label": "g"}]}]})";
    auto e = makeEngine(a.dir.c_str());
    e->scenes().readBuildList();
    e->scenes().loadNow(0);
    e->scenes().load(1);
    e->frame(0.02);
    EXPECT_EQ(e->scenes().currentIndex(), 0);
    ASSERT_NE(e->findByPath("G"), nullptr);
    EXPECT_EQ(e->sceneObjects().size(), 1u) << "nothing half-built is left behind";
    e->frame(0.02);
    EXPECT_EQ(logged(":g:frame").size(), 2u);
}

TEST(SceneLoading, RequestedLoadReplacesTheSceneAtFrameEndAndKeepsKeptObjects) {
    auto e = makeEngine();
    e->scenes().readBuildList();
    e->scenes().loadNow(0);
    GameObject* keeper = e->findByPath("Keeper");
    e->keepAcrossLoads(*keeper);
    const bs::ObjectRef keeperRef(*keeper), rootRef(*e->findByPath("Root"));
    e->frame(0.02);
    e->scenes().load(1);
    EXPECT_TRUE(rootRef.alive()) << "replaced only at the end of the frame";
    e->frame(0.02);
    EXPECT_EQ(e->scenes().currentIndex(), 1);
    EXPECT_FALSE(rootRef.alive());
    EXPECT_TRUE(keeperRef.alive());
    ASSERT_NE(e->findByPath("Keeper/Inner"), nullptr) << "kept with its children";
    EXPECT_EQ(e->findWithTag(bs::Tag("Keep")), keeperRef.get());
    ASSERT_NE(e->findByPath("Only"), nullptr);
}

TEST(SceneLoading, AsyncLoadHoldsActivationUntilAllowed) {
    auto e = makeEngine();
    e->scenes().readBuildList();
    e->scenes().loadNow(0);
    auto op = e->scenes().loadAsync(1);
    op->allowSceneActivation = false;
    EXPECT_EQ(e->scenes().loadAsync(1), op) << "the running load is returned again";
    float last = 0;
    for (int i = 0; i < 30; ++i) {
        e->frame(1.0 / 60);
        EXPECT_GE(op->progress(), last);
        EXPECT_LE(op->progress(), 0.9f);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(e->scenes().currentIndex(), 0);
    EXPECT_TRUE(logged(":only:").empty()) << "nothing of the held scene runs";
    op->allowSceneActivation = true;
    e->frame(1.0 / 60);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(e->scenes().currentIndex(), 1);
    EXPECT_EQ(e->findByPath("Root"), nullptr);
    EXPECT_EQ(logged(":only:create").size(), 1u);
}

namespace {
std::vector<std::string> g_preloaded;
void notePreloaded(const GameObject& o) { g_preloaded.push_back(o.name()); }
}  // namespace

// The browser's start-up decodes the scene's art in slices: with no time to
// spare each slice takes one object, and together they see every object
// once, in the order a whole preload does.
TEST(SceneLoading, PreloadSlicesSeeEveryObjectOnceInOrder) {
    auto e = makeEngine();
    e->scenes().readBuildList();
    e->scenes().loadNow(0);
    bs::EngineAccess::setAssetPreloader(*e, &notePreloaded);
    g_preloaded.clear();
    e->scenes().preloadCurrent();
    const std::vector<std::string> whole = g_preloaded;
    ASSERT_GT(whole.size(), 2u);

    for (int round = 0; round < 2; ++round) {  // a second run starts again from the top
        g_preloaded.clear();
        size_t calls = 1;
        while (e->scenes().preloadSlice(std::chrono::microseconds(0))) {
            ++calls;
            ASSERT_LE(calls, whole.size());
        }
        EXPECT_EQ(calls, whole.size());
        EXPECT_EQ(g_preloaded, whole);
    }
    g_preloaded.clear();
    EXPECT_FALSE(e->scenes().preloadSlice(std::chrono::hours(1))) << "an ample budget takes all in one slice";
    EXPECT_EQ(g_preloaded, whole);
}

// The browser's start-up builds its first scene in slices: nothing changes
// until the last one, which leaves what loadNow would; a bad object ends the
// load with loadNow's error and the current scene kept.
TEST(SceneLoading, SlicedLoadEndsAsLoadNowAndAFailedOneKeepsTheScene) {
    size_t wholeObjects = 0;
    {
        auto whole = makeEngine();
        whole->scenes().readBuildList();
        whole->scenes().loadNow(0);
        wholeObjects = whole->sceneObjects().size();
    }
    auto e = makeEngine();
    e->scenes().readBuildList();
    EXPECT_FALSE(e->scenes().loadSlice(std::chrono::hours(1))) << "no load begun";
    e->scenes().loadNow(1);
    e->scenes().beginLoadInSlices(0);
    int slices = 1;
    while (e->scenes().loadSlice(std::chrono::microseconds(0))) {
        ++slices;
        EXPECT_EQ(e->scenes().currentIndex(), 1);
        ASSERT_NE(e->findByPath("Only"), nullptr) << "the old scene stays until the last slice";
        ASSERT_LT(slices, 100);
    }
    EXPECT_GT(slices, 1);
    EXPECT_EQ(e->scenes().currentIndex(), 0);
    EXPECT_EQ(e->findByPath("Only"), nullptr);
    ASSERT_NE(e->findByPath("Root/Child/Leaf"), nullptr);
    EXPECT_EQ(e->physics().gravity().y, -5);
    ASSERT_NE(e->findByPath("Keeper"), nullptr);
    EXPECT_EQ(e->findByPath("Keeper")->get<Recorder>()->target.get(), e->findByPath("Keeper/Inner"))
        << "references resolved";
    EXPECT_EQ(e->sceneObjects().size(), wholeObjects);
    EXPECT_FALSE(e->scenes().loadSlice(std::chrono::hours(1)));
    e.reset();

    TempAssets a(R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                 R"({"scenes": ["scenes/good.json", "scenes/bad.json"]})");
    std::ofstream(a.dir / "scenes" / "good.json") << R"({"objects": [{"name": "G"}]})";
    auto bad = makeEngine(a.dir.c_str());
    bad->scenes().readBuildList();
    bad->scenes().loadNow(0);
    std::string error;
    try {
        bad->scenes().beginLoadInSlices(1);
        while (bad->scenes().loadSlice(std::chrono::hours(1))) {
        }
    } catch (const bs::DataError& err) {
        error = err.what();
    }
    std::string expected;
    try {
        bad->scenes().loadNow(1);
    } catch (const bs::DataError& err) {
        expected = err.what();
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error, expected);
    EXPECT_EQ(bad->scenes().currentIndex(), 0);
    ASSERT_NE(bad->findByPath("G"), nullptr);
    EXPECT_EQ(bad->sceneObjects().size(), 1u) << "nothing half-built is left behind";
    EXPECT_FALSE(bad->scenes().loadSlice(std::chrono::hours(1))) << "the failed load is over";
}
