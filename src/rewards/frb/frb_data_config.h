#pragma once
// Holds the stage list of the simulated balance once start-up has made it.
#include "rewards/frb/frb_account_config.h"
#include "utils/singleton.h"

class FRBDataConfig : public KluvUtils::Singleton<FRBDataConfig> {
public:
    FRBAccountConfig accountConfig;

    /// Takes the built-in stages.
    void InitBegin() { accountConfig = FRBAccountConfig::BuiltIn(); }
};
