/*
 * Keeps the shared state of asset loading and advances it once a frame. Launch records an
 * operation weakly and starts it; one that needs a later frame is queued through Defer, and
 * RunFrame steps the queue in request order. After the steps, RunFrame releases the operations
 * whose tracked instances have been destroyed. Callbacks may call back into this class at these
 * points, so the loops work on lists moved out of the members.
 */
#include "engine/Assets/AssetRuntime.hpp"

#include <algorithm>

#include "engine/Console/Console.hpp"
#include "engine/FrameLoop/PlayerLoop.hpp"
#include "engine/FrameLoop/Time.hpp"
#include "engine/Scene/SceneManager.hpp"

namespace Engine::Assets::Detail {

AssetRuntime& AssetRuntime::Get() {
    // Allocated once and never deleted, so the pointer captured by the frame system stays valid
    // until the process ends.
    static AssetRuntime* runtime = [] {
        // Scene operations of the same phase run first, so a scene built this
        // frame is seen by the scene loads that wait for it.
        SceneManager::Initialize();
        auto* created = new AssetRuntime();
        PlayerLoop::Main().AddSystem(FramePhase::AssetCompletions, "Assets.Completions",
                                     [created] { created->RunFrame(); });
        return created;
    }();
    return *runtime;
}

void AssetRuntime::Launch(const std::shared_ptr<AsyncOperation>& operation) {
    // Expired entries are swept only when the next push would make the vector grow. With size and
    // capacity both 128 and 100 entries expired, 28 remain and the push needs no new memory; below
    // 64 entries the sweep is not worth its pass.
    if (launched_.size() >= 64 && launched_.size() == launched_.capacity())
        std::erase_if(launched_, [](const auto& weak) { return weak.expired(); });
    // Recorded before the start, so a Reset made from inside Start still finds this operation.
    launched_.push_back(operation);
    OperationAccess::Start(*operation);
}

void AssetRuntime::Defer(std::shared_ptr<AsyncOperation> operation, FrameStep* step) {
    // The frame stamp keeps the step from running in the frame of its request: deferred in frame
    // 10, it first runs in frame 11.
    deferred_.push_back({std::move(operation), step, Time::FrameCount()});
}

std::shared_ptr<AsyncOperation> AssetRuntime::Cached(const std::string& address) const {
    auto it = cache_.find(address);
    return it != cache_.end() ? it->second : nullptr;
}

void AssetRuntime::Cache(const std::string& address, std::shared_ptr<AsyncOperation> operation) {
    cache_[address] = std::move(operation);
}

void AssetRuntime::Uncache(const std::string& address, const AsyncOperation* operation) {
    auto it = cache_.find(address);
    // The identity test matters when a newer load has taken over the address: an older operation
    // going away must not evict it.
    if (it != cache_.end() && it->second.get() == operation) cache_.erase(it);
}

void AssetRuntime::Track(GameObject* instance, std::shared_ptr<AsyncOperation> operation) {
    tracked_.push_back({Ref<GameObject>(instance), std::move(operation)});
}

void AssetRuntime::Untrack(const AsyncOperation* operation) {
    std::erase_if(tracked_, [operation](const Tracked& t) { return t.Operation.get() == operation; });
}

std::shared_ptr<AsyncOperation> AssetRuntime::TakeTracked(const GameObject* instance) {
    // Without this test, null could match a tracked entry whose object has already been destroyed.
    if (!instance) return nullptr;
    auto it = std::find_if(tracked_.begin(), tracked_.end(),
                           [instance](const Tracked& t) { return t.Instance.Get() == instance; });
    if (it == tracked_.end()) return nullptr;
    auto operation = std::move(it->Operation);
    tracked_.erase(it);
    return operation;
}

void AssetRuntime::RunFrame() {
    const std::int64_t frame = Time::FrameCount();
    // Over the requests present now; those made meanwhile wait for a later frame.
    auto current = std::move(deferred_);
    deferred_.clear();
    std::vector<Deferred> kept;
    for (auto& entry : current) {
        AsyncOperation& operation = *entry.Operation;
        // An operation may have been completed or released outside this loop, by a blocking wait
        // or by its owner; its step must then not run.
        if (operation.IsDone() || operation.IsReleased()) continue;
        if (entry.Frame >= frame) {
            kept.push_back(std::move(entry));
            continue;
        }
        bool finished = true;
        try {
            finished = entry.Step->OnFrame();
        } catch (...) {
            // finished is still true here, so a step that throws is logged once and leaves the
            // queue instead of throwing again each frame.
            Console::LogUnhandled(std::current_exception(), operation.DebugName());
        }
        if (!finished && !operation.IsDone() && !operation.IsReleased()) kept.push_back(std::move(entry));
    }
    // Requests made during the loop go behind the older ones that were kept, which preserves
    // request order.
    for (auto& entry : deferred_) kept.push_back(std::move(entry));
    deferred_ = std::move(kept);
    ReleaseDeadInstances();
}

void AssetRuntime::ReleaseDeadInstances() {
    // An instance destroyed without ReleaseInstance (with its scene, say) still
    // holds its template: release it now.
    std::vector<std::shared_ptr<AsyncOperation>> dead;
    std::erase_if(tracked_, [&dead](Tracked& t) {
        if (t.Instance) return false;
        // Only collected here: a release may call Untrack, which would change tracked_ while
        // erase_if is walking it.
        dead.push_back(std::move(t.Operation));
        return true;
    });
    for (auto& operation : dead) {
        try {
            if (!operation->IsReleased()) OperationAccess::Release(*operation);
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), operation->DebugName());
        }
    }
}

// Empties the members before abandoning anything, so code that runs as a result sees a fresh
// runtime. The old contents live in the locals until the function returns, so operations held only
// by the cache or a queue can still be locked and abandoned.
void AssetRuntime::Reset() {
    auto deferred = std::move(deferred_);
    auto cache = std::move(cache_);
    auto tracked = std::move(tracked_);
    auto launched = std::move(launched_);
    deferred_.clear();
    cache_.clear();
    tracked_.clear();
    launched_.clear();
    // Every operation still alive, pending or not, loses its callbacks, which
    // breaks the cycles of callbacks that hold their own handle.
    for (auto& weak : launched)
        if (auto operation = weak.lock()) OperationAccess::Abandon(*operation);
}

}  // namespace Engine::Assets::Detail
