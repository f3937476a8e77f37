#pragma once
// Load handles: what every operation of the keyed asset system returns.
//
//     AsyncOperationHandle<GameObject> handle = AssetSystem::LoadAssetAsync<GameObject>("Gun");
//     handle.OnCompleted([](AsyncOperationHandle<GameObject> h) { ... h.Result() ... });
//     GameObject* gun = co_await handle;      // from a task coroutine
//     AssetSystem::Release(handle);
//
// A handle is a small value: copies refer to the same operation and compare
// equal. `AsyncOperationHandle<>` is the untyped form (result: AssetValue);
// a typed handle converts to it implicitly and back with Convert<T>(). A
// default handle is not valid; a handle whose operation has been released is
// not valid any more.
//
// When things run: a load completes on a later frame, in the asset system's
// update (FramePhase::AssetCompletions), on the main thread. Completion
// callbacks run once each, on success and failure alike, in the order added; a
// callback added to a done handle runs at once. Awaiting a done handle goes on
// inline; a failed one throws its error to the awaiter. WaitForCompletion
// finishes a pending load at once on the calling (main) thread, running its
// callbacks there, and returns at once on a done handle; it never blocks, so it
// cannot deadlock: what cannot be finished at once (a scene load) is reported
// and left to complete on its frame.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Assets/AsyncOperation.hpp"
#include "engine/Async/CompletionSource.hpp"
#include "engine/Async/Task.hpp"
#include "engine/Core/Errors.hpp"

namespace Engine::Assets {

template <class T = void>
class AsyncOperationHandle;

namespace Detail {

class HandleBase {
public:
    bool IsValid() const { return op_ && !op_->IsReleased(); }
    bool IsDone() const { return op_ && op_->IsDone(); }
    AsyncOperationStatus Status() const { return op_ ? op_->Status() : AsyncOperationStatus::None; }
    std::exception_ptr Error() const { return op_ ? op_->Error() : nullptr; }
    std::string ErrorMessage() const { return op_ ? op_->ErrorMessage() : std::string(); }
    float PercentComplete() const { return op_ ? op_->PercentComplete() : 0.0f; }
    int ReferenceCount() const { return IsValid() ? op_->ReferenceCount() : 0; }
    std::string DebugName() const { return op_ ? op_->DebugName() : std::string("InvalidHandle"); }

    // The operation behind the handle (null for a default handle).
    const std::shared_ptr<AsyncOperation>& Operation() const { return op_; }
    std::size_t Hash() const { return std::hash<const void*>{}(op_.get()); }

protected:
    HandleBase() = default;
    explicit HandleBase(std::shared_ptr<AsyncOperation> op) : op_(std::move(op)) {}

    AsyncOperation& Checked() const {
        if (!IsValid()) throw InvalidOperationException("Attempting to use an invalid operation handle.");
        return *op_;
    }
    static const AssetValue& Empty() {
        static const AssetValue empty;
        return empty;
    }
    const AssetValue& Stored() const { return op_ ? op_->Value() : Empty(); }
    void Wait() const {
        if (!op_ || op_->IsDone()) return;
        OperationAccess::WaitForCompletion(Checked());
    }

    template <class R, class Read>
    Async::Task<R> MakeTask(Read read) const {
        if (!IsValid())
            return Async::FromException<R>(
                InvalidOperationException("Attempting to use an invalid operation handle."));
        if (op_->IsDone()) {
            if (op_->Status() == AsyncOperationStatus::Failed) return Async::FromException<R>(op_->Error());
            return Async::FromResult(read(*op_));
        }
        Async::CompletionSource<R> source;
        OperationAccess::AddCompleted(*op_, [source, read](AsyncOperation& op) mutable {
            if (op.Status() == AsyncOperationStatus::Failed) {
                source.TrySetException(op.Error());
            } else {
                source.TrySetResult(read(op));
            }
        });
        return source.GetTask();
    }

    std::shared_ptr<AsyncOperation> op_;
};

}  // namespace Detail

// The untyped handle.
template <>
class AsyncOperationHandle<void> : public Detail::HandleBase {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<AsyncOperation> op) : HandleBase(std::move(op)) {}

    // Empty while pending, after a failure and once released.
    const AssetValue& Result() const { return Stored(); }

    // Throws InvalidOperationException on an invalid handle.
    void OnCompleted(std::function<void(AsyncOperationHandle<>)> callback) const {
        if (!callback) return;
        Detail::OperationAccess::AddCompleted(Checked(),
                                              [callback = std::move(callback)](AsyncOperation& op) {
                                                  callback(AsyncOperationHandle<>(op.shared_from_this()));
                                              });
    }

    const AssetValue& WaitForCompletion() const {
        Wait();
        return Result();
    }

    template <class T>
    AsyncOperationHandle<T> Convert() const;

    Async::Task<AssetValue> ToTask() const {
        return MakeTask<AssetValue>([](AsyncOperation& op) { return op.Value(); });
    }
    auto operator co_await() const { return ToTask().operator co_await(); }

    friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) {
        return a.op_ == b.op_;
    }
};

template <class T>
class AsyncOperationHandle : public Detail::HandleBase {
public:
    using ResultType = AssetResult<T>;

    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<AsyncOperation> op) : HandleBase(std::move(op)) {}

    operator AsyncOperationHandle<>() const { return AsyncOperationHandle<>(op_); }

    // Empty (null) while pending, after a failure, once released, or when the
    // result is not a T.
    ResultType Result() const { return Stored().template As<T>(); }

    void OnCompleted(std::function<void(AsyncOperationHandle<T>)> callback) const {
        if (!callback) return;
        Detail::OperationAccess::AddCompleted(Checked(),
                                              [callback = std::move(callback)](AsyncOperation& op) {
                                                  callback(AsyncOperationHandle<T>(op.shared_from_this()));
                                              });
    }

    ResultType WaitForCompletion() const {
        Wait();
        return Result();
    }

    Async::Task<ResultType> ToTask() const {
        return MakeTask<ResultType>([](AsyncOperation& op) { return op.Value().template As<T>(); });
    }
    auto operator co_await() const { return ToTask().operator co_await(); }

    friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) {
        return a.op_ == b.op_;
    }
};

template <class T>
AsyncOperationHandle<T> AsyncOperationHandle<void>::Convert() const {
    return AsyncOperationHandle<T>(op_);
}

}  // namespace Engine::Assets

template <class T>
struct std::hash<Engine::Assets::AsyncOperationHandle<T>> {
    std::size_t operator()(const Engine::Assets::AsyncOperationHandle<T>& handle) const {
        return handle.Hash();
    }
};
