#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

// The character's look in fire mode: a flame behind it that flickers in size
// and embers streaming back, shown only while fire mode runs.
class FireLook : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef aura;
    bs::ObjectRef embers;

    static constexpr float kFlickerHz = 7;
    static constexpr float kFlicker = 0.07f;  // share of the size it grows and shrinks by

    void onFrame() override;

private:
    void show(bool on);
    bool m_on = false;
    float m_age = 0;
};
