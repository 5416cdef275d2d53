// The interactive ad page and the in-app web page window, on the shipped window template, with a
// Java side that records every call and a browser that records instead of starting.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_registration.h"
#include "app/ui_manager.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "backend/web/gamify_manager.h"
#include "backend/web/web_page_registration.h"
#include "backend/web/web_view_controller.h"
#include "backend/web/web_view_ui.h"
#include "engine/java/java_interop.h"
#include "engine/platform/system.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/web_view.h"
#include "utils/i18n/i18n_components.h"
#include "utils/kit_engine_fixture.h"

namespace {

using engine::java::Args;
using engine::java::ObjectRef;
using engine::java::Value;

// The id the fake getId answers with. Tests look for it in the opened address, where it must
// appear, and in the log, where it must not.
constexpr const char* kAdId = "38400000-8cf0-11bd-b23e-10b96e40000d";

/// The Java side: every call goes into the journal as "Class.method"; the browser bridge keeps
/// what it was asked to open.
class RecordingJava final : public engine::java::Runtime {
public:
    // Keeps a reference to its runtime, so an object handed out here must not outlive the
    // RecordingJava that made it.
    struct Recorded final : engine::java::Object {
        Recorded(RecordingJava& java, std::string name) : java(java), name(std::move(name)) {}
        std::string ClassName() const override { return name; }
        // Writes the journal entry first, then answers. Only getId returns a value; openBrowser
        // has its arguments copied for later checks, and any other method yields an empty Value
        // instead of an error.
        Value Call(std::string_view method, const Args& args) override {
            java.journal.push_back(name + "." + std::string(method));
            if (method == "getId") return std::string(kAdId);
            if (method == "openBrowser") java.opened.push_back(args);
            return {};
        }
        RecordingJava& java;
        std::string name;
    };

    std::vector<std::string> journal;
    std::vector<Args> opened;
    // One shared object, so tests can check by pointer identity that the very activity read from
    // currentActivity is passed on.
    ObjectRef activity = std::make_shared<Recorded>(*this, "Activity");

    // The journal takes the class name after its last dot, so "a.b.JsBridge" becomes "JsBridge". A
    // name without a dot stays whole, because npos + 1 wraps to 0. The entry is written before the
    // class is matched, so a call that ends in the throw below is recorded too.
    Value CallStatic(std::string_view className, std::string_view method, const Args& args) override {
        const std::string name(className.substr(className.rfind('.') + 1));
        journal.push_back(name + "." + std::string(method));
        if (method == "getAdvertisingIdInfo") {
            EXPECT_EQ(std::get<ObjectRef>(args.at(0)), activity);
            return ObjectRef(std::make_shared<Recorded>(*this, "Info"));
        }
        // The bridge is matched by its full class name, but the object gets the short one, which
        // is why its calls appear as "JsBridge.openBrowser".
        if (className == GamifyManager::kBridgeClass && method == "getInstance")
            return ObjectRef(std::make_shared<Recorded>(*this, name));
        // An unexpected static call fails loudly rather than returning an empty value that a test
        // could overlook.
        throw engine::java::JavaError("no " + std::string(className) + "." + std::string(method));
    }
    // Field reads leave no journal entry, so the call order expected in the Init test does not
    // list the read of currentActivity.
    Value GetStatic(std::string_view, std::string_view field) override {
        if (field == "currentActivity") return activity;
        throw engine::java::JavaError("no field");
    }
    ObjectRef New(std::string_view, const Args&) override { throw engine::java::JavaError("no classes"); }
    ObjectRef Proxy(std::string_view, engine::java::ProxyHandler) override { return nullptr; }
};

// Each test runs on its own engine and scene with both ways out of the game replaced by recorders:
// Java calls land in java, launched addresses in browser.
class WebPageTest : public KluvUtils::KitEngineTest {
protected:
    // The marker stands here twice, so code that fills only the first one fails the comparison
    // with Filled().
    static constexpr const char* kPage = "https://ads.example.com/play?gaid=__GAID__&again=__GAID__";

    void SetUp() override {
        // Three steps up from tests/backend/web_page_test.cpp lead to the project root, whose
        // assets folder holds the window template. The root is added before StartEngine.
        extraRoots.push_back(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                             "assets");
        // The manager's layer path is relative to its own node: from "ui", "../pop" is the sibling
        // that lists the window template. That layer stretches over the canvas with no margin,
        // which the frame checks on the view's width and height build on.
        Write("scenes/Web.json", R"({"nodes": [{"name": "Canvas", "Canvas": {}, "children": [
            {"name": "pop", "rect": {"anchor": "stretch", "size": [0, 0]},
             "UILayerCollect": {"mTemplateList": ["rewards/web_view_ui"]}},
            {"name": "ui", "UIManager": {"layerList": ["../pop"]}}]}]})");
        StartEngine();
        // The component types are registered before LoadScene, since the scene names some of them
        // in its JSON.
        engine::RegisterUiDrawingComponents();
        engine::RegisterUiControls();
        KluvUtils::I18n::RegisterUtilsI18nComponents();
        RegisterAppWindowComponents();
        RegisterBackendWebPageComponents();
        ASSERT_TRUE(engine->Scenes().LoadScene("Web"));
        Seconds(2.0 / 60);
        // Installed after the scene has loaded, so the journal starts with what follows.
        engine::java::SetRuntime(&java);
        // Keeps only the last argument of the launch command, the address, and reports success
        // without starting anything. The lambda captures this, so TearDown has to take it out
        // again.
        engine::SetAddressLauncher([this](const std::vector<std::string>& argv) {
            browser.push_back(argv.back());
            return true;
        });
        OSDataManager::I().Init();
        engine::Node::Create(OSGameManager::kNodeName)->AddComponent<OSGameManager>();
    }
    void TearDown() override {
        engine::SetAddressLauncher({});
        // The engine stops while the Java side is still installed, so components that call Java as
        // they go down still reach the recorder.
        StopEngine();
        engine::java::SetRuntime(nullptr);
    }

    // Tells two empty states apart: nullopt removes the whole strategy, while an empty string
    // saves a strategy whose page address is empty.
    static void SavePage(std::optional<std::string> page) {
        if (!page) return OSDataManager::I().SetADStrategyResponseData(std::nullopt);
        ADStrategyResponseData strategy;
        strategy.data.interactiveAdUrl = *page;
        OSDataManager::I().SetADStrategyResponseData(strategy);
    }
    // The text kPage must turn into. It is written out by hand, so a change to kPage has to be
    // repeated here.
    static std::string Filled() {
        return std::string("https://ads.example.com/play?gaid=") + kAdId + "&again=" + kAdId;
    }
    // Searches from the parent of the manager's node, the Canvas, because the window is made under
    // "pop" and not under the manager. The result is null until a window has been made.
    WebViewUI* Window() const {
        auto* found = UIManager::Instance()->GetNode()->Parent()->GetComponentInChildren<WebViewUI>(true);
        return found;
    }
    /// Every web view in the scene that is not on its way out.
    std::vector<engine::WebView*> Views() const {
        // Goes through the roots of all scenes, so a view outside the window, such as one made by
        // WebViewController, counts as well.
        std::vector<engine::WebView*> views;
        for (engine::Node* root : engine->Scenes().AllRoots())
            for (engine::WebView* view : root->GetComponentsInChildren<engine::WebView>(true))
                if (!view->GetNode()->IsDestroying()) views.push_back(view);
        return views;
    }
    bool LoggedAnyOf(std::initializer_list<std::string> parts) const {
        for (const std::string& part : parts)
            if (Logged(part)) return true;
        return false;
    }

    RecordingJava java;
    std::vector<std::string> browser;
};

TEST_F(WebPageTest, InitHandsTheFilledPageAndTheActivityToTheHostBrowser) {
    SavePage(kPage);
    GamifyManager::I().Init();

    // The whole journal is compared, so an extra Java call fails the test just as a missing one
    // does. The id has to be fetched before the browser opens, as it is part of the address.
    const std::vector<std::string> order{"AdvertisingIdClient.getAdvertisingIdInfo", "Info.getId",
                                         "JsBridge.getInstance", "JsBridge.openBrowser"};
    EXPECT_EQ(java.journal, order);
    ASSERT_EQ(java.opened.size(), 1u);
    ASSERT_EQ(java.opened[0].size(), 2u);
    EXPECT_EQ(std::get<std::string>(java.opened[0][0]), Filled()) << "every marker is replaced";
    EXPECT_EQ(std::get<ObjectRef>(java.opened[0][1]), java.activity);
    EXPECT_TRUE(GamifyManager::I().objDeviceBridge);
    EXPECT_TRUE(browser.empty()) << "the host's browser, not the game's, shows this page";

    EXPECT_TRUE(Logged("JsBridge init"));
    EXPECT_FALSE(LoggedAnyOf({kAdId, "ads.example.com", "__GAID__"})) << "the page address reached the log";
}

TEST_F(WebPageTest, AFailingNativeCallReachesTheCaller) {
    // A page is saved so that Init has an address to hand over and really gets as far as a Java
    // call.
    SavePage(kPage);
    engine::java::SetRuntime(nullptr);
    EXPECT_THROW(GamifyManager::I().Init(), engine::java::JavaError);
}

TEST_F(WebPageTest, WithoutAWebPageAddressNeitherRoadDoesAnything) {
    struct Case {
        const char* what;
        std::optional<std::string> page;
    };
    // The addresses other than plain web ones carry the marker, so the log check at the end of the
    // test would notice any of them being written out.
    const Case cases[] = {
        {"no strategy", std::nullopt},
        {"no page", ""},
        {"a script", "javascript:alert('__GAID__')"},
        {"a file", "file:///data/__GAID__"},
        {"an app link", "intent://play/__GAID__#Intent;end"},
        {"a mail", "mailto:ads@example.com?body=__GAID__"},
    };
    // The cases share one scene and one set of recorders, and nothing is cleared between them.
    // Once one case opens something, the later ones fail too, so the first label reported is the
    // one to look at.
    for (const Case& c : cases) {
        SavePage(c.page);
        GamifyManager::I().Init();
        GamifyManager::I().OnButtonClick();
        EXPECT_TRUE(java.opened.empty()) << c.what;
        EXPECT_EQ(Window(), nullptr) << c.what << ": a window opened";
        EXPECT_TRUE(browser.empty()) << c.what;
    }
    // A store that never started has no strategy either.
    OSDataManager::I().mData.reset();
    GamifyManager::I().OnButtonClick();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(Logged("__GAID__"));
}

TEST_F(WebPageTest, OnButtonClickShowsThePageInTheUpperNineTenthsOfTheWindow) {
    SavePage(kPage);
    GamifyManager::I().OnButtonClick();
    WebViewUI* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetNode()->ActiveSelf());
    EXPECT_TRUE(UIManager::Instance()->IsWindowOpen<WebViewUI>());

    engine::WebView* view = window->webView.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetNode()->Parent(), window->NodeParent.Get());
    EXPECT_EQ(view->GetNode(), window->webViewObject.Get());
    // The expected size follows the current screen: at a height of 1000 the view takes 900 from
    // the top and leaves the lowest 100 free.
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    EXPECT_FLOAT_EQ(view->Frame().x, 0);
    EXPECT_FLOAT_EQ(view->Frame().y, 0);
    EXPECT_FLOAT_EQ(view->Frame().width, screen.x);
    EXPECT_FLOAT_EQ(view->Frame().height, screen.y * 0.9f);
    EXPECT_TRUE(view->IsShown());
    // Showing the view passes the filled address to the launcher exactly once, unlike Init, which
    // leaves the launcher alone.
    EXPECT_EQ(browser, std::vector<std::string>{Filled()});
    EXPECT_TRUE(Logged("Url="));
    EXPECT_FALSE(LoggedAnyOf({kAdId, "ads.example.com"})) << "the page address reached the log";
}

TEST_F(WebPageTest, TheBackButtonDestroysTheViewAndHidesTheWindowForReuse) {
    SavePage(kPage);
    GamifyManager::I().OnButtonClick();
    WebViewUI* window = Window();
    ASSERT_NE(window, nullptr);
    // A Ref turns false once its node is destroyed, so it can be tested afterwards, where a raw
    // pointer would dangle.
    engine::Ref<engine::Node> viewNode = window->webViewObject;

    // Presses the button found in the template, so its path and its wiring are tested along with
    // the closing code.
    window->GetNode()->Find("bar/btnBack")->GetComponent<engine::Button>()->Press();
    Seconds(2.0 / 60);
    EXPECT_FALSE(viewNode) << "the view outlived CloseWebView";
    EXPECT_FALSE(window->webView);
    EXPECT_FALSE(window->GetNode()->ActiveSelf());
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen<WebViewUI>());

    GamifyManager::I().OnButtonClick();
    EXPECT_EQ(Window(), window) << "the window is made once and reused";
    EXPECT_TRUE(window->GetNode()->ActiveSelf());
    EXPECT_NE(window->webView.Get(), nullptr);
}

TEST_F(WebPageTest, TheViewsOwnCloseRequestHidesTheWindowAndANewOpenMakesAFreshView) {
    SavePage(kPage);
    GamifyManager::I().OnButtonClick();
    WebViewUI* window = Window();
    ASSERT_NE(window, nullptr);
    engine::Ref<engine::WebView> first = window->webView;

    first->RequestClose();
    // Checked before any frame runs: forgetting the view and hiding the window happen inside
    // RequestClose itself, while the view's end is checked only after two frames.
    EXPECT_FALSE(window->webView) << "the window forgets the view";
    EXPECT_FALSE(window->GetNode()->ActiveSelf());
    Seconds(2.0 / 60);
    EXPECT_FALSE(first) << "the view closes itself";

    GamifyManager::I().OnButtonClick();
    EXPECT_EQ(Window(), window);
    EXPECT_TRUE(window->GetNode()->ActiveSelf());
    ASSERT_TRUE(window->webView);
    EXPECT_NE(window->webView.Get(), first.Get());
    EXPECT_EQ(Views().size(), 1u);
}

TEST_F(WebPageTest, EachShowKeepsOnlyTheLastView) {
    SavePage(kPage);
    GamifyManager::I().OnButtonClick();
    WebViewUI* window = Window();
    ASSERT_NE(window, nullptr);
    engine::Ref<engine::WebView> first = window->webView;
    window->ShowWebView("https://example.org/second");
    // No frame passes between the two shows, so the old view has to be gone by the time
    // ShowWebView returns.
    EXPECT_FALSE(first);
    EXPECT_EQ(window->webView->Url(), "https://example.org/second");
    EXPECT_EQ(Views().size(), 1u);

    // An empty address shows nothing and leaves the view there.
    window->ShowWebView("");
    EXPECT_EQ(window->webView->Url(), "https://example.org/second");

    // The controller shows pages without the window. Its view fills the full screen height instead
    // of nine tenths, and it replaces its own view without touching the window's.
    auto* controller = engine::Node::Create("web")->AddComponent<WebViewController>();
    EXPECT_EQ(WebViewController::Instance(), controller);
    controller->ShowWebView("");
    EXPECT_FALSE(controller->webView);
    controller->ShowWebView("https://example.org/a");
    engine::Ref<engine::WebView> full = controller->webView;
    ASSERT_TRUE(full);
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    EXPECT_FLOAT_EQ(full->Frame().width, screen.x);
    EXPECT_FLOAT_EQ(full->Frame().height, screen.y);
    controller->ShowWebView("https://example.org/b");
    EXPECT_FALSE(full);
    EXPECT_EQ(controller->webView->Url(), "https://example.org/b");
    // Four views were made in this test, two by the window and two by the controller, and one of
    // each pair remains.
    EXPECT_EQ(Views().size(), 2u) << "the window's view and the controller's last one";
    EXPECT_FALSE(Logged("example.org")) << "an address reached the log";
}

}  // namespace
