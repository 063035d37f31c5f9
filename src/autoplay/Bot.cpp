#include "autoplay/Bot.h"

#include "autoplay/PanelButtons.h"
#include "core/Engine.h"
#include "flow/GiftBox.h"
#include "player/PlayerCharacter.h"
#include "scene/Scenes.h"
#include "ui/Button.h"
#include "ui/Ui.h"

namespace autoplay {

Bot::Bot(Options o) : m_opt(o) {}
Bot::~Bot() = default;

// A new scene (or the same level restarted): read its course and its buttons.
bool Bot::newScene(bs::Engine& e) {
    // A new scene or a restart makes a new controller.
    const PlayerCharacter* current = PlayerCharacter::find();
    const bs::Handle player = current ? current->gameObject().handle() : bs::Handle();
    const int index = e.scenes().currentIndex();
    if (index == m_sceneIndex && player == m_player) return false;
    m_sceneIndex = index;
    m_player = player;
    m_course.reset();
    m_planner.reset();
    m_reader.bind(e);
    PlayerCharacter* ctl = PlayerCharacter::find();
    if (ctl && !ctl->gameObject().destroyed()) {
        m_course = std::make_unique<Course>(Course::read(e));
        m_planner = std::make_unique<StackPlanner>(*m_course, m_opt.rules);
    }
    m_buttons.assign(std::size(kPanelButtons), {});
    m_shownSince.assign(std::size(kPanelButtons), -1);
    for (bs::GameObject* o : e.sceneObjects()) {
        if (!o->get<bs::Button>()) continue;
        for (size_t k = 0; k < std::size(kPanelButtons); ++k)
            if (o->name() == kPanelButtons[k].name) m_buttons[k].push_back(o->handle());
    }
    m_critical.clear();
    m_hasCritical.assign(m_course ? m_course->features().size() : 0, 0);
    m_presses = 0;
    m_short = 0;
    m_shortFeature = -1;
    return true;
}

void Bot::down(bs::Engine& e, bs::Vec2 at, int) {
    e.input().down(at);
    m_at = at;
    m_down = true;
}

void Bot::up(bs::Engine& e, int frame) {
    e.input().up(m_at);
    m_down = false;
    m_lastUp = frame;
}

void Bot::beforeFrame(bs::Engine& e, int frame) {
    newScene(e);
    m_ch = m_reader.read(e);
    if (m_clicking) {
        // A click is a press and, one frame later, the release over the same button.
        up(e, frame);
        m_clicking = false;
        return;
    }
    // Panels open when a run has not started or has stopped: a character
    // running on is not looked for buttons.
    const bool live = m_ch.present && !m_ch.dying && e.time().timeScale > 0 && m_planner;
    // A continue puts the character back before obstacles it had started a column for.
    if (m_ch.dying && m_planner) m_planner->forget();
    if (m_ch.dying) m_holdBackPast = std::numeric_limits<float>::infinity();
    if (!(live && m_ch.vx > 0.5f) && dismissPanels(e, frame)) return;
    if (live)
        stack(e, frame);
    else if (m_down)
        up(e, frame);
}

bool Bot::dismissPanels(bs::Engine& e, int frame) {
    bs::GameObject* target = nullptr;
    size_t entry = 0;
    for (size_t k = 0; k < std::size(kPanelButtons); ++k) {
        bool shown = false;
        for (bs::Handle h : m_buttons[k]) {
            bs::GameObject* o = e.get(h);
            if (!o || !o->shown() || !o->get<bs::Button>()->interactable) continue;
            shown = true;
            if (!target) target = o, entry = k;
        }
        if (!shown)
            m_shownSince[k] = -1;
        else if (m_shownSince[k] < 0)
            m_shownSince[k] = frame;
    }
    if (!target) return false;
    return clickWhenReady(e, *target, entry, frame);
}

bool Bot::clickWhenReady(bs::Engine& e, bs::GameObject& button, size_t k, int frame) {
    if (kPanelButtons[k].leavesLevel && !m_opt.leaveLevels) return true;
    if (kPanelButtons[k].name == "Close")
        if (const GiftBox* gift = e.findBehaviour<GiftBox>(); gift && gift->isRewarding) return true;
    if (m_down) {
        up(e, frame);
        return true;
    }
    // A player looks at a panel before pressing it.
    if (frame - m_shownSince[k] < m_opt.settleFrames || frame - m_lastClick < m_opt.settleFrames ||
        frame - m_lastUp < m_opt.minGapFrames)
        return true;
    const bs::Rect r = e.ui().rectOf(button);
    down(e, {r.x + r.w / 2, r.y + r.h / 2}, frame);
    m_clicking = true;
    m_lastClick = frame;
    return true;
}

void Bot::stack(bs::Engine& e, int frame) {
    StackPlanner::Need need = m_planner->need(m_ch, frame, m_shift, e.time().unscaledDelta);
    if (m_shift.feature >= 0 && frame >= m_shift.waitFrom && frame < m_shift.frame) need = {};
    if (m_ch.x > m_holdBackPast) need = {};
    if (need.blocks > 0 && m_ch.blocked) {
        m_short = need.blocks;
        m_shortFeature = need.feature;
    }
    if (need.blocks <= 0 || m_ch.blocked) {
        if (m_down) up(e, frame);
        return;
    }
    if (m_down || frame - m_lastUp < m_opt.minGapFrames) return;
    down(e, {e.screenWidth() / 2.0f, e.screenHeight() / 2.0f}, frame);
    ++m_presses;
    if (need.feature >= 0 && !m_hasCritical[size_t(need.feature)]) {
        m_hasCritical[size_t(need.feature)] = 1;
        m_critical.push_back({need.feature, frame, need.blocks});
    }
}

}  // namespace autoplay
