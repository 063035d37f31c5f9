#include "level/particlescpt.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "render/ParticleSystem.h"
#include "state/Tags.h"

const bs::TypeInfo& particlescpt::typeInfo() {
    static const bs::TypeInfo t =
        bs::describe<particlescpt>("particlescpt").field<&particlescpt::ParticleSytemeP>("ParticleSytemeP");
    return t;
}

namespace {
bool isSurface(const bs::GameObject& o) {
    return o.compareTag(tags::Groundup()) || o.compareTag(tags::Plate()) || o.compareTag(tags::roche());
}
}  // namespace

void particlescpt::onTriggerEnter(bs::GameObject& other) {
    if (isSurface(other)) ParticleSytemeP->require<bs::ParticleSystem>().play();
}

// Any one surface left stops the dust, even while another is still touched.
void particlescpt::onTriggerExit(bs::GameObject& other) {
    if (isSurface(other)) ParticleSytemeP->require<bs::ParticleSystem>().stop();
}
