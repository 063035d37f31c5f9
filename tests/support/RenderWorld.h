#pragma once
// A small world for drawing tests: 320x180 with the camera at the origin,
// 5 units up, so 18 px to a unit and world (0, 0) at pixel (160, 90).
#include <memory>

#include "TestEngine.h"
#include "render/Camera.h"
#include "render/Picture.h"
#include "render/SoftwareFrame.h"
#include "render/SpriteRenderer.h"

namespace testing_support {

inline std::unique_ptr<bs::Engine> renderWorld() {
    auto e = makeEngine(FIXTURES_DIR "/render");
    e->setScreenSize(320, 180);
    bs::GameObject& cam = e->createObject("Main Camera");
    cam.setPosition({0, 0, -10});
    cam.add<bs::Camera>().backgroundColor = {0, 0, 0, 1};
    return e;
}

inline bs::SpriteRenderer& addSprite(bs::Engine& e, const char* name, const char* image, bs::Vec3 at,
                                     bs::Vec2 size = {1, 1}, bs::Color c = {1, 1, 1, 1}) {
    bs::GameObject& o = e.createObject(name);
    o.setPosition(at);
    auto& s = o.add<bs::SpriteRenderer>();
    s.sprite = image;
    s.size = size;
    s.color = c;
    return s;
}

// One frame through the software renderer, as a screenshot draws it.
inline bs::Picture renderFrame(bs::Engine& e) {
    bs::SoftwareFrame f(e.screenWidth(), e.screenHeight());
    f.render(e);
    return f.picture();
}

}  // namespace testing_support
