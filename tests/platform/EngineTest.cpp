#include <gtest/gtest.h>

#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/UiRect.h"

using namespace testing_support;
using bs::GameObject;
using Log = std::vector<std::string>;

namespace {

// Starts a routine on start that logs each step and waits a frame between.
class Stepper : public bs::Behaviour {
public:
    BS_TYPE()
    float wait = -1;  // seconds; negative: one frame
    void onStart() override {
        hookLog().push_back(std::to_string(bs::engine().time().frame) + ":before");
        startRoutine(steps());
        hookLog().push_back(std::to_string(bs::engine().time().frame) + ":after");
    }
    bs::Routine steps() {
        for (int i = 0;; ++i) {
            hookLog().push_back(std::to_string(bs::engine().time().frame) + ":r" + std::to_string(i));
            if (wait < 0)
                co_await bs::nextFrame();
            else
                co_await bs::waitSeconds(wait);
        }
    }
};
const bs::TypeInfo& Stepper::typeInfo() {
    static const bs::TypeInfo t = bs::describe<Stepper>("Stepper").field<&Stepper::wait>("wait");
    return t;
}

// Destroys its victim (or hides it) in its frame hook.
class Killer : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef victim;
    bool hideInstead = false;
    void onFrame() override {
        if (!victim) return;
        if (hideInstead)
            victim->setActive(false);
        else
            bs::destroy(*victim);
    }
};
const bs::TypeInfo& Killer::typeInfo() {
    static const bs::TypeInfo t = bs::describe<Killer>("Killer").field<&Killer::victim>("victim");
    return t;
}

// A frame hook declared in a class between the registered type and Behaviour.
class FrameLogger : public bs::Behaviour {
public:
    void onFrame() override { hookLog().push_back(std::to_string(bs::engine().time().frame) + ":inherited"); }
};
class InheritsFrame : public FrameLogger {
public:
    BS_TYPE()
};
const bs::TypeInfo& InheritsFrame::typeInfo() {
    static const bs::TypeInfo t = bs::describe<InheritsFrame>("InheritsFrame");
    return t;
}

// No hook of its own.
class Quiet : public bs::Behaviour {
public:
    BS_TYPE()
};
const bs::TypeInfo& Quiet::typeInfo() {
    static const bs::TypeInfo t = bs::describe<Quiet>("Quiet");
    return t;
}

// A full-screen canvas with one button calling Recorder.<action> on target.
GameObject& addButton(bs::Engine& e, GameObject& target, const char* action, int arg = 0) {
    GameObject& canvas = e.createObject("Canvas");
    canvas.add<bs::Canvas>();
    GameObject& b = e.createObject("Button", &canvas);
    auto& r = b.add<bs::UiRect>();
    // Anchors at both corners with zero size stretch the button over the whole canvas, so tests
    // can press at points as different as (10, 10) and (1, 1).
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.size = {0, 0};
    b.add<bs::Image>();
    auto& btn = b.add<bs::Button>();
    bs::UiActionBinding bind;
    bind.target = target.handle();
    // The target must already have a Recorder, because the binding stores that component's index.
    // The action is looked up by name in Recorder's type description.
    bind.component = target.get<Recorder>()->index();
    bind.action = Recorder::typeInfo().action(action);
    bind.typeName = "Recorder";
    bind.arg = arg;
    btn.onClick.push_back(bind);
    return b;
}

}  // namespace

TEST(Frame, HooksRunInTheOrderOfOneFrame) {
    auto e = makeEngine();
    GameObject& a = e->createObject("A");
    addRecorder(a, "a");
    a.add<Stepper>();
    addButton(*e, a, "click");
    EXPECT_EQ(hookLog(), (Log{"0:a:create"}));  // on creation at once

    // The press belongs to frame 1 and the release to frame 2. The click comes with the release,
    // so it is logged in frame 2, between the physics step and the frame hook.
    e->input().down({10, 10});
    e->frame(0.02);  // one fixed step a frame
    e->input().up({10, 10});
    e->frame(0.02);
    EXPECT_EQ(hookLog(), (Log{"0:a:create",
                              // on start before anything else, a routine's first step inside the call
                              "1:a:start", "1:before", "1:r0", "1:after", "1:a:fixed", "1:a:frame",
                              // physics step, UI click, frame hooks, routines
                              "2:a:fixed", "2:a:click", "2:a:frame", "2:r1"}));
}

TEST(Frame, OnlyBehavioursWithAHookAreWalkedStillInCreationOrder) {
    EXPECT_EQ(Quiet::typeInfo().hooks, 0u);
    EXPECT_EQ(InheritsFrame::typeInfo().hooks, unsigned(bs::kHookFrame));
    EXPECT_EQ(Recorder::typeInfo().hooks, unsigned(bs::kAllHooks));
    auto e = makeEngine();
    GameObject& a = e->createObject("A");
    addRecorder(a, "a");
    e->createObject("Q").add<Quiet>();
    GameObject& i = e->createObject("I");
    i.add<InheritsFrame>();
    addRecorder(e->createObject("B"), "b");
    e->frame(0.02);
    EXPECT_EQ(hookLog(), (Log{"0:a:create", "0:b:create", "1:a:start", "1:b:start", "1:a:fixed", "1:b:fixed",
                              "1:a:frame", "1:inherited", "1:b:frame"}));
    // Released behaviours leave the hook lists; the others keep their order.
    hookLog().clear();
    bs::destroy(a);
    e->frame(0.02);
    e->frame(0.02);
    EXPECT_EQ(hookLog(), (Log{"2:b:fixed", "2:inherited", "2:b:frame", "3:b:fixed", "3:inherited", "3:b:frame"}));
}

TEST(Frame, FixedStepsFollowScaledTime) {
    auto e = makeEngine();
    addRecorder(e->createObject("A"), "a");
    struct Case {
        double dt;
        float scale;
        int frames;
        size_t fixedSteps;
    };
    for (const Case c :
         {Case{1.0 / 60, 1, 60, 50}, Case{0.02, 1, 10, 10}, Case{0.05, 1, 4, 10}, Case{1.0 / 60, 0, 60, 0},
          Case{0.04, 0.5f, 10, 10}, Case{5.0, 1, 1, 16}}) {  // a long frame is clamped to 1/3 s
        hookLog().clear();
        e->time().timeScale = c.scale;
        e->time().fixedAccumulator = 0;
        for (int i = 0; i < c.frames; ++i) e->frame(c.dt);
        EXPECT_EQ(logged(":fixed").size(), c.fixedSteps) << c.dt << " x" << c.frames << " at scale " << c.scale;
    }
}

TEST(Frame, HiddenObjectsGetNothingUntilShown) {
    auto e = makeEngine();
    GameObject& parent = e->createObject("P");
    parent.setActive(false);
    GameObject& child = e->createObject("C", &parent);
    addRecorder(child, "c");
    child.add<Stepper>();
    for (int i = 0; i < 3; ++i) e->frame(0.02);
    EXPECT_TRUE(hookLog().empty());

    parent.setActive(true);  // on creation at once, on start in the next frame
    EXPECT_EQ(hookLog(), (Log{"3:c:create"}));
    e->frame(0.02);
    EXPECT_EQ(logged(":c:start").size(), 1u);
    EXPECT_EQ(logged(":r0").size(), 1u);

    parent.setActive(false);  // hidden: hooks stop and the routine is dropped
    hookLog().clear();
    e->frame(0.02);
    parent.setActive(true);
    for (int i = 0; i < 3; ++i) e->frame(0.02);
    // On start does not run a second time, so nothing starts the routine again once the object is
    // shown; one hidden frame ends it for good.
    EXPECT_TRUE(logged(":r").empty()) << "a hidden owner's routine must not come back";
    EXPECT_TRUE(logged(":create").empty() && logged(":start").empty()) << "created and started once only";
    EXPECT_EQ(logged(":c:frame").size(), 3u);
}

TEST(Destroy, IsLogicalAtOnceAndReleasedAtFrameEnd) {
    auto e = makeEngine();
    static const bs::Tag tag("Thing");
    GameObject& killer = e->createObject("K");
    GameObject& victim = e->createObject("V");
    victim.setTag(tag);
    GameObject& victimChild = e->createObject("VC", &victim);
    addRecorder(victim, "v");
    addRecorder(victimChild, "vc");
    victim.add<Stepper>();
    GameObject& watcher = e->createObject("W");
    addRecorder(watcher, "w");
    GameObject& button = addButton(*e, watcher, "click");
    e->frame(0.02);
    ASSERT_EQ(logged(":v:frame").size(), 1u);

    // References are taken while the objects live, because the plain C++ references must not be
    // used once the frame has released them.
    const bs::ObjectRef ref(victim), childRef(victimChild), buttonRef(button);
    killer.add<Killer>().victim = ref;
    e->input().down({5, 5});
    e->frame(0.02);  // the killer is created after the victim: it kills in its frame hook
    hookLog().clear();
    EXPECT_FALSE(ref.alive());
    EXPECT_FALSE(childRef.alive());
    EXPECT_EQ(e->findWithTag(tag), nullptr);

    bs::destroy(*buttonRef);  // a button destroyed between press and release gets no click
    e->input().up({5, 5});
    for (int i = 0; i < 3; ++i) e->frame(0.02);
    EXPECT_TRUE(logged(":v").empty() && logged(":r").empty() && logged(":w:click").empty()) << hookLog().front();
    EXPECT_EQ(logged(":w:frame").size(), 3u);
    for (GameObject* o : e->sceneObjects()) EXPECT_NE(o->name(), "V");
    EXPECT_EQ(e->routines().count(), 0u);
    // The slot comes back with a new generation; the old reference stays dead.
    GameObject& fresh = e->createObject("Fresh");
    EXPECT_FALSE(ref.alive());
    EXPECT_TRUE(bs::ObjectRef(fresh).alive());
}

TEST(Destroy, InTheSameFrameSkipsLaterHooks) {
    auto e = makeEngine();
    GameObject& killer = e->createObject("K");
    GameObject& victim = e->createObject("V");
    // The killer's component is added before the victim's recorder, so its frame hook runs first
    // and the victim's never comes. The physics step has already run by then.
    killer.add<Killer>().victim = victim;
    addRecorder(victim, "v");
    e->frame(0.02);
    EXPECT_EQ(logged(":v:frame").size(), 0u) << "destroyed before its frame hook in that frame";
    EXPECT_EQ(logged(":v:fixed").size(), 1u) << "its physics step came before";
}

TEST(Routines, WaitsAndTheirOwners) {
    struct Case {
        const char* what;
        float wait;
        float timeScale;
        int frames;
        Log expected;
    };
    // A wait of 0.05 s is three frames of 1/60 s, so its steps fall on frames 1, 4 and 7, and the
    // 8 frames end before a fourth on 10. The 0.0001 s wait is over almost at once but still
    // resumes no earlier than the next frame.
    const Case cases[] = {
        {"a tiny wait lands on a later frame", 0.0001f, 1, 3, {"1:r0", "2:r1", "3:r2"}},
        {"a wait of 0.05 s at 60 fps", 0.05f, 1, 8, {"1:r0", "4:r1", "7:r2"}},
        {"time scale 0 freezes waits", 0.05f, 0, 30, {"1:r0"}},
        {"a frame wait runs at time scale 0", -1, 0, 3, {"1:r0", "2:r1", "3:r2"}},
    };
    for (const Case& c : cases) {
        auto e = makeEngine();
        e->time().timeScale = c.timeScale;
        GameObject& o = e->createObject("O");
        // On start waits for the first frame, so a field set right after add is in time for the
        // routine's first step.
        o.add<Stepper>().wait = c.wait;
        for (int i = 0; i < c.frames; ++i) e->frame(1.0 / 60);
        EXPECT_EQ(logged(":r"), c.expected) << c.what;
    }
}

TEST(Routines, DroppedWithADestroyedOwner) {
    auto e = makeEngine();
    GameObject& o = e->createObject("O");
    o.add<Stepper>().wait = 0.0001f;
    e->frame(1.0 / 60);
    bs::destroy(o);
    // The 0.0001 s wait would have ended in the next frame, so five more frames are enough to show
    // that the routine is gone.
    for (int i = 0; i < 5; ++i) e->frame(1.0 / 60);
    EXPECT_EQ(logged(":r"), (Log{"1:r0"}));
    EXPECT_EQ(e->routines().count(), 0u);
}

TEST(MissingObject, StopsOnlyTheCallThatMetIt) {
    auto e = makeEngine();
    GameObject& a = e->createObject("A");
    Recorder& r = addRecorder(a, "a");
    addButton(*e, a, "poke");
    GameObject& gone = e->createObject("Gone");
    r.target = gone;
    bs::destroy(gone);
    e->input().down({1, 1});
    e->frame(0.02);
    e->input().up({1, 1});
    e->frame(0.02);  // the click pokes a dead reference
    e->frame(0.02);
    // Poke is logged but poked is not, which shows that the call was cut off at the dead
    // reference, between the two log lines.
    EXPECT_EQ(logged(":a:poke").size(), 1u);
    EXPECT_TRUE(logged(":a:poked").empty());
    EXPECT_EQ(logged(":a:frame").size(), 3u) << "the frame loop goes on";
}

namespace {
// A routine that meets a missing object in its second step.
class Fragile : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef target;
    void onStart() override { startRoutine(run()); }
    bs::Routine run() {
        hookLog().push_back("step1");
        co_await bs::nextFrame();
        // The test below leaves target empty, so this access ends the routine; the next line would
        // be logged only if it returned.
        target->setName("x");
        hookLog().push_back("unreachable");
    }
};
const bs::TypeInfo& Fragile::typeInfo() {
    static const bs::TypeInfo t = bs::describe<Fragile>("Fragile");
    return t;
}
}  // namespace

TEST(MissingObject, EndsTheRoutineStepAndNothingElse) {
    auto e = makeEngine();
    GameObject& o = e->createObject("O");
    o.add<Fragile>();
    o.add<Stepper>();
    for (int i = 0; i < 3; ++i) e->frame(1.0 / 60);
    EXPECT_EQ(logged("step1").size(), 1u);
    EXPECT_TRUE(logged("unreachable").empty());
    EXPECT_EQ(logged(":r"), (Log{"1:r0", "2:r1", "3:r2"})) << "the other routine goes on";
}

TEST(Objects, TagLookupsSeeActiveObjectsInCreationOrder) {
    auto e = makeEngine();
    static const bs::Tag t("Coin"), other("Other");
    GameObject& a = e->createObject("a");
    GameObject& b = e->createObject("b");
    GameObject& c = e->createObject("c");
    GameObject& d = e->createObject("d");
    for (GameObject* o : {&a, &b, &c, &d}) o->setTag(t);
    // b is hidden and c destroyed with no frame run in between, so the lookup has to leave both
    // out at once.
    b.setActive(false);
    bs::destroy(c);
    auto names = [&] {
        std::string s;
        for (GameObject* o : e->findAllWithTag(t)) s += o->name();
        return s;
    };
    EXPECT_EQ(names(), "ad");
    EXPECT_EQ(e->findWithTag(t), &a);
    a.setTag(other);
    EXPECT_EQ(e->findWithTag(t), &d);
    b.setActive(true);
    // b comes ahead of d although it was shown again later: the order is that of creation, not of
    // activation.
    EXPECT_EQ(names(), "bd");
    EXPECT_EQ(e->findWithTag(bs::Tag("Nobody")), nullptr);
}

TEST(Objects, InstantiateCopiesChildrenAndRepointsInnerReferences) {
    auto e = makeEngine();
    GameObject& outside = e->createObject("Outside");
    GameObject& src = e->createObject("Src");
    src.setLocalPosition({1, 2, 0});
    GameObject& child = e->createObject("Child", &src);
    Recorder& inner = addRecorder(src, "src");
    // One reference points inside the copied tree and the other outside it. The copy must turn the
    // first to its own child and leave the second on the same outside object.
    inner.target = child;
    Recorder& outer = addRecorder(child, "child");
    outer.target = outside;
    hookLog().clear();

    GameObject& copy = e->instantiate(src, {5, 6, 0});
    EXPECT_EQ(hookLog(), (Log{"0:src:create", "0:child:create"})) << "on creation at once";
    ASSERT_EQ(copy.childCount(), 1u);
    EXPECT_EQ(copy.get<Recorder>()->target.get(), &copy.child(0));
    EXPECT_EQ(copy.child(0).get<Recorder>()->target.get(), &outside);
    EXPECT_EQ(copy.position(), (bs::Vec3{5, 6, 0}));
    EXPECT_EQ(copy.child(0).name(), "Child");
    EXPECT_THROW(copy.child(1), bs::MissingObject);
}

TEST(Objects, TransformsComposeThroughParents) {
    auto e = makeEngine();
    GameObject& p = e->createObject("P");
    p.setLocalPosition({10, 0, -1});
    p.setLocalRotation(90);
    p.setLocalScale({2, 2, 1});
    GameObject& c = e->createObject("C", &p);
    c.setLocalPosition({1, 0, 0});
    // Scale, rotation and translation apply in that order: (1, 0) becomes (2, 0), turns by 90
    // degrees to (0, 2) and lands at (10, 2).
    const bs::Vec3 w = c.position();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    EXPECT_FLOAT_EQ(w.z, -1);
    // The way back: (12, 0) less (10, 0) is (2, 0), which turns by -90 degrees to (0, -2) and is
    // divided by the scale to (0, -1).
    c.setPosition({12, 0, 0});
    EXPECT_NEAR(c.localPosition().x, 0, 1e-5);
    EXPECT_NEAR(c.localPosition().y, -1, 1e-5);
}

TEST(Input, EveryTapReachesTheGameAsPressThenRelease) {
    bs::Input in;
    struct Step {
        std::vector<char> events;  // d = down, u = up, before the latch
        bool held, pressed, released;
    };
    const std::vector<Step> steps = {
        {{}, false, false, false},   {{'d'}, true, true, false},      {{}, true, false, false},
        {{'u'}, false, false, true}, {{'d', 'u'}, true, true, false},  // a tap inside one frame
        {{}, false, false, true},    {{'d'}, true, true, false},      {{'u', 'd'}, false, false, true},
        {{}, true, true, false},     {{'u'}, false, false, true},
    };
    int frame = 0;
    for (const Step& s : steps) {
        for (char ev : s.events) ev == 'd' ? in.down({1, 2}) : in.up({1, 2});
        in.latch();
        const bs::Pointer& p = in.pointer();
        EXPECT_EQ(p.held, s.held) << "frame " << frame;
        EXPECT_EQ(p.pressed, s.pressed) << "frame " << frame;
        EXPECT_EQ(p.released, s.released) << "frame " << frame;
        ++frame;
    }
}

// Each press and release reaches the game at the place it happened, in order,
// also when several land between two frames (a fast double tap, a burst).
TEST(Input, EachTransitionKeepsItsPositionAndOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<char, bs::Vec2>> events;  // held before them: true
        std::vector<std::pair<char, bs::Vec2>> seen;    // per frame: 'p' press, 'r' release, '-' none
    };
    const bs::Vec2 a{100, 200}, b{900, 500}, c{40, 40};
    const std::vector<Case> cases = {
        {"release then press", {{'u', a}, {'d', b}}, {{'r', a}, {'p', b}, {'-', b}}},
        {"release, press, release", {{'u', a}, {'d', b}, {'u', c}}, {{'r', a}, {'p', b}, {'r', c}, {'-', c}}},
    };
    for (const Case& k : cases) {
        bs::Input in;
        in.down({0, 0});
        in.latch();
        for (const auto& [ev, at] : k.events) ev == 'd' ? in.down(at) : in.up(at);
        for (size_t f = 0; f < k.seen.size(); ++f) {
            in.latch();
            const bs::Pointer& p = in.pointer();
            const char got = p.pressed ? 'p' : p.released ? 'r' : '-';
            EXPECT_EQ(got, k.seen[f].first) << k.name << ", frame " << f;
            EXPECT_EQ(p.position.x, k.seen[f].second.x) << k.name << ", frame " << f;
            EXPECT_EQ(p.position.y, k.seen[f].second.y) << k.name << ", frame " << f;
        }
    }
    // A burst longer than the queue still ends where the finger is.
    bs::Input in;
    for (int i = 0; i < 41; ++i) i % 2 ? in.up(a) : in.down(b);
    bool held = false;
    for (int f = 0; f < 40; ++f) {
        in.latch();
        held = in.pointer().held;
    }
    EXPECT_TRUE(held) << "41 events starting with a press leave the pointer down";
}

TEST(Random, SeededAndInRange) {
    bs::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.range(10, 55);
        EXPECT_EQ(x, b.range(10, 55));
        EXPECT_GE(x, 10);
        EXPECT_LT(x, 55);
        const float f = a.range(-1.f, 1.f);
        EXPECT_EQ(f, b.range(-1.f, 1.f));
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
        differs |= x != c.range(10, 55);
        // c makes the same calls as a and b, so the sequences are compared draw for draw and
        // differ through the seed.
        c.range(-1.f, 1.f);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.range(5, 5), 5) << "an empty range gives its minimum";
    // Every value of a small range comes up.
    bool seen[3] = {};
    // The seed is fixed, so the outcome is the same on each run and does not depend on chance.
    for (int i = 0; i < 100; ++i) seen[a.range(0, 3)] = true;
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}
