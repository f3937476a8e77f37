#pragma once
// The queue store: one ordered queue of actions per location (a screen's
// ScreenId). A location's queue runs only while its screen is the screen
// manager's active screen; each start begins at most one action, the first in
// order whose dependencies have completed, and waits while an action ahead of
// it is sitting out its delay. A queue starts one frame after its screen
// becomes active, one frame after a new id is queued for the active screen,
// and at once when one of its actions completes.
//
//     services.Append(action);                 // into action.location()'s queue
//     services.UpdateIndexInQueue(action, 0);  // to the front
//
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/UIModule/IScreenManager.hpp"
#include "core/Scripts/UIModule/QueueAction/IGameQueueAction.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Core/OrderedSet.hpp"
#include "engine/DI/Deps.hpp"
#include "engine/DI/SignalBus.hpp"
#include "engine/Rx/Disposable.hpp"

namespace Tarnwell::Scripts::UIModule {

class GameQueueActionServices {
public:
    using ActionPtr = std::shared_ptr<IGameQueueAction>;
    using ActionList = std::vector<ActionPtr>;
    using Inject = Engine::DI::Deps<IScreenManager&, Engine::DI::SignalBus&>;

    GameQueueActionServices(IScreenManager& screenManager, Engine::DI::SignalBus& signalBus);
    ~GameQueueActionServices();
    GameQueueActionServices(const GameQueueActionServices&) = delete;
    GameQueueActionServices& operator=(const GameQueueActionServices&) = delete;

    // The most recently constructed services, or null once it is gone.
    static GameQueueActionServices* Instance() { return instance_; }

    // Queues action at index (appended when index is out of range). An action
    // whose id is queued already replaces that entry (in place, or moved to
    // index) and false is answered; otherwise true.
    bool Insert(const std::string& location, ActionPtr action, int index = -1);
    void Append(const std::string& location, ActionPtr action) { Insert(location, std::move(action), -1); }
    void Append(ActionPtr action);
    // Takes the queued entry with action's id out of its queue, the head
    // included; false when there is none. Its id stays uncompleted.
    bool Remove(const IGameQueueAction& action);
    // Moves a queued action to index (the end when out of range); an action
    // that is not queued stays where it is.
    void UpdateIndexInQueue(const ActionPtr& action, int index);

    // For inspection: the queue of a location (null when it never had one),
    // and the location of the active screen.
    const ActionList* QueueOf(const std::string& location) const;
    const std::string& CurrentLocation() const { return curLocation_; }
    bool IsUncompleted(const std::string& actionId) const { return trackUnCompleteActions_.Contains(actionId); }

private:
    void OnStartAtLocation(IScreenPresenter* currentScreen);
    void Dequeue(const std::shared_ptr<ActionList>& list);
    bool CheckAllDependActionComplete(const IGameQueueAction& action) const;

    static GameQueueActionServices* instance_;
    IScreenManager& screenManager_;
    Engine::DI::SignalBus& signalBus_;
    Engine::OrderedMap<std::string, std::shared_ptr<ActionList>> queueActions_;
    Engine::OrderedSet<std::string> trackUnCompleteActions_;
    bool isDequeuing_ = false;
    std::string curLocation_;
    Engine::Rx::DisposablePtr screenSubscription_;
    // Scheduled starts and completion steps do nothing once the services are gone.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Tarnwell::Scripts::UIModule
