#pragma once
// The ids that reward grants finally granted (a random item's own id in place
// of "Random"), in grant order, for the run. Nothing reads or clears the list.
#include <string>
#include <vector>

namespace Velmora::Skerrin::Skerrin::Services {

class SkerrinGetRealRewardHelper {
public:
    std::vector<std::string> RealRewardItemReceived;
};

}  // namespace Velmora::Skerrin::Skerrin::Services
