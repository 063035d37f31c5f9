// The tables of the built-in UI components.
#include "ui/UiTypes.h"

#include "core/Describe.h"
#include "core/Engine.h"
#include "core/Registry.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Slider.h"
#include "ui/UiRect.h"

namespace bs {

const TypeInfo& Canvas::typeInfo() {
    static const TypeInfo t = describe<Canvas>("Canvas")
                                  .field<&Canvas::sortOrder>("sortOrder")
                                  .field<&Canvas::referenceWidth>("referenceWidth")
                                  .field<&Canvas::referenceHeight>("referenceHeight")
                                  .field<&Canvas::notchInset>("notchInset");
    return t;
}

const TypeInfo& UiRect::typeInfo() {
    static const TypeInfo t = describe<UiRect>("UiRect")
                                  .field<&UiRect::anchorMin>("anchorMin")
                                  .field<&UiRect::anchorMax>("anchorMax")
                                  .field<&UiRect::pivot>("pivot")
                                  .field<&UiRect::position>("position")
                                  .field<&UiRect::size>("size")
                                  .field<&UiRect::fullScreen>("fullScreen");
    return t;
}

const TypeInfo& Label::typeInfo() {
    static const TypeInfo t = describe<Label>("Label")
                                  .field<&Label::text>("text")
                                  .field<&Label::fontSize>("fontSize")
                                  .field<&Label::color>("color")
                                  .field<&Label::align>("align")
                                  .field<&Label::raycastTarget>("raycastTarget")
                                  .field<&Label::bold>("bold")
                                  .field<&Label::outline>("outline")
                                  .field<&Label::outlineColor>("outlineColor")
                                  .field<&Label::wrap>("wrap")
                                  .field<&Label::fit>("fit");
    return t;
}
void Label::dumpInto(Json& object) const { object["text"] = text; }

const TypeInfo& Image::typeInfo() {
    static const TypeInfo t = describe<Image>("Image")
                                  .field<&Image::sprite>("sprite")
                                  .field<&Image::color>("color")
                                  .field<&Image::fill>("fill")
                                  .field<&Image::fillAmount>("fillAmount")
                                  .field<&Image::raycastTarget>("raycastTarget")
                                  .field<&Image::preserveAspect>("preserveAspect")
                                  .field<&Image::cover>("cover")
                                  .field<&Image::tiled>("tiled")
                                  .field<&Image::border>("border");
    return t;
}

namespace {
constexpr EnumName<TextAlign> kAlignNames[] = {
    {TextAlign::Left, "left"}, {TextAlign::Center, "center"}, {TextAlign::Right, "right"}};
}  // namespace

void FieldTraits<TextAlign>::load(TextAlign& v, const Json& j, LoadContext& c) { loadNamed(v, j, c, kAlignNames); }

Json FieldTraits<TextAlign>::dump(TextAlign v) { return dumpNamed(v, kAlignNames); }

namespace {
constexpr EnumName<ImageFill> kFillNames[] = {{ImageFill::None, "none"},
                                              {ImageFill::Horizontal, "horizontal"},
                                              {ImageFill::Vertical, "vertical"},
                                              {ImageFill::Radial, "radial"}};
}  // namespace

void FieldTraits<ImageFill>::load(ImageFill& v, const Json& j, LoadContext& c) { loadNamed(v, j, c, kFillNames); }

Json FieldTraits<ImageFill>::dump(ImageFill v) { return dumpNamed(v, kFillNames); }

const SpriteImage* Image::image() const { return m_image.resolve(gameObject().engine(), sprite); }

const TypeInfo& Slider::typeInfo() {
    static const TypeInfo t = describe<Slider>("Slider")
                                  .field<&Slider::value>("value")
                                  .field<&Slider::minValue>("minValue")
                                  .field<&Slider::maxValue>("maxValue")
                                  .field<&Slider::backgroundColor>("backgroundColor")
                                  .field<&Slider::fillColor>("fillColor")
                                  .field<&Slider::fillSprite>("fillSprite")
                                  .field<&Slider::backgroundSprite>("backgroundSprite")
                                  .field<&Slider::border>("border");
    return t;
}
const SpriteImage* Slider::fillImage() const { return m_fill.resolve(gameObject().engine(), fillSprite); }
const SpriteImage* Slider::backgroundImage() const {
    return m_background.resolve(gameObject().engine(), backgroundSprite);
}
float Slider::normalized() const {
    if (maxValue == minValue) return 0;
    const float n = (value - minValue) / (maxValue - minValue);
    return n < 0 ? 0 : n > 1 ? 1 : n;
}
void Slider::dumpInto(Json& object) const { object["value"] = value; }

const TypeInfo& Button::typeInfo() {
    static const TypeInfo t = describe<Button>("Button")
                                  .field<&Button::interactable>("interactable")
                                  .field<&Button::onClick>("onClick")
                                  .field<&Button::pressedTint>("pressedTint")
                                  .field<&Button::disabledTint>("disabledTint");
    return t;
}
void Button::dumpInto(Json& object) const { object["interactable"] = interactable; }

void FieldTraits<UiActionBinding>::load(UiActionBinding& v, const Json& j, LoadContext& c) {
    if (!j.is_object()) c.fail("expected {\"target\": path, \"type\": behaviour, \"action\": name}");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "type" && it.key() != "action" && it.key() != "arg")
            c.fail("unknown key '" + it.key() + "' in a click action");
    if (!j.contains("type") || !j["type"].is_string()) c.fail("a click action needs a behaviour \"type\"");
    if (!j.contains("action") || !j["action"].is_string()) c.fail("a click action needs an \"action\"");
    v.typeName = j["type"].get<std::string>();
    const TypeInfo* t = c.engine().registry().find(v.typeName);
    if (!t) c.fail("unknown behaviour type '" + v.typeName + "'");
    const std::string action = j["action"].get<std::string>();
    v.action = t->action(action);
    if (!v.action) c.fail(v.typeName + " has no UI action '" + action + "'");
    if (j.contains("arg")) {
        if (!v.action->takesInt) c.fail(v.typeName + "." + action + " takes no argument");
        if (!j["arg"].is_number_integer()) c.fail("\"arg\" must be an integer");
        v.arg = j["arg"].get<int>();
    }
    c.deferBehaviour(j.contains("target") ? j["target"] : Json("."), v.target, v.component, t);
}

Json FieldTraits<UiActionBinding>::dump(const UiActionBinding& v) {
    Json o = Json::object();
    o["target"] = dumpHandle(v.target);
    o["type"] = v.typeName;
    o["action"] = v.action ? Json(v.action->name) : Json();
    if (v.action && v.action->takesInt) o["arg"] = v.arg;
    return o;
}

void FieldTraits<UiActionBinding>::remap(UiActionBinding& v, const RemapTable& r) { r.apply(v.target); }

void registerUiTypes(Registry& r) {
    r.add<Canvas>();
    r.add<UiRect>();
    r.add<Label>();
    r.add<Image>();
    r.add<Slider>();
    r.add<Button>();
}

}  // namespace bs
