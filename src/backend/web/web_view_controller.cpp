/*
 * Gives each address a new full-screen web view under the controller's node. The old view's node
 * is destroyed first, then the new view is framed, captioned and loaded before it is shown. Waking
 * makes a controller the shared instance in place of the earlier one.
 */
#include "backend/web/web_view_controller.h"

#include "backend/web/web_view_words.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

void WebViewController::Describe(engine::TypeInfo<WebViewController>& type) {
    type.Field("webView", &WebViewController::webView).Method("ShowWebView", &WebViewController::ShowWebView);
}

void WebViewController::Wake() { instance_.Reset(this); }

void WebViewController::ShowWebView(const std::string& Url) {
    if (Url.empty()) return;
    // Addresses may carry the device's ids: the line ends after its label.
    engine::Log::Info("Url=");
    // The node goes, not just the component, or emptied nodes would pile up under the controller.
    if (engine::WebView* old = webView.Get()) engine::DestroyImmediate(old->GetNode());
    engine::Node* node = engine::Node::Create("WebView", GetNode());
    auto* view = node->AddComponent<engine::WebView>();
    webView.Reset(view);
    const glm::vec2 screen = engine::Canvas::ScreenSize();
    view->SetFrame({0.f, 0.f, screen.x, screen.y});
    ApplyWebViewCaptions(*view);
    view->LoadUrl(Url);
    view->Show();
}
