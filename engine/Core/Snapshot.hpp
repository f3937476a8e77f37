#pragma once
// A copy of a list taken before walking it while callbacks may change the
// original. Short lists (the usual components of one object, its children)
// are copied into the object itself, so a walk on the frame's hot paths does
// not allocate. The inline room is left unset: only the slots copied into are
// ever read, and clearing it would cost more than the copy of a short list.
#include <array>
#include <cstddef>
#include <vector>

namespace Engine {

template <class T, std::size_t InlineCapacity = 16>
class Snapshot {
public:
    template <class Range, class Project>
    Snapshot(const Range& range, Project project) {
        size_ = static_cast<std::size_t>(std::size(range));
        if (size_ > InlineCapacity) heap_.reserve(size_);
        std::size_t i = 0;
        for (const auto& element : range) {
            if (size_ > InlineCapacity) {
                heap_.push_back(project(element));
            } else {
                local_[i++] = project(element);
            }
        }
    }
    template <class Range>
    explicit Snapshot(const Range& range) : Snapshot(range, [](const T& element) { return element; }) {}

    const T* begin() const { return size_ > InlineCapacity ? heap_.data() : local_.data(); }
    const T* end() const { return begin() + size_; }
    std::size_t size() const { return size_; }

private:
    std::array<T, InlineCapacity> local_;  // deliberately not value-initialised
    std::vector<T> heap_;
    std::size_t size_ = 0;
};

}  // namespace Engine
