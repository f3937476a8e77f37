#pragma once
// Subscriptions and other things that end by Dispose(). Disposing is
// idempotent and allowed from inside the callback it ends. Dropping a
// subscription handle does not end it; dispose it, or keep it in a
// CompositeDisposable owned by whoever the callback reaches.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::Rx {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

namespace Disposable {
// Runs the action on the first Dispose().
DisposablePtr Create(std::function<void()> action);
// Does nothing.
DisposablePtr Empty();
}  // namespace Disposable

// A group of disposables ended together. Disposing the group disposes each
// member in the order added; a member added afterwards is disposed at once.
// The group disposes its members when it is destroyed too, so a group held by
// an object ends that object's subscriptions with it.
class CompositeDisposable : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override { Dispose(); }

    void Add(DisposablePtr disposable);
    // Removes and disposes one member; false when it is not there.
    bool Remove(const DisposablePtr& disposable);
    // Disposes the members; the group stays open for new ones.
    void Clear();
    void Dispose() override;

    bool IsDisposed() const noexcept { return disposed_; }
    std::size_t Count() const noexcept { return members_.size(); }

private:
    std::vector<DisposablePtr> members_;
    bool disposed_ = false;
};

// `AddTo(prop->Subscribe(...), group)`: keeps a subscription in a group.
inline DisposablePtr AddTo(DisposablePtr disposable, CompositeDisposable& group) {
    group.Add(disposable);
    return disposable;
}

}  // namespace Engine::Rx
