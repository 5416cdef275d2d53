/*
 * Asks the type registry for each localised component in turn, the call that makes the type known
 * by name; a new component of this module needs its own line in the function below.
 */
#include "utils/i18n/i18n_components.h"

#include "utils/i18n/i18n_asset_swap.h"
#include "utils/i18n/i18n_node.h"
#include "utils/i18n/i18n_rich_text.h"
#include "utils/i18n/i18n_text_component.h"

namespace KluvUtils::I18n {

void RegisterUtilsI18nComponents() {
    engine::TypeRegistry::Get<I18NText>();
    engine::TypeRegistry::Get<I18NWorldText>();
    engine::TypeRegistry::Get<I18NRichText>();
    engine::TypeRegistry::Get<I18NNode>();
    engine::TypeRegistry::Get<I18NImage>();
    engine::TypeRegistry::Get<I18NSprite>();
    engine::TypeRegistry::Get<I18NSoundSource>();
    engine::TypeRegistry::Get<I18NStrings>();
}

}  // namespace KluvUtils::I18n
