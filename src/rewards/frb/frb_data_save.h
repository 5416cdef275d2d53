#pragma once
// A wrapper of the simulated balance's saved record, for a store that would keep several parts
// of the remote data together.
#include "rewards/frb/frb_account_data_save.h"

struct FRBDataSave {
    static constexpr const char* kTypeName = "FRBDataSave";

    FRBAccountDataSave accountDataSave;

    static void Describe(engine::TypeInfo<FRBDataSave>& type) {
        wire::Fields(type).Field("accountDataSave", &FRBDataSave::accountDataSave);
    }
};
