#pragma once
// Shows, of its node's children, only those named after the current language ("EN", "zh", ...,
// case ignored): a picture with the words drawn in, one per language.
#include "utils/i18n/i18n_follower.h"

namespace KluvUtils::I18n {

class I18NNode : public I18NFollower {
public:
    static constexpr std::string_view kTypeName = "I18NNode";

protected:
    bool Prepare() override { return true; }
    void Refresh() override;
};

}  // namespace KluvUtils::I18n
