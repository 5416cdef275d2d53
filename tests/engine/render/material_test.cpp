/*
 * Checks that what a material holds (shader, keywords, properties, blend, texture offset) reaches
 * the drawn pixels, and that sharing, copying and comparing materials keep their promises. Most
 * tests set up materials, draw flat quads in one frame and compare single pixels with values
 * worked out by hand. Keywords select a compiled shader variant, while properties feed values to
 * it, so an effect needs its keyword on before its properties show. The shader cache is also
 * queried directly, and one test checks material values without drawing.
 */
#include "engine/platform/log.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

using MaterialTest = RenderTest;

TEST_F(MaterialTest, GreyKeywordTurnsRedIntoItsGrey) {
    auto grey = Material::Create("sprite");
    grey->EnableKeyword("GREY_ON");
    Image image = Frame([&] {
        Quad({0, 0, 32, 32}, {1, 0, 0, 1}, grey);
        Quad({32, 0, 32, 32}, {1, 0, 0, 1});
    });
    // Red counts for 0.299 of the brightness: 0.299 * 255 = 76.2, rounded to 76.
    int luminance = int(0.299f * 255.f + 0.5f);
    EXPECT_TRUE(Near(At(image, 16, 16), {luminance, luminance, luminance, 255}));
    EXPECT_TRUE(Near(At(image, 48, 16), {255, 0, 0, 255}));
}

TEST_F(MaterialTest, GreyRatioBlendsAndUnsetPropertiesTakeTheShaderDefault) {
    // Drawn one after the other on one program: the second material must not inherit the first
    // one's ratio of 0 but get the default of full grey.
    auto none = Material::Create("sprite");
    none->EnableKeyword("GREY_ON");
    none->SetFloat("_Grey", 0.f);
    // The instance takes over the enabled keyword along with the ratio, so only the ratio needs
    // changing.
    auto half = none->Instance();
    half->SetFloat("_Grey", 0.5f);
    auto unset = Material::Create("sprite");
    unset->EnableKeyword("GREY_ON");
    Image image = Frame([&] {
        Quad({0, 0, 16, 16}, {1, 0, 0, 1}, none);
        Quad({16, 0, 16, 16}, {1, 0, 0, 1}, half);
        Quad({32, 0, 16, 16}, {1, 0, 0, 1}, unset);
    });
    EXPECT_TRUE(Near(At(image, 8, 8), {255, 0, 0, 255}));
    // Halfway between pure red and its grey of 76: (255 + 76) / 2 is about 166 and (0 + 76) / 2 is
    // 38.
    EXPECT_TRUE(Near(At(image, 24, 8), {166, 38, 38, 255}));
    EXPECT_TRUE(Near(At(image, 40, 8), {76, 76, 76, 255}));
}

TEST_F(MaterialTest, ChangingASharedMaterialChangesEveryUserButAnInstanceOnlyItself) {
    auto shared = R().Materials().Shared("ui");
    // Asking twice for one name must give the same object, or a change would reach only some of
    // its users.
    EXPECT_EQ(shared, R().Materials().Shared("ui"));
    auto own = shared->Instance();
    own->EnableKeyword("GREY_ON");
    EXPECT_FALSE(shared->IsKeywordEnabled("GREY_ON"));
    // GLOW_ON stays off, so this colour never shows in the pixels; it only proves that properties
    // are separate as well.
    own->SetColour("_GlowColor", {1, 0, 0, 1});
    EXPECT_FALSE(shared->HasProperty("_GlowColor"));

    Image image = Frame([&] {
        Quad({0, 0, 16, 16}, {0, 0, 1, 1}, shared);
        Quad({16, 0, 16, 16}, {0, 0, 1, 1}, own);
    });
    EXPECT_TRUE(Near(At(image, 8, 8), {0, 0, 255, 255}));
    // Blue has a weight of 0.114 in the grey: 0.114 * 255 is about 29.
    EXPECT_TRUE(Near(At(image, 24, 8), {29, 29, 29, 255}));

    shared->EnableKeyword("GREY_ON");  // both quads now grey, the instance was grey already
    Image after = Frame([&] {
        Quad({0, 0, 16, 16}, {0, 0, 1, 1}, shared);
        Quad({16, 0, 16, 16}, {0, 0, 1, 1}, own);
    });
    EXPECT_TRUE(Near(At(after, 8, 8), {29, 29, 29, 255}));
    // Whoever asks for "ui" again gets this same object, so the keyword must not stay on.
    shared->DisableKeyword("GREY_ON");
}

TEST_F(MaterialTest, EveryKeywordCombinationCompilesOnceAndIsCached) {
    const std::vector<std::string> all{"OUTBASE_ON", "GLOW_ON", "SHINE_ON", "GREY_ON"};
    std::vector<ShaderProgram*> programs;
    // Each bit of the mask stands for one keyword, giving all 16 subsets. Mask 5, for instance,
    // has bits 0 and 2 set and picks OUTBASE_ON and SHINE_ON.
    for (unsigned mask = 0; mask < 16; ++mask) {
        std::vector<std::string> keywords;
        for (unsigned k = 0; k < 4; ++k)
            if (mask & (1u << k)) keywords.push_back(all[k]);
        std::string error;
        ShaderProgram* program = R().Shaders().Variant("sprite", keywords, &error);
        ASSERT_NE(program, nullptr) << error;
        programs.push_back(program);
    }
    // Sorting brings equal pointers together, so unique returns the end only if all 16 programs
    // differ.
    std::sort(programs.begin(), programs.end());
    EXPECT_EQ(std::unique(programs.begin(), programs.end()), programs.end()) << "variants must differ";
    // Taken after all subsets exist. The lookups below ask for a pair compiled above, so the count
    // must stand still.
    size_t count = R().Shaders().VariantCount();
    // Order and undeclared keywords do not make new variants.
    EXPECT_EQ(R().Shaders().Variant("sprite", {"GREY_ON", "GLOW_ON", "NOT_A_KEYWORD"}),
              R().Shaders().Variant("sprite", {"GLOW_ON", "GREY_ON"}));
    EXPECT_EQ(R().Shaders().VariantCount(), count);
}

TEST_F(MaterialTest, OutlineDrawsItsColourAroundTheShapeOnly) {
    // A 16x16 texture, opaque white in its middle 8x8 and clear around; drawn 1:1 with nearest.
    std::vector<uint8_t> pixels(16 * 16 * 4, 0);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x)
            for (int c = 0; c < 4; ++c) pixels[size_t(y * 16 + x) * 4 + size_t(c)] = 255;
    auto texture = Texture::Create(16, 16, pixels.data(), AlphaMode::Straight, {.linear = false});
    auto outlined = Material::Create("sprite");
    outlined->EnableKeyword("OUTBASE_ON");
    outlined->SetColour("_OutlineColor", {0, 1, 0, 1});
    // The shape starts at x = 4, so a width of 2 colours x = 3 and x = 2. At x = 0 the black
    // background must remain.
    outlined->SetFloat("_OutlineWidth", 2.f);
    Image image = Frame([&] { Quad({0, 0, 16, 16}, {1, 1, 1, 1}, outlined, texture); });
    EXPECT_TRUE(Near(At(image, 8, 8), {255, 255, 255, 255}));  // inside
    EXPECT_TRUE(Near(At(image, 3, 8), {0, 255, 0, 255}));      // one texel out
    EXPECT_TRUE(Near(At(image, 2, 8), {0, 255, 0, 255}));      // two out
    EXPECT_TRUE(Near(At(image, 0, 8), {0, 0, 0, 255}));        // beyond the width
}

TEST_F(MaterialTest, GlowAndShineBrightenAndTextureOffsetScrolls) {
    auto glow = Material::Create("sprite");
    glow->EnableKeyword("GLOW_ON");
    glow->SetColour("_GlowColor", {0, 1, 0, 1});
    glow->SetFloat("_Glow", 0.5f);
    auto shine = Material::Create("sprite");
    shine->EnableKeyword("SHINE_ON");
    shine->SetColour("_ShineColor", {1, 1, 1, 1});
    shine->SetFloat("_ShinePos", 0.f);  // band just off the bottom-left corner: the middle is dark
    Image image = Frame([&] {
        Quad({0, 0, 16, 16}, {0.5f, 0, 0, 1}, glow);
        Quad({16, 0, 16, 16}, {0.5f, 0, 0, 1}, shine);
    });
    // The glow adds its colour times _Glow: green goes from 0 to 0.5, which is 128, and red keeps
    // its own 128.
    EXPECT_TRUE(Near(At(image, 8, 8), {128, 128, 0, 255}));
    EXPECT_TRUE(Near(At(image, 24, 8), {128, 0, 0, 255}));
    shine->SetFloat("_ShinePos", 0.5f);  // band across the middle
    Image lit = Frame([&] { Quad({16, 0, 16, 16}, {0.5f, 0, 0, 1}, shine); });
    // The quad has no green of its own, so a high green value can only come from the white band.
    EXPECT_GT(At(lit, 24, 8)[1], 200);

    // Half a texture's width of offset on a repeating two-colour texture swaps its halves.
    const uint8_t halves[] = {255, 0, 0, 255, 0, 0, 255, 255};
    auto texture =
        Texture::Create(2, 1, halves, AlphaMode::Straight, {.wrap = TextureWrap::Repeat, .linear = false});
    auto scrolled = Material::Create("sprite");
    scrolled->SetTextureOffset({0.5f, 0.f});
    Image moved = Frame([&] { Quad({0, 0, 64, 8}, {1, 1, 1, 1}, scrolled, texture); });
    // Pixel 8 of 64 has u of about 0.13; the offset makes it 0.63, in the blue half. Pixel 56 goes
    // from 0.88 to 1.38, which only repeat wrapping brings back to 0.38, in the red half.
    EXPECT_TRUE(Near(At(moved, 8, 4), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(moved, 56, 4), {255, 0, 0, 255}));
}

TEST_F(MaterialTest, AdditiveBlendAddsLight) {
    auto add = Material::Create("sprite");
    add->SetBlend(BlendMode::Additive);
    Image image = Frame([&] {
        Quad({0, 0, 16, 16}, {0.5f, 0, 0, 1});
        Quad({0, 0, 16, 16}, {0.25f, 0.5f, 0, 1}, add);
    });
    // The plain quad has to be drawn first to give the second one something to add to. Red is 0.5
    // + 0.25 = 0.75, or 191, and green is 0 + 0.5, or 128.
    EXPECT_TRUE(Near(At(image, 8, 8), {191, 128, 0, 255}));
}

TEST_F(MaterialTest, UnknownShaderIsReportedOnceAndDrawnAsAPlainSprite) {
    // The problem list is shared by the whole process, so it is emptied first to make the count
    // below exact.
    Problems::Clear();
    auto lost = Material::Create("no_such_shader");
    // A second frame with the same material shows that the report is not repeated while the
    // fallback keeps drawing.
    for (int frame = 0; frame < 2; ++frame) {
        Image image = Frame([&] { Quad({0, 0, 16, 16}, {1, 0, 0, 1}, lost); });
        EXPECT_TRUE(Near(At(image, 8, 8), {255, 0, 0, 255}));
    }
    ASSERT_EQ(Problems::All().size(), 1u);
    EXPECT_NE(Problems::All()[0].find("no_such_shader"), std::string::npos);
}

TEST(MaterialValues, KeywordsStaySortedAndChangesBumpTheVersion) {
    auto m = Material::Create("sprite");
    uint64_t v = m->Version();
    m->EnableKeyword("SHINE_ON");
    m->EnableKeyword("GLOW_ON");
    // Enabling a keyword twice must leave a single entry.
    m->EnableKeyword("GLOW_ON");
    EXPECT_EQ(m->Keywords(), (std::vector<std::string>{"GLOW_ON", "SHINE_ON"}));
    EXPECT_GT(m->Version(), v);
    v = m->Version();
    m->SetFloat("_Grey", 0.25f);
    m->SetFloat("_Grey", 0.25f);  // same value: nothing changed
    // Exactly one step for two calls: code that watches the version would otherwise redo work for
    // an equal value.
    EXPECT_EQ(m->Version(), v + 1);
    EXPECT_FLOAT_EQ(m->Float("_Grey"), 0.25f);
    // A property that was never set returns the fallback given by the caller.
    EXPECT_FLOAT_EQ(m->Float("_Missing", 7.f), 7.f);
    auto copy = m->Instance();
    EXPECT_NE(copy->Id(), m->Id());
    copy->DisableKeyword("GLOW_ON");
    EXPECT_TRUE(m->IsKeywordEnabled("GLOW_ON"));
}

TEST_F(MaterialTest, SameLookComparesEverythingThatReachesTheScreen) {
    auto base = Material::Create("sprite");
    base->SetFloat("_Grey", 0.5f);
    struct Case {
        const char* what;
        std::function<void(Material&)> change;
        bool same;
    };
    // The name does not count towards the look, and neither does being a separate object. Writing
    // a value that is already there keeps the look equal too. Each remaining case changes one
    // thing that can alter the pixels.
    const std::vector<Case> cases{
        {"an untouched instance", [](Material&) {}, true},
        {"a renamed instance", [](Material& m) { m.SetName("other"); }, true},
        {"a property set back to its value", [](Material& m) { m.SetFloat("_Grey", 0.5f); }, true},
        {"another property value", [](Material& m) { m.SetFloat("_Grey", 0.6f); }, false},
        {"an extra property", [](Material& m) { m.SetFloat("_Glow", 1.f); }, false},
        {"a keyword", [](Material& m) { m.EnableKeyword("GLOW_ON"); }, false},
        {"a blend", [](Material& m) { m.SetBlend(BlendMode::Additive); }, false},
        {"a shader", [](Material& m) { m.SetShader("ui"); }, false},
        {"a texture", [](Material& m) { m.SetTexture("_OcclusionMap", Solid(1, 1, {255, 255, 255, 255})); },
         false},
    };
    for (const auto& c : cases) {
        auto copy = base->Instance();
        c.change(*copy);
        // Compared in both directions: with an extra property on one side, a check that walks only
        // the other side's properties would miss it.
        EXPECT_EQ(copy->SameLook(*base), c.same) << c.what;
        EXPECT_EQ(base->SameLook(*copy), c.same) << c.what;
    }
}

}  // namespace
}  // namespace engine::test
