// UI layout across screen shapes, hit-testing in draw order, and what a
// tap on a button that cannot be used does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render/SoftwareFrame.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Ui.h"
#include "ui/UiRect.h"

using namespace testing_support;
using bs::GameObject;

namespace {
GameObject& canvas(bs::Engine& e, const char* name = "Canvas", int sortOrder = 0) {
    GameObject& c = e.createObject(name);
    c.add<bs::Canvas>().sortOrder = sortOrder;
    return c;
}

GameObject& element(bs::Engine& e, GameObject& parent, const char* name, bs::Vec2 anchor, bs::Vec2 pivot, bs::Vec2 pos,
                    bs::Vec2 size) {
    GameObject& o = e.createObject(name, &parent);
    auto& r = o.add<bs::UiRect>();
    r.anchorMin = r.anchorMax = anchor;
    r.pivot = pivot;
    r.position = pos;
    r.size = size;
    o.add<bs::Image>();
    return o;
}

bs::Button& button(bs::Engine& e, GameObject& parent, const char* name, bs::Vec2 anchor, bs::Vec2 pivot, bs::Vec2 pos,
                   bs::Vec2 size, Recorder* target = nullptr) {
    GameObject& o = element(e, parent, name, anchor, pivot, pos, size);
    auto& b = o.add<bs::Button>();
    if (target) {
        bs::UiActionBinding bind;
        bind.target = target->gameObject().handle();
        bind.component = target->index();
        bind.action = Recorder::typeInfo().action("click");
        bind.typeName = "Recorder";
        b.onClick.push_back(bind);
    }
    return b;
}

void tap(bs::Engine& e, bs::Vec2 at) {
    e.input().down(at);
    e.frame(1.0 / 60);
    e.input().up(at);
    e.frame(1.0 / 60);
}

bs::Vec2 centre(bs::Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
}  // namespace

TEST(UiLayout, CornersAndCentreAtThreeScreenShapes) {
    struct Case {
        const char* shape;
        int w, h;
        float scale;  // min(w / 1920, h / 1080)
        float inset;  // kept clear left and right above 2:1, screen px
    };
    const Case cases[] = {
        {"16:9", 1920, 1080, 1, 0},
        {"19.5:9", 2340, 1080, 1, 80},
        {"4:3", 1440, 1080, 0.75f, 0},
    };
    for (const Case& c : cases) {
        auto e = makeEngine();
        e->setScreenSize(c.w, c.h);
        GameObject& cv = canvas(*e);
        auto& tl = button(*e, cv, "TopLeft", {0, 0}, {0, 0}, {20, 20}, {200, 100});
        auto& mid = button(*e, cv, "Middle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 160});
        auto& br = button(*e, cv, "BottomRight", {1, 1}, {1, 1}, {-20, -20}, {200, 100});
        bs::Ui& ui = e->ui();
        const bs::Rect a = ui.rectOf(tl.gameObject()), m = ui.rectOf(mid.gameObject()), b = ui.rectOf(br.gameObject());
        const float s = c.scale;
        EXPECT_FLOAT_EQ(a.x, c.inset + 20 * s) << c.shape;
        EXPECT_FLOAT_EQ(a.y, 20 * s) << c.shape;
        EXPECT_FLOAT_EQ(a.w, 200 * s) << c.shape;
        EXPECT_FLOAT_EQ(b.x + b.w, float(c.w) - c.inset - 20 * s) << c.shape;
        EXPECT_FLOAT_EQ(b.y + b.h, float(c.h) - 20 * s) << c.shape;
        EXPECT_FLOAT_EQ(m.x + m.w / 2, float(c.w) / 2) << c.shape;
        EXPECT_FLOAT_EQ(m.h, 160 * s) << c.shape;
        // Every button lies on the screen and out of the notch strips.
        for (const bs::Rect& r : {a, m, b}) {
            EXPECT_GE(r.x, c.inset) << c.shape;
            EXPECT_LE(r.x + r.w, float(c.w) - c.inset) << c.shape;
            EXPECT_GE(r.y, 0) << c.shape;
            EXPECT_LE(r.y + r.h, float(c.h)) << c.shape;
        }
        // A tap reaches the button under it, and nothing just outside.
        EXPECT_EQ(ui.buttonAt(centre(a)), &tl) << c.shape;
        EXPECT_EQ(ui.buttonAt(centre(m)), &mid) << c.shape;
        EXPECT_EQ(ui.buttonAt(centre(b)), &br) << c.shape;
        EXPECT_EQ(ui.buttonAt({a.x + a.w + 1, a.y + 1}), nullptr) << c.shape;
        EXPECT_EQ(ui.buttonAt({b.x - 1, b.y + b.h - 1}), nullptr) << c.shape;
    }
}

TEST(UiLayout, ScaledElementsScaleTheirChildrenAboutTheirPivot) {
    auto e = makeEngine();
    GameObject& cv = canvas(*e);
    GameObject& panel = element(*e, cv, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 400});
    GameObject& inner = element(*e, panel, "Inner", {0, 0}, {0, 0}, {100, 50}, {200, 100});
    panel.setLocalScale({0.5f, 0.5f, 1});
    const bs::Rect p = e->ui().rectOf(panel), i = e->ui().rectOf(inner);
    EXPECT_FLOAT_EQ(p.w, 400);
    EXPECT_FLOAT_EQ(p.x, 960 - 200);
    EXPECT_FLOAT_EQ(i.x, p.x + 50);
    EXPECT_FLOAT_EQ(i.y, p.y + 25);
    EXPECT_FLOAT_EQ(i.w, 100);
    panel.setLocalScale({0, 0, 1});
    EXPECT_EQ(e->ui().hitTest({960, 540}), nullptr) << "a panel scaled to nothing takes no taps";
}

TEST(UiHit, TopmostDrawnElementTakesTheTapAndHiddenPanelsTakeNone) {
    auto e = makeEngine();
    GameObject& target = e->createObject("Target");
    Recorder& rec = addRecorder(target, "r");
    GameObject& cv = canvas(*e);
    auto& b = button(*e, cv, "Play", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}, &rec);
    // A panel drawn after the button, covering it.
    GameObject& cover = element(*e, cv, "Cover", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 600});
    EXPECT_EQ(e->ui().buttonAt({960, 540}), nullptr);
    tap(*e, {960, 540});
    EXPECT_EQ(rec.clicks, 0) << "the panel on top takes the tap";

    cover.get<bs::Image>()->raycastTarget = false;
    EXPECT_EQ(e->ui().buttonAt({960, 540}), &b) << "an image that takes no hits lets it through";
    cover.get<bs::Image>()->raycastTarget = true;
    cover.setActive(false);
    tap(*e, {960, 540});
    EXPECT_EQ(rec.clicks, 1) << "a hidden panel takes nothing";

    // A canvas with a higher sort order is drawn, and hit, above.
    GameObject& over = canvas(*e, "Overlay", 5);
    element(*e, over, "Shade", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    tap(*e, {960, 540});
    EXPECT_EQ(rec.clicks, 1);
    over.get<bs::Canvas>()->sortOrder = -5;
    tap(*e, {960, 540});
    EXPECT_EQ(rec.clicks, 2);

    // A label is not a target unless asked; a child of the button passes the tap to it.
    GameObject& text = e->createObject("Text", &b.gameObject());
    text.add<bs::UiRect>().size = {400, 200};
    text.add<bs::Label>().text = "PLAY";
    text.get<bs::Label>()->raycastTarget = true;
    EXPECT_EQ(e->ui().buttonAt({960, 540}), &b);
}

// The back key clicks a button only where a tap at its centre would: not
// under a panel, not hidden, not while it cannot be used.
TEST(UiHit, AKeyClicksOnlyTheButtonATapWouldReach) {
    auto e = makeEngine();
    GameObject& target = e->createObject("Target");
    Recorder& rec = addRecorder(target, "r");
    GameObject& cv = canvas(*e);
    auto& b = button(*e, cv, "Back", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}, &rec);
    GameObject& cover = element(*e, cv, "Cover", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 600});
    e->frame(1.0 / 60);
    EXPECT_FALSE(e->ui().clickFromKey(b));
    cover.setActive(false);
    b.interactable = false;
    EXPECT_FALSE(e->ui().clickFromKey(b));
    b.interactable = true;
    b.gameObject().setActive(false);
    EXPECT_FALSE(e->ui().clickFromKey(b));
    EXPECT_EQ(rec.clicks, 0);
    b.gameObject().setActive(true);
    EXPECT_TRUE(e->ui().clickFromKey(b));
    EXPECT_EQ(rec.clicks, 1);
}

// A fast second tap: the first one's release and the second one's press land
// in the same frame. The release is judged where it happened, so the click holds.
TEST(UiHit, ReleaseJudgedWhereItHappenedWhenAPressFollowsInTheSameFrame) {
    auto e = makeEngine();
    GameObject& target = e->createObject("Target");
    Recorder& rec = addRecorder(target, "r");
    GameObject& cv = canvas(*e);
    auto& b = button(*e, cv, "Play", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {400, 160}, &rec);
    const bs::Vec2 on = centre(e->ui().rectOf(b.gameObject())), off{960, 900};
    e->input().down(on);
    e->frame(1.0 / 60);
    e->input().up(on);
    e->input().down(off);
    e->frame(1.0 / 60);
    EXPECT_EQ(rec.clicks, 1);
    e->input().up(off);
    e->frame(1.0 / 60);
    e->frame(1.0 / 60);
    EXPECT_EQ(rec.clicks, 1) << "the second tap, off the button, clicks nothing";
}

TEST(UiHit, TapOnNonInteractableOrHiddenButtonDoesNothing) {
    struct Case {
        const char* what;
        bool interactable, shown, parentShown;
    };
    const Case cases[] = {
        {"usable", true, true, true},
        {"not interactable", false, true, true},
        {"hidden", true, false, true},
        {"inside a hidden panel", true, true, false},
    };
    for (const Case& c : cases) {
        auto e = makeEngine();
        GameObject& target = e->createObject("Target");
        Recorder& rec = addRecorder(target, "r");
        GameObject& cv = canvas(*e);
        // Beneath it, a second button that must not be reached through it.
        Recorder& below = addRecorder(e->createObject("Below"), "below");
        button(*e, cv, "Under", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 300}, &below);
        GameObject& panel = e->createObject("Panel", &cv);
        auto& b = button(*e, panel, "Buy", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}, &rec);
        b.interactable = c.interactable;
        b.gameObject().setActive(c.shown);
        panel.setActive(c.parentShown);
        tap(*e, {960, 540});
        const bool usable = c.interactable && c.shown && c.parentShown;
        EXPECT_EQ(rec.clicks, usable ? 1 : 0) << c.what;
        const bool covered = c.shown && c.parentShown;
        EXPECT_EQ(below.clicks, covered ? 0 : 1) << c.what << ": the button beneath";
    }
}

TEST(UiLook, DisabledAndPressedButtonsAreTintedWithEverythingOnThem) {
    auto e = makeEngine(FIXTURES_DIR "/render");
    e->setScreenSize(320, 180);
    GameObject& cv = canvas(*e);
    auto& b = button(*e, cv, "Go", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {960, 540});
    GameObject& dot = element(*e, b.gameObject(), "Dot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    dot.get<bs::Image>()->color = {1, 0, 0, 1};
    auto pixel = [&](int x, int y) {
        bs::SoftwareFrame f(320, 180);
        f.render(*e);
        return f.picture().at(x, y);
    };
    EXPECT_EQ(pixel(160 + 30, 90).r, 255) << "white button";
    EXPECT_EQ(pixel(160, 90).r, 255) << "red dot";
    b.interactable = false;
    // White at (0.55, 0.55, 0.55, 0.6) over black.
    const auto off = pixel(160 + 30, 90);
    EXPECT_NEAR(off.r, 84, 2);
    // The red dot, tinted the same, over the dimmed button: 140 * 0.6 + 84 * 0.4.
    EXPECT_NEAR(pixel(160, 90).r, 118, 2) << "the dot on it dims too";
    EXPECT_NEAR(pixel(160, 90).g, 34, 2);
    b.interactable = true;
    e->input().down({160, 90});
    e->frame(1.0 / 60);
    EXPECT_NEAR(pixel(160 + 30, 90).r, 204, 2) << "held down";
    e->input().move({10, 10});
    e->frame(1.0 / 60);
    EXPECT_EQ(pixel(160 + 30, 90).r, 255) << "the finger slid off";
}

TEST(UiLook, FillAmountCutsTheImageFromItsOrigin) {
    struct Case {
        bs::ImageFill fill;
        const char* name;
        float amount;
        bool leftTop, rightTop, leftBottom, rightBottom;  // filled quarters
    };
    const Case cases[] = {
        {bs::ImageFill::Horizontal, "horizontal", 0.5f, true, false, true, false},
        {bs::ImageFill::Vertical, "vertical", 0.5f, false, false, true, true},
        {bs::ImageFill::Radial, "radial", 0.5f, false, true, false, true},  // clockwise from the top: the right half
        {bs::ImageFill::Radial, "radial", 0.25f, false, true, false, false},
        {bs::ImageFill::Radial, "radial", 0.75f, false, true, true, true},
        {bs::ImageFill::Horizontal, "horizontal", 0, false, false, false, false},
        {bs::ImageFill::None, "none", 0.2f, true, true, true, true},
    };
    for (const Case& c : cases) {
        for (const char* sprite : {"", "white"}) {
            auto e = makeEngine(FIXTURES_DIR "/render");
            e->setScreenSize(320, 180);
            GameObject& cv = canvas(*e);
            // 120x120 px in the middle of the screen.
            GameObject& o = element(*e, cv, "Gauge", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {720, 720});
            auto& im = *o.get<bs::Image>();
            im.sprite = sprite;
            im.color = {0, 1, 0, 1};
            im.fill = c.fill;
            im.fillAmount = c.amount;
            bs::SoftwareFrame f(320, 180);
            f.render(*e);
            const bs::Picture p = f.picture();
            auto on = [&](int x, int y) { return p.at(x, y).g > 200; };
            const std::string what = std::string(c.name) + " " + std::to_string(c.amount) + " '" + sprite + "'";
            EXPECT_EQ(on(160 - 30, 90 - 30), c.leftTop) << what;
            EXPECT_EQ(on(160 + 30, 90 - 30), c.rightTop) << what;
            EXPECT_EQ(on(160 - 30, 90 + 30), c.leftBottom) << what;
            EXPECT_EQ(on(160 + 30, 90 + 30), c.rightBottom) << what;
        }
    }
}

TEST(UiLook, NineSliceKeepsTheBorderAndPreserveAspectFits) {
    auto e = makeEngine(FIXTURES_DIR "/render");
    e->setScreenSize(1920, 1080);
    GameObject& cv = canvas(*e);
    // "halves" is 64x16, red then blue. Sliced with 8 px borders left and
    // right and 8 top and bottom (all of its height) over a wide rect, the
    // left 8 px stay red and the right 8 px blue; the middle stretches the
    // centre of the texture, and the empty middle row stretches its edge.
    GameObject& bar = element(*e, cv, "Bar", {0.5f, 0.25f}, {0.5f, 0.5f}, {0, 0}, {1000, 40});
    bar.get<bs::Image>()->sprite = "halves";
    bar.get<bs::Image>()->border = {8, 8};
    // Preserve aspect: a 4:1 sprite in a square shows as a centred strip.
    GameObject& box = element(*e, cv, "Box", {0.5f, 0.75f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    box.get<bs::Image>()->sprite = "halves";
    box.get<bs::Image>()->preserveAspect = true;
    bs::SoftwareFrame f(1920, 1080);
    f.render(*e);
    const bs::Picture p = f.picture();
    const int y = 270, left = 960 - 500;
    EXPECT_GT(p.at(left + 4, y).r, 200);
    EXPECT_GT(p.at(left + 400, y).r, 200) << "the middle stretches the red half's end";
    EXPECT_GT(p.at(960 + 500 - 4, y).b, 200);
    EXPECT_GT(p.at(960 + 400, y).b, 200);
    // The strip is 400 by 100 around (960, 810).
    EXPECT_GT(p.at(960 - 100, 810).r, 200);
    EXPECT_GT(p.at(960 + 100, 810).b, 200);
    EXPECT_EQ(p.at(960, 810 - 70).r, 0);
    EXPECT_EQ(p.at(960, 810 + 70).b, 0);
}

// A label that fits shrinks its font until the text stands on one line inside
// its rectangle; a text that already fits keeps its size.
TEST(UiLook, AFittingLabelShrinksToItsRectOnOneLine) {
    auto e = makeEngine(FIXTURES_DIR "/render");
    e->setScreenSize(1920, 1080);
    GameObject& cv = canvas(*e);
    GameObject& o = e->createObject("Coins", &cv);
    auto& r = o.add<bs::UiRect>();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.size = {200, 100};
    auto& l = o.add<bs::Label>();
    l.fontSize = 60;
    l.fit = true;
    // The extent of the drawn text, in pixels.
    auto ink = [&](const std::string& text) {
        l.text = text;
        bs::SoftwareFrame f(1920, 1080);
        f.render(*e);
        const bs::Picture p = f.picture();
        int x0 = 1920, y0 = 1080, x1 = -1, y1 = -1;
        for (int y = 0; y < 1080; ++y)
            for (int x = 0; x < 1920; ++x)
                if (p.at(x, y).r > 128) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        return bs::Rect{float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
    };
    const bs::Rect box = e->ui().rectOf(o);
    const bs::Rect small = ink("88");
    const bs::Rect wide = ink("888888888888");
    EXPECT_GE(wide.x, box.x);
    EXPECT_LE(wide.x + wide.w, box.x + box.w);
    EXPECT_LT(wide.h, small.h) << "a smaller font, one line";
    EXPECT_GT(wide.w, box.w * 0.8f) << "as large as still fits";
    l.fit = false;
    l.wrap = false;
    const bs::Rect unfitted = ink("88");
    EXPECT_EQ(unfitted.h, small.h) << "a text that fits is not shrunk";
}
