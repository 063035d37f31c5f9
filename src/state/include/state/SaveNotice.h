#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace bs {
class Label;
}

// Tells the player about their saved game, in every scene:
// - `banner` shows while the store holds writes it could not save (a full
//   disk, a read-only store) and hides once they are saved; the store keeps
//   retrying meanwhile;
// - `notice` shows once a launch, until the player dismisses it, when the
//   saved game had to be set aside or cannot be saved this session.
class SaveNotice : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef banner;
    bs::ObjectRef notice;
    bs::Ref<bs::Label> noticeText;

    void onFrame() override;
    void Dismiss();
};
