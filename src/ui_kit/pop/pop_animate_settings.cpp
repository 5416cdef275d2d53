/*
 * Reads and writes the look of a pop-up, given either as an asset path or as an inline object.
 * Load starts from the default values and lets the asset override them. The codec keeps the path
 * beside the loaded values, so saving gives back the form that was read.
 */
#include "ui_kit/pop/pop_animate_settings.h"

#include "engine/platform/log.h"
#include "engine/scene/engine.h"

namespace KluvUI {

void PopAnimateSettings::Describe(engine::TypeInfo<PopAnimateSettings>& type) {
    type.Field("animatePopIn", &PopAnimateSettings::animatePopIn)
        .Field("easePopIn", &PopAnimateSettings::easePopIn)
        .Field("speedPopIn", &PopAnimateSettings::speedPopIn)
        .Field("easeValuePopIn", &PopAnimateSettings::easeValuePopIn)
        .Field("animatePopOut", &PopAnimateSettings::animatePopOut)
        .Field("easePopOut", &PopAnimateSettings::easePopOut)
        .Field("speedPopOut", &PopAnimateSettings::speedPopOut)
        .Field("easeValuePopOut", &PopAnimateSettings::easeValuePopOut);
}

std::optional<PopAnimateSettings> PopAnimateSettings::Load(std::string_view path, std::string* error) {
    std::string why;
    std::shared_ptr<const nlohmann::ordered_json> json;
    if (engine::Engine::Exists())
        json = engine::Engine::Current().LoadJson(path, &why);
    else
        why = "no engine is running";
    // JSON of the wrong shape is dropped here so that it takes the same failure path as an
    // unreadable asset.
    if (json && !json->is_object()) {
        json.reset();
        why = "expected an object of settings";
    }
    if (!json) {
        std::string text = "Pop-up settings " + std::string(path) + " cannot be read: " + why;
        engine::Problems::Report(text);
        if (error) *error = text;
        return std::nullopt;
    }
    PopAnimateSettings settings;
    engine::LoadContext ctx{std::string(path)};
    engine::TypeRegistry::Get<PopAnimateSettings>().ReadFields(*json, &settings, ctx);
    return settings;
}

}  // namespace KluvUI

namespace engine {

// Each read of a path builds its own settings object, whereas Copy hands the same object to the
// clone, so a change through one is seen by the other.
void FieldCodec<KluvUI::PopSettingsRef>::Read(const nlohmann::ordered_json& json,
                                              KluvUI::PopSettingsRef& value, LoadContext& ctx) {
    value = {};
    if (json.is_null()) return;
    if (json.is_string()) {
        // Stored before loading, so a path that fails to load is still written back on save.
        value.path = json.get<std::string>();
        if (auto loaded = KluvUI::PopAnimateSettings::Load(value.path))
            value.settings = std::make_shared<KluvUI::PopAnimateSettings>(*loaded);
        return;
    }
    if (!json.is_object()) return ctx.Error("expected a settings path or an object of settings");
    value.settings = std::make_shared<KluvUI::PopAnimateSettings>();
    TypeRegistry::Get<KluvUI::PopAnimateSettings>().ReadFields(json, value.settings.get(), ctx);
}

void FieldCodec<KluvUI::PopSettingsRef>::Write(nlohmann::ordered_json& json,
                                               const KluvUI::PopSettingsRef& value, SaveContext& ctx) {
    // The path wins over the values: settings loaded from an asset and then changed in code are
    // not saved.
    if (!value.path.empty()) return void(json = value.path);
    if (!value.settings) return void(json = nullptr);
    FieldCodec<KluvUI::PopAnimateSettings>::Write(json, *value.settings, ctx);
}

}  // namespace engine
