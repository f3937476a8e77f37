#pragma once
// A list that cannot change once made: what a cell read into a read-only
// collection member becomes.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Blueprints {

template <class T>
class ReadOnlyCollection {
public:
    using ReadOnlyElementType = T;
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    ReadOnlyCollection() : items_(std::make_shared<const std::vector<T>>()) {}
    explicit ReadOnlyCollection(std::vector<T> items)
        : items_(std::make_shared<const std::vector<T>>(std::move(items))) {}

    std::size_t Count() const { return items_->size(); }
    const T& operator[](std::size_t index) const { return items_->at(index); }
    const_iterator begin() const { return items_->begin(); }
    const_iterator end() const { return items_->end(); }

    bool operator==(const ReadOnlyCollection& other) const { return *items_ == *other.items_; }

private:
    std::shared_ptr<const std::vector<T>> items_;
};

}  // namespace Blueprints
