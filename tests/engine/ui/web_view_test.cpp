/*
 * Checks a web view that hands its address to the system browser and shows a sheet in the game
 * meanwhile. The fixture replaces the address launcher and the log sink with recorders, so no
 * browser starts and tests can read what was launched or logged. Tests then follow the sheet from
 * Show through moving and hiding to its destruction along with the view. Destruction completes
 * over later frames, so Ref handles are used to see whether an object is still alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_fixture.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/web_view.h"

namespace engine::test {
namespace {

class WebViewTest : public UiTest {
protected:
    WebViewTest() {
        RegisterUiControls();
        // Returning true reports a successful launch to the caller. Each call is kept as its full
        // argument list.
        SetAddressLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        Log::SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }
    ~WebViewTest() override {
        // Both callbacks capture this fixture, so they must be taken down before its members go;
        // otherwise a later call would write into destroyed vectors.
        SetAddressLauncher({});
        Log::SetSink({});
    }

    // The frame is x, y, width and height in pixels, with y measured down from the top of the
    // screen.
    WebView* MakeView(FloatRect frame, Node* parent = nullptr) {
        auto* view = Node::Create("view", parent)->AddComponent<WebView>();
        view->SetFrame(frame);
        return view;
    }
    // Looks for the part anywhere inside a line, so a whole address is not needed to catch a leak
    // of one.
    bool LoggedAny(const std::string& part) const {
        for (const auto& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::vector<std::string>> launched;
    std::vector<std::string> logLines;
};

TEST_F(WebViewTest, OnlyWebAddressesGoToTheBrowserAndNoneIsLogged) {
    struct Case {
        const char* url;
        bool opens;
        const char* host;
    };
    // Accepted addresses use http or https in either letter case. The host comes back in lower
    // case without its port, and an IPv6 host keeps its brackets. Other schemes, a space, a user
    // name before the host, a leading dash and an empty string are all refused.
    const Case cases[] = {
        {"https://play.example.com/ad?gaid=abc-123", true, "play.example.com"},
        {"HTTP://Example.COM:8080/x", true, "example.com"},
        {"http://[::1]:9000/page", true, "[::1]"},
        {"mailto:help@example.com", false, ""},
        {"file:///etc/passwd", false, ""},
        {"javascript:alert(1)", false, ""},
        {"intent://scan#Intent;end", false, ""},
        {"https://example.com/a b", false, ""},
        {"https://user@example.com/", false, ""},
        {"-https://example.com", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        // Clearing per case lets the count below be exactly one for this address alone.
        launched.clear();
        WebView* view = MakeView({0, 0, 1080, 1920});
        EXPECT_EQ(view->LoadUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(view->Host(), c.host) << c.url;
        // Url() keeps the address as given, capitals and port included; a refused one leaves it
        // empty.
        EXPECT_EQ(view->Url(), c.opens ? c.url : "") << c.url;
        if (c.opens) {
            ASSERT_EQ(launched.size(), 1u) << c.url;
            // The address is the last argument, whatever comes before it in the command.
            EXPECT_EQ(launched[0].back(), c.url);
        } else {
            EXPECT_TRUE(launched.empty()) << c.url;
        }
    }
    // The first word comes from an accepted address and the second from a refused one, so both
    // outcomes are covered.
    EXPECT_FALSE(LoggedAny("gaid")) << "an address reached the log";
    EXPECT_FALSE(LoggedAny("passwd")) << "an address reached the log";
}

TEST_F(WebViewTest, TheSheetCoversTheFrameMeasuredFromTheTopAndShowsTheHost) {
    WebView* view = MakeView({0, 0, 1080, 1728});
    view->SetCaptions("Web page", "Opened in the browser");
    view->LoadUrl("https://play.example.com/ad");
    EXPECT_EQ(view->Sheet(), nullptr) << "nothing is drawn before Show";
    view->Show();
    Frames();
    Node* page = view->Sheet()->Find("page");
    // The screen is 1920 high: a frame from the top edge 1728 high leaves the lowest 192 pixels.
    const glm::vec4 rect = ScreenRect(page);
    EXPECT_NEAR(rect.x, 0, 0.5);
    EXPECT_NEAR(rect.y, 192, 0.5);
    EXPECT_NEAR(rect.z, 1080, 0.5);
    EXPECT_NEAR(rect.w, 1728, 0.5);
    EXPECT_EQ(page->Find("host")->GetComponent<TextLabel>()->Text(), "play.example.com");
    EXPECT_EQ(page->Find("bar/title")->GetComponent<TextLabel>()->Text(), "Web page");
    EXPECT_EQ(page->Find("note")->GetComponent<TextLabel>()->Text(), "Opened in the browser");
    // The sheet's root has a canvas of its own, and this order decides where it is drawn among the
    // others.
    EXPECT_EQ(view->Sheet()->GetComponent<Canvas>()->SortingOrder(), WebView::kSortingOrder);

    // A frame lower down and narrower moves the sheet with it.
    view->SetFrame({100, 300, 500, 400});
    Frames();
    // The page node found earlier is measured again, so the new frame has to move the existing
    // sheet, not build another. Its bottom is now at 1920 - 300 - 400 = 1220.
    const glm::vec4 moved = ScreenRect(page);
    EXPECT_NEAR(moved.x, 100, 0.5);
    EXPECT_NEAR(moved.y, 1920 - 300 - 400, 0.5);
    EXPECT_NEAR(moved.z, 500, 0.5);
    EXPECT_NEAR(moved.w, 400, 0.5);
}

TEST_F(WebViewTest, TheSheetFollowsTheViewsNodeAndGoesWithIt) {
    Node* holder = Node::Create("holder");
    WebView* view = MakeView({0, 0, 1080, 1920}, holder);
    view->LoadUrl("https://example.com/");
    view->Show();
    // A Ref turns false once its node is destroyed, which a plain pointer could not tell.
    Ref<Node> sheet(view->Sheet());
    EXPECT_TRUE(sheet->ActiveSelf());

    holder->SetActive(false);
    // ActiveSelf is the sheet's own switch, so the view has to turn it off itself when its holder
    // is hidden.
    EXPECT_FALSE(sheet->ActiveSelf()) << "a hidden owner hides the page";
    holder->SetActive(true);
    EXPECT_TRUE(sheet->ActiveSelf());
    view->Hide();
    EXPECT_FALSE(sheet->ActiveSelf());
    view->Show();
    EXPECT_TRUE(sheet->ActiveSelf());

    Destroy(holder);
    // Destroy only marks the holder; the frames let the destruction finish.
    Frames(2);
    EXPECT_FALSE(sheet) << "the page outlived its view";
}

TEST_F(WebViewTest, TheCloseControlAsksTheOwnerAndClosesOnlyWhenAllowed) {
    WebView* view = MakeView({0, 0, 1080, 1920});
    Ref<WebView> held(view);
    int asked = 0;
    bool allow = false;
    // The handler's answer decides: false keeps the view open, true lets it close. It captures
    // locals by reference, so allow can change between presses.
    view->SetCloseHandler([&] {
        ++asked;
        return allow;
    });
    view->LoadUrl("https://example.com/");
    view->Show();
    Ref<Node> sheet(view->Sheet());
    Button* close = sheet->Find("page/bar/close")->GetComponent<Button>();
    ASSERT_NE(close, nullptr);

    close->Press();
    Frames();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(held) << "the owner said no";

    allow = true;
    close->Press();
    Frames(2);
    EXPECT_EQ(asked, 2);
    // The raw view pointer must not be used from here on, only the Ref.
    EXPECT_FALSE(held);
    EXPECT_FALSE(sheet);
}

TEST_F(WebViewTest, WithoutAnOwnerACloseRequestCloses) {
    Ref<WebView> view(MakeView({0, 0, 1080, 1920}));
    // No address was loaded and no close handler set; the sheet still shows, and a request closes
    // it without asking.
    view->Show();
    view->RequestClose();
    view->RequestClose();  // a second request while closing changes nothing
    Frames(2);
    EXPECT_FALSE(view);
}

}  // namespace
}  // namespace engine::test
