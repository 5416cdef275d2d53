#include "draw_fixture.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace engine::test {
namespace {

using MaterialTest = UiTest;

TEST_F(MaterialTest, OwnChangesGoToAPrivateInstanceAndLeaveTheSharedMaterialAlone) {
    MaterialLibrary library;
    Node* canvas = MakeCanvas();
    auto* tinted = Box("tinted", canvas, {0, 0}, {10, 10})->AddComponent<UiImage>();
    auto* plain = Box("plain", canvas, {0, 0}, {10, 10})->AddComponent<UiImage>();
    tinted->SetMaterialName("glow");
    plain->SetMaterialName("glow");
    const auto shared = library.Shared("glow");
    EXPECT_EQ(plain->RenderMaterial(library), shared);
    EXPECT_EQ(tinted->RenderMaterial(library), shared);

    tinted->SetMaterialFloat("_Grey", 1);
    tinted->SetMaterialKeyword("SHINE", true);
    auto own = tinted->RenderMaterial(library);
    ASSERT_NE(own, shared);
    EXPECT_FLOAT_EQ(own->Float("_Grey"), 1);
    EXPECT_TRUE(own->IsKeywordEnabled("SHINE"));
    EXPECT_FALSE(shared->HasProperty("_Grey"));
    EXPECT_FALSE(shared->IsKeywordEnabled("SHINE"));
    EXPECT_EQ(plain->RenderMaterial(library), shared);

    // Later changes reach the same instance; switching a keyword off reaches it too.
    tinted->SetMaterialFloat("_Grey", 0.25f);
    tinted->SetMaterialKeyword("SHINE", false);
    EXPECT_EQ(tinted->RenderMaterial(library), own);
    EXPECT_FLOAT_EQ(own->Float("_Grey"), 0.25f);
    EXPECT_FALSE(own->IsKeywordEnabled("SHINE"));

    // A material handed in is used as it is, so one change to it shows on every holder.
    auto grey = Material::Create("sprite");
    plain->SetMaterial(grey);
    auto* other = Box("other", canvas, {0, 0}, {10, 10})->AddComponent<UiImage>();
    other->SetMaterial(grey);
    grey->SetFloat("_GrayRatio", 1);
    EXPECT_EQ(plain->RenderMaterial(library), grey);
    EXPECT_EQ(other->RenderMaterial(library), grey);
}

}  // namespace
}  // namespace engine::test
