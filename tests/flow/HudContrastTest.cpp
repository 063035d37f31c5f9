// Every text the HUD shows is readable against what is behind it, measured on
// the rendered frame: the frame is drawn once without the labels and once
// with them, the pixels that change inside a label's rectangle are its text,
// and the text's colour is held against the pixels it covers (for an outlined
// text, against its outline). The text also stays inside the frame of the
// panel it sits on, and the pieces a state names stay clear of each other.
// All at 16:9, 19.5:9 and 4:3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "flow/HudStates.h"
#include "render/SoftwareFrame.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Ui.h"
#include "ui/UiRect.h"

using namespace testing_support;

namespace {

double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(double r, double g, double b) {
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}
double contrast(double la, double lb) { return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05); }

struct Pixel {
    double r, g, b;
};
Pixel at(const bs::Picture& p, int x, int y) {
    const auto px = p.at(x, y);
    return {px.r / 255.0, px.g / 255.0, px.b / 255.0};
}

bs::Picture draw(bs::Engine& e) {
    bs::SoftwareFrame f(e.screenWidth(), e.screenHeight());
    f.render(e);
    return f.picture();
}

struct Shown {
    bs::GameObject* object;
    bs::Label* label;
    const bs::GameObject* frame;  // the panel window it sits on, if any
};

// Labels under a modal's dimming are not there to be read: only the top
// layer counts.
bool dims(const bs::GameObject& o) {
    const auto* r = o.get<bs::UiRect>();
    const auto* im = o.get<bs::Image>();
    return r && r->fullScreen && im && im->sprite.empty() && im->color.a >= 0.5f;
}

std::vector<Shown> shownLabels(Level& L) {
    std::vector<bs::GameObject*> order;
    L.e().ui().drawOrder(order);
    size_t top = 0;
    for (size_t i = 0; i < order.size(); ++i)
        if (dims(*order[i])) top = i;
    std::vector<Shown> out;
    for (size_t i = top; i < order.size(); ++i) {
        bs::GameObject* o = order[i];
        auto* l = o->get<bs::Label>();
        if (!l || l->text.find_first_not_of(' ') == std::string::npos || l->color.a <= 0) continue;
        const bs::GameObject* frame = nullptr;
        for (const bs::GameObject* g = o->parent(); g && !frame; g = g->parent())
            if (const auto* im = g->get<bs::Image>(); im && im->sprite == "panel") frame = g;
        out.push_back({o, l, frame});
    }
    return out;
}

// A piece the state keeps apart from the others: a label by the text it
// draws, anything else by its rectangle.
struct Piece {
    std::string path;
    bs::Rect box;
};

// Pieces closer than a few reference pixels read as touching.
std::string overlaps(Level& L, const std::vector<Piece>& pieces) {
    std::ostringstream bad;
    const int W = L.e().screenWidth(), H = L.e().screenHeight();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bs::Rect& a = pieces[i].box;
        if (a.x < 0 || a.y < 0 || a.x + a.w > float(W) || a.y + a.h > float(H))
            bad << "\n  " << pieces[i].path << ": off screen";
        const float gap = 4 * L.e().ui().scaleOf(*L.e().findByPath(pieces[i].path));
        const bs::Rect grown{a.x - gap, a.y - gap, a.w + 2 * gap, a.h + 2 * gap};
        for (size_t j = i + 1; j < pieces.size(); ++j)
            if (grown.overlaps(pieces[j].box))
                bad << "\n  " << pieces[i].path << " (" << a.x << "," << a.y << " " << a.w << "x" << a.h << ") touches "
                    << pieces[j].path << " (" << pieces[j].box.x << "," << pieces[j].box.y << " " << pieces[j].box.w
                    << "x" << pieces[j].box.h << ")";
    }
    return bad.str();
}

// The two frames of a state: without the labels and with them.
struct Frames {
    bs::Picture behind, with;
    std::vector<bs::Rect> rects;  // each label's own rectangle
};

// Where one label's text landed: the pixels it changed, and its contrast
// against each of them.
struct Text {
    std::vector<double> ratios;
    int minX, maxX, minY, maxY;
};

Text measureText(const std::vector<Shown>& labels, const Frames& f, size_t index) {
    const Shown& s = labels[index];
    const bs::Label& l = *s.label;
    const bs::Rect r = f.rects[index];
    const int W = f.with.width, H = f.with.height;
    // Around its own rectangle a label claims only pixels no other label's
    // (grown by an outline's spill) is over.
    auto inOther = [&](float x, float y) {
        for (size_t i = 0; i < labels.size(); ++i)
            if (i != index &&
                bs::Rect{f.rects[i].x - 8, f.rects[i].y - 8, f.rects[i].w + 16, f.rects[i].h + 16}.contains(x, y))
                return true;
        return false;
    };
    // The label's text may spill out of its rectangle: look around it too.
    const int pad = int(l.fontSize);
    const int x0 = std::max(0, int(r.x) - pad), x1 = std::min(W, int(r.x + r.w) + pad);
    const int y0 = std::max(0, int(r.y) - pad / 2), y1 = std::min(H, int(r.y + r.h) + pad / 2);
    Text t{{}, W, -1, H, -1};
    const double lf = luminance(l.color.r, l.color.g, l.color.b);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Pixel a = at(f.with, x, y), b = at(f.behind, x, y);
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.1) continue;
            if (!r.contains(float(x), float(y)) && inOther(float(x), float(y))) continue;
            t.minX = std::min(t.minX, x), t.maxX = std::max(t.maxX, x);
            t.minY = std::min(t.minY, y), t.maxY = std::max(t.maxY, y);
            t.ratios.push_back(contrast(lf, luminance(b.r, b.g, b.b)));
        }
    return t;
}

// One label's faults: too faint, too thin an outline, or text that runs into
// its panel's frame; its text joins the pieces when the state keeps it apart.
void checkLabel(Level& L, const Shown& s, Text t, const std::vector<std::string>& apart, std::vector<Piece>& pieces,
                std::ostringstream& bad) {
    const bs::Label& l = *s.label;
    const std::string name = s.object->path() + " \"" + l.text + "\"";
    if (t.ratios.empty()) {
        bad << "\n  " << name << ": draws nothing";
        return;
    }
    const double lf = luminance(l.color.r, l.color.g, l.color.b);
    double ratio;
    if (l.outline > 0 && l.outlineColor.a >= 1) {
        ratio = contrast(lf, luminance(l.outlineColor.r, l.outlineColor.g, l.outlineColor.b));
        if (l.outline * L.e().ui().scaleOf(*s.object) < 1.5f) bad << "\n  " << name << ": outline thinner than 1.5 px";
    } else {
        std::sort(t.ratios.begin(), t.ratios.end());
        ratio = t.ratios[t.ratios.size() / 20];  // all but the faintest twentieth
    }
    if (ratio < 4.5) bad << "\n  " << name << ": contrast " << ratio << ":1";
    if (std::find(apart.begin(), apart.end(), s.object->path()) != apart.end())
        pieces.push_back({s.object->path(), bs::Rect{float(t.minX), float(t.minY), float(t.maxX - t.minX + 1),
                                                     float(t.maxY - t.minY + 1)}});
    if (!s.frame) return;
    const bs::Rect f = L.e().ui().rectOf(*s.frame);
    const float rim = 14 * L.e().ui().scaleOf(*s.frame);
    if (t.minX < f.x + rim || t.maxX > f.x + f.w - rim || t.minY < f.y + rim || t.maxY > f.y + f.h - rim)
        bad << "\n  " << name << ": runs into the frame of " << s.frame->path() << " (text " << t.minX << "," << t.minY
            << " to " << t.maxX << "," << t.maxY << ", frame " << f.x << "," << f.y << " " << f.w << "x" << f.h << ")";
}

// The worst contrasts of one state, and the pieces it keeps apart that touch,
// as lines for the failure message.
std::string check(Level& L, const std::string& where, const std::vector<std::string>& apart) {
    std::vector<Shown> labels = shownLabels(L);
    std::vector<float> alphas;
    alphas.reserve(labels.size());
    for (Shown& s : labels) {
        alphas.push_back(s.label->color.a);
        s.label->color.a = 0;
    }
    Frames f{draw(L.e()), {}, {}};
    for (size_t i = 0; i < labels.size(); ++i) labels[i].label->color.a = alphas[i];
    f.with = draw(L.e());
    // BLOCKSTEP_LOOK_DIR=folder keeps every state's frame for a look by eye.
    if (const char* dir = std::getenv("BLOCKSTEP_LOOK_DIR"))
        bs::SoftwareFrame::screenshot(L.e(), std::string(dir) + "/" + where + ".png");
    f.rects.reserve(labels.size());
    for (const Shown& s : labels) f.rects.push_back(L.e().ui().rectOf(*s.object));

    std::ostringstream bad;
    std::vector<Piece> pieces;
    for (const std::string& path : apart) {
        const bs::GameObject* o = L.e().findByPath(path);
        if (!o || !o->shown())
            bad << "\n  " << path << ": not shown";
        else if (!o->get<bs::Label>())
            pieces.push_back({path, L.e().ui().rectOf(*o)});
    }
    for (size_t i = 0; i < labels.size(); ++i) checkLabel(L, labels[i], measureText(labels, f, i), apart, pieces, bad);
    for (const std::string& path : apart)
        if (std::none_of(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.path == path; }))
            bad << "\n  " << path << ": not measured";
    bad << overlaps(L, pieces);
    return bad.str().empty() ? "" : where + ":" + bad.str();
}

}  // namespace

TEST(HudLook, EveryTextReadsAgainstWhatIsBehindItAtEveryAspect) {
    for (auto [w, h] : std::vector<std::pair<int, int>>{{1920, 1080}, {2340, 1080}, {1440, 1080}}) {
        for (const hud_states::State& s : hud_states::all()) {
            Level L(s.level, s.prefs);
            L.e().setScreenSize(w, h);
            L.frames(2);
            s.reach(L);
            const std::string where = s.name + " at " + std::to_string(w) + "x" + std::to_string(h);
            EXPECT_EQ(check(L, where, s.apart), "");
        }
    }
}
