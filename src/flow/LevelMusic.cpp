#include "flow/LevelMusic.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "state/Prefs.h"

const bs::TypeInfo& LevelMusic::typeInfo() {
    static const bs::TypeInfo t = bs::describe<LevelMusic>("LevelMusic")
                                      .field<&LevelMusic::clip>("clip")
                                      .field<&LevelMusic::pausepanel>("pausepanel")
                                      .action<&LevelMusic::play>("play")
                                      .action<&LevelMusic::soundchanged>("soundchanged");
    return t;
}

void LevelMusic::play() {
    m_started = true;
    soundchanged();
}

void LevelMusic::soundchanged() {
    m_wanted = m_started && state::soundOn(gameObject().engine().prefs());
    follow();
}

void LevelMusic::onFrame() { follow(); }

void LevelMusic::onShown(bool shown) {
    // Hidden: the start scene (HOME, the level map, after the last level).
    if (!shown) {
        m_started = m_wanted = false;
        stop();
    }
}

void LevelMusic::onRelease() { stop(); }

void LevelMusic::follow() {
    bs::Engine& e = gameObject().engine();
    if (!m_wanted) {
        stop();
        return;
    }
    if (!m_playing) {
        e.playLoop(clip, gameObject());
        m_playing = true;
    }
    e.pauseLoop(pausepanel->activeSelf());
}

void LevelMusic::stop() {
    if (!m_playing) return;
    m_playing = false;
    // Its own engine: this may run while that engine is being torn down.
    bs::Engine& e = gameObject().engine();
    if (e.loopClip() == clip) e.stopLoop();
}
