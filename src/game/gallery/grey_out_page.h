#pragma once
// Drives the gallery's grey-out page: one button greys a row of icons and their labels (one icon
// excepted), another greys a single icon; pressed again, each gives the colours back.
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"
#include "ui_kit/gray/text_gray.h"
#include "ui_kit/gray/ui_image_gray.h"

namespace game {

class GreyOutPage : public engine::Component {
public:
    engine::Ref<KluvUI::UIImageGray> rowImages;
    engine::Ref<KluvUI::TextGray> rowTexts;
    engine::Ref<KluvUI::UIImageGraySingle> single;
    engine::Ref<engine::Button> toggleRow;
    engine::Ref<engine::Button> toggleSingle;

    static void Describe(engine::TypeInfo<GreyOutPage>& type);

    void SetRowGrey(bool grey);
    void SetSingleGrey(bool grey);
    bool RowGrey() const { return rowGrey_; }
    bool SingleGrey() const { return singleGrey_; }

private:
    void Start() override;

    bool rowGrey_ = false;
    bool singleGrey_ = false;
};

}  // namespace game
