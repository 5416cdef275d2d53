/*
 * Grey-out components are exercised on live scene nodes, once for each kind of target: images,
 * texts and sprites. The group tests build a root that is kept inactive, give it children and the
 * grey component, fill exitGrayArr, and only then activate the root, because the component gathers
 * its targets when it wakes. After that the tests switch the state and read the effect back from
 * the target itself: the grey ratio of the shared material, the label colour, or the renderer
 * keyword. The Single variants are checked beside the groups and act on their own node alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui_kit/gray/gray_gather.h"
#include "ui_kit/gray/sprite_gray.h"
#include "ui_kit/gray/text_gray.h"
#include "ui_kit/gray/ui_image_gray.h"
#include "ui_kit/text/text_layout_registration.h"

namespace KluvUI {
namespace {

using engine::Node;

class GrayTest : public engine::SceneTest {
protected:
    GrayTest() { RegisterUiKitTextLayoutComponents(); }

    /// A parent, inactive until its grey-out is added, with `count` children carrying a T.
    template <class T>
    std::vector<T*> Children(Node* parent, int count) {
        std::vector<T*> made;
        for (int i = 0; i < count; ++i) made.push_back(Node::Create("child", parent)->AddComponent<T>());
        return made;
    }
    // The -1 fallback lies outside the 0 and 1 the tests expect, so an image without a material
    // cannot pass as one that is merely not grey.
    float Ratio(engine::UiImage* image) {
        auto material = image->RenderMaterial(library);
        return material ? material->Float(kGreyRatio, -1) : -1;
    }

    engine::MaterialLibrary library;
};

TEST_F(GrayTest, ImagesShareOneMaterialAndListedOnesAreLeftAlone) {
    Node* root = Node::Create("root");
    root->SetActive(false);
    auto images = Children<engine::UiImage>(root, 3);
    // The three images take child indices 0 to 2, so this inactive node is child 3. The image
    // placed below it is active itself but has an inactive parent, which is what keeps it out of
    // the gathering.
    Node::Create("hidden", root)->SetActive(false);
    auto* hiddenImage = Node::Create("late", root->GetChild(3))->AddComponent<engine::UiImage>();
    auto* gray = root->AddComponent<UIImageGray>();
    // The list has to be filled before the root is activated, since the gathering on waking is
    // what reads it.
    gray->exitGrayArr = {images[1]};
    root->SetActive(true);

    ASSERT_TRUE(gray->mat);
    EXPECT_TRUE(gray->mat->IsKeywordEnabled(kGreyKeyword));
    EXPECT_EQ(images[0]->RenderMaterial(library), gray->mat);
    EXPECT_EQ(images[2]->RenderMaterial(library), gray->mat);
    EXPECT_NE(images[1]->RenderMaterial(library), gray->mat);
    EXPECT_NE(hiddenImage->RenderMaterial(library), gray->mat) << "inactive when it woke";
    EXPECT_FLOAT_EQ(Ratio(images[0]), 0);
    // The ratio lives in the one material that images 0 and 2 share, so a single call changes both
    // of them.
    gray->SetIsGray(true);
    EXPECT_FLOAT_EQ(Ratio(images[0]), 1);
    EXPECT_FLOAT_EQ(Ratio(images[2]), 1);
    gray->SetIsGray(false);
    EXPECT_FLOAT_EQ(Ratio(images[2]), 0);

    Node* single = Node::Create("single");
    auto* own = single->AddComponent<engine::UiImage>();
    auto* below = Node::Create("below", single)->AddComponent<engine::UiImage>();
    // No inactive phase is needed here: there is no list to fill, and the image is already on the
    // node when the component is added.
    auto* one = single->AddComponent<UIImageGraySingle>();
    one->SetIsGray(true);
    EXPECT_EQ(own->RenderMaterial(library), one->mat);
    EXPECT_FLOAT_EQ(Ratio(own), 1);
    EXPECT_NE(below->RenderMaterial(library), one->mat);
}

TEST_F(GrayTest, ExclusionListHasNoLimit) {
    Node* root = Node::Create("root");
    root->SetActive(false);
    auto texts = Children<engine::TextLabel>(root, 14);
    auto* gray = root->AddComponent<TextGray>();
    // The first 12 of 14 labels are excluded, so exactly indices 12 and 13 remain, in child order.
    for (int i = 0; i < 12; ++i) gray->exitGrayArr.emplace_back(texts[static_cast<size_t>(i)]);
    root->SetActive(true);
    ASSERT_EQ(gray->txtGrayArr.size(), 2u);
    EXPECT_EQ(gray->txtGrayArr[0], texts[12]);
    EXPECT_EQ(gray->txtGrayArr[1], texts[13]);
}

TEST_F(GrayTest, TextsTurnGreyAndGetTheColourTheyHadWhenItWoke) {
    Node* root = Node::Create("root");
    root->SetActive(false);
    auto texts = Children<engine::TextLabel>(root, 2);
    // Two different colours, one with alpha 0.5, show that each label gets its own colour back and
    // that alpha is restored with it.
    const glm::vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 0.5f};
    texts[0]->SetColor(red);
    texts[1]->SetColor(blue);
    auto* gray = root->AddComponent<TextGray>();
    root->SetActive(true);

    gray->SetIsGray(true);
    EXPECT_EQ(texts[0]->Color(), TextGray::kGray);
    EXPECT_EQ(texts[1]->Color(), TextGray::kGray);
    texts[0]->SetColor({0, 1, 0, 1});  // recoloured by someone else meanwhile
    // The restore writes the colour stored on waking, so the green set in between is lost and red
    // comes back.
    gray->SetIsGray(false);
    EXPECT_EQ(texts[0]->Color(), red);
    EXPECT_EQ(texts[1]->Color(), blue);
}

TEST_F(GrayTest, SpritesSwitchOnlyOnAChangeOfState) {
    Node* root = Node::Create("root");
    root->SetActive(false);
    auto sprites = Children<engine::SpriteRenderer>(root, 2);
    auto* gray = root->AddComponent<SpriteGray>();
    gray->exitGrayArr = {sprites[1]};
    root->SetActive(true);
    ASSERT_EQ(gray->containerGrayArr.size(), 1u);

    gray->SetGrayState(true);
    EXPECT_TRUE(sprites[0]->IsKeywordEnabled(kGreyKeyword));
    EXPECT_FALSE(sprites[1]->IsKeywordEnabled(kGreyKeyword));
    // Already grey: a second call changes nothing, not even a renderer put back by hand.
    sprites[0]->SetKeyword(kGreyKeyword, false);
    gray->SetGrayState(true);
    EXPECT_FALSE(sprites[0]->IsKeywordEnabled(kGreyKeyword));
    // The keyword is switched on again by hand so that the next call has something to clear.
    // Without this the final check would hold even if SetGrayState(false) did nothing.
    sprites[0]->SetKeyword(kGreyKeyword, true);
    gray->SetGrayState(false);
    EXPECT_FALSE(sprites[0]->IsKeywordEnabled(kGreyKeyword));

    // The single one applies every call.
    Node* node = Node::Create("single");
    auto* own = node->AddComponent<engine::SpriteRenderer>();
    auto* single = node->AddComponent<SpriteGraySingle>();
    single->SetGrayState(true);
    EXPECT_TRUE(own->IsKeywordEnabled(kGreyKeyword));
    // The same change by hand as in the group case, but here the repeated call with true
    // overwrites it, since no remembered state cuts the call short.
    own->SetKeyword(kGreyKeyword, false);
    single->SetGrayState(true);
    EXPECT_TRUE(own->IsKeywordEnabled(kGreyKeyword));
    single->SetGrayState(false);
    EXPECT_FALSE(own->IsKeywordEnabled(kGreyKeyword));
}

}  // namespace
}  // namespace KluvUI
