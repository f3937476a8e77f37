/*
 * Reads and clears the first-open flag directly in the shared record, keeping no copy, so other
 * holders of that record see the change at once.
 */
#pragma once
// The first-open flag.
#include <memory>
#include <utility>

#include "engine/DI/Deps.hpp"
#include "template/Models/Controllers/ISkerrinControllerData.hpp"
#include "template/Models/SkerrinCommonData.hpp"

namespace Velmora::Skerrin::Skerrin::Models::Controllers {

class SkerrinCommonController : public ISkerrinControllerData {
public:
    using Inject = Engine::DI::Deps<std::shared_ptr<SkerrinCommonData>>;
    explicit SkerrinCommonController(std::shared_ptr<SkerrinCommonData> commonData)
        : commonData_(std::move(commonData)) {}

    bool IsFirstTimeOpenGame() const { return commonData_->IsFirstTimeOpenGame; }
    // One-way: this class has no call that sets the flag again, and repeated calls change nothing.
    void ChangeGameIsAlreadyOpened() { commonData_->IsFirstTimeOpenGame = false; }

private:
    std::shared_ptr<SkerrinCommonData> commonData_;
};

}  // namespace Velmora::Skerrin::Skerrin::Models::Controllers
