#pragma once
// A sequence that writes what happens to it into a shared log, so tests can see
// when an input is opened, advanced and released.
#include <memory>
#include <string>
#include <vector>

#include "core/Scripts/Utilities/Collections/Sequence.hpp"

namespace ToolboxTests {

using Log = std::vector<std::string>;

template <typename T>
class ProbeEnumerator final : public Tarnwell::Scripts::Utilities::Collections::IEnumerator<T> {
public:
    ProbeEnumerator(std::string name, std::vector<T> items, std::shared_ptr<Log> log)
        : name_(std::move(name)), items_(std::move(items)), log_(std::move(log)) {
        log_->push_back("open " + name_);
    }
    ~ProbeEnumerator() override { log_->push_back("release " + name_); }

    bool MoveNext() override {
        log_->push_back("next " + name_);
        if (next_ >= items_.size()) return false;
        current_ = next_++;
        return true;
    }
    const T& Current() const override { return items_[current_]; }
    void Reset() override { next_ = 0; }

private:
    std::string name_;
    std::vector<T> items_;
    std::shared_ptr<Log> log_;
    std::size_t next_ = 0;
    std::size_t current_ = 0;
};

// A sequence of items whose every open, advance and release is logged as
// "open NAME", "next NAME", "release NAME".
template <typename T>
Tarnwell::Scripts::Utilities::Collections::Sequence<T> Probe(std::string name, std::vector<T> items,
                                                             std::shared_ptr<Log> log) {
    return Tarnwell::Scripts::Utilities::Collections::Sequence<T>::FromEnumerators(
        [name = std::move(name), items = std::move(items), log = std::move(log)] {
            return std::make_unique<ProbeEnumerator<T>>(name, items, log);
        });
}

// How many times an entry occurs in the log.
inline int CountOf(const Log& log, const std::string& entry) {
    int count = 0;
    for (const auto& line : log) count += line == entry ? 1 : 0;
    return count;
}

}  // namespace ToolboxTests
