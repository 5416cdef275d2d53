/*
 * Reuses one window and builds a new web view in it for each page. webView and webViewObject are
 * set and cleared as a pair and tell which view the window currently owns. A page ends either when
 * its view asks to close or through CloseWebView; both let go of the view before the window is
 * hidden.
 */
#include "backend/web/web_view_ui.h"

#include "backend/web/web_view_words.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas.h"

void WebViewUI::Describe(engine::TypeInfo<WebViewUI>& type) {
    type.Field("webView", &WebViewUI::webView)
        .Field("NodeParent", &WebViewUI::NodeParent)
        .Field("webViewObject", &WebViewUI::webViewObject)
        .Method("Open", &WebViewUI::Open)
        .Method("ShowWebView", &WebViewUI::ShowWebView)
        .Method("CloseWebView", &WebViewUI::CloseWebView)
        .Method("Close", &WebViewUI::Close);
}

// With an empty address the window still comes to the front, but the view in it stays as it was.
void WebViewUI::Open(const std::string& Url) {
    GetNode()->SetAsLastSibling();
    ShowWebView(Url);
}

void WebViewUI::ShowWebView(const std::string& Url) {
    if (Url.empty()) return;
    // Addresses may carry the device's ids: the line ends after its label.
    engine::Log::Info("Url=");
    if (engine::Node* old = webViewObject.Get()) engine::DestroyImmediate(old);
    engine::Node* parent = NodeParent ? NodeParent.Get() : GetNode();
    engine::Node* node = engine::Node::Create("WebView", parent);
    webViewObject.Reset(node);
    auto* view = node->AddComponent<engine::WebView>();
    webView.Reset(view);
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    // On a screen 2000 high the view takes 1800 and leaves 200 below it.
    view->SetFrame({0.f, 0.f, screen.x, screen.y * kViewHeightShare});
    // The handler holds a Ref instead of a bare pointer, so a view that outlives the window finds
    // null and simply closes.
    engine::Ref<WebViewUI> self(this);
    view->SetCloseHandler([self, view] {
        WebViewUI* window = self.Get();
        return window ? window->OnViewCloseRequested(view) : true;
    });
    ApplyWebViewCaptions(*view);
    view->LoadUrl(Url);
    view->Show();
}

bool WebViewUI::OnViewCloseRequested(const engine::WebView* view) {
    // A view this window has already let go of closes without touching the window.
    if (webView.Get() != view) return true;
    webView.Reset();
    webViewObject.Reset();
    Close();
    return true;
}

void WebViewUI::CloseWebView() {
    if (engine::Node* node = webViewObject.Get()) {
        // Cleared before the node is destroyed, so a late close request from this view no longer
        // matches and leaves the window alone.
        webView.Reset();
        webViewObject.Reset();
        engine::Destroy(node);
    }
    Close();
}

void WebViewUI::Close() { GetNode()->SetActive(false); }
