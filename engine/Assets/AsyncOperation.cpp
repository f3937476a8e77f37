/*
 * Drives an operation from Start through completion to release. CompleteWith stores the outcome
 * and lets RunCallbacks drain the queue, while the last Release empties that queue and runs
 * Destroy. The done, released and invoking flags make re-entrant calls from callbacks and hooks
 * harmless; they are plain fields without a lock, so calls must not overlap across threads.
 */
#include "engine/Assets/AsyncOperation.hpp"

#include <utility>

#include "engine/Async/Dispatcher.hpp"
#include "engine/Console/Console.hpp"
#include "engine/Core/Errors.hpp"

namespace Engine::Assets {

std::string AsyncOperation::ErrorMessage() const {
    if (!error_) return {};
    try {
        std::rethrow_exception(error_);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

float AsyncOperation::PercentComplete() const {
    if (done_) return 1.0f;
    const float progress = Progress();
    return progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
}

void AsyncOperation::Start() {
    if (started_)
        throw InvalidOperationException("The operation '" + debugName_ + "' has already been started.");
    started_ = true;
    try {
        Execute();
    } catch (...) {
        // If Execute had already completed the operation before throwing, CompleteWith ignores
        // this error and the first outcome stands.
        CompleteWith({}, false, std::current_exception());
    }
}

void AsyncOperation::CompleteWith(AssetValue value, bool success, std::exception_ptr error) {
    if (done_ || released_) return;
    // Set before the callbacks run, so one that adds another callback or waits again sees a
    // finished operation.
    done_ = true;
    status_ = success ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
    if (success) {
        value_ = std::move(value);
    } else {
        error_ =
            error ? std::move(error)
                  : std::make_exception_ptr(OperationException("The operation '" + debugName_ + "' failed."));
        Console::LogError(debugName_ + " failed: " + ErrorMessage());
    }
    RunCallbacks();
}

void AsyncOperation::RunCallbacks() {
    if (invoking_) return;           // the running loop picks up what was added
    auto self = shared_from_this();  // a callback may drop the last outside handle
    invoking_ = true;
    // The size is read again on each pass: if A in [A, B] adds C, the nested call returns and this
    // loop runs A, B, C. A callback that releases the operation ends the loop.
    while (!released_ && nextCallback_ < completed_.size()) {
        // Moved out before the call, because the callback may append to the vector and reallocate
        // it.
        auto callback = std::move(completed_[nextCallback_++]);
        try {
            callback(*this);
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), debugName_);
        }
    }
    completed_.clear();
    nextCallback_ = 0;
    invoking_ = false;
}

void AsyncOperation::AddCompleted(std::function<void(AsyncOperation&)> callback) {
    if (released_) throw InvalidOperationException("Attempting to use an invalid operation handle.");
    if (!callback) return;
    completed_.push_back(std::move(callback));
    if (done_) RunCallbacks();
}

void AsyncOperation::Acquire() {
    if (released_) throw InvalidOperationException("Attempting to use an invalid operation handle.");
    ++referenceCount_;
}

void AsyncOperation::Release() {
    if (released_) throw InvalidOperationException("Attempting to release an invalid operation handle.");
    if (--referenceCount_ > 0) return;
    // Destroy or the dropped callbacks may let go of the last owner, so this keeps the object
    // alive to the end.
    auto self = shared_from_this();
    // Set before Destroy, so a completion attempted from the hook is ignored.
    released_ = true;
    // Dropping the callbacks ends the coroutines still waiting here.
    auto dropped = std::move(completed_);
    completed_.clear();
    nextCallback_ = 0;
    try {
        Destroy();
    } catch (...) {
        Console::LogUnhandled(std::current_exception(), debugName_);
    }
    // Cleared only after Destroy, which can still read the value to unload it.
    value_ = AssetValue();
    dropped.clear();
}

bool AsyncOperation::WaitForCompletion() {
    if (done_) return true;
    if (released_) return false;
    if (!Async::Dispatcher::IsMainThread())
        throw InvalidOperationException("WaitForCompletion of '" + debugName_ +
                                        "' must be called on the main thread.");
    if (waiting_) {
        Console::LogError("WaitForCompletion of '" + debugName_ +
                          "' was called again while it was finishing.");
        return false;
    }
    auto self = shared_from_this();
    waiting_ = true;
    try {
        InvokeWaitForCompletion();
    } catch (...) {
        waiting_ = false;
        CompleteWith({}, false, std::current_exception());
        return done_;
    }
    waiting_ = false;
    // The hook's return value is not used; done_ decides, and a release during the wait is not
    // reported.
    if (!done_ && !released_)
        Console::LogError("WaitForCompletion cannot finish '" + debugName_ +
                          "' at once; it completes on a later frame.");
    return done_;
}

// Unlike Release, this ignores the reference count and skips Destroy.
void AsyncOperation::Abandon() {
    released_ = true;
    completed_.clear();
    nextCallback_ = 0;
    value_ = AssetValue();
}

}  // namespace Engine::Assets
