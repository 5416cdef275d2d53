#pragma once
// The saved part of the simulated balance: only the balance itself, in whole units (the widgets
// show a ten-thousandth of it as dollars). Stage progress is rebuilt at every start.
#include "backend/records/wire_json.h"

struct FRBAccountDataSave {
    static constexpr const char* kTypeName = "FRBAccountDataSave";

    int balance = 0;

    static void Describe(engine::TypeInfo<FRBAccountDataSave>& type) {
        wire::Fields(type).Field("balance", &FRBAccountDataSave::balance);
    }
};
