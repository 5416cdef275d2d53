/*
 * Opens web pages in three ways and makes sure the saved strategy has an address to open. Start
 * puts in a sample address if there is none and places the page's own layer at the front of the
 * window manager's list; OnDestroy undoes both, so a change to one needs its mirror in the other.
 */
#include "game/gallery/web_page_page.h"

#include <algorithm>
#include <exception>

#include "app/ui_manager.h"
#include "backend/os_data_manager.h"
#include "backend/web/gamify_manager.h"
#include "engine/platform/log.h"

namespace game {

void WebPagePage::Describe(engine::TypeInfo<WebPagePage>& type) {
    type.Field("layer", &WebPagePage::layer)
        .Field("controller", &WebPagePage::controller)
        .Field("addressLabel", &WebPagePage::addressLabel)
        .Method("OpenInBrowser", &WebPagePage::OpenInBrowser)
        .Method("OpenInWindow", &WebPagePage::OpenInWindow)
        .Method("OpenFullScreen", &WebPagePage::OpenFullScreen);
}

void WebPagePage::Start() {
    OSDataManager& store = OSDataManager::I();
    if (!store.mData) store.Init();
    const auto& saved = store.ADStrategyResponseData();
    if (!saved || saved->data.interactiveAdUrl.empty()) {
        // Copied before the store is overwritten. The outer optional is set even when the inner
        // one is empty, so OnDestroy can tell "no strategy was saved" from "nothing was changed".
        savedStrategy_ = saved;
        ADStrategyResponseData sample = saved.value_or(ADStrategyResponseData{});
        sample.data.interactiveAdUrl = kSamplePageAddress;
        store.SetADStrategyResponseData(sample);
    }
    if (engine::TextLabel* label = addressLabel.Get())
        label->SetText(store.ADStrategyResponseData()->data.interactiveAdUrl);
    // Searched first, so the window opens on this page and goes with it.
    if (UIManager* windows = UIManager::Instance(); windows && layer)
        windows->layerList.insert(windows->layerList.begin(), layer);
}

void WebPagePage::OnDestroy() {
    if (UIManager* windows = UIManager::Instance()) {
        auto& list = windows->layerList;
        // Drops empty references along with this page's layer.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const engine::Ref<UILayerCollect>& ref) {
                                      return !ref || ref.Get() == layer.Get();
                                  }),
                   list.end());
    }
    // Exists is asked before I(), so the store is touched only if it is still there.
    if (savedStrategy_ && OSDataManager::Exists() && OSDataManager::I().mData)
        OSDataManager::I().SetADStrategyResponseData(*savedStrategy_);
}

void WebPagePage::OpenInBrowser() {
    // The native call fails where no host plays the Java side; the page says so in the log.
    try {
        GamifyManager::I().Init();
    } catch (const std::exception& e) {
        engine::Log::Warn("web page: the browser bridge failed: {}", e.what());
    }
}

void WebPagePage::OpenInWindow() { GamifyManager::I().OnButtonClick(); }

void WebPagePage::OpenFullScreen() {
    // A controller set on the page wins over the shared instance.
    if (WebViewController* shown = controller ? controller.Get() : WebViewController::Instance())
        shown->ShowWebView(kSampleFullScreenAddress);
}

}  // namespace game
