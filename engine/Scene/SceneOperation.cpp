/*
 * Holds completion callbacks until the operation is done, then runs them in order of registration
 * and logs what they throw.
 */
#include "engine/Scene/SceneOperation.hpp"

#include <exception>

#include "engine/Console/Console.hpp"

namespace Engine {

void SceneOperation::OnCompleted(std::function<void(SceneOperation&)> callback) {
    if (!callback) return;
    if (!done_) {
        completed_.push_back(std::move(callback));
        return;
    }
    try {
        callback(*this);
    } catch (...) {
        Console::LogUnhandled(std::current_exception(), scene_.Name());
    }
}

void SceneOperation::Complete(bool succeeded) {
    done_ = true;
    succeeded_ = succeeded;
    progress_ = 1.0f;
    // Moved out first: a callback that registers another finds done_ set and has it run at once,
    // so the walked list does not grow.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& callback : callbacks) {
        try {
            callback(*this);
        } catch (...) {
            Console::LogUnhandled(std::current_exception(), scene_.Name());
        }
    }
}

}  // namespace Engine
