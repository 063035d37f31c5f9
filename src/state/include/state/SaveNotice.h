#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

// Tells the player that progress is not reaching the disk (a full disk, a
// read-only store): shows `banner` while the store holds writes it could not
// save, and hides it once they are saved. The store keeps retrying meanwhile.
class SaveNotice : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef banner;

    void onFrame() override;
};
