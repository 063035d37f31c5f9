#include "level/LastLevelOnly.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "scene/Scenes.h"

const bs::TypeInfo& LastLevelOnly::typeInfo() {
    static const bs::TypeInfo t = bs::describe<LastLevelOnly>("LastLevelOnly")
                                      .field<&LastLevelOnly::onLast>("onLast")
                                      .field<&LastLevelOnly::elsewhere>("elsewhere");
    return t;
}

void LastLevelOnly::onCreate() { apply(); }
void LastLevelOnly::onFrame() { apply(); }

void LastLevelOnly::apply() {
    const bs::Scenes& s = bs::engine().scenes();
    const bool last = s.currentIndex() == s.count() - 1;
    // Only changes: a shown toggle replays its images' show hooks.
    if (onLast.alive() && onLast->activeSelf() != last) onLast->setActive(last);
    if (elsewhere.alive() && elsewhere->activeSelf() == last) elsewhere->setActive(!last);
}
