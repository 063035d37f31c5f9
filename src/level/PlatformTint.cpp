#include "level/PlatformTint.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "render/ParticleSystem.h"
#include "state/PrefKeys.h"

const bs::TypeInfo& PlatformTint::typeInfo() {
    using M = PlatformTint;
    static const bs::TypeInfo t = bs::describe<M>("makecolorparobs").field<&M::TR>("TR").field<&M::ps>("ps");
    return t;
}

namespace {
constexpr int kFirstPlatform = 500;
// Platforms 500 to 519 in order.
constexpr bs::Color kColours[] = {
    {0.71f, 0.36f, 0.16f, 1}, {0.7f, 0.5f, 0.7f, 1},    {0.92f, 0.53f, 0.81f, 1}, {0.77f, 0.57f, 0.58f, 1},
    {1, 0.7f, 0.46f, 1},      {0.98f, 0.94f, 0.27f, 1}, {0.89f, 0.67f, 0.36f, 1}, {0.89f, 0.61f, 0.29f, 1},
    {0.89f, 0.61f, 0.64f, 1}, {0.28f, 0.83f, 0.81f, 1}, {0.18f, 0.58f, 0.29f, 1}, {0.48f, 0.05f, 0.2f, 1},
    {0.7f, 0.7f, 0.93f, 1},   {0.23f, 0.74f, 0.24f, 1}, {0.5f, 0.7f, 0.93f, 1},   {0.71f, 0.94f, 0.72f, 1},
    {0.95f, 0.73f, 0.73f, 1}, {0.97f, 0.47f, 0.5f, 1},  {0.68f, 0.7f, 0.47f, 1},  {0.99f, 0.68f, 0.93f, 1},
};
constexpr int kCount = int(sizeof kColours / sizeof kColours[0]);
}  // namespace

const bs::Color* platformColour(int id) {
    const int n = id - kFirstPlatform;
    return n >= 0 && n < kCount ? &kColours[n] : nullptr;
}

void PlatformTint::onStart() {
    bs::ParticleSystem& system = gameObject().require<bs::ParticleSystem>();
    ps = bs::Ref<bs::ParticleSystem>(gameObject().handle(), system.index());
    // Not chosen yet: platform 0's colour, and nothing written.
    const int id = bs::engine().prefs().getInt(state::keys::Ob1);
    if (const bs::Color* c = platformColour(id == 0 ? kFirstPlatform : id)) TR = *c;
    system.setStartColor(TR);
}
