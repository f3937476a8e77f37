#pragma once
// A list of callbacks with removal by id, invoked over a snapshot: a callback
// added meanwhile waits for the next invocation, one removed meanwhile is
// skipped. A callback's exception is written to the console as unhandled and
// the others still run.
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Console/Console.hpp"

namespace Engine {

template <class... Args>
class CallbackList {
public:
    using Id = std::uint64_t;

    Id Add(std::function<void(Args...)> callback) {
        const Id id = nextId_++;
        entries_.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(callback))});
        return id;
    }
    // False when no callback has that id.
    bool Remove(Id id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->Key == id) {
                *it->Callback = nullptr;  // a snapshot being walked skips it
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() {
        for (auto& entry : entries_) *entry.Callback = nullptr;
        entries_.clear();
    }
    bool Empty() const { return entries_.empty(); }

    void Invoke(std::string_view context, Args... args) const {
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (!*entry.Callback) continue;
            try {
                (*entry.Callback)(args...);
            } catch (...) {
                Console::LogUnhandled(std::current_exception(), context);
            }
        }
    }

private:
    struct Entry {
        Id Key;
        std::shared_ptr<std::function<void(Args...)>> Callback;
    };
    std::vector<Entry> entries_;
    Id nextId_ = 1;
};

}  // namespace Engine
