#pragma once
// Drives the photo page: names the variant on show and, after a shoot, where the files went.
#include <string_view>

#include "app/dev/photo_shot.h"
#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

namespace game {

class PhotoShotPage : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PhotoShotPage";

    engine::Ref<PhotoShot> shot;
    engine::Ref<engine::TextLabel> variantText;
    engine::Ref<engine::TextLabel> folderText;

    static void Describe(engine::TypeInfo<PhotoShotPage>& type);

private:
    void Update() override;
};

}  // namespace game
