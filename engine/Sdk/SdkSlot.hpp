#pragma once
// Where each SDK keeps the implementation the game talks to: made on first use
// by the default factory (the desktop stand-in), replaced by tests, and put
// back to the default by setting null. Safe from any thread; a caller keeps
// the implementation it got alive while it uses it.
#include <memory>
#include <mutex>
#include <utility>

namespace Engine::Sdk {

template <class Interface>
class SdkSlot {
public:
    using Factory = std::shared_ptr<Interface> (*)();

    explicit SdkSlot(Factory makeDefault) : makeDefault_(makeDefault) {}

    std::shared_ptr<Interface> Current() {
        std::lock_guard lock(mutex_);
        if (!current_) current_ = makeDefault_();
        return current_;
    }

    void Set(std::shared_ptr<Interface> implementation) {
        std::shared_ptr<Interface> previous;
        std::lock_guard lock(mutex_);
        previous = std::exchange(current_, std::move(implementation));
    }

private:
    Factory makeDefault_;
    std::mutex mutex_;
    std::shared_ptr<Interface> current_;
};

}  // namespace Engine::Sdk
