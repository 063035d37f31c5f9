#pragma once
#include "core/Tag.h"

// The tags game code looks objects up by (exact, case-sensitive). Interned
// once, so a lookup in the frame loop compares numbers.
namespace tags {

inline const bs::Tag& Player() {
    static const bs::Tag t("Player");
    return t;
}
inline const bs::Tag& PlayerClone() {
    static const bs::Tag t("PlayerClone");
    return t;
}
inline const bs::Tag& PersonnageCDtag() {
    static const bs::Tag t("PersonnageCDtag");
    return t;
}
inline const bs::Tag& PoseCorrect() {
    static const bs::Tag t("PoseCorrect");
    return t;
}
inline const bs::Tag& Groundup() {
    static const bs::Tag t("Groundup");
    return t;
}
inline const bs::Tag& roche() {
    static const bs::Tag t("roche");
    return t;
}
inline const bs::Tag& Plate() {
    static const bs::Tag t("Plate");
    return t;
}
inline const bs::Tag& Die() {
    static const bs::Tag t("Die");
    return t;
}
inline const bs::Tag& Fire() {
    static const bs::Tag t("Fire");
    return t;
}
inline const bs::Tag& obvarious() {
    static const bs::Tag t("obvarious");
    return t;
}
inline const bs::Tag& CanavasM() {
    static const bs::Tag t("CanavasM");
    return t;
}
inline const bs::Tag& Jetons() {
    static const bs::Tag t("Jetons");
    return t;
}
inline const bs::Tag& life() {
    static const bs::Tag t("life");
    return t;
}
inline const bs::Tag& message() {
    static const bs::Tag t("message");
    return t;
}
// The BACK (or CLOSE, LATER, RESUME) button of a panel: what the back key presses.
inline const bs::Tag& BackKey() {
    static const bs::Tag t("BackKey");
    return t;
}

}  // namespace tags
