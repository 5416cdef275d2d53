#pragma once
// The callback shapes of the ad facade.
#include <functional>
#include <string>

#include "backend/records/reward_records.h"

namespace OverSeaSDK {

using VoidCallback = std::function<void()>;
using OneStrParamCallback = std::function<void(const std::string&)>;
using TwoStrParamCallback = std::function<void(const std::string&, const std::string&, double)>;
using TwoParamStrCallback = std::function<void(bool, const std::string&)>;
using TwoParamStrAndDoubleCallback = std::function<void(const std::string&, const std::string&, double)>;
/// The earning manager's coin-change event: accepted or not, and the answer.
using CoinsChangedCallback = std::function<void(bool, const RewardResponseData&)>;
/// The end of a rewarded ad shown through a facade: played or not, and the reward answer.
using RewardCallback = std::function<void(bool, const RewardResponseData&)>;

}  // namespace OverSeaSDK
