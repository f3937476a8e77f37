#pragma once
// One asynchronous operation of the keyed asset system: a load, a scene load,
// an instantiation, or a custom operation. Game code sees operations through
// handles (AsyncOperationHandle.hpp); a custom operation derives from
// AsyncOperationBase<T> and is started by AssetSystem::StartOperation:
//
//     class CountCells : public Engine::Assets::AsyncOperationBase<std::vector<int>> {
//     protected:
//         void Execute() override { ... later: Complete(result, true, ""); }
//     };
//     auto handle = AssetSystem::StartOperation(std::make_shared<CountCells>());
//
// Rules every operation keeps:
// - it completes once, on the main thread; its completion callbacks then run
//   once each, in the order they were added (a callback added after completion
//   runs at once, or after those still running when it is added);
// - it counts references: starting it gives one, each load that shares it adds
//   one, each release takes one; at zero it is released: it never completes
//   after that, its callbacks are dropped (awaiting coroutines end quietly, as
//   for any dropped wait), its Destroy hook runs and its handles are invalid;
// - a failure carries an exception (the error) and is written to the console.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetErrors.hpp"
#include "engine/Assets/AssetValue.hpp"

namespace Engine::Assets {

enum class AsyncOperationStatus { None, Succeeded, Failed };

namespace Detail {
struct OperationAccess;
}

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    // None while pending.
    AsyncOperationStatus Status() const { return status_; }
    bool IsDone() const { return done_; }
    bool IsReleased() const { return released_; }
    // Empty while pending, after a failure and once released.
    const AssetValue& Value() const { return value_; }
    // The error of a failed operation; null otherwise.
    std::exception_ptr Error() const { return error_; }
    std::string ErrorMessage() const;
    // 1 once done.
    float PercentComplete() const;
    int ReferenceCount() const { return referenceCount_; }
    const std::string& DebugName() const { return debugName_; }

protected:
    explicit AsyncOperation(std::string debugName) : debugName_(std::move(debugName)) {}

    // Starts the work; called once by the runner, on the main thread. An
    // exception that leaves it fails the operation.
    virtual void Execute() = 0;
    // Finishes the work now, on the calling thread, if it can; answers whether
    // the operation is done. The default cannot finish anything early.
    virtual bool InvokeWaitForCompletion() { return done_; }
    // Progress from 0 to 1 while pending.
    virtual float Progress() const { return 0.0f; }
    // Runs once, when the last reference is released (loaded assets unload here).
    virtual void Destroy() {}

    // Completes the operation and runs its callbacks; ignored once done or
    // released. A failure without an error gets a generic one.
    void CompleteWith(AssetValue value, bool success, std::exception_ptr error);

private:
    friend struct Detail::OperationAccess;

    void Start();
    void AddCompleted(std::function<void(AsyncOperation&)> callback);
    void Acquire();
    void Release();
    bool WaitForCompletion();
    void Abandon();
    void RunCallbacks();

    std::string debugName_;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
    std::size_t nextCallback_ = 0;
    AssetValue value_;
    std::exception_ptr error_;
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    int referenceCount_ = 1;
    bool started_ = false;
    bool done_ = false;
    bool released_ = false;
    bool invoking_ = false;
    bool waiting_ = false;
};

// A custom operation with a result of asset type T (AssetResult<T>).
template <class T>
class AsyncOperationBase : public AsyncOperation {
public:
    using ResultType = T;

protected:
    explicit AsyncOperationBase(std::string debugName = "Operation") : AsyncOperation(std::move(debugName)) {}

    // Completes with the result, or fails with the error text.
    void Complete(AssetResult<T> result, bool success, const std::string& errorMessage) {
        CompleteWith(AssetValue::From<T>(std::move(result)), success,
                     success ? nullptr : std::make_exception_ptr(OperationException(errorMessage)));
    }
    void Complete(AssetResult<T> result, bool success, std::exception_ptr error) {
        CompleteWith(AssetValue::From<T>(std::move(result)), success, std::move(error));
    }
    // The typed view of the result so far.
    AssetResult<T> Result() const { return Value().template As<T>(); }
};

namespace Detail {

// Engine-internal access to the operations' private steps.
struct OperationAccess {
    static void Start(AsyncOperation& op) { op.Start(); }
    static void AddCompleted(AsyncOperation& op, std::function<void(AsyncOperation&)> callback) {
        op.AddCompleted(std::move(callback));
    }
    static void Acquire(AsyncOperation& op) { op.Acquire(); }
    static void Release(AsyncOperation& op) { op.Release(); }
    static bool WaitForCompletion(AsyncOperation& op) { return op.WaitForCompletion(); }
    static bool IsStarted(const AsyncOperation& op) { return op.started_; }
    // Drops callbacks and marks the operation released without running its hook (test resets).
    static void Abandon(AsyncOperation& op) { op.Abandon(); }
};

}  // namespace Detail
}  // namespace Engine::Assets
