#include "flow/canavas.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "scene/Scenes.h"

bs::Ref<canavas> canavas::Instance;

const bs::TypeInfo& canavas::typeInfo() {
    static const bs::TypeInfo t = bs::describe<canavas>("canavas");
    return t;
}

void canavas::onCreate() {
    m_scenes = &bs::engine().scenes();
    if (Instance.alive()) {
        bs::destroy(gameObject());
        return;
    }
    Instance = bs::Ref<canavas>(gameObject().handle(), index());
    bs::engine().keepAcrossLoads(gameObject());
}

void canavas::onFrame() {
    if (m_scenes->currentIndex() == 0) gameObject().setActive(false);
}
