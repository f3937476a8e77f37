#pragma once
// A shared pool of scratch arrays: code that needs a temporary buffer rents one
// instead of allocating it each time. Safe to use from several threads.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <mutex>
#include <vector>

#include "engine/Core/Errors.hpp"

namespace Engine {

template <typename T>
class ArrayPool {
public:
    // The one pool shared by the whole process for this element type.
    static ArrayPool& Shared() {
        static ArrayPool pool;
        return pool;
    }

    // An array of at least minimumLength slots. Its contents are whatever the last
    // renter left in it (or default values for a new one). Rent(0) is an empty array.
    std::vector<T> Rent(int minimumLength) {
        if (minimumLength < 0)
            throw ArgumentOutOfRangeException(
                "minimumLength must be non-negative. (Parameter 'minimumLength')");
        if (minimumLength == 0) return {};
        const std::size_t bucket = BucketOf(static_cast<std::size_t>(minimumLength));
        if (bucket < kBucketCount) {
            std::lock_guard lock(mutex_);
            auto& free = buckets_[bucket];
            if (!free.empty()) {
                std::vector<T> array = std::move(free.back());
                free.pop_back();
                return array;
            }
        }
        return std::vector<T>(bucket < kBucketCount ? BucketSize(bucket)
                                                    : static_cast<std::size_t>(minimumLength));
    }

    // Gives an array back. It is not cleared unless asked: the next renter may see
    // the old elements. An array this pool cannot have handed out is an argument error.
    void Return(std::vector<T>&& array, bool clearArray = false) {
        if (array.empty()) return;
        const std::size_t bucket = BucketOf(array.size());
        if (bucket >= kBucketCount) return;  // too large to keep; simply dropped
        if (BucketSize(bucket) != array.size())
            throw ArgumentException(
                "The buffer is not associated with this pool and may not be returned to it. "
                "(Parameter 'array')");
        if (clearArray) std::fill(array.begin(), array.end(), T());
        std::lock_guard lock(mutex_);
        auto& free = buckets_[bucket];
        if (free.size() < kArraysPerBucket) free.push_back(std::move(array));
    }

private:
    static constexpr std::size_t kMinimumSize = 16;
    static constexpr std::size_t kBucketCount = 21;  // 16 up to 16 Mi slots
    static constexpr std::size_t kArraysPerBucket = 32;

    static std::size_t BucketOf(std::size_t length) {
        const std::size_t rounded = std::bit_ceil(length < kMinimumSize ? kMinimumSize : length);
        return static_cast<std::size_t>(std::countr_zero(rounded) - std::countr_zero(kMinimumSize));
    }
    static std::size_t BucketSize(std::size_t bucket) { return kMinimumSize << bucket; }

    std::mutex mutex_;
    // Per bucket, the arrays waiting to be rented again.
    std::vector<std::vector<std::vector<T>>> buckets_ =
        std::vector<std::vector<std::vector<T>>>(kBucketCount);
};

}  // namespace Engine
