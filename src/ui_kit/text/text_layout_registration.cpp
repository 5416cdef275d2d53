/*
 * Registers the text, grey-out and layout components under fixed names, so it has to run before
 * scene data that uses those names is read.
 */
#include "ui_kit/text/text_layout_registration.h"

#include "engine/scene/type_info.h"
#include "ui_kit/gray/sprite_gray.h"
#include "ui_kit/gray/text_gray.h"
#include "ui_kit/gray/ui_image_gray.h"
#include "ui_kit/layouts/bhv_3d_shape_layout.h"
#include "ui_kit/layouts/bhv_circle_layout.h"
#include "ui_kit/layouts/bhv_hex_layout.h"
#include "ui_kit/layouts/bhv_line_layout.h"
#include "ui_kit/layouts/ui_circle_layout.h"
#include "ui_kit/text/ui_text_spacing.h"
#include "ui_kit/text/ui_text_type.h"

void RegisterUiKitTextLayoutComponents() {
    using namespace KluvUI;
    // The string is the key, separate from the C++ name: a class can be renamed freely, but
    // changing its string cuts off data written with the old one.
    engine::TypeRegistry::Register<UITextType>("UITextType");
    engine::TypeRegistry::Register<UITextSpacing>("UITextSpacing");
    engine::TypeRegistry::Register<TypeWrite>("TypeWrite");
    engine::TypeRegistry::Register<RichTypeWriter>("RichTypeWriter");
    engine::TypeRegistry::Register<UIImageGray>("UIImageGray");
    engine::TypeRegistry::Register<UIImageGraySingle>("UIImageGraySingle");
    engine::TypeRegistry::Register<SpriteGray>("SpriteGray");
    engine::TypeRegistry::Register<SpriteGraySingle>("SpriteGraySingle");
    engine::TypeRegistry::Register<TextGray>("TextGray");
    engine::TypeRegistry::Register<UICircleLayout>("UICircleLayout");
    using namespace KluvBehaviour;
    // Both namespaces are searched from here, as the first directive holds to the end of the
    // function. A type name found in both would be ambiguous.
    engine::TypeRegistry::Register<Bhv3DShapeLayout>("Bhv3DShapeLayout");
    engine::TypeRegistry::Register<BhvCircleLayout>("BhvCircleLayout");
    engine::TypeRegistry::Register<BhvHexLayout>("BhvHexLayout");
    engine::TypeRegistry::Register<BhvLineLayout>("BhvLineLayout");
}
