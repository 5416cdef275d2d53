/*
 * Checks tweens on things other than nodes: colour, alpha, fill and text reached through target
 * interfaces, and plain values reached through getters and setters. Small components hold the
 * values so the tests can read them directly. The text cases jump to one moment and split what is
 * shown into typed, scrambled and remaining characters, so the splitting works on UTF-8 characters
 * and not on bytes.
 */
#include <string>
#include <vector>

#include "tween_fixture.h"

namespace engine {
namespace {

/// A colour only, as an image will offer it: reached through a weak reference.
class Tint : public Component, public ColorTarget {
public:
    static void Describe(TypeInfo<Tint>&) {}
    glm::vec4 color{0.2f, 0.4f, 0.6f, 1};
    glm::vec4 TweenColor() const override { return color; }
    void SetTweenColor(const glm::vec4& c) override { color = c; }
};

/// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0x61 is a single byte, 0xC3 starts two and 0xE6, as in
        // 水, starts three. The text must begin at a character boundary, as a continuation byte
        // would be taken for a lead of two.
        size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

TEST_F(TweenTest, ColourAlphaAndFillReachTheirTargets) {
    Node* node = Node::Create("n");
    auto* swatch = node->AddComponent<Swatch>();
    swatch->color = {0.5f, 0.5f, 0.5f, 1};
    Ref<Tint> tint(node->AddComponent<Tint>());
    // Swatch is both a colour and an alpha target, so the cast chooses which Fade is meant: this
    // one changes the alpha within the colour, the next one the separate group alpha.
    tween::Fade(static_cast<ColorTarget*>(swatch), 0, 0.4f).SetEase(Ease::Linear);
    tween::Fade(static_cast<AlphaTarget*>(swatch), 0.2f, 0.4f);
    tween::Fill(swatch, 1, 0.4f);
    tween::Color(tint, {1, 0, 0, 0.5f}, 0.4f);
    Run(0.2);
    EXPECT_NEAR(swatch->color.a, 0.5f, 0.02f);
    EXPECT_EQ(glm::vec3(swatch->color), glm::vec3(0.5f));  // a fade leaves the colour itself alone
    Run(0.3);
    EXPECT_EQ(swatch->color, glm::vec4(0.5f, 0.5f, 0.5f, 0));
    EXPECT_EQ(swatch->alpha, 0.2f);
    EXPECT_EQ(swatch->fill, 1.f);
    EXPECT_EQ(tint->color, glm::vec4(1, 0, 0, 0.5f));
    // After this the reference has no component to give, and a tween asked for through it must
    // come back inactive.
    DestroyImmediate(tint.Get());
    EXPECT_FALSE(tween::Color(tint, {0, 0, 0, 0}, 1).IsActive());
}

TEST_F(TweenTest, TextTypesByCharactersAndScramblesTheRest) {
    const std::string digits = "0123456789";
    const std::string alnum = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz" + digits;
    struct Case {
        std::string name, start, end;
        ScrambleMode mode;
        std::string custom;
        float at;
        std::string typed;  // what shows of the new text
        size_t scrambled;   // characters drawn from `pool` after it
        std::string pool;
        std::string rest;  // what follows the scrambled characters
    };
    // The number of typed characters is the time times the length, rounded: 0.45 * 5 = 2.25 shows
    // 2, and 0.5 * 3 = 1.5 shows 2 of "Bye". Rich tags don't count, so 0.3 * 3 = 0.9 shows one
    // character with its tag closed; taken as plain text, tags count like any other characters. An
    // invalid byte shows as the replacement character.
    const std::vector<Case> cases = {
        {"plain", "", "水果很好吃", ScrambleMode::None, "", 0.45f, "水果", 0, "", ""},
        {"over old text", "Hello world", "Bye", ScrambleMode::None, "", 0.5f, "By", 0, "", "llo world"},
        {"scrambled", "", "水果 好吃", ScrambleMode::All, "", 0.45f, "水果", 0, alnum, ""},
        {"numerals", "x", "abcd", ScrambleMode::Numerals, "", 0.3f, "a", 3, digits, ""},
        {"custom", "", "水果很", ScrambleMode::None, "★☆", 0.2f, "水", 2, "★☆", ""},
        {"rich", "", "<color=red>水果</color>好", ScrambleMode::None, "", 0.3f, "<color=red>水</color>", 0,
         "", ""},
        {"tags as text", "", "<b>x</b>", ScrambleMode::None, "", 0.35f, "<b>", 0, "", ""},
        {"broken byte", "",
         "a\xFF"
         "b",
         ScrambleMode::None, "", 0.6f, "a\xEF\xBF\xBD", 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::Create(c.name);
        auto* swatch = node->AddComponent<Swatch>();
        swatch->text = c.start;
        Tween t =
            tween::Text(swatch, c.end, 1, c.name != "tags as text", c.mode, c.custom).SetEase(Ease::Linear);
        t.Goto(c.at);
        const std::string& shown = swatch->text;
        // The test must stop here on a mismatch, since the next line cuts the typed part off by
        // its length.
        ASSERT_TRUE(shown.starts_with(c.typed)) << shown;
        std::vector<std::string> after = Characters(shown.substr(c.typed.size()));
        // This case mixes a space with random characters, which the table's columns can't express,
        // so its count of 0 is not used.
        if (c.name == "scrambled") {
            // Two scrambled characters around the space, which stays where it was.
            ASSERT_EQ(after.size(), 3u);
            EXPECT_EQ(after[0], " ");
            EXPECT_NE(alnum.find(after[1]), std::string::npos);
            EXPECT_NE(alnum.find(after[2]), std::string::npos);
            continue;
        }
        ASSERT_GE(after.size(), c.scrambled);
        // Whole characters are searched for, so a pool such as "★☆" works although each of its
        // characters takes several bytes.
        for (size_t i = 0; i < c.scrambled; ++i)
            EXPECT_NE(c.pool.find(after[i]), std::string::npos) << after[i];
        std::string rest;
        for (size_t i = c.scrambled; i < after.size(); ++i) rest += after[i];
        EXPECT_EQ(rest, c.rest);
        // Completing must leave the given text exactly, even the invalid byte that was replaced
        // along the way.
        t.Complete();
        EXPECT_EQ(swatch->text, c.end);
    }
}

TEST_F(TweenTest, TextTweenTypesOneCharacterAtATimeAndSetsOnlyChanges) {
    Node* node = Node::Create("n");
    auto* swatch = node->AddComponent<Swatch>();
    tween::Text(swatch, "ça va", 0.5f).SetEase(Ease::Linear);
    Run(0.6);
    // The tween runs for 30 frames but five texts are set, one per new character, and "ç" counts
    // as one although it has two bytes.
    const std::vector<std::string> expected = {"ç", "ça", "ça ", "ça v", "ça va"};
    EXPECT_EQ(swatch->shown, expected);
}

TEST_F(TweenTest, ValueTweensDriveAnyGetterAndSetter) {
    int count = 0;
    glm::vec2 offset{1, 1};
    // The target is an int, so the setter receives whole numbers; after 6 of 18 frames the count
    // must be strictly between its ends.
    tween::To([&] { return count; }, [&](int v) { count = v; }, 7, 0.3f).SetEase(Ease::Linear);
    tween::To([&] { return offset; }, [&](glm::vec2 v) { offset = v; }, glm::vec2(3, -1), 0.3f);
    std::vector<float> seen;
    tween::Virtual(10, 20, 0.3f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    bool called = false;
    tween::DelayedCall(0.2f, [&] { called = true; });
    Run(0.1);
    EXPECT_TRUE(count > 0 && count < 7);
    EXPECT_FALSE(called);
    Run(0.25);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(offset, glm::vec2(3, -1));
    EXPECT_TRUE(called);
    // The tween lasts 18 frames, so about one value per frame is expected, rising without a step
    // back and ending exactly on 20.
    ASSERT_GE(seen.size(), 17u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 20.f);
}

}  // namespace
}  // namespace engine
