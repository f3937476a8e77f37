#pragma once
// Asks the blueprint information service which table archive is current.
#include <memory>
#include <string>

#include "core/Scripts/Blueprints/Loading/BlueprintInfoData.hpp"
#include "core/Scripts/Utilities/UserData/IHandleUserDataServices.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"

namespace Blueprints {

class FetchBlueprintInfo {
public:
    using Inject = Engine::DI::Deps<Tarnwell::Scripts::Utilities::IHandleUserDataServices&>;
    explicit FetchBlueprintInfo(Tarnwell::Scripts::Utilities::IHandleUserDataServices& handleUserDataServices)
        : handleUserDataServices_(&handleUserDataServices) {}
    virtual ~FetchBlueprintInfo() = default;

    // An HTTP GET of the address; the answer is JSON whose "data" object holds
    // a "blueprint" object with Version, Hash and Url. On any failure (no
    // network, an error status, text that is not such JSON, an answer without
    // an address) the failure goes to the console and the stored description
    // answers instead.
    virtual Engine::Async::Task<std::shared_ptr<BlueprintInfoData>> GetBlueprintInfo(std::string fetchUri);

private:
    Tarnwell::Scripts::Utilities::IHandleUserDataServices* handleUserDataServices_;
};

}  // namespace Blueprints
