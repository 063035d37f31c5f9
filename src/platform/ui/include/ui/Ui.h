#pragma once
#include <functional>
#include <vector>

#include "base/Math.h"
#include "core/EngineSystem.h"
#include "core/Handle.h"
#include "core/Input.h"

namespace bs {

class Engine;
class GameObject;
class Button;

// Screen-space UI: layout by anchors, hit-testing in draw order, and button
// clicks in the UI step of the frame (which runs at time scale 0 as well).
class Ui : public EngineSystem {
public:
    explicit Ui(Engine& e) : m_engine(e) {}

    // The element's rectangle in screen pixels (y down).
    Rect rectOf(const GameObject& o) const;
    // Reference-to-screen scale of the canvas above o (1 when none).
    float scaleOf(const GameObject& o) const;
    // The same on a screen of that size.
    static float scaleOn(const GameObject& o, int screenWidth, int screenHeight);
    // The product of the local scales of o and its ancestors below the
    // canvas: a scaled element scales its children with it.
    Vec2 localScaleOf(const GameObject& o) const;
    // Shown UI objects, in the order they are drawn (later on top).
    void drawOrder(std::vector<GameObject*>& out) const;
    // The topmost shown element that takes pointer hits at p.
    GameObject* hitTest(Vec2 p) const;
    // The button a tap at p would reach (null when something else is on top).
    Button* buttonAt(Vec2 p) const;
    // Screen pixels on each side that a notch or rounded corners may hide
    // (the browser's safe-area insets); the canvases keep their content at
    // least that far in on the left, top and right.
    void setSafeInsets(float left, float top, float right);
    // The UI step.
    void processPointer(const Pointer& p);
    // Clicks b as a tap at its centre would: only when it is shown and
    // interactable and nothing else is on top of it there (the back key
    // presses a panel's BACK this way, never one under a modal).
    bool clickFromKey(Button& b);
    void pointer(const Pointer& p) override { processPointer(p); }
    // The button the pointer went down on, until it goes up.
    Handle pressedButton() const { return m_pressedButton; }
    // True while the pointer that is down went down on a button: that press
    // belongs to the UI, not to the game world.
    bool pressIsOnButton() const { return m_pressedButton.isSet(); }
    // Called once for every click that reaches a button's actions (the game
    // plays its click sound here).
    void setClickHook(std::function<void(GameObject& button)> hook) { m_clickHook = std::move(hook); }

private:
    Rect canvasRect(const GameObject& canvasObject) const;
    void click(GameObject& o, const Button& b);
    Engine& m_engine;
    float m_safeLeft = 0, m_safeTop = 0, m_safeRight = 0;
    Handle m_pressedButton;
    std::function<void(GameObject&)> m_clickHook;
    mutable std::vector<GameObject*> m_scratch;
    mutable std::vector<GameObject*> m_canvases;
};

}  // namespace bs
