/*
 * Init and OnButtonClick both ask PageAddress for the page and stop when there is none; they
 * differ in where it opens, through the Java bridge or in a WebViewUI window. PageAddress reads
 * the saved strategy, fills in the advertising id and checks the finished text last, so what
 * either opener receives has passed the web address check with the id already in it.
 */
#include "backend/web/gamify_manager.h"

#include "app/ui_manager.h"
#include "backend/message_envelope.h"
#include "backend/os_data_manager.h"
#include "backend/os_game_manager.h"
#include "backend/web/web_view_ui.h"
#include "engine/platform/log.h"
#include "engine/ui/web_view.h"

using engine::Log;

void GamifyManager::Describe(engine::TypeInfo<GamifyManager>& type) {
    type.Method("Init", &GamifyManager::Init).Method("OnButtonClick", &GamifyManager::OnButtonClick);
}

std::string GamifyManager::FillAdvertisingId(std::string address, std::string_view advertisingId) {
    // The search resumes behind the inserted id, so an id that contains the marker cannot loop for
    // ever. With the id "abc", "?a=__GAID__&b=__GAID__" is replaced at 3, searched again from 6,
    // and ends as "?a=abc&b=abc".
    for (size_t at = address.find(kAdvertisingIdMarker); at != std::string::npos;
         at = address.find(kAdvertisingIdMarker, at + advertisingId.size()))
        address.replace(at, kAdvertisingIdMarker.size(), advertisingId);
    return address;
}

std::optional<std::string> GamifyManager::PageAddress() {
    OSDataManager& store = OSDataManager::I();
    if (!store.mData) return std::nullopt;
    const auto& strategy = store.ADStrategyResponseData();
    if (!strategy || strategy->data.interactiveAdUrl.empty()) return std::nullopt;
    OSGameManager* manager = OSGameManager::I();
    // Without a manager the fixed kNoAdvertisingInfo text goes in, so the page is not sent the
    // bare marker.
    const std::string id =
        manager ? manager->GetAdvertisingId() : std::string(MessageEnvelope::kNoAdvertisingInfo);
    std::string address = FillAdvertisingId(strategy->data.interactiveAdUrl, id);
    // The address carries the advertising id: the line ends after its label.
    Log::Info("JsBridge init   ");
    // The server names the page; only a web page may be opened from it.
    if (!engine::WebView::IsWebAddress(address)) {
        Log::Warn("GamifyManager: the interactive ad page is not an http or https address; not opened");
        return std::nullopt;
    }
    return address;
}

void GamifyManager::Init() {
    std::optional<std::string> address = PageAddress();
    if (!address) return;
    objDeviceBridge =
        engine::java::JavaClass(kBridgeClass).CallStatic<engine::java::JavaObject>("getInstance");
    engine::java::JavaObject activity = engine::java::CurrentActivity();
    objDeviceBridge.Call("openBrowser", *address, activity.Ref());
}

void GamifyManager::OnButtonClick() {
    std::optional<std::string> address = PageAddress();
    if (!address) return;
    UIManager* windows = UIManager::Instance();
    // A missing UIManager and a window that does not open both end as null here.
    WebViewUI* window = windows ? windows->OpenWindow<WebViewUI>() : nullptr;
    if (!window) {
        Log::Warn("GamifyManager: no web page window in this scene");
        return;
    }
    window->Open(*address);
}
