#pragma once
// How a pop-up window enters and leaves: one JSON asset per look, shared by the windows that look
// alike. A window names it by resource path, or writes it inline:
//
//   "UIPopAnimate": {"popSettings": "config/pop/notice"}
//   "UIPopAnimate": {"popSettings": {"animatePopIn": 7, "easePopIn": "OutBack", "speedPopIn": 0.4}}
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace KluvUI {

/// The motion kinds; the numbers are what assets store.
enum class AnimateState {
    NONE = 0,
    FADE = 1,
    SCALE = 2,
    SPREAD = 3,
    ROTATE_X = 4,
    ROTATE_Y = 5,
    ROTATE_Z = 6,
    MOVE_UP = 7,
    MOVE_DOWN = 8,
    MOVE_RIGHT = 9,
    MOVE_LEFT = 10,
};

struct PopAnimateSettings {
    static constexpr std::string_view kTypeName = "PopAnimateSettings";

    AnimateState animatePopIn = AnimateState::SCALE;
    engine::Ease easePopIn = engine::Ease::InOutBack;
    /// Seconds, whatever the name says.
    float speedPopIn = 0.5f;
    /// How far the start state lies from rest.
    float easeValuePopIn = 0.3f;
    AnimateState animatePopOut = AnimateState::SCALE;
    engine::Ease easePopOut = engine::Ease::InOutBack;
    float speedPopOut = 0.5f;
    float easeValuePopOut = 0.3f;

    static void Describe(engine::TypeInfo<PopAnimateSettings>& type);

    /// The asset at a resource path. A missing or broken one is reported as a problem with the
    /// path and gives nothing; unknown or bad keys are reported and leave their defaults.
    static std::optional<PopAnimateSettings> Load(std::string_view path, std::string* error = nullptr);
};

/// The settings a window holds: the asset's path (empty when written inline or made in code) and
/// the values, absent until assigned.
struct PopSettingsRef {
    std::string path;
    std::shared_ptr<PopAnimateSettings> settings;

    explicit operator bool() const { return settings != nullptr; }
    PopAnimateSettings* operator->() const { return settings.get(); }
};

}  // namespace KluvUI

namespace engine {

template <>
struct FieldCodec<KluvUI::PopSettingsRef> {
    static void Read(const nlohmann::ordered_json& json, KluvUI::PopSettingsRef& value, LoadContext& ctx);
    static void Write(nlohmann::ordered_json& json, const KluvUI::PopSettingsRef& value, SaveContext& ctx);
    static void Copy(const KluvUI::PopSettingsRef& from, KluvUI::PopSettingsRef& to, CloneContext&) {
        to = from;
    }
};

}  // namespace engine
