#pragma once
// Loads every persisted record once at start-up and hands the stored values to
// the record objects the container shares (the ones the controllers hold),
// then makes those objects the ones the store saves. Fires
// UserDataLoadedSignal once, after the last record is in place.
//
//     co_await userDataManager.LoadUserData();   // the loading screen does this
//
// For each record class, in registry order (libraries in layer order, then
// definition order):
//   - the target is, for a template record naming its controller, the record
//     object bound for that controller (the controller is resolved first, so
//     it exists afterwards); for every other record, the object bound for any
//     consumer;
//   - the loaded record's fields are copied into the target, shallow (maps,
//     lists and entries are taken over), except observable values: the target
//     keeps its own and takes the loaded values into them, so whoever already
//     follows them (the audio service, a settings toggle) hears the stored
//     value and keeps hearing later changes;
//   - the store's cache entry under the record's key is pointed at the target.
//
// A store that fails to load, or a record it cannot produce, faults the task
// (records earlier in the order are in place); the signal is then not fired.
// With the local store everything finishes inside the call. Main thread only.
#include "core/Scripts/Utilities/UserData/IHandleUserDataServices.hpp"
#include "engine/Async/Task.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/DiContainer.hpp"
#include "engine/DI/SignalBus.hpp"

namespace Velmora::Skerrin::Skerrin::UserData {

class UserDataManager {
public:
    using Inject = Engine::DI::Deps<Engine::DI::DiContainer&, Engine::DI::SignalBus&,
                                    Tarnwell::Scripts::Utilities::IHandleUserDataServices&>;
    UserDataManager(Engine::DI::DiContainer& container, Engine::DI::SignalBus& signalBus,
                    Tarnwell::Scripts::Utilities::IHandleUserDataServices& handleUserDataServices);
    virtual ~UserDataManager() = default;

    virtual Engine::Async::Task<> LoadUserData();

private:
    Engine::DI::DiContainer& container_;
    Engine::DI::SignalBus& signalBus_;
    Tarnwell::Scripts::Utilities::IHandleUserDataServices& handleUserDataServices_;
};

}  // namespace Velmora::Skerrin::Skerrin::UserData
