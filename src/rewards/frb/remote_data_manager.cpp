/*
 * Runs the start and the save of the balance singletons in a fixed order; the account's InitBegin
 * and InitEnd enclose the design's InitBegin.
 */
#include "rewards/frb/remote_data_manager.h"

#include "rewards/frb/frb_account_manager.h"
#include "rewards/frb/frb_data_config.h"
#include "rewards/frb/frb_data_design.h"

void RemoteDataManager::Init() {
    FRBDataConfig::I().InitBegin();
    FRBAccountManager::I().InitBegin("");
    FRBDataDesign::I().InitBegin("");
    FRBAccountManager::I().InitEnd();
}

void RemoteDataManager::CheckSave() {
    FRBDataDesign::I().CheckSave();
    FRBAccountManager::I().CheckSave();
}
