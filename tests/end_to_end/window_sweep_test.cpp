// Every window of the game, in every language and on every screen shape the game supports, opened
// in the real game the way the game opens it: no label may overflow its box, no label with a word
// key may be blank or fall back to English, and nothing may be reported missing (key, glyph,
// sprite, sound). The windows are found by listing the window templates, so new ones are swept
// without touching this test.
#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/ui_layer_collect.h"
#include "app/ui_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_info.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text_label.h"
#include "game/game_host.h"
#include "game/options.h"
#include "home/panel_tween.h"
#include "home/sign_in_manager.h"
#include "home/ui_game_sign_in_box.h"
#include "home/ui_game_task.h"
#include "home/ui_game_tutorial_tips.h"
#include "home/ui_pop_get_rewards.h"
#include "home/ui_task_progress.h"
#include "home/ui_task_tip_pop_up.h"
#include "utils/events/global_event.h"
#include "utils/events/global_events.h"
#include "utils/i18n/i18n.h"
#include "utils/i18n/i18n_text_component.h"
#include "utils/i18n/language_code.h"

namespace {

using KluvUtils::I18n::I18N;
using KluvUtils::I18n::I18NText;
using KluvUtils::I18n::LanguageCode;

// Enter tweens take half a second and exits a quarter: these budgets outlast both.
constexpr int kSettleFrames = 32;
constexpr int kCloseFrameBudget = 20;

struct Shape {
    const char* name;
    int width, height;
};

/// "windows/ui_x" for every top-level window template; the parts folder holds pieces only.
std::vector<std::string> WindowTemplates() {
    std::vector<std::string> paths;
    const std::filesystem::path folder = game::ExecutableDir() / "assets" / "data" / "templates" / "windows";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back("windows/" + entry.path().stem().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string PathBelow(const engine::Node* node, const engine::Node* root) {
    std::string path;
    for (const engine::Node* at = node; at && at != root; at = at->Parent())
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    return path.empty() ? "." : path;
}

/// Two letters in a row: a word rather than an amount such as "x300".
bool HasWord(const std::string& text) {
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    return std::adjacent_find(text.begin(), text.end(),
                              [&](char a, char b) { return letter(a) && letter(b); }) != text.end();
}

/// The method of that name taking no argument, on the type or one of its bases.
const engine::MethodInfo* PlainMethod(const engine::Component& component, std::string_view name) {
    for (const engine::TypeInfoBase* type = component.Type(); type; type = type->Base())
        if (const engine::MethodInfo* method = type->FindMethod(name); method && !method->takesArgument)
            return method;
    return nullptr;
}

/// How the game opens a window whose opening takes arguments, and how long that opening plays.
struct Opening {
    std::function<void(engine::Node&)> open;
    int settleFrames = kSettleFrames;
};

/// The openings that take arguments, with what the game passes them, by window type. Every other
/// window is opened with its own Init or Open that takes none, when it has one.
const std::map<std::string, Opening, std::less<>>& OpeningsWithArguments() {
    static const std::map<std::string, Opening, std::less<>> openings = {
        {"UIGameTask", {[](engine::Node& window) {
             window.GetComponent<UIGameTask>()->Init(PanelAnimateState::MOVE_LEFT);
         }}},
        // The chest shakes for a second before the rewards come out.
        {"UIGameSignInBox",
         {[](engine::Node& window) {
              window.GetComponent<UIGameSignInBox>()->Init({SignInItemData(E_SignAwardType::Coins, 1000),
                                                            SignInItemData(E_SignAwardType::propKnife, 2)},
                                                           false);
          },
          80}},
        {"UIGameTutorialTips", {[](engine::Node& window) {
             window.GetComponent<UIGameTutorialTips>()->Init({0, 0, 0}, E_PropType::Bomb_line, nullptr);
         }}},
        {"UIPopGetRewards", {[](engine::Node& window) {
             window.GetComponent<UIPopGetRewards>()->Init(ItemSlot("coin", 0, 500), nullptr);
         }}},
        {"UITaskProgressTip",
         {[](engine::Node& window) { window.GetComponent<UITaskProgressTip>()->Open(nullptr); }}},
        {"UITaskProgressAward", {[](engine::Node& window) {
             window.GetComponent<UITaskProgressAward>()->Open(GameAwardInfo{3000}, nullptr);
         }}},
        {"UITaskTipPopUp",
         {[](engine::Node& window) { window.GetComponent<UITaskTipPopUp>()->Open(nullptr); }}},
    };
    return openings;
}

/// One host of the real game at one screen shape, sweeping its windows.
class Sweep {
public:
    Sweep(const Shape& shape, std::vector<std::string>* failures) : shape_(shape), failures_(failures) {
        dir_ = std::filesystem::temp_directory_path() /
               ("tj-e2e-sweep-" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + "-" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        game::Options options;
        options.playtest = true;
        options.dataDir = dir_;
        options.scene = "Game";
        options.width = shape.width;
        options.height = shape.height;
        options.seed = 5;
        options.nowMs = 1767261600000;  // a fixed day, so daily windows do not roll over mid-test
        std::string error;
        host_ = game::GameHost::Create(options, &error);
        if (!host_) ADD_FAILURE() << shape.name << ": " << error;
    }
    ~Sweep() {
        host_.reset();
        std::filesystem::remove_all(dir_);
    }
    bool Ok() const { return host_ != nullptr; }

    /// Loads the scene and sweeps, in every language, the templates its layers can make and that
    /// no earlier scene swept.
    void SweepScene(const std::string& scene, std::set<std::string>& pending) {
        engine::SceneManager& scenes = host_->GetEngine().Scenes();
        if (scenes.ActiveName() != scene) {
            ASSERT_TRUE(scenes.LoadScene(scene)) << scene;
            for (int i = 0; i < 120 && scenes.ActiveName() != scene; ++i) Step(1);
            ASSERT_EQ(scenes.ActiveName(), scene);
        }
        Step(180);  // the opening pop-ups of the scene come and settle
        TakeProblems(scene, "-", "the scene's start");
        UIManager* manager = UIManager::Instance();
        ASSERT_NE(manager, nullptr) << scene;
        std::vector<std::string> here;
        for (const std::string& path : pending)
            if (!WindowType(*manager, path).empty()) here.push_back(path);
        for (LanguageCode code : KluvUtils::I18n::kAllLanguages) {
            const std::string language(KluvUtils::I18n::LanguageName(code));
            SwitchLanguage(code);
            TakeProblems(scene, language, "the language switch");
            for (const std::string& path : here) SweepWindow(path, language);
        }
        for (const std::string& path : here) pending.erase(path);
        // Words that read the same in all fifteen languages were never looked up in the table.
        // The level labels of the HUD and the play button are fixed forms of the game's own.
        for (const auto& [label, texts] : textsShown_)
            if (texts.size() == 1 && !FixedText(label))
                Fail(label, "all", "shows \"" + *texts.begin() + "\" in every language");
        textsShown_.clear();
    }

private:
    static bool FixedText(const std::string& label) {
        return label == "windows/ui_game topLeft/badge/level" || label == "windows/ui_home play/level";
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) host_->StepSimulated(false);
    }

    // As the language list of the settings window does it: every label listening refreshes.
    void SwitchLanguage(LanguageCode code) {
        ASSERT_TRUE(I18N::I().setLanguage(code));
        KluvEvents::GlobalEvent::Dispatcher(KluvEvents::GlobalEvents::OnRefreshLanguage);
        Step(2);
    }

    /// The type the game asks UIManager for to get this template: one of the template's root
    /// components for which UIManager picks exactly this template. Empty when no active layer
    /// of the scene makes it.
    std::string WindowType(UIManager& manager, const std::string& path) {
        std::string error;
        auto json = host_->GetResources().Json("templates/" + path, &error);
        if (!json || !json->is_object()) return {};
        std::string found;
        for (const auto& [key, value] : json->items()) {
            if (key.empty() || !std::isupper(static_cast<unsigned char>(key.front()))) continue;
            auto choice = manager.FindTemplate(key);
            // The last such component is the window's own; the ones before are shared helpers.
            if (choice && choice->path == path) found = key;
        }
        return found;
    }

    /// UIManager's GetWindow by type name: the window already in an active layer, else one made
    /// from the layer's template, shown and brought to the front.
    engine::Node* OpenWindow(UIManager& manager, const std::string& type, bool* wasActive) {
        for (const engine::Ref<UILayerCollect>& ref : manager.layerList) {
            UILayerCollect* layer = ref.Get();
            if (!layer || !layer->GetNode()->ActiveInHierarchy()) continue;
            for (engine::Node* child : layer->GetNode()->Children()) {
                if (!child->FindComponent(type)) continue;
                *wasActive = child->ActiveSelf();
                child->SetParent(layer->windowParent(), false);
                child->SetActive(true);
                child->SetAsLastSibling();
                return child;
            }
        }
        *wasActive = false;
        auto choice = manager.FindTemplate(type);
        if (!choice) return nullptr;
        engine::Node* made = UILayerCollect::PlaceTemplate(choice->path, choice->parent, true);
        if (made) made->SetAsLastSibling();
        return made;
    }

    void SweepWindow(const std::string& path, const std::string& language) {
        UIManager* manager = UIManager::Instance();
        const std::string type = manager ? WindowType(*manager, path) : std::string();
        bool wasActive = false;
        engine::Node* window = type.empty() ? nullptr : OpenWindow(*manager, type, &wasActive);
        if (!window) {
            Fail(path, language, "UIManager could not open it");
            return;
        }
        engine::Ref<engine::Node> held = window;
        engine::Component* own = window->FindComponent(type);
        int settleFrames = kSettleFrames;
        const auto& openings = OpeningsWithArguments();
        if (auto opening = openings.find(type); opening != openings.end()) {
            opening->second.open(*window);
            settleFrames = opening->second.settleFrames;
            own = nullptr;
        }
        for (const char* name : {"Init", "Open"}) {
            if (const engine::MethodInfo* method = own ? PlainMethod(*own, name) : nullptr) {
                method->call(own->Self(), {});
                break;
            }
        }
        Step(settleFrames);
        if (!held) {
            Fail(path, language, "it destroyed itself while opening");
            return;
        }
        CheckLabels(*held.Get(), path, language);
        if (language == "EN") CheckOnScreen(*held.Get(), path);
        TakeProblems(path, language, "the open window");
        Close(held, type, wasActive);
        TakeProblems(path, language, "closing");
    }

    /// A window that fits itself to the screen shows every picture of its panel whole.
    void CheckOnScreen(engine::Node& window, const std::string& path) {
        engine::Node* fit = window.Find("fit");
        engine::Node* canvas = window.Root();
        if (!fit || !canvas || !canvas->Rect()) return;
        const auto screen = canvas->Rect()->WorldCorners();
        const glm::vec2 lo = glm::min(glm::vec2(screen[0]), glm::vec2(screen[2]));
        const glm::vec2 hi = glm::max(glm::vec2(screen[0]), glm::vec2(screen[2]));
        for (engine::UiImage* image : fit->GetComponentsInChildren<engine::UiImage>(false)) {
            engine::Node* node = image->GetNode();
            if (!node->Rect() || node->Name() == "dark" || node->Name() == "block") continue;
            // What scrolls inside a clipped view shows only within it.
            if (node->GetComponentInParent<engine::ClipMask>(true)) continue;
            for (const glm::vec3& corner : node->Rect()->WorldCorners())
                if (corner.x < lo.x - 1 || corner.x > hi.x + 1 || corner.y < lo.y - 1 ||
                    corner.y > hi.y + 1) {
                    Fail(path, "EN", PathBelow(node, &window) + " reaches off the screen");
                    break;
                }
        }
    }

    void CheckLabels(engine::Node& window, const std::string& path, const std::string& language) {
        for (engine::TextLabel* label : window.GetComponentsInChildren<engine::TextLabel>(false)) {
            const std::string where = PathBelow(label->GetNode(), &window);
            if (label->Overflowing())
                Fail(path, language, where + " overflows its box with \"" + label->Text() + "\"");
            // A list's caption shows the chosen entry, named as it names itself.
            if (HasWord(label->Text()) && !label->GetNode()->GetComponentInParent<engine::Dropdown>(true))
                textsShown_[path + " " + where].insert(label->Text());
            const I18NText* words = label->GetNode()->GetComponent<I18NText>();
            if (!words || words->_onlyChangeFont || words->Key().empty()) continue;
            if (label->Text().empty())
                Fail(path, language, where + " is blank although it shows key " + words->Key());
            else if (!I18N::I().HasKey(words->Key()))
                Fail(path, language, where + " falls back to English: no text for key " + words->Key());
        }
    }

    // The window's own close; a window without one is hidden unless it was showing before.
    void Close(engine::Ref<engine::Node>& window, const std::string& type, bool wasActive) {
        engine::Component* own = window->FindComponent(type);
        if (const engine::MethodInfo* close = own ? PlainMethod(*own, "Close") : nullptr) {
            close->call(own->Self(), {});
            for (int i = 0; i < kCloseFrameBudget && window && window->ActiveSelf(); ++i) Step(1);
            // A close that only works once a showing (until an Init that takes arguments) leaves
            // the window up: hide it as the layer would.
            if (window) window->SetActive(false);
        } else if (!wasActive) {
            window->SetActive(false);
        }
        Step(2);
    }

    void TakeProblems(const std::string& what, const std::string& language, const std::string& when) {
        for (const std::string& problem : engine::Problems::All())
            Fail(what, language, "problem during " + when + ": " + problem);
        engine::Problems::Clear();
    }

    void Fail(const std::string& what, const std::string& language, const std::string& text) {
        failures_->push_back(what + " [" + language + ", " + shape_.name + "] " + text);
    }

    Shape shape_;
    std::vector<std::string>* failures_;
    std::filesystem::path dir_;
    std::unique_ptr<game::GameHost> host_;
    /// Every text with letters each label showed, by window and label path.
    std::map<std::string, std::set<std::string>> textsShown_;
};

}  // namespace

TEST(WindowSweepTest, EveryWindowInEveryLanguageAndShapeFitsItsTextsAndMissesNothing) {
    const std::vector<std::string> templates = WindowTemplates();
    // The level HUD and the home screen at least, so an empty listing cannot pass.
    ASSERT_NE(std::find(templates.begin(), templates.end(), "windows/ui_game"), templates.end());
    ASSERT_NE(std::find(templates.begin(), templates.end(), "windows/ui_home"), templates.end());
    std::vector<std::string> failures;
    for (const Shape& shape : {Shape{"9:16", 540, 960}, Shape{"9:21", 540, 1260}, Shape{"3:4", 720, 960}}) {
        std::set<std::string> pending(templates.begin(), templates.end());
        {
            Sweep sweep(shape, &failures);
            ASSERT_TRUE(sweep.Ok());
            sweep.SweepScene("Game", pending);
            sweep.SweepScene("Home", pending);
        }
        for (const std::string& path : pending)
            failures.push_back(path + " [" + shape.name + "] no UI layer of the Game or Home scene makes it");
    }
    std::string report;
    for (const std::string& failure : failures) report += failure + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " faults:\n" << report;
}
