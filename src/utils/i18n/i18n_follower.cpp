/*
 * Ties the language event to a component's life: the first successful Prepare sets the flag and
 * subscribes once, later enables go straight to OnEnabledPrepared, and destruction removes the
 * subscription.
 */
#include "utils/i18n/i18n_follower.h"

#include "utils/i18n/i18n.h"

namespace KluvUtils::I18n {

void I18NFollower::OnEnable() {
    if (!_initialized && Prepare()) {
        _initialized = true;
        I18N::OnLanguageChanged().Subscribe(this, &I18NFollower::OnLanguageChanged);
    }
    if (_initialized) OnEnabledPrepared();
}

void I18NFollower::OnDestroy() {
    if (_initialized) I18N::OnLanguageChanged().Unsubscribe(this, &I18NFollower::OnLanguageChanged);
}

// Disabling doesn't unsubscribe here, so a disabled follower is refreshed too.
void I18NFollower::OnLanguageChanged(LanguageCode) { Refresh(); }

}  // namespace KluvUtils::I18n
