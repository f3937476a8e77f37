#pragma once
// A multicast event on the main thread. Add returns a token to remove the
// handler by; Subscribe returns a disposable that removes it. Dispatch calls
// the handlers present when it began, in the order added: a handler added
// meanwhile waits for the next dispatch, one removed meanwhile is skipped.
// A handler's exception reaches the dispatcher.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Core/WalkSafeList.hpp"
#include "engine/Rx/Disposable.hpp"

namespace Engine::Rx {

template <class... Args>
class Subject {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;  // never 0

    Subject() : core_(std::make_shared<Core>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    // Subscriptions stay with the moved-from core; the subject starts empty.
    Subject(Subject&& other) noexcept : core_(std::exchange(other.core_, std::make_shared<Core>())) {}
    Subject& operator=(Subject&& other) noexcept {
        if (this != &other) core_ = std::exchange(other.core_, std::make_shared<Core>());
        return *this;
    }

    Token Add(Handler handler) { return core_->Add(std::move(handler)); }
    bool Remove(Token token) { return core_->Remove(token); }
    void Clear() { core_->Clear(); }
    bool HasHandlers() const noexcept { return core_->Entries.Count() > 0; }
    std::size_t HandlerCount() const noexcept { return core_->Entries.Count(); }

    DisposablePtr Subscribe(Handler handler) {
        const Token token = Add(std::move(handler));
        return Disposable::Create([weak = std::weak_ptr<Core>(core_), token] {
            if (auto core = weak.lock()) core->Remove(token);
        });
    }

    void Dispatch(Args... args) {
        std::shared_ptr<Core> core = core_;  // a handler may destroy the subject
        core->Entries.Walk([&](Entry& entry) { entry.Call(args...); });
    }

private:
    struct Entry {
        Token Id;
        Handler Call;
    };

    struct Core {
        WalkSafeList<Entry> Entries;
        Token NextId = 1;

        Token Add(Handler handler) {
            const Token id = NextId++;
            Entries.Add(Entry{id, std::move(handler)});
            return id;
        }
        bool Remove(Token token) {
            return Entries.RemoveIf([token](const Entry& entry) { return entry.Id == token; }) > 0;
        }
        void Clear() { Entries.Clear(); }
    };

    std::shared_ptr<Core> core_;
};

}  // namespace Engine::Rx
