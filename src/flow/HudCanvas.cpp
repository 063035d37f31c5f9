#include "flow/HudCanvas.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "scene/Scenes.h"

bs::Ref<HudCanvas> HudCanvas::Instance;

const bs::TypeInfo& HudCanvas::typeInfo() {
    static const bs::TypeInfo t = bs::describe<HudCanvas>("canavas");
    return t;
}

void HudCanvas::onCreate() {
    m_scenes = &bs::engine().scenes();
    if (Instance.alive()) {
        bs::destroy(gameObject());
        return;
    }
    Instance = bs::Ref<HudCanvas>(gameObject().handle(), index());
    bs::engine().keepAcrossLoads(gameObject());
}

void HudCanvas::onFrame() {
    if (m_scenes->currentIndex() == 0) gameObject().setActive(false);
}
