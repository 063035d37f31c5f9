#include "state/SaveNotice.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "ui/Label.h"

const bs::TypeInfo& SaveNotice::typeInfo() {
    using T = SaveNotice;
    static const bs::TypeInfo t = bs::describe<T>("SaveNotice")
                                      .field<&T::banner>("banner")
                                      .field<&T::notice>("notice")
                                      .field<&T::noticeText>("noticeText")
                                      .action<&T::Dismiss>("Dismiss");
    return t;
}

namespace {
// What the player reads, by what opening the store found.
const char* lineFor(bs::PrefStore::Opened o) {
    switch (o) {
        case bs::PrefStore::Opened::MovedAside:
            return "Your save could not be read, so a new game was started. The old save is kept.";
        case bs::PrefStore::Opened::NotSaved:
            return "Your save could not be opened: progress in this session will not be saved.";
        case bs::PrefStore::Opened::LastSessionUnsaved:
            return "Some progress from your last session could not be saved.";
        case bs::PrefStore::Opened::Sound:
            break;
    }
    return nullptr;
}
}  // namespace

void SaveNotice::onFrame() {
    bs::PrefStore& prefs = bs::engine().prefs();
    const bool failing = !prefs.unsavedKeys().empty();
    const char* line = lineFor(prefs.opened());
    if (line && !notice->activeSelf()) {
        noticeText->setText(line);
        notice->setActive(true);
    }
    // One line at a time: the notice says more than the banner would.
    const bool showBanner = failing && !notice->activeSelf();
    if (banner->activeSelf() != showBanner) banner->setActive(showBanner);
}

void SaveNotice::Dismiss() {
    bs::engine().prefs().markOpenedTold();
    notice->setActive(false);
}
