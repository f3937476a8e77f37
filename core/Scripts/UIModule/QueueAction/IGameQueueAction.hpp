#pragma once
// One thing a screen shows when it comes up (a popup, a timeline, a tween, a
// callback), queued for that screen and started in turn while it is active.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwell::Scripts::UIModule {

class IGameQueueAction;

// A multicast callback taking the action. Handlers run in the order added; a
// handler may add or clear handlers while the event is raised.
class QueueActionEvent {
public:
    using Handler = std::function<void(IGameQueueAction&)>;
    void Add(Handler handler) { handlers_.push_back(std::move(handler)); }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    void Invoke(IGameQueueAction& action) {
        // A copy: the handlers (and what they keep alive) outlive a Clear from
        // inside one of them.
        std::vector<Handler> handlers = handlers_;
        for (Handler& handler : handlers) handler(action);
    }

private:
    std::vector<Handler> handlers_;
};

class IGameQueueAction : public std::enable_shared_from_this<IGameQueueAction> {
public:
    virtual ~IGameQueueAction() = default;

    virtual const std::string& actionId() const = 0;
    // Ids that must have completed before this action may start (may be empty).
    virtual const std::vector<std::string>& dependActions() const = 0;
    // The ScreenId of the screen whose queue holds the action.
    virtual const std::string& location() const = 0;
    // Free payload; the popup action with a model keeps its std::shared_ptr<M> here.
    virtual const std::any& state() const = 0;
    // Seconds between Execute and the start of the work; 0 or less: none.
    virtual float delay() const = 0;
    virtual bool isExecuting() const = 0;

    virtual QueueActionEvent& OnExecute() = 0;
    virtual QueueActionEvent& OnStart() = 0;
    virtual QueueActionEvent& OnComplete() = 0;

    virtual void Execute() = 0;
    virtual void Complete() = 0;
    virtual IGameQueueAction& SetState(std::any state) = 0;
    virtual IGameQueueAction& SetDelay(float time) = 0;
    virtual IGameQueueAction& SetDependActions(std::vector<std::string> dependActions) = 0;
};

}  // namespace Tarnwell::Scripts::UIModule
