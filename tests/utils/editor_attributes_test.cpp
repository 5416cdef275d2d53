/*
 * Checks that editor marks turn into JSON under the expected field names and can be found by type
 * name, then drives a long press on a log line and looks at what reached the clipboard. The first
 * test works on plain values. The second uses a fixture that builds a node with a child label,
 * sends pointer events straight to the component and lets frames pass between press and release,
 * with an in-memory clipboard as the place where the result shows.
 */
#include "utils/editor/editor_attributes.h"

#include <gtest/gtest.h>

#include "engine/platform/system.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/text_label.h"
#include "utils/dev_registration.h"
#include "utils/editor/debug_log_long_press_copy.h"
#include "utils/editor/key_code.h"

namespace KluvAttribute {
namespace {

template <class T>
nlohmann::ordered_json Data(const T& value) {
    return engine::ToJson(value);
}

TEST(EditorAttributesTest, MarksCarryTheirDataUnderTheirNames) {
    RegisterUtilsDevComponents();
    using Json = nlohmann::ordered_json;
    struct Case {
        const char* type;
        Json data;
        Json expected;
    };
    SetPropertyAttribute dirty("Speed");
    dirty.SetIsDirty(true);
    const Case cases[] = {
        {"RenameAttribute", Data(RenameAttribute("Speed")), {{"name", "Speed"}, {"htmlColor", "#000000"}}},
        {"RenameAttribute",
         Data(RenameAttribute("Speed", "#FF0000")),
         {{"name", "Speed"}, {"htmlColor", "#FF0000"}}},
        {"TitleAttribute", Data(TitleAttribute("Motion")), {{"title", "Motion"}, {"htmlColor", "#B3B3B3"}}},
        {"RenameInEditorAttribute", Data(RenameInEditorAttribute("Hp")), {{"name", "Hp"}}},
        {"SetPropertyAttribute", Data(dirty), {{"Name", "Speed"}, {"IsDirty", true}}},
        {"ReadOnlyAttribute", Data(ReadOnlyAttribute{}), Json::object()},
        {"SearchableEnumDemo",
         Data(SearchableEnumDemo{KeyCode::Space, KeyCode::F12}),
         {{"LameKeyCode", "Space"}, {"AwesomeKeyCode", "F12"}}},
    };
    for (const Case& c : cases) {
        EXPECT_NE(engine::TypeRegistry::Find(c.type), nullptr) << c.type;
        EXPECT_EQ(c.data, c.expected) << c.type;
    }
    for (const char* name : {"EditorButtonAttribute", "SearchableEnumAttribute", "DebugLogLongPressCopy"})
        EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;

    SearchableEnumDemo read;
    // The JSON names one of the two fields, so the read must succeed and leave the other at its
    // default, None.
    ASSERT_TRUE(engine::FromJson(Json{{"AwesomeKeyCode", "LeftAlt"}}, read));
    EXPECT_EQ(read.AwesomeKeyCode, KeyCode::LeftAlt);
    EXPECT_EQ(read.LameKeyCode, KeyCode::None);
}

class LongPressCopyTest : public engine::SceneTest {
protected:
    LongPressCopyTest() {
        // The clipboard is set on the class rather than on the component, so it outlives the node;
        // the destructor has to clear it or the next test would still write here.
        DebugLogLongPressCopy::SetClipboard(clipboard);
        clipboard->SetText("before");
        line = engine::Node::Create("line");
        copier = line->AddComponent<DebugLogLongPressCopy>();
        engine::Node* text = engine::Node::Create("text", line);
        text->AddComponent<engine::TextLabel>()->SetText("[12:00] level 3 loaded");
        engine->SetTimeScale(0);  // the hold is measured in real time
    }
    ~LongPressCopyTest() override { DebugLogLongPressCopy::SetClipboard(nullptr); }

    // Presses, lets the given number of frames run, then releases. A frame lasts 1/60 s, so 24
    // frames stay below the half-second limit and 30 just reach it.
    void Hold(int frames) {
        engine::PointerEvent event;
        copier->OnPointerDown(event);
        Frames(frames);
        copier->OnPointerUp(event);
    }

    std::shared_ptr<engine::MemoryClipboard> clipboard = std::make_shared<engine::MemoryClipboard>();
    engine::Node* line = nullptr;
    DebugLogLongPressCopy* copier = nullptr;
};

TEST_F(LongPressCopyTest, HoldOfHalfASecondCopiesTheLineAndAShorterOneNothing) {
    Frames(5);
    Hold(24);  // 0.4 s
    // The text put there by the fixture is still present, so a short hold neither copies nor
    // empties the clipboard.
    EXPECT_EQ(clipboard->GetText(), "before");
    Hold(30);  // 0.5 s
    EXPECT_EQ(clipboard->GetText(), "[12:00] level 3 loaded");
}

}  // namespace
}  // namespace KluvAttribute
