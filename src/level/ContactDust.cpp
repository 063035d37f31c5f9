#include "level/ContactDust.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "render/ParticleSystem.h"
#include "state/Tags.h"

const bs::TypeInfo& ContactDust::typeInfo() {
    static const bs::TypeInfo t =
        bs::describe<ContactDust>("particlescpt").field<&ContactDust::ParticleSytemeP>("ParticleSytemeP");
    return t;
}

namespace {
bool isSurface(const bs::GameObject& o) {
    return o.compareTag(tags::Groundup()) || o.compareTag(tags::Plate()) || o.compareTag(tags::roche());
}
}  // namespace

void ContactDust::onTriggerEnter(bs::GameObject& other) {
    if (isSurface(other)) ParticleSytemeP->require<bs::ParticleSystem>().play();
}

// Any one surface left stops the dust, even while another is still touched.
void ContactDust::onTriggerExit(bs::GameObject& other) {
    if (isSurface(other)) ParticleSytemeP->require<bs::ParticleSystem>().stop();
}
