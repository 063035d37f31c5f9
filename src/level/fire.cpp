#include "level/fire.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "physics/Body.h"
#include "render/Camera.h"
#include "state/Tags.h"

const bs::TypeInfo& fire::typeInfo() {
    static const bs::TypeInfo t = bs::describe<fire>("fire").field<&fire::RB>("RB").field<&fire::vitesse>("vitesse");
    return t;
}

void fire::onStart() { SetVelocity(vitesse, 0); }

void fire::SetVelocity(float xVelocity, float yVelocity) { RB->setVelocity({xVelocity, yVelocity}); }

void fire::onFrame() {
    const bs::Camera* cam = bs::Camera::main();
    bs::Engine& e = bs::engine();
    if (!cam || e.screenHeight() <= 0) return;
    const float halfWidth = cam->orthographicSize * float(e.screenWidth()) / float(e.screenHeight());
    if (gameObject().position().x >= cam->center().x + kViewShare * halfWidth) bs::destroy(gameObject());
}

void fire::onTriggerEnter(bs::GameObject& other) {
    if (other.compareTag(tags::Groundup())) bs::destroy(gameObject());
    if (other.compareTag(tags::roche())) bs::destroy(gameObject());
    if (other.compareTag(tags::obvarious())) bs::destroy(other);
}
