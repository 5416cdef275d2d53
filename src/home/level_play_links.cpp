/*
 * Holds the one shared set of level-play hooks and turns amounts and tool props into display text.
 */
#include "home/level_play_links.h"

#include "utils/i18n/i18n.h"
#include "utils/singleton.h"
#include "utils/string_tool.h"

LevelPlayLinks& LevelPlayLinks::I() {
    static LevelPlayLinks links;
    return links;
}

std::string FormatAmount(double value) {
    std::string text = KluvUtils::StringTool::FormatNumber(value, "N2");
    // Zeros are stripped only behind a decimal point, or 100 would shrink to 1. So 12,500.00
    // becomes 12,500 and 3.50 becomes 3.5.
    if (const size_t dot = text.find('.'); dot != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string PropTipText(E_PropType type) {
    const char* key = nullptr;
    switch (type) {
        case E_PropType::GoldenShovel:
            key = "prop_tip_golden_shovel";
            break;
        case E_PropType::BigHammer:
            key = "prop_tip_big_hammer";
            break;
        case E_PropType::Blender:
            key = "prop_tip_blender";
            break;
        case E_PropType::CookPot:
            key = "prop_tip_cook_pot";
            break;
        case E_PropType::CandyJar:
            key = "prop_tip_candy_jar";
            break;
        // Returns before the lookup, so GetValue is not called with a null key.
        default:
            return {};
    }
    return KluvUtils::I18n::I18N::I().GetValue(key);
}
