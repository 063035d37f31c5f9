#pragma once
#include "core/Behaviour.h"

// Removes its object when it meets a hazard tagged "Die".
class RemoveOnHazard : public bs::Behaviour {
public:
    BS_TYPE()
    void onTriggerEnter(bs::GameObject& other) override;
};
