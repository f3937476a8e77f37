#pragma once
// The purchase packs the player owns, each id at most once; the purchase
// service records every bought or restored pack here.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/ISkerrinControllerData.hpp"
#include "template/Models/SkerrinIAPOwnerPackData.hpp"

namespace Velmora::Skerrin::Skerrin::Models::Controllers {

class SkerrinIAPOwnerPackControllerData : public ISkerrinControllerData {
public:
    using Inject = Engine::DI::Deps<std::shared_ptr<SkerrinIAPOwnerPackData>>;
    explicit SkerrinIAPOwnerPackControllerData(std::shared_ptr<SkerrinIAPOwnerPackData> packData)
        : packData_(std::move(packData)) {}

    // Appends the id unless it is already owned.
    void AddPack(const std::string& packId) {
        if (!IsOwnerPack(packId)) packData_->OwnedPacks.push_back(packId);
    }
    bool IsOwnerPack(const std::string& packId) const {
        const auto& packs = packData_->OwnedPacks;
        return std::find(packs.begin(), packs.end(), packId) != packs.end();
    }

private:
    std::shared_ptr<SkerrinIAPOwnerPackData> packData_;
};

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers
