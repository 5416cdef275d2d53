#include "rewards/frb/frb_data_design.h"

#include "engine/platform/log.h"

void FRBDataDesign::InitBegin(std::string_view strData) {
    data = FRBData{};
    if (!strData.empty())
        if (wire::ReadResult read = wire::Read(strData, data); !read)
            engine::Log::Warn("FRBDataDesign design data not read: {}", read.error);
    for (const FRBFixedData& record : data.fixedDatas)
        fixedCtrl->AddData(std::make_shared<FRBFixedData>(record));
    for (const FRBTrendData& record : data.trendDatas)
        trendCtrl->AddData(std::make_shared<FRBTrendData>(record));
}

void FRBDataDesign::CheckSave(const std::function<void()>&) {
    if (!trendCtrl->isDirty && !fixedCtrl->isDirty) return;
    trendCtrl->isDirty = false;
    fixedCtrl->isDirty = false;
}
