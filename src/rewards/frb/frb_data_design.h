#pragma once
// The design data of the simulated balance and the two stores it feeds. The stores live as long as
// the holder, that is for the whole run; the account works through the same trend store.
#include <functional>
#include <memory>
#include <string_view>

#include "rewards/frb/frb_data.h"
#include "rewards/frb/frb_fixed_ctrl.h"
#include "rewards/frb/frb_trend_ctrl.h"
#include "utils/singleton.h"

class FRBDataDesign : public KluvUtils::Singleton<FRBDataDesign> {
public:
    std::shared_ptr<FRBTrendCtrl> trendCtrl = std::make_shared<FRBTrendCtrl>();
    std::shared_ptr<FRBFixedCtrl> fixedCtrl = std::make_shared<FRBFixedCtrl>();
    FRBData data;
    bool isDirty = false;

    /// Reads the design data from JSON (an empty or unreadable text gives none) and enters its
    /// records into the stores.
    void InitBegin(std::string_view strData);
    /// Nothing of the design data is written: the stores' flags are only cleared.
    void CheckSave(const std::function<void()>& callback = {});
};
