#pragma once
// The in-app web page window: a web view over the upper nine tenths of the screen, the lowest tenth
// left to the window and its back button. The window is made once a scene and reused; each page
// gets a fresh view.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/ui/web_view.h"

class WebViewUI : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "WebViewUI";
    /// The share of the screen's height the view takes, from the top.
    static constexpr float kViewHeightShare = 0.9f;

    /// The view it shows, or none.
    engine::Ref<engine::WebView> webView;
    /// Where the view's node is made; the window's own node when empty.
    engine::Ref<engine::Node> NodeParent;
    /// The node made for the view.
    engine::Ref<engine::Node> webViewObject;

    /// Brings the window to the front and shows the address in it.
    void Open(const std::string& Url);
    /// Makes and shows the window's view; the view shown before goes. An empty address shows nothing.
    void ShowWebView(const std::string& Url);
    /// Removes the view and hides the window.
    void CloseWebView();
    /// Hides the window; it stays for the next page.
    void Close();

    static void Describe(engine::TypeInfo<WebViewUI>& type);

private:
    /// The view asked to close (its own control, a back action in the page).
    bool OnViewCloseRequested(const engine::WebView* view);
};
