#include "flow/camerascrp.h"

#include <string>

#include "flow/CanavasManager.h"
#include "core/Describe.h"
#include "core/Engine.h"
#include "ui/Label.h"
#include "scene/Scenes.h"
#include "ui/Slider.h"
#include "player/Personnagescrp.h"
#include "state/PrefKeys.h"
#include "state/Tags.h"

const bs::TypeInfo& camerascrp::typeInfo() {
    using T = camerascrp;
    static const bs::TypeInfo t = bs::describe<T>("camerascrp")
                                      .field<&T::character>("character")
                                      .field<&T::findulevel>("findulevel")
                                      .field<&T::findlevel>("findlevel");
    return t;
}

void camerascrp::onStart() {
    bs::Engine& e = bs::engine();
    CanavasManager& hud = e.requireWithTag(tags::CanavasM()).require<CanavasManager>();
    hud.firstlevel();
    hud.backtoprefrence();
    Personnagescrp::instance->isBlocked = true;

    CanavasManager* first = e.findBehaviour<CanavasManager>();
    if (!first) throw bs::MissingObject("no CanavasManager in the scene");
    first->scorepannel->setActive(false);
    const int index = e.scenes().currentIndex();
    first->nstartlevel->setText(std::to_string(index));
    first->nnextlevel->setText(std::to_string(index + 1));
    first->slide->value = 0;

    const int coins = e.prefs().getInt(state::keys::Jetons);
    e.requireWithTag(tags::Jetons()).require<bs::Label>().setText(std::to_string(coins));
    findlevel = findulevel->position().x;
    e.prefs().setInt(state::keys::Continuegame, 2);
    e.requireWithTag(tags::life()).require<bs::Label>().setText(std::to_string(e.prefs().getInt(state::keys::Continuegame)));
}

void camerascrp::onFrame() {
    const float x = character->position().x + 1.5f;
    gameObject().setPosition({x, 0, -10});
    CanavasManager* first = bs::engine().findBehaviour<CanavasManager>();
    if (!first) return;
    first->slide->value = x / findlevel;
}
