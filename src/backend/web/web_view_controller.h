#pragma once
// Shows any address in a web view over the whole screen. The controller of the scene is the one
// that woke last.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/web_view.h"

class WebViewController : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "WebViewController";

    /// The view it made last.
    engine::Ref<engine::WebView> webView;

    static WebViewController* Instance() { return instance_.Get(); }

    /// Shows the address full screen in a new view, made under the controller's node. The view made
    /// before goes, so only one lies over the game. An empty address does nothing.
    void ShowWebView(const std::string& Url);

    static void Describe(engine::TypeInfo<WebViewController>& type);

private:
    void Wake() override;

    static inline engine::Ref<WebViewController> instance_;
};
