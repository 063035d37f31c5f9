#include "render/PresentationTypes.h"

// The tables of the built-in presentation components.
#include "core/Describe.h"
#include "core/Engine.h"
#include "core/Registry.h"
#include "render/Animator.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/SoundSource.h"
#include "render/SpriteRenderer.h"
#include "render/Trail.h"
#include "sprites/SpriteLibrary.h"

namespace bs {
namespace {
// Particle systems, trails and animators advance in the frame-hook step like
// behaviours, but they are built-ins: the dump lists them with the object.
TypeInfo builtIn(TypeInfo t) {
    t.listedAsBehaviour = false;
    return t;
}
}  // namespace

const TypeInfo& Camera::typeInfo() {
    static const TypeInfo t = describe<Camera>("Camera")
                                  .field<&Camera::orthographicSize>("orthographicSize")
                                  .field<&Camera::backgroundColor>("backgroundColor")
                                  .field<&Camera::viewOffset>("viewOffset");
    return t;
}
void Camera::dumpInto(Json& object) const { object["Camera"] = {{"orthographicSize", orthographicSize}}; }

const TypeInfo& SpriteRenderer::typeInfo() {
    static const TypeInfo t = describe<SpriteRenderer>("SpriteRenderer")
                                  .field<&SpriteRenderer::sprite>("sprite")
                                  .field<&SpriteRenderer::color>("color")
                                  .field<&SpriteRenderer::size>("size")
                                  .field<&SpriteRenderer::sortingOrder>("sortingOrder")
                                  .field<&SpriteRenderer::flipX>("flipX")
                                  .field<&SpriteRenderer::flipY>("flipY")
                                  .field<&SpriteRenderer::drawMode>("drawMode")
                                  .field<&SpriteRenderer::pixelsPerUnit>("pixelsPerUnit")
                                  .field<&SpriteRenderer::enabled>("enabled");
    return t;
}

const TypeInfo& ParticleSystem::typeInfo() {
    static const TypeInfo t = builtIn(describe<ParticleSystem>("ParticleSystem")
                                          .field<&ParticleSystem::playOnAwake>("playOnAwake")
                                          .field<&ParticleSystem::looping>("looping")
                                          .field<&ParticleSystem::duration>("duration")
                                          .field<&ParticleSystem::rateOverTime>("rateOverTime")
                                          .field<&ParticleSystem::burstCount>("burstCount")
                                          .field<&ParticleSystem::maxParticles>("maxParticles")
                                          .field<&ParticleSystem::startLifetime>("startLifetime")
                                          .field<&ParticleSystem::startSpeed>("startSpeed")
                                          .field<&ParticleSystem::startSize>("startSize")
                                          .field<&ParticleSystem::startRotation>("startRotation")
                                          .field<&ParticleSystem::angularVelocity>("angularVelocity")
                                          .field<&ParticleSystem::startColor>("startColor")
                                          .field<&ParticleSystem::endColor>("endColor")
                                          .field<&ParticleSystem::endSize>("endSize")
                                          .field<&ParticleSystem::gravity>("gravity")
                                          .field<&ParticleSystem::shapeRadius>("shapeRadius")
                                          .field<&ParticleSystem::direction>("direction")
                                          .field<&ParticleSystem::spread>("spread")
                                          .field<&ParticleSystem::sprite>("sprite")
                                          .field<&ParticleSystem::sortingOrder>("sortingOrder")
                                          .field<&ParticleSystem::seed>("seed")
                                          .action<&ParticleSystem::play>("play")
                                          .action<&ParticleSystem::stop>("stop"));
    return t;
}

const TypeInfo& Trail::typeInfo() {
    static const TypeInfo t = builtIn(describe<Trail>("Trail")
                                          .field<&Trail::time>("time")
                                          .field<&Trail::startWidth>("startWidth")
                                          .field<&Trail::endWidth>("endWidth")
                                          .field<&Trail::startColor>("startColor")
                                          .field<&Trail::endColor>("endColor")
                                          .field<&Trail::minVertexDistance>("minVertexDistance")
                                          .field<&Trail::emitting>("emitting")
                                          .field<&Trail::sortingOrder>("sortingOrder"));
    return t;
}

const TypeInfo& Animator::typeInfo() {
    static const TypeInfo t = builtIn(describe<Animator>("Animator")
                                          .field<&Animator::enabled>("enabled")
                                          .field<&Animator::clips>("clips")
                                          .field<&Animator::defaultClip>("defaultClip")
                                          .field<&Animator::unscaledTime>("unscaledTime")
                                          .action<&Animator::playClip>("playClip"));
    return t;
}

const TypeInfo& SoundSource::typeInfo() {
    static const TypeInfo t = describe<SoundSource>("SoundSource")
                                  .field<&SoundSource::clip>("clip")
                                  .field<&SoundSource::playOnAwake>("playOnAwake")
                                  .action<&SoundSource::play>("play");
    return t;
}

void registerPresentationTypes(Registry& r) {
    r.add<Camera>();
    r.add<SpriteRenderer>();
    r.add<ParticleSystem>();
    r.add<Trail>();
    r.add<Animator>();
    r.add<SoundSource>();
}

}  // namespace bs
