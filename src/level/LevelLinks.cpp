#include "level/LevelLinks.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "level/LavaHazard.h"
#include "level/SawHazard.h"
#include "level/SpikeHazard.h"
#include "level/StuckWatch.h"

const bs::TypeInfo& LevelLinks::typeInfo() {
    static const bs::TypeInfo t = bs::describe<LevelLinks>("LevelLinks")
                                      .field<&LevelLinks::Personnage>("Personnage")
                                      .field<&LevelLinks::personnagecd>("personnagecd");
    return t;
}

namespace {
template <class Trigger>
void link(bs::Component& c, const LevelLinks& from) {
    auto* t = dynamic_cast<Trigger*>(&c);
    if (!t) return;
    if (!t->Personnage) t->Personnage = from.Personnage;
    if (!t->personnagecd) t->personnagecd = from.personnagecd;
}
}  // namespace

void LevelLinks::onStart() {
    // Once, before the first physics step: no trigger can fire before this.
    for (bs::GameObject* o : bs::engine().sceneObjects())
        for (const auto& c : o->components()) {
            link<SpikeHazard>(*c, *this);
            link<SawHazard>(*c, *this);
            link<LavaHazard>(*c, *this);
            link<StuckWatch>(*c, *this);
        }
}
