#include "autoplay/StackPlanner.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {
bool overlapsX(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1; }
constexpr float kNone = NAN;
}  // namespace

int StackRules::framesPerBlock(float dt) const { return int(std::ceil(holdSeconds / dt + 1e-4f)); }

StackPlanner::StackPlanner(const Course& course, StackRules rules) : m_course(course), m_rules(rules) { precompute(); }

namespace {

// What hangs: terrain or a hazard with air under it. Platforms are ledges to
// climb onto, and what a trap slides is planned by its target.
bool hangs(const std::vector<Feature>& fs, size_t i) {
    const Feature& f = fs[i];
    if (!(isSolid(f.kind) && f.kind != Kind::Platform) && !isHazard(f.kind)) return false;
    if (f.moves || f.ghost) return false;
    for (size_t j = 0; j < fs.size(); ++j)
        if (j != i && isSolid(fs[j].kind) && overlapsX(fs[j].box, f.box) && std::abs(fs[j].box.y1 - f.box.y0) < 0.05f)
            return false;
    return true;
}

// The lowest centre a pose step just before a ledge's face, reaching its
// top, asks of the character; none when no step stands there.
float poseCentreBefore(const std::vector<Feature>& fs, const Box& b) {
    float best = kNone;
    for (const Feature& p : fs)
        if (p.kind == Kind::PoseStep && p.box.x1 >= b.x0 - 0.3f && p.box.x0 <= b.x0 + 0.01f && p.box.y0 < b.y1 &&
            p.box.y1 >= b.y1 - 0.01f) {
            // The character's pose sensor (0.2 high, at its centre) has to enter it.
            const float centre = p.box.y0 + 0.05f;
            best = std::isnan(best) ? centre : std::min(best, centre);
        }
    return best;
}

}  // namespace

// Which pose step lifts onto which ledge, which solid covers which hazard, and
// which solid a hazard sits on never change: worked out once per level.
void StackPlanner::precompute() {
    const auto& fs = m_course.features();
    m_poseCentre.assign(fs.size(), kNone);
    m_cover.assign(fs.size(), -1);
    m_seat.assign(fs.size(), -1);
    m_hangs.assign(fs.size(), 0);
    m_latched.assign(fs.size(), 0);
    m_window.reserve(64);
    for (size_t i = 0; i < fs.size(); ++i) m_hangs[i] = hangs(fs, i) ? 1 : 0;
    for (size_t i = 0; i < fs.size(); ++i) {
        if (isSolid(fs[i].kind))
            m_poseCentre[i] = poseCentreBefore(fs, fs[i].box);
        else if (isHazard(fs[i].kind))
            coverAndSeat(i);
    }
}

// The lowest solid over a hazard (a ceiling over it is no way across it) and
// the leftmost solid it sits on.
void StackPlanner::coverAndSeat(size_t i) {
    const auto& fs = m_course.features();
    const Box& b = fs[i].box;
    for (size_t j = 0; j < fs.size(); ++j) {
        if (!isSolid(fs[j].kind) || !overlapsX(fs[j].box, b) || m_hangs[j]) continue;
        const Box& s = fs[j].box;
        if (s.y0 >= b.y1 - 0.01f && (m_cover[i] < 0 || s.y0 < fs[size_t(m_cover[i])].box.y0)) m_cover[i] = int(j);
        if (std::abs(s.y1 - b.y0) < 0.05f && (m_seat[i] < 0 || s.x0 < fs[size_t(m_seat[i])].box.x0)) m_seat[i] = int(j);
    }
}

// Hanging above the character's head: it asks for a column that stays under it.
bool StackPlanner::overhead(size_t i, const Box& b, const Character& ch) const {
    return m_hangs[i] && b.y0 >= ch.top() - 0.05f;
}

// The highest the character's bottom may go while it runs from here to
// untilX: under the lowest of what hangs over that stretch.
float StackPlanner::headroom(const Character& ch, float untilX) const {
    float cap = INFINITY;
    for (const auto& [i, box] : m_window)
        if (overhead(i, box, ch) && box.x1 >= ch.back() && box.x0 <= untilX)
            cap = std::min(cap, box.y0 - 2 * ch.halfH - 0.02f);
    return cap;
}

// Fire mode carries the character through it if enough of it is left.
bool StackPlanner::firePasses(const Box& b, const Character& ch) const {
    const float speed = std::max(ch.vx, 1.0f);
    return ch.firing && ch.fireLeft > (b.x1 - ch.front()) / speed + 0.2f;
}

bool StackPlanner::solidRequirement(size_t i, const Box& b, const Character& ch, Requirement& out) const {
    const Kind k = m_course.features()[i].kind;
    if (k == Kind::Destructible && firePasses(b, ch)) return false;
    if (b.y0 >= ch.top() - 0.05f) return false;  // overhead: the character runs under it (headroom)
    // A ceiling that reaches up out of any column's reach is never a ledge.
    if (m_hangs[i] && b.y1 > ch.bottom() + m_rules.lookahead) return false;
    out.bottom = b.y1;
    if (!std::isnan(m_poseCentre[i])) out.bottom = std::min(out.bottom, m_poseCentre[i] - ch.halfH);
    out.faceX = b.x0;
    return true;
}

bool StackPlanner::hazardRequirement(size_t i, const Box& b, const Character& ch, float plannedTop,
                                     Requirement& out) const {
    const Kind k = m_course.features()[i].kind;
    if (k == Kind::HazardSparedByFire && firePasses(b, ch)) return false;
    if (b.y0 >= plannedTop + 0.05f) return false;  // above the way the character goes
    if (overhead(i, b, ch)) return false;          // hanging: a limit on the column, not a ledge
    out.faceX = b.x0;
    if (m_seat[i] >= 0) {
        // Sitting on a ledge that starts just before it: clear it from the ledge's face on.
        const float face = m_course.features()[size_t(m_seat[i])].box.x0;
        if (b.x0 - face < 1.0f) out.faceX = std::min(out.faceX, face);
    }
    if (m_cover[i] >= 0) {
        // Nothing stands on blocks over lava or a pit of spikes: cross on what covers it.
        const size_t c = size_t(m_cover[i]);
        const Box& s = m_course.features()[c].box;
        out.bottom = std::isnan(m_poseCentre[c]) ? s.y1 : std::min(s.y1, m_poseCentre[c] - ch.halfH);
        out.faceX = std::min(out.faceX, s.x0);
        return true;
    }
    out.bottom = b.y1 + 0.05f;
    return true;
}

bool StackPlanner::requirement(size_t i, const Box& b, const Character& ch, float plannedTop, Requirement& out) const {
    const Kind k = m_course.features()[i].kind;
    if (isSolid(k)) return solidRequirement(i, b, ch, out);
    if (isHazard(k)) return hazardRequirement(i, b, ch, plannedTop, out);
    if (k == Kind::FirePickup) {
        // Pass through it: the character's top a little into its box.
        if (b.y0 > plannedTop + 2 * m_rules.lift) return false;
        out.bottom = b.y0 + 0.1f - 2 * ch.halfH;
        out.faceX = b.x0;
        return true;
    }
    return false;
}

StackPlanner::Need StackPlanner::need(const Character& ch, int frame, const Shift& shift, float dt) {
    Need best;
    float faceX = 0;
    const float x0 = ch.back(), x1 = ch.front() + m_rules.lookahead;
    const float planned = 1.0f / float(m_rules.fps);
    if (dt <= 0) dt = planned;
    const float speed = std::max(ch.vx, 1.0f);
    const float holdDist = speed * float(m_rules.framesPerBlock(dt)) * dt;
    // Frames longer than planned bring the face closer between two looks.
    const float lead = m_rules.lead + speed * std::max(0.0f, dt - planned);
    const float b = ch.bottom();
    auto blocksFor = [&](float bottom) { return int(std::ceil((bottom - b) / m_rules.lift - m_rules.tolerance)); };

    // One walk over the window; the ledges there set how high the character
    // will go (on top of each, whether it climbs or a pose step lifts it), and
    // so which hazards and pickups are in its way.
    m_window.clear();
    float plannedTop = ch.top();
    m_course.forEachBetween(x0, x1, [&](size_t i, const Feature& f, const Box& box) {
        m_window.push_back({i, box});
        Requirement r;
        if (isSolid(f.kind) && solidRequirement(i, box, ch, r))
            plannedTop = std::max(plannedTop, box.y1 + 2 * ch.halfH);
    });
    for (const auto& [i, box] : m_window) {
        Requirement r;
        if (!requirement(i, box, ch, plannedTop, r)) continue;
        const int n = blocksFor(r.bottom);
        if (n <= 0) {
            m_latched[i] = 0;
            continue;
        }
        bool due;
        if (int(i) == shift.feature)
            due = frame >= shift.frame;
        else
            due = m_latched[i] || r.faceX - ch.front() <= lead + float(n - 1) * holdDist;
        if (!due) continue;
        m_latched[i] = 1;
        if (n > best.blocks) best = {n, int(i)}, faceX = r.faceX;
    }
    // No block that would lift the character into what hangs over its way
    // there: it waits until it has run out from under it. A probe's press
    // comes when the probe says.
    const bool forced = best.feature == shift.feature && frame >= shift.frame;
    if (best.blocks > 0 && !forced && b + m_rules.lift > headroom(ch, faceX)) best.blocks = 0;
    return best;
}

}  // namespace autoplay
