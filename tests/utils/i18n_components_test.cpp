// Localised components: labels, children and assets that follow the current language.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "i18n_test_support.h"
#include "utils/i18n/i18n_asset_swap.h"
#include "utils/i18n/i18n_components.h"
#include "utils/i18n/i18n_label_support.h"
#include "utils/i18n/i18n_node.h"
#include "utils/i18n/i18n_rich_text.h"
#include "utils/i18n/i18n_text_component.h"

namespace KluvUtils::I18n {
namespace {

using engine::Alignment;

// Each row covers a case: btn_ok has every language, Play has an empty JP cell, the title row
// stops before the JP column, and score orders its placeholders alike but joins them with "/" in
// English and "-" in Chinese. The row below the header holds no texts.
constexpr const char* kWords =
    "key,EN,ZH,JP\n"
    "notes,,,\n"
    "btn_ok,OK,好,はい\n"
    "Play,Play!,玩,\n"
    "title,Title,标题\n"
    "score,{0}/{1},{0}-{1},\n";

// Gives the tests a running manager with the small word table above, and helpers that build a
// label and a localised component on one node. Tests change the language through the manager and
// read the result from the label or image.
class I18nComponentsTest : public I18nTest {
protected:
    I18nComponentsTest() {
        RegisterUtilsI18nComponents();
        // The table and the configuration naming it are in place before Start, and the components
        // are registered first so that they can also be created by name.
        Write("i18n/Words.csv", kWords);
        Config("i18n/Words");
        manager = &Start();
        // Sprites named "w x h" stand for pictures of that size.
        resources->RegisterLoader<engine::Sprite>(
            [](engine::Resources&, std::string_view path, std::string*) {
                // The size is read from the name, so "300x150" gives 300 by 150. A name such as
                // "art/sign_en" does not begin with a number, so the scan stops at once and the
                // size keeps its default.
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->name = std::string(path);
                std::sscanf(std::string(path).c_str(), "%fx%f", &sprite->size.x, &sprite->size.y);
                return sprite;
            });
    }

    /// A node switched off while it is set up, so the component's first enable sees the settings.
    engine::Node* Hidden(const char* name) {
        engine::Node* node = engine::Node::Create(name);
        node->SetActive(false);
        return node;
    }
    // The largest best-fit size is set to the font size as well, so a test can tell whether a font
    // set changes one or both.
    engine::TextLabel* Label(engine::Node* node, const std::string& text, float size = 40.f) {
        auto* label = node->AddComponent<engine::TextLabel>();
        label->SetText(text);
        label->SetFontSize(size);
        label->SetBestFitMax(size);
        return label;
    }
    // Builds a label with a component of type T on one node. The text and the custom key are set
    // while the node is inactive; switching it on last lets the first enable work out the key from
    // finished settings.
    template <class T>
    T* Localised(const std::string& text, const std::string& customKey = "") {
        engine::Node* node = Hidden("label");
        Label(node, text);
        auto* component = node->AddComponent<T>();
        component->_customKey = customKey;
        node->SetActive(true);
        return component;
    }
    // Goes through the component's node, so it must not be called once the component is destroyed.
    static engine::TextLabel* LabelOf(engine::Component* c) {
        return c->GetNode()->GetComponent<engine::TextLabel>();
    }

    // Points at the manager that Start returned; the fixture does not own it.
    I18N* manager = nullptr;
};

TEST_F(I18nComponentsTest, LabelKeyComesFromCustomKeyDollarTextOrTheTextItself) {
    struct Case {
        const char* label;
        const char* custom;
        const char* key;
        const char* shown;
    };
    // A custom key wins over the label's text and is trimmed. A leading "$" marks the text as a
    // key and has every "$" removed, so "$b$tn_ok$" becomes btn_ok. An empty custom key falls back
    // to the text, but one made of blanks does not: the key is then empty and the label keeps what
    // it shows.
    const std::vector<Case> cases = {
        {"$btn_ok", "", "btn_ok", "OK"},
        {"Play", "", "Play", "Play!"},
        {"Missing", "", "Missing", ""},  // a key no table holds empties the label
        {"$b$tn_ok$", "", "btn_ok", "OK"},
        {"a$b", "", "a$b", ""},  // a "$" not in front is part of the key
        {"ignored", " title ", "title", "Title"},
        {"ignored", "\u3000title\u00a0", "title", "Title"},  // blanks beyond ASCII are blanks too
        {"ignored", "   ", "", "ignored"},                   // only blanks: no key, text untouched
    };
    for (const auto& c : cases) {
        auto* text = Localised<I18NText>(c.label, c.custom);
        EXPECT_EQ(text->Key(), c.key) << c.label << " / " << c.custom;
        EXPECT_EQ(LabelOf(text)->Text(), c.shown) << c.label << " / " << c.custom;
    }
    // The world label takes a custom key as typed.
    EXPECT_EQ(Localised<I18NWorldText>("x", " title ")->Key(), " title ");
    // The rich label trims its custom key, as the screen label does.
    EXPECT_EQ(Localised<I18NRichText>("x", " title ")->Key(), "title");
}

TEST_F(I18nComponentsTest, TrimmingNeverCutsACharacterAndSurvivesBrokenText) {
    // The wide blank U+3000 takes three bytes in UTF-8, so trimming has to go by whole characters;
    // cutting single bytes could damage the text beside it.
    EXPECT_EQ(TrimBlanks("  标题 \u3000"), "标题");
    EXPECT_EQ(TrimBlanks("\xff title \xe6"), "\xff title \xe6");  // broken bytes are not blanks
    EXPECT_EQ(TrimBlanks(""), "");
    // A label of just "$" has nothing left once the sign is removed, so the key is empty.
    EXPECT_EQ(LabelKey("", "$", true), "");
}

TEST_F(I18nComponentsTest, LabelsFollowLanguageChangesAndCatchUpWhenShownAgain) {
    auto* text = Localised<I18NText>("$btn_ok");
    engine::Node* node = text->GetNode();
    manager->setLanguage(LanguageCode::ZH);
    EXPECT_EQ(LabelOf(text)->Text(), "好");

    node->SetActive(false);
    // Writing "stale" by hand proves that the later text was really written again and not simply
    // left over.
    LabelOf(text)->SetText("stale");
    manager->setLanguage(LanguageCode::JP);  // a change while hidden reaches it too
    EXPECT_EQ(LabelOf(text)->Text(), "はい");
    LabelOf(text)->SetText("stale");
    // No language change happens between the second "stale" and this line, so here it is the
    // enable itself that refreshes the text.
    node->SetActive(true);
    EXPECT_EQ(LabelOf(text)->Text(), "はい");

    // A row that stops before the JP column falls back to English.
    EXPECT_EQ(LabelOf(Localised<I18NText>("title"))->Text(), "Title");
}

TEST_F(I18nComponentsTest, ParametersFillThePlaceholders) {
    engine::Node* node = Hidden("score");
    Label(node, "score");
    auto* text = node->AddComponent<I18NText>();
    // Parameters are set before the node is switched on, because the first enable already fills
    // them in. They are kept for later languages, where the ZH template turns the same two values
    // into "2-5".
    text->_params = {"2", "5"};
    node->SetActive(true);
    EXPECT_EQ(LabelOf(text)->Text(), "2/5");
    manager->setLanguage(LanguageCode::ZH);
    EXPECT_EQ(LabelOf(text)->Text(), "2-5");
}

TEST_F(I18nComponentsTest, FontSetsChangeTheLookAndLeavingThemRestoresIt) {
    // The manager's font sets are used by components without sets of their own, and here they need
    // this switch.
    manager->_useCustomFonts = true;
    I18NFonts zh;
    zh.lang = LanguageCode::ZH;
    zh.font = "cjk";
    zh.customFontSizeOffset = true;
    // The offset is a percentage of the original size: 40 less 15 percent is 34. The flag below
    // extends the same change to the largest best-fit size.
    zh.fontSizeOffsetPercent = -15;
    zh.fontMaxSizeOffset = true;
    zh.customFontStyle = true;
    zh.fontStyle = I18NFontStyle::Bold;
    manager->_langFonts = {zh};

    auto* text = Localised<I18NText>("$btn_ok");
    auto* world = Localised<I18NWorldText>("$btn_ok");
    manager->setLanguage(LanguageCode::ZH);
    for (auto* c : std::vector<engine::Component*>{text, world}) {
        EXPECT_EQ(LabelOf(c)->FontSize(), 34.f) << c->TypeName();
        EXPECT_EQ(LabelOf(c)->Font(), "cjk") << c->TypeName();
        EXPECT_TRUE(LabelOf(c)->Bold()) << c->TypeName();
    }
    EXPECT_EQ(LabelOf(text)->BestFitMax(), 34.f);
    EXPECT_EQ(LabelOf(world)->BestFitMax(), 40.f);  // the world label has no largest size

    // No set exists for JP, so size, font, weight and largest size must return to the values the
    // labels had before ZH. Working from the changed size instead would let the offsets pile up.
    manager->setLanguage(LanguageCode::JP);
    for (auto* c : std::vector<engine::Component*>{text, world}) {
        EXPECT_EQ(LabelOf(c)->FontSize(), 40.f) << c->TypeName();
        EXPECT_EQ(LabelOf(c)->Font(), "display") << c->TypeName();
        EXPECT_FALSE(LabelOf(c)->Bold()) << c->TypeName();
    }
    EXPECT_EQ(LabelOf(text)->BestFitMax(), 40.f);
}

TEST_F(I18nComponentsTest, OwnFontSetsWinOverDontOverwriteAndOnlyChangeFontKeepsTheText) {
    // The manager offers a ZH set too, so the font name seen later tells which of the two sets was
    // applied.
    manager->_useCustomFonts = true;
    I18NFonts managerSet;
    managerSet.lang = LanguageCode::ZH;
    managerSet.font = "from-manager";
    manager->_langFonts = {managerSet};

    engine::Node* node = Hidden("own");
    Label(node, "$btn_ok");
    auto* text = node->AddComponent<I18NText>();
    // This flag does not hold back the component's own sets: "own" is still applied below.
    text->_dontOverwrite = true;
    text->_onlyChangeFont = true;
    I18NFonts own;
    own.lang = LanguageCode::ZH;
    own.font = "own";
    own.customLineSpacing = true;
    own.lineSpacing = std::numeric_limits<float>::quiet_NaN();  // no number: spacing left alone
    text->_fonts = {own};
    node->SetActive(true);

    manager->setLanguage(LanguageCode::ZH);
    EXPECT_EQ(LabelOf(text)->Font(), "own");
    EXPECT_EQ(LabelOf(text)->LineSpacing(), 1.f);
    // The label still shows its raw text, dollar sign included, because only the font may change.
    EXPECT_EQ(LabelOf(text)->Text(), "$btn_ok");
    manager->setLanguage(LanguageCode::EN);
    EXPECT_EQ(LabelOf(text)->Font(), "display");
}

TEST_F(I18nComponentsTest, AlignmentTurnsOnlyLabelsAnchoredAtASide) {
    struct Case {
        Alignment anchor;
        I18NAlignment wanted;
        Alignment text, world;
    };
    // The screen label swaps left and right but ignores a wish for centre, and a centred label
    // stays centred. The world label follows each wish. The vertical part is kept in both, so
    // LowerLeft becomes LowerCenter.
    const std::vector<Case> cases = {
        {Alignment::MiddleLeft, I18NAlignment::Right, Alignment::MiddleRight, Alignment::MiddleRight},
        {Alignment::UpperRight, I18NAlignment::Left, Alignment::UpperLeft, Alignment::UpperLeft},
        {Alignment::LowerLeft, I18NAlignment::Center, Alignment::LowerLeft, Alignment::LowerCenter},
        {Alignment::MiddleCenter, I18NAlignment::Right, Alignment::MiddleCenter, Alignment::MiddleRight},
    };
    for (const auto& c : cases) {
        I18NFonts set;
        set.lang = LanguageCode::ZH;
        set.customAlignment = true;
        set.alignment = c.wanted;
        // The argument is a null pointer that is never read; it merely carries the component type,
        // so one lambda can build both kinds.
        auto make = [&](auto* typed) {
            engine::Node* node = Hidden("aligned");
            Label(node, "Play")->SetAlignment(c.anchor);
            auto* component = node->AddComponent<std::remove_pointer_t<decltype(typed)>>();
            component->_fonts = {set};
            node->SetActive(true);
            return component;
        };
        auto* text = make(static_cast<I18NText*>(nullptr));
        auto* world = make(static_cast<I18NWorldText*>(nullptr));
        manager->setLanguage(LanguageCode::ZH);
        EXPECT_EQ(LabelOf(text)->Alignment(), c.text) << static_cast<int>(c.anchor);
        EXPECT_EQ(LabelOf(world)->Alignment(), c.world) << static_cast<int>(c.anchor);
        // Going back to EN checks that the anchor is restored, and makes the switch to ZH in the
        // next row a real change again.
        manager->setLanguage(LanguageCode::EN);
        EXPECT_EQ(LabelOf(text)->Alignment(), c.anchor);
    }
}

TEST_F(I18nComponentsTest, DestroyedLabelsStopListeningAndTheScreenLabelGetsItsLookBack) {
    I18NFonts zh;
    zh.lang = LanguageCode::ZH;
    zh.customFontSizeOffset = true;
    zh.fontSizeOffsetPercent = 50;
    auto* text = Localised<I18NText>("$btn_ok");
    auto* world = Localised<I18NWorldText>("$btn_ok");
    // The sets are added after the components were enabled, so they take effect with the language
    // change that follows.
    text->_fonts = world->_fonts = {zh};
    manager->setLanguage(LanguageCode::ZH);
    // The labels are fetched now because LabelOf needs a living component, and both components are
    // destroyed below.
    engine::TextLabel* textLabel = LabelOf(text);
    engine::TextLabel* worldLabel = LabelOf(world);
    // Half as much again: 40 becomes 60. Without this the restored size checked below would prove
    // nothing.
    ASSERT_EQ(textLabel->FontSize(), 60.f);

    const size_t listeners = I18N::OnLanguageChanged().Count();
    engine::DestroyImmediate(text);
    engine::DestroyImmediate(world);
    // Each of the two components held one listener, so the count falls by exactly two.
    EXPECT_EQ(I18N::OnLanguageChanged().Count(), listeners - 2);
    EXPECT_EQ(I18N::OnFontChanged().Count(), 0u);
    EXPECT_EQ(textLabel->FontSize(), 40.f);
    // The two kinds differ here: the screen label undoes its font set when destroyed, while the
    // world label leaves the size at 60.
    EXPECT_EQ(worldLabel->FontSize(), 60.f);
    manager->setLanguage(LanguageCode::EN);
    // The text stays Chinese after the switch to EN, so the destroyed component no longer writes
    // to the label.
    EXPECT_EQ(textLabel->Text(), "好");
}

TEST_F(I18nComponentsTest, AComponentWithoutItsTargetWarnsAndTriesAgainOnTheNextEnable) {
    engine::Node* node = Hidden("bare");
    auto* text = node->AddComponent<I18NText>();
    auto* rich = node->AddComponent<I18NRichText>();
    auto* image = node->AddComponent<I18NImage>();
    // The node has neither a label nor an image, so all three components fail to initialise and
    // must remain uninitialised for a later enable to try again.
    node->SetActive(true);
    EXPECT_TRUE(Logged("bare (I18NText): Text component was not found!"));
    EXPECT_TRUE(Logged("bare (I18NRichText): Text component was not found!"));
    EXPECT_FALSE(text->Initialized());
    EXPECT_FALSE(rich->Initialized());
    EXPECT_FALSE(image->Initialized());
    manager->setLanguage(LanguageCode::ZH);  // nothing listens yet, nothing breaks

    node->SetActive(false);
    Label(node, "$btn_ok");
    node->SetActive(true);
    EXPECT_TRUE(text->Initialized());
    // The language changed while the component had no target; its first successful start uses the
    // current one, not EN.
    EXPECT_EQ(LabelOf(text)->Text(), "好");
}

TEST_F(I18nComponentsTest, RichTextShowsItsTextOneFrameAfterItIsEnabled) {
    auto* rich = Localised<I18NRichText>("$btn_ok");
    EXPECT_EQ(LabelOf(rich)->Text(), "$btn_ok");
    // Enabling only marks the text as due, so the label keeps its raw key until the next frame
    // writes the translation and clears the flag.
    EXPECT_TRUE(rich->dirtyFlag);
    Seconds(1.0 / 60);
    EXPECT_EQ(LabelOf(rich)->Text(), "OK");
    EXPECT_FALSE(rich->dirtyFlag);
    manager->setLanguage(LanguageCode::ZH);  // a change shows at once
    EXPECT_EQ(LabelOf(rich)->Text(), "好");

    auto* missing = Localised<I18NRichText>("nowhere");
    Seconds(1.0 / 60);
    // A key that no table holds empties the rich label too, again one frame later.
    EXPECT_EQ(LabelOf(missing)->Text(), "");
}

TEST_F(I18nComponentsTest, NodeShowsOnlyTheChildNamedAfterTheLanguage) {
    engine::Node* parent = Hidden("flags");
    // Names are matched without regard to case, so "Jp" serves JP, but as a whole, so "jp-extra"
    // stays hidden.
    for (const char* name : {"EN", "ZH", "Jp", "jp-extra"}) engine::Node::Create(name, parent);
    parent->AddComponent<I18NNode>();
    // The language is chosen while the parent is still inactive, so the first check covers the
    // choice made on enabling and the later ones cover the change event.
    manager->setLanguage(LanguageCode::JP);
    parent->SetActive(true);
    auto shown = [&] {
        std::string names;
        for (engine::Node* child : parent->Children())
            if (child->ActiveSelf()) names += child->Name() + " ";
        return names;
    };
    EXPECT_EQ(shown(), "Jp ");
    manager->setLanguage(LanguageCode::EN);
    EXPECT_EQ(shown(), "EN ");
    manager->setLanguage(LanguageCode::TW);  // no child of that name: none shown
    EXPECT_EQ(shown(), "");
}

TEST_F(I18nComponentsTest, ImageTakesTheLanguagesSpriteAndFitsItsRect) {
    struct Case {
        SIZE_MODE mode;
        const char* sprite;
        glm::vec2 size;
    };
    // The rect starts at 50 by 100. A 300x150 picture is twice as wide as high, so keeping the
    // height gives 200 by 100 and keeping the width gives 50 by 25. NONE leaves the rect alone,
    // and so does a picture without a usable shape.
    const std::vector<Case> cases = {
        {SIZE_MODE::NONE, "300x150", {50, 100}},         {SIZE_MODE::NATIVE_SIZE, "300x150", {300, 150}},
        {SIZE_MODE::KEEP_HEIGHT, "300x150", {200, 100}}, {SIZE_MODE::KEEP_WIDTH, "300x150", {50, 25}},
        {SIZE_MODE::KEEP_HEIGHT, "300x0", {50, 100}},  // no height: no shape to follow
        {SIZE_MODE::KEEP_WIDTH, "0x0", {50, 100}},
    };
    for (const auto& c : cases) {
        engine::Node* node = Hidden("picture");
        node->EnsureRect().SetSize(glm::vec2(50, 100));
        node->AddComponent<engine::UiImage>()->SetSprite(std::string_view("10x10"));
        auto* image = node->AddComponent<I18NImage>();
        image->sizeMode = c.mode;
        // Two entries for ZH: the first one counts, so "999x999" must never show up.
        image->_images = {{LanguageCode::ZH, c.sprite}, {LanguageCode::ZH, "999x999"}};
        manager->setLanguage(LanguageCode::ZH);
        node->SetActive(true);
        EXPECT_EQ(node->GetComponent<engine::UiImage>()->SpriteName(), c.sprite);
        EXPECT_EQ(node->Rect()->Size(), c.size) << static_cast<int>(c.mode) << " " << c.sprite;
        manager->setLanguage(LanguageCode::FR);  // no entry: the image's own sprite comes back
        EXPECT_EQ(node->GetComponent<engine::UiImage>()->SpriteName(), "10x10");
        // The manager is shared by all rows, so each one ends in the starting language.
        manager->setLanguage(LanguageCode::EN);
    }
}

TEST_F(I18nComponentsTest, AssetSwappersPickTheFirstEntryOrTheDefaultAndWithoutEntriesDoNothing) {
    engine::Node* node = Hidden("things");
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::string_view("art/sign_en"));
    auto* source = node->AddComponent<engine::SoundSource>();
    source->clip = "audio/se/hello_en";
    auto* sprite = node->AddComponent<I18NSprite>();
    // The entries are not in language order, so the ZH sprite has to be found by its language and
    // not by its position.
    sprite->_sprites = {{LanguageCode::JP, "art/sign_jp"}, {LanguageCode::ZH, "art/sign_zh"}};
    auto* sound = node->AddComponent<I18NSoundSource>();
    sound->_clips = {{LanguageCode::ZH, ""}, {LanguageCode::ZH, "audio/se/later"}};
    engine::Node* plain = Hidden("plain");
    plain->AddComponent<engine::UiImage>()->SetSprite(std::string_view("10x10"));
    // An image component without entries; its sprite must survive both language changes below.
    plain->AddComponent<I18NImage>();
    node->SetActive(true);
    plain->SetActive(true);

    manager->setLanguage(LanguageCode::ZH);
    EXPECT_EQ(renderer->SpriteName(), "art/sign_zh");
    EXPECT_EQ(source->clip, "");  // the first ZH entry counts, even an empty one
    EXPECT_FALSE(source->IsPlaying());
    // TW has no entry in either list, so the sprite and clip that were set before the components
    // started come back.
    manager->setLanguage(LanguageCode::TW);
    EXPECT_EQ(renderer->SpriteName(), "art/sign_en");
    EXPECT_EQ(source->clip, "audio/se/hello_en");
    EXPECT_EQ(plain->GetComponent<engine::UiImage>()->SpriteName(), "10x10");
}

TEST_F(I18nComponentsTest, ComponentsLoadFromSceneDataByName) {
    engine::Node* node = Hidden("loaded");
    // Creating by name returns a general component pointer. A cast of null stays null, so the
    // assertion below still catches an unregistered name.
    auto* image = static_cast<I18NImage*>(node->AddComponent("I18NImage"));
    ASSERT_NE(image, nullptr);
    const auto* type = engine::TypeRegistry::Find("I18NImage");
    ASSERT_NE(type, nullptr);
    // Collects errors while fields are read; the count of zero below shows that both the enum
    // names and the nested entry were understood.
    engine::LoadContext ctx;
    type->ReadFields(nlohmann::ordered_json::parse(
                         R"({"sizeMode": "KEEP_WIDTH", "_images": [{"language": "FR", "image": "a/b"}]})"),
                     image, ctx);
    EXPECT_EQ(image->sizeMode, SIZE_MODE::KEEP_WIDTH);
    ASSERT_EQ(image->_images.size(), 1u);
    EXPECT_EQ(image->_images[0].language, LanguageCode::FR);
    EXPECT_EQ(ctx.ErrorCount(), 0);
    for (const char* name :
         {"I18NText", "I18NWorldText", "I18NRichText", "I18NNode", "I18NSprite", "I18NSoundSource"})
        EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;
}

}  // namespace
}  // namespace KluvUtils::I18n
