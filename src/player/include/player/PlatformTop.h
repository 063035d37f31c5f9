#pragma once
#include "core/Behaviour.h"

// The upper part of a platform: shows the chosen platform sprite.
class PlatformTop : public bs::Behaviour {
public:
    BS_TYPE()
    void onStart() override;
};
