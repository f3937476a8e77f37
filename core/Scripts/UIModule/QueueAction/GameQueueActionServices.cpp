/*
 * Runs the queued actions of the active screen in turn. A screen change or an Insert leads to
 * OnStartAtLocation, which schedules Dequeue; Dequeue executes one action, and that action's
 * completion handler calls Dequeue again for the next. isDequeuing_ stays set along this chain so
 * that Insert does not schedule another. trackUnCompleteActions_ holds ids queued in any location
 * and not yet completed, and dependencies are checked against it.
 */
#include "core/Scripts/UIModule/QueueAction/GameQueueActionServices.hpp"

#include <algorithm>

#include "engine/Async/FrameAwaiters.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::UIModule {

GameQueueActionServices* GameQueueActionServices::instance_ = nullptr;

namespace {

using ActionList = GameQueueActionServices::ActionList;

ActionList::iterator FindById(ActionList& list, const std::string& actionId) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry->actionId() == actionId; });
}

void InsertAt(ActionList& list, GameQueueActionServices::ActionPtr action, int index) {
    if (index >= 0 && index < static_cast<int>(list.size()))
        list.insert(list.begin() + index, std::move(action));
    else
        list.push_back(std::move(action));
}

// One frame later, at the end of that frame.
Engine::Async::Task<> AtEndOfNextFrame(std::weak_ptr<int> alive, std::function<void()> run) {
    co_await Engine::Async::NextFrame();
    co_await Engine::Async::EndOfFrame();
    // run captures the services by raw pointer, so this check has to follow both waits.
    if (!alive.expired()) run();
}

}  // namespace

GameQueueActionServices::GameQueueActionServices(IScreenManager& screenManager, Engine::DI::SignalBus& signalBus)
    : screenManager_(screenManager), signalBus_(signalBus) {
    instance_ = this;
    screenSubscription_ = screenManager_.CurrentActiveScreen().Subscribe(
        [this](IScreenPresenter* const& screen) { OnStartAtLocation(screen); });
}

GameQueueActionServices::~GameQueueActionServices() {
    if (screenSubscription_) screenSubscription_->Dispose();
    // A newer services object may have taken the slot, and then keeps it.
    if (instance_ == this) instance_ = nullptr;
}

void GameQueueActionServices::OnStartAtLocation(IScreenPresenter* currentScreen) {
    curLocation_ = currentScreen != nullptr ? currentScreen->ScreenId() : std::string();
    // Lowered first, so a location with nothing queued leaves it down and the next Insert there
    // can schedule a start.
    isDequeuing_ = false;
    const std::shared_ptr<ActionList>* found = queueActions_.Find(curLocation_);
    if (found == nullptr || (*found)->empty()) return;
    isDequeuing_ = true;
    std::shared_ptr<ActionList> list = *found;
    AtEndOfNextFrame(lifetime_, [this, list] { Dequeue(list); }).Forget();
}

// With [A, B] and A depending on an uncompleted X, A is passed over and B starts; B's completion
// scans again from A. Entries leave the list when they start, so an executing one met here is
// still in its delay.
void GameQueueActionServices::Dequeue(const std::shared_ptr<ActionList>& list) {
    if (list->empty()) {
        isDequeuing_ = false;
        return;
    }
    ActionPtr next;
    for (const ActionPtr& action : *list) {
        if (action->isExecuting()) return;  // sitting out its delay
        if (action->location() != curLocation_ || !CheckAllDependActionComplete(*action)) continue;
        next = action;
        break;
    }
    if (!next) return;
    std::weak_ptr<int> alive = lifetime_;
    next->OnComplete().Add([this, alive, list](IGameQueueAction& done) {
        if (alive.expired()) return;
        // The id goes first so that dependents can start in the Dequeue below. The entry must be
        // gone by then too: isExecuting() is still true while completion handlers run, and the
        // scan would stop at it. It is still listed if an earlier start handler completed the
        // action.
        trackUnCompleteActions_.Remove(done.actionId());
        auto at = std::find_if(list->begin(), list->end(), [&](const auto& entry) { return entry.get() == &done; });
        if (at != list->end()) list->erase(at);
        Dequeue(list);
    });
    // Leaving the list at the start means that queuing the same id while this action runs adds a
    // new entry instead of replacing it.
    next->OnStart().Add([alive, list](IGameQueueAction& started) {
        if (alive.expired()) return;
        auto at =
            std::find_if(list->begin(), list->end(), [&](const auto& entry) { return entry.get() == &started; });
        if (at != list->end()) list->erase(at);
    });
    // Without a delay this may start and complete the action, and so re-enter Dequeue and change
    // the list; the loop above has to be over by now.
    next->Execute();
}

// Only ids still tracked block, so one that was never queued counts as completed.
bool GameQueueActionServices::CheckAllDependActionComplete(const IGameQueueAction& action) const {
    for (const std::string& id : action.dependActions())
        if (trackUnCompleteActions_.Contains(id)) return false;
    return true;
}

bool GameQueueActionServices::Insert(const std::string& location, ActionPtr action, int index) {
    if (!action) throw Engine::ArgumentNullException("action");
    if (const std::shared_ptr<ActionList>* found = queueActions_.Find(location)) {
        ActionList& list = **found;
        auto same = FindById(list, action->actionId());
        if (same != list.end()) {
            const int at = static_cast<int>(same - list.begin());
            if (index < 0 || index == at) {
                *same = std::move(action);
            } else {
                // index counts positions after the removal: in [A, B, C], A sent to 1 gives [B, A,
                // C], while 2 equals the remaining size and puts A last.
                list.erase(same);
                InsertAt(list, std::move(action), index);
            }
            return false;
        }
        const std::string actionId = action->actionId();
        InsertAt(list, std::move(action), index);
        trackUnCompleteActions_.Add(actionId);
    } else {
        trackUnCompleteActions_.Add(action->actionId());
        auto list = std::make_shared<ActionList>();
        list->push_back(std::move(action));
        queueActions_.Add(location, std::move(list));
    }
    if (location == curLocation_ && !isDequeuing_) OnStartAtLocation(screenManager_.CurrentActiveScreen().Value());
    return true;
}

void GameQueueActionServices::Append(ActionPtr action) {
    if (!action) throw Engine::ArgumentNullException("action");
    const std::string location = action->location();
    Insert(location, std::move(action), -1);
}

bool GameQueueActionServices::Remove(const IGameQueueAction& action) {
    const std::shared_ptr<ActionList>* found = queueActions_.Find(action.location());
    if (found == nullptr) return false;
    ActionList& list = **found;
    // The head may be taken out too: one that waits for a dependency or for
    // its screen would otherwise stay in the way for good.
    auto same = FindById(list, action.actionId());
    if (same == list.end()) return false;
    list.erase(same);
    return true;
}

// Removal goes by id and leaves the tracking alone, so the action rejoins the same list without
// being tracked anew or scheduling a start.
void GameQueueActionServices::UpdateIndexInQueue(const ActionPtr& action, int index) {
    if (!action) return;
    const std::shared_ptr<ActionList>* found = queueActions_.Find(action->location());
    if (found == nullptr || !Remove(*action)) return;
    InsertAt(**found, action, index);
}

const GameQueueActionServices::ActionList* GameQueueActionServices::QueueOf(const std::string& location) const {
    const std::shared_ptr<ActionList>* found = queueActions_.Find(location);
    return found != nullptr ? found->get() : nullptr;
}

}  // namespace Tarnwell::Scripts::UIModule
