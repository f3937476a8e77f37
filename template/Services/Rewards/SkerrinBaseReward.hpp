#pragma once
// The base of the reward kinds: the log, the granted-ids list, and the value
// text read as a number. A new kind is one more subclass with a new RewardId,
// registered with the template's types.
#include <concepts>
#include <string>

#include "core/Scripts/Utilities/LogService/ILogService.hpp"
#include "engine/Core/Errors.hpp"
#include "engine/Text/NumberParse.hpp"
#include "template/Services/Rewards/ISkerrinBaseReward.hpp"
#include "template/Services/Rewards/SkerrinGetRealRewardHelper.hpp"

namespace Velmora::Skerrin::Skerrin::Services {

class SkerrinBaseReward : public ISkerrinBaseReward {
public:
    SkerrinBaseReward(Tarnwell::Scripts::Utilities::ILogService& logger,
                      SkerrinGetRealRewardHelper& getRealRewardHelper)
        : Logger(logger), getRealRewardHelper_(getRealRewardHelper) {}

protected:
    // An optional sign and decimal digits; other text (or a number outside T)
    // is FormatException.
    template <std::integral T>
    static T GetRewardValue(const std::string& value) {
        if (const auto parsed = Engine::Numbers::TryParseInteger<T>(value)) return *parsed;
        throw Engine::FormatException("Input string was not in a correct format: \"" + value + "\"");
    }
    void AfterReceiveReward(const std::string& finalItemId) {
        getRealRewardHelper_.RealRewardItemReceived.push_back(finalItemId);
    }

    Tarnwell::Scripts::Utilities::ILogService& Logger;

private:
    SkerrinGetRealRewardHelper& getRealRewardHelper_;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
