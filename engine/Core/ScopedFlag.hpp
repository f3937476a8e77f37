#pragma once
// Raises a flag for the life of a scope and lowers it however the scope ends
// (returned, thrown, or a coroutine frame ended early).
//
//     Engine::ScopedFlag busy(computing_);   // computing_ is true until the end of the block
namespace Engine {

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace Engine
