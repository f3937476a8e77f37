#pragma once
// The plain queued action: Execute (after its delay) fires OnStart; whoever
// does the work calls Complete, which fires OnComplete and disposes the
// action (dropping its handlers and returning it to its pool, if any).
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/UIModule/QueueAction/IGameQueueAction.hpp"
#include "engine/DI/Lifecycle.hpp"
#include "engine/DI/MemoryPool.hpp"
#include "engine/Rx/Disposable.hpp"

namespace Tarnwell::Scripts::UIModule {

class BaseQueueAction : public IGameQueueAction, public Engine::DI::IDisposable {
public:
    BaseQueueAction() = default;
    BaseQueueAction(std::string actionId, std::string location);

    const std::string& actionId() const final { return actionId_; }
    const std::vector<std::string>& dependActions() const final { return dependActions_; }
    const std::string& location() const final { return location_; }
    const std::any& state() const final { return state_; }
    float delay() const final { return delay_; }
    bool isExecuting() const final { return isExecuting_; }

    QueueActionEvent& OnExecute() final { return onExecute_; }
    QueueActionEvent& OnStart() final { return onStart_; }
    QueueActionEvent& OnComplete() final { return onComplete_; }

    void Execute() override;
    void Complete() override;
    void Dispose() override;

    IGameQueueAction& SetState(std::any state) final;
    IGameQueueAction& SetDelay(float time) final;
    IGameQueueAction& SetDependActions(std::vector<std::string> dependActions) final;

    // Memory-pool hooks.
    void OnSpawned(Engine::DI::IMemoryPool* pool, std::string actionId, std::string location);
    void OnDespawned();

protected:
    // The work; the base fires OnStart, subclasses then do theirs.
    virtual void Action();

private:
    void Reset(std::string actionId, std::string location);

    std::string actionId_;
    std::vector<std::string> dependActions_;
    std::string location_;
    std::any state_;
    float delay_ = -1.0f;
    bool isExecuting_ = false;
    QueueActionEvent onExecute_;
    QueueActionEvent onStart_;
    QueueActionEvent onComplete_;
    Engine::DI::IMemoryPool* pool_ = nullptr;
    Engine::Rx::DisposablePtr delayTimer_;
};

}  // namespace Tarnwell::Scripts::UIModule
