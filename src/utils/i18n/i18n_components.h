#pragma once
// Registers the localised components by name, so scenes can place them.
namespace KluvUtils::I18n {

/// I18NText, I18NWorldText, I18NRichText, I18NNode, I18NImage, I18NSprite, I18NSoundSource.
void RegisterUtilsI18nComponents();

}  // namespace KluvUtils::I18n
