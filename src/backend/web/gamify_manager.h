#pragma once
// Opens the interactive ad page the ad strategy names, with the device's advertising id filled in:
// in the native host's browser, or in the in-app web page window. Scene buttons reach it by name.
#include <optional>
#include <string>
#include <string_view>

#include "engine/java/java_interop.h"
#include "utils/singleton.h"

class GamifyManager : public KluvUtils::SingletonBehaviour<GamifyManager> {
public:
    static constexpr std::string_view kTypeName = "GamifyManager";
    static constexpr const char* kBridgeClass = "com.host.player.JsBridge";
    /// Stands in the page address for the advertising id.
    static constexpr std::string_view kAdvertisingIdMarker = "__GAID__";

    /// The native browser bridge, fetched by Init.
    engine::java::JavaObject objDeviceBridge;

    /// Hands the page to the native host's browser. Does nothing without a page address; a failing
    /// native call is raised to the caller.
    void Init();
    /// Shows the page in the in-app web page window. Does nothing without a page address.
    void OnButtonClick();

    /// The page address of the saved strategy with every marker replaced by the advertising id;
    /// none when no strategy is saved, it names no page, or the address is not http or https.
    static std::optional<std::string> PageAddress();
    /// Every occurrence of the marker replaced.
    static std::string FillAdvertisingId(std::string address, std::string_view advertisingId);

    static void Describe(engine::TypeInfo<GamifyManager>& type);
};
