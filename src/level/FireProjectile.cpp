#include "level/FireProjectile.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "physics/Body.h"
#include "render/Camera.h"
#include "state/Tags.h"

const bs::TypeInfo& FireProjectile::typeInfo() {
    static const bs::TypeInfo t =
        bs::describe<FireProjectile>("fire").field<&FireProjectile::RB>("RB").field<&FireProjectile::vitesse>(
            "vitesse");
    return t;
}

void FireProjectile::onStart() { SetVelocity(vitesse, 0); }

void FireProjectile::SetVelocity(float xVelocity, float yVelocity) { RB->setVelocity({xVelocity, yVelocity}); }

void FireProjectile::onFrame() {
    const bs::Camera* cam = bs::Camera::main();
    bs::Engine& e = bs::engine();
    if (!cam || e.screenHeight() <= 0) return;
    // Measured from what the screen's centre shows, so a shot goes just before
    // the visible edge whatever lens shift the scene gives the camera.
    const float halfWidth = cam->halfWidth(e.screenWidth(), e.screenHeight());
    if (gameObject().position().x >= cam->viewCentre().x + kViewShare * halfWidth) bs::destroy(gameObject());
}

void FireProjectile::onTriggerEnter(bs::GameObject& other) {
    if (other.compareTag(tags::Groundup())) bs::destroy(gameObject());
    if (other.compareTag(tags::roche())) bs::destroy(gameObject());
    if (other.compareTag(tags::obvarious())) bs::destroy(other);
}
