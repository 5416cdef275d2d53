#include "rewards/frb/frb_account_config.h"

FRBAccountConfig FRBAccountConfig::BuiltIn() {
    FRBAccountConfig config;
    AccountItemConfig stage("account_item_1", 1500, 10000, 1, 1.5f, 0.1f);
    stage.falseData = KluvNative::Ads::WithDrawJsonMissionFalseData(10000, 10000, 1, 0, 30, 0, 17, 0);
    config.itemList.push_back(stage);
    return config;
}
