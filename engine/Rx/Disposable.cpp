/*
 * Implements disposables that run an action once, do nothing, or end a group of others. The group
 * takes members out of its list before disposing them, so a member's Dispose may call back into
 * the group.
 */
#include "engine/Rx/Disposable.hpp"

#include <algorithm>
#include <utility>

namespace Engine::Rx {

namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
    void Dispose() override {
        // Taken out first: the action may dispose this again.
        if (auto action = std::exchange(action_, nullptr)) action();
    }

private:
    std::function<void()> action_;
};

class EmptyDisposable final : public IDisposable {
public:
    void Dispose() override {}
};

}  // namespace

DisposablePtr Disposable::Create(std::function<void()> action) {
    return std::make_shared<ActionDisposable>(std::move(action));
}

DisposablePtr Disposable::Empty() {
    return std::make_shared<EmptyDisposable>();
}

void CompositeDisposable::Add(DisposablePtr disposable) {
    if (!disposable) return;
    if (disposed_) {
        disposable->Dispose();
        return;
    }
    members_.push_back(std::move(disposable));
}

// A null pointer is not found, because Add refuses nulls.
bool CompositeDisposable::Remove(const DisposablePtr& disposable) {
    auto it = std::find(members_.begin(), members_.end(), disposable);
    if (it == members_.end()) return false;
    DisposablePtr member = std::move(*it);
    members_.erase(it);
    member->Dispose();
    return true;
}

void CompositeDisposable::Clear() {
    // Swapping leaves members_ empty during the walk; a member added by a Dispose call stays in
    // the group for later.
    std::vector<DisposablePtr> members;
    members.swap(members_);
    for (auto& member : members) member->Dispose();
}

void CompositeDisposable::Dispose() {
    if (disposed_) return;
    // Set before Clear, so anything added while members are being disposed is disposed at once.
    disposed_ = true;
    Clear();
}

}  // namespace Engine::Rx
