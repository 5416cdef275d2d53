// What the playtest driver's tree shows of the engine's components beyond their names.
#include "engine/scene/inspect.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"
#include "game/registration.h"
#include "level/fruit_item.h"
#include "level/sprite_click.h"
#include "level/ui_cup_item.h"

namespace game {

void RegisterInspectors() {
    static bool added = false;
    if (added) return;
    added = true;
    using Json = nlohmann::ordered_json;
    engine::Inspector::Add<engine::TextLabel>([](const engine::TextLabel& label, Json& out) {
        out["text"] = label.Text();
        // Whether it fits is known once it is laid out, which the query may do.
        out["overflow"] = const_cast<engine::TextLabel&>(label).Overflowing();
    });
    engine::Inspector::Add<engine::UiImage>([](const engine::UiImage& image, Json& out) {
        if (!image.SpriteName().empty()) out["sprite"] = image.SpriteName();
    });
    // The driver replaces the mark with whether a tap at the node's centre would reach it now.
    auto tappable = [](const engine::Component&, Json& out) { out["tappable"] = true; };
    engine::Inspector::Add<engine::Button>(tappable);
    engine::Inspector::Add<engine::Toggle>([](const engine::Toggle& toggle, Json& out) {
        out["tappable"] = true;
        out["on"] = toggle.IsOn();
    });
    engine::Inspector::Add<engine::Slider>(tappable);
    engine::Inspector::Add<engine::InputField>(tappable);
    engine::Inspector::Add<engine::Dropdown>(tappable);
    engine::Inspector::Add<SpriteClick>(tappable);
    // What a fruit or a cup stands for, so a player of the driver can pick groups and orders.
    engine::Inspector::Add<FruitItem>([](const FruitItem& fruit, Json& out) {
        if (!fruit.isDie()) out["typeId"] = fruit.typeId;
    });
    engine::Inspector::Add<UICupItem>([](const UICupItem& cup, Json& out) { out["typeId"] = cup.typeId; });
}

}  // namespace game
