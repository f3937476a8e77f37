#pragma once
// The listener list of a UI control's event (a button's click, a slider's
// value change). Each AddListener answers a token; RemoveListener takes it
// back, RemoveAllListeners drops them all. Listeners run in the order added,
// over a snapshot: one added while the event runs waits for the next
// invocation, one removed meanwhile is skipped. A listener's exception is
// written to the console as unhandled and the others still run.
//
// Listeners are added at run time and belong to the object they were added
// to: a cloned control starts with none (its copy constructor copies no
// listener), so a template's listeners never reach its copies.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Console/Console.hpp"

namespace Engine::UI {

template <class... Args>
class UIEvent {
public:
    using ListenerId = std::uint64_t;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    ListenerId AddListener(std::function<void(Args...)> listener) {
        const ListenerId id = nextId_++;
        entries_.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(listener))});
        return id;
    }
    // False when no listener has that token.
    bool RemoveListener(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->Id == id) {
                *it->Listener = nullptr;  // a running invocation skips it
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& entry : entries_) *entry.Listener = nullptr;
        entries_.clear();
    }
    int ListenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) const {
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (!*entry.Listener) continue;
            try {
                (*entry.Listener)(args...);
            } catch (...) {
                Console::LogUnhandled(std::current_exception(), "UIEvent");
            }
        }
    }

private:
    struct Entry {
        ListenerId Id;
        std::shared_ptr<std::function<void(Args...)>> Listener;
    };
    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
};

}  // namespace Engine::UI
