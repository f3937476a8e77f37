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
#include <vector>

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
    bool HasHandlers() const noexcept { return core_->Live > 0; }
    std::size_t HandlerCount() const noexcept { return core_->Live; }

    DisposablePtr Subscribe(Handler handler) {
        const Token token = Add(std::move(handler));
        return Disposable::Create([weak = std::weak_ptr<Core>(core_), token] {
            if (auto core = weak.lock()) core->Remove(token);
        });
    }

    void Dispatch(Args... args) {
        std::shared_ptr<Core> core = core_;  // a handler may destroy the subject
        ++core->Depth;
        struct Leave {
            Core& C;
            ~Leave() {
                if (--C.Depth == 0) C.Compact();
            }
        } leave{*core};
        const std::size_t count = core->Entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Entry> entry = core->Entries[i];
            if (!entry->Removed) entry->Call(args...);
        }
    }

private:
    struct Entry {
        Token Id;
        Handler Call;
        bool Removed = false;
    };

    struct Core {
        std::vector<std::shared_ptr<Entry>> Entries;
        std::size_t Live = 0;
        int Depth = 0;
        Token NextId = 1;

        Token Add(Handler handler) {
            const Token id = NextId++;
            Entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler)}));
            ++Live;
            return id;
        }
        bool Remove(Token token) {
            for (auto& entry : Entries) {
                if (entry->Id == token && !entry->Removed) {
                    entry->Removed = true;
                    --Live;
                    if (Depth == 0) Compact();
                    return true;
                }
            }
            return false;
        }
        void Clear() {
            for (auto& entry : Entries) entry->Removed = true;
            Live = 0;
            if (Depth == 0) Compact();
        }
        // Removed entries leave the list only outside a dispatch, so a
        // dispatch can walk it by index.
        void Compact() {
            std::erase_if(Entries, [](const std::shared_ptr<Entry>& e) { return e->Removed; });
        }
    };

    std::shared_ptr<Core> core_;
};

}  // namespace Engine::Rx
