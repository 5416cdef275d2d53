#pragma once
// The life of a component that follows the current language: it prepares itself on the first
// enable that finds what it works on, listens for language changes from then on, and refreshes
// on every enable and every change.
#include "engine/scene/component.h"
#include "utils/i18n/language_code.h"

namespace KluvUtils::I18n {

class I18NFollower : public engine::Component {
public:
    bool Initialized() const { return _initialized; }
    void OnLanguageChanged(LanguageCode code);

    static constexpr std::string_view kTypeName = "I18NFollower";

protected:
    /// Finds what it works on; false (having warned) leaves it to try again on the next enable.
    virtual bool Prepare() = 0;
    /// Shows what the current language asks for.
    virtual void Refresh() = 0;
    /// What an enable does once prepared: refresh at once, unless a follower waits.
    virtual void OnEnabledPrepared() { Refresh(); }

    void OnEnable() override;
    void OnDestroy() override;

private:
    bool _initialized = false;
};

}  // namespace KluvUtils::I18n
