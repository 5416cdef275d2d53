#pragma once
// The gallery's web page: opens the interactive ad page in the browser and in the in-app window,
// and a sample page full screen. While it is open a sample page address stands in the saved
// strategy when the strategy names none, and its own window layer serves the web page window, so
// that closing the page takes the window and every view with it.
#include <optional>
#include <string_view>

#include "app/ui_layer_collect.h"
#include "backend/records/strategy_records.h"
#include "backend/web/web_view_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/text_label.h"

namespace game {

class WebPagePage : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "WebPagePage";
    static constexpr const char* kSamplePageAddress = "https://example.com/play?gaid=__GAID__";
    static constexpr const char* kSampleFullScreenAddress = "https://example.org/";

    engine::Ref<UILayerCollect> layer;
    engine::Ref<WebViewController> controller;
    /// Shows the page address the buttons open, its marker unfilled.
    engine::Ref<engine::TextLabel> addressLabel;

    void OpenInBrowser();
    void OpenInWindow();
    void OpenFullScreen();

    static void Describe(engine::TypeInfo<WebPagePage>& type);

private:
    void Start() override;
    void OnDestroy() override;

    /// The saved strategy as it was before the sample went in; unset when it was left alone.
    std::optional<std::optional<ADStrategyResponseData>> savedStrategy_;
};

}  // namespace game
