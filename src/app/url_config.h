#pragma once
// Fixed app constants. The two page addresses and the display title belong to the deployment.
#include <string_view>

enum class E_BuildType { Test = 0, QRNB = 1 };

struct URLConfig {
    static constexpr std::string_view userAgreement = "https://tastyjumble.example/terms";
    static constexpr std::string_view userPrivacy = "https://tastyjumble.example/privacy";
    static constexpr std::string_view clientId_taptap = "";
    static constexpr std::string_view gameIntro = "";
    static constexpr E_BuildType type = E_BuildType::QRNB;
    static constexpr std::string_view gameName = "Tasty Jumble";
    static constexpr int colorId = 0;
    static constexpr std::string_view inPackageName = "com.dravo.tastyjumble";
    static constexpr bool IsDebug = false;
};
