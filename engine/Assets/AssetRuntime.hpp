#pragma once
// Internal to engine/Assets: the asset system's state (the cache of loads by
// catalog entry, the operations waiting for a later frame, the tracked
// instances) and its frame system. Game code uses AssetSystem.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Assets/AsyncOperation.hpp"
#include "engine/Scene/GameObject.hpp"
#include "engine/Scene/Ref.hpp"

namespace Engine::Assets::Detail {

// An operation that finishes in a frame of the asset system's update.
class FrameStep {
public:
    // Runs each frame once the request's frame has passed; true when finished.
    virtual bool OnFrame() = 0;

protected:
    ~FrameStep() = default;
};

class AssetRuntime {
public:
    // Created once, on first use; registers the frame system with the main loop
    // (after the scene operations of the same phase).
    static AssetRuntime& Get();

    // step runs from the next frame on, in request order, until it answers true
    // or its operation is done or released.
    void Defer(std::shared_ptr<AsyncOperation> operation, FrameStep* step);

    std::shared_ptr<AsyncOperation> Cached(const std::string& address) const;
    void Cache(const std::string& address, std::shared_ptr<AsyncOperation> operation);
    // Forgets the cached operation of address if it is that one.
    void Uncache(const std::string& address, const AsyncOperation* operation);

    void Track(GameObject* instance, std::shared_ptr<AsyncOperation> operation);
    void Untrack(const AsyncOperation* operation);
    // The operation that made instance (taken out of the tracking); null when none.
    std::shared_ptr<AsyncOperation> TakeTracked(const GameObject* instance);

    // Starts a new operation, kept in view so that a reset can drop it.
    void Launch(const std::shared_ptr<AsyncOperation>& operation);

    std::size_t PendingCount() const { return deferred_.size(); }
    void RunFrame();
    void Reset();

private:
    AssetRuntime() = default;

    struct Deferred {
        std::shared_ptr<AsyncOperation> Operation;
        FrameStep* Step = nullptr;
        std::int64_t Frame = 0;
    };
    struct Tracked {
        Ref<GameObject> Instance;
        std::shared_ptr<AsyncOperation> Operation;
    };

    void ReleaseDeadInstances();

    std::vector<Deferred> deferred_;
    std::unordered_map<std::string, std::shared_ptr<AsyncOperation>> cache_;
    std::vector<Tracked> tracked_;
    std::vector<std::weak_ptr<AsyncOperation>> launched_;
};

// A weak handle to an operation as its own class, for callbacks that must not keep it alive.
template <class T>
std::weak_ptr<T> WeakSelf(T* self) {
    return std::static_pointer_cast<T>(self->shared_from_this());
}

}  // namespace Engine::Assets::Detail
