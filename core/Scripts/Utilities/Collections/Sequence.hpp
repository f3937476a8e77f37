#pragma once
// The toolbox's sequence: a source of elements that hands out enumerations
// (advance, current element, release) any number of times.
//
// A Sequence<T> is cheap to copy (copies share one source) and comes from:
// - a container: an lvalue is viewed (later changes to it are seen and it must
//   outlive the sequence), an rvalue is moved in and owned;
// - a pointer to a container: nullptr makes an absent sequence;
// - a coroutine (Sequence<T>::Lazy), for the toolbox's lazy results: nothing runs
//   until the first advance, every enumeration starts the coroutine anew, a reset
//   is not supported, and ending an enumeration early destroys the coroutine,
//   releasing the input enumerations it holds.
// A default-constructed Sequence is empty; Sequence<T>::Null() (or a null
// pointer) is absent, and enumerating an absent sequence is a null-reference error.
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Scripts/Utilities/Collections/Generator.hpp"
#include "engine/Core/Errors.hpp"

namespace Tarnwell::Scripts::Utilities::Collections {

// One enumeration's state. Destroying it releases what it holds.
template <typename T>
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual const T& Current() const = 0;
    virtual void Reset() = 0;
};

// An enumeration in use; move-only. Dispose (or destruction) releases it.
template <typename T>
class Enumerator {
public:
    Enumerator() = default;
    explicit Enumerator(std::unique_ptr<IEnumerator<T>> state) : state_(std::move(state)) {}

    // True while a further element is available; false at the end and after Dispose.
    bool MoveNext() { return state_ && state_->MoveNext(); }
    const T& Current() const {
        if (!state_) throw Engine::InvalidOperationException("Enumeration has already been released.");
        return state_->Current();
    }
    void Reset() {
        if (!state_) throw Engine::InvalidOperationException("Enumeration has already been released.");
        state_->Reset();
    }
    void Dispose() { state_.reset(); }
    bool IsDisposed() const { return !state_; }

private:
    std::unique_ptr<IEnumerator<T>> state_;
};

template <typename T>
class Sequence;

template <typename R>
struct IsSequenceType : std::false_type {};
template <typename T>
struct IsSequenceType<Sequence<T>> : std::true_type {};
template <typename R>
inline constexpr bool IsSequence = IsSequenceType<std::remove_cvref_t<R>>::value;

namespace detail {

inline Engine::InvalidOperationException CollectionModified() {
    return Engine::InvalidOperationException(
        "Collection was modified; enumeration operation may not execute.");
}

inline Engine::InvalidOperationException NotStartedOrFinished() {
    return Engine::InvalidOperationException("Enumeration has either not started or has already finished.");
}

// Enumerates a container by position when it can, checking its length at every
// step: a container that grows or shrinks under an enumeration is an error
// rather than undefined behaviour. The current element is a copy, as a value
// read out of a collection is, so it stays valid whatever happens to the container.
template <typename T, typename R>
class RangeEnumerator final : public IEnumerator<T> {
public:
    explicit RangeEnumerator(std::shared_ptr<const R> range) : range_(std::move(range)) { Restart(); }

    bool MoveNext() override {
        if constexpr (kIndexed) {
            if (static_cast<std::size_t>(std::ranges::size(*range_)) != length_) throw CollectionModified();
            if (next_ >= length_) {
                current_.reset();
                return false;
            }
            current_.emplace(std::ranges::begin(*range_)[static_cast<std::ptrdiff_t>(next_++)]);
            return true;
        } else {
            if (!started_) {
                started_ = true;
                it_ = std::ranges::begin(*range_);
            } else if (it_ != std::ranges::end(*range_)) {
                ++it_;
            }
            if (it_ == std::ranges::end(*range_)) {
                current_.reset();
                return false;
            }
            current_.emplace(*it_);
            return true;
        }
    }

    const T& Current() const override {
        if (!current_) throw NotStartedOrFinished();
        return *current_;
    }

    void Reset() override { Restart(); }

private:
    static constexpr bool kIndexed =
        std::ranges::random_access_range<const R> && std::ranges::sized_range<const R>;

    void Restart() {
        current_.reset();
        if constexpr (kIndexed) {
            next_ = 0;
            length_ = static_cast<std::size_t>(std::ranges::size(*range_));
        } else {
            started_ = false;
        }
    }

    std::shared_ptr<const R> range_;
    std::size_t next_ = 0;
    std::size_t length_ = 0;
    bool started_ = false;
    std::ranges::iterator_t<const R> it_{};
    std::optional<T> current_;
};

template <typename T>
class GeneratorEnumerator final : public IEnumerator<T> {
public:
    explicit GeneratorEnumerator(Generator<T> generator) : generator_(std::move(generator)) {}
    bool MoveNext() override { return generator_.MoveNext(); }
    const T& Current() const override {
        const T* current = generator_.Current();
        if (!current) throw NotStartedOrFinished();
        return *current;
    }
    void Reset() override { throw Engine::NotSupportedException(); }

private:
    Generator<T> generator_;
};

template <typename T>
class Source {
public:
    virtual ~Source() = default;
    virtual std::unique_ptr<IEnumerator<T>> Open() const = 0;
};

template <typename T, typename R>
class RangeSource final : public Source<T> {
public:
    explicit RangeSource(std::shared_ptr<const R> range) : range_(std::move(range)) {}
    std::unique_ptr<IEnumerator<T>> Open() const override {
        return std::make_unique<RangeEnumerator<T, R>>(range_);
    }

private:
    std::shared_ptr<const R> range_;
};

template <typename T, typename F>
class LazySource final : public Source<T> {
public:
    explicit LazySource(F make) : make_(std::move(make)) {}
    std::unique_ptr<IEnumerator<T>> Open() const override {
        return std::make_unique<GeneratorEnumerator<T>>(make_());
    }

private:
    F make_;
};

template <typename T>
class EmptyEnumerator final : public IEnumerator<T> {
public:
    bool MoveNext() override { return false; }
    const T& Current() const override { throw NotStartedOrFinished(); }
    void Reset() override {}
};

template <typename T>
class EmptySource final : public Source<T> {
public:
    static std::shared_ptr<const Source<T>> Instance() {
        static const std::shared_ptr<const Source<T>> instance = std::make_shared<EmptySource>();
        return instance;
    }
    std::unique_ptr<IEnumerator<T>> Open() const override { return std::make_unique<EmptyEnumerator<T>>(); }
};

template <typename T>
class FactorySource final : public Source<T> {
public:
    explicit FactorySource(std::function<std::unique_ptr<IEnumerator<T>>()> open) : open_(std::move(open)) {}
    std::unique_ptr<IEnumerator<T>> Open() const override { return open_(); }

private:
    std::function<std::unique_ptr<IEnumerator<T>>()> open_;
};

// Holds an lvalue without owning it, or moves an rvalue in and owns it.
template <typename R>
std::shared_ptr<const std::remove_cvref_t<R>> Hold(R&& range) {
    using Plain = std::remove_cvref_t<R>;
    if constexpr (std::is_lvalue_reference_v<R>)
        return std::shared_ptr<const Plain>(std::shared_ptr<const Plain>(), std::addressof(range));
    else
        return std::make_shared<const Plain>(std::move(range));
}

}  // namespace detail

template <typename T>
class Sequence {
public:
    using value_type = T;

    // Range-for support: an input iterator over one enumeration, released when the
    // loop ends, also by break or an error.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using iterator_concept = std::input_iterator_tag;

        Iterator() = default;
        explicit Iterator(Enumerator<T> enumerator) : enumerator_(std::move(enumerator)) {
            done_ = !enumerator_.MoveNext();
        }
        Iterator(Iterator&&) noexcept = default;
        Iterator& operator=(Iterator&&) noexcept = default;

        const T& operator*() const { return enumerator_.Current(); }
        const T* operator->() const { return std::addressof(enumerator_.Current()); }
        Iterator& operator++() {
            done_ = !enumerator_.MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.done_; }

    private:
        Enumerator<T> enumerator_;
        bool done_ = true;
    };

    // An empty sequence.
    Sequence() : source_(detail::EmptySource<T>::Instance()) {}

    // An absent sequence (a null reference).
    static Sequence Null() {
        Sequence sequence;
        sequence.source_ = nullptr;
        return sequence;
    }

    // A container: viewed when an lvalue, owned when an rvalue.
    template <typename R>
    requires(
        !IsSequence<R> && std::ranges::input_range<const std::remove_cvref_t<R>> &&
        std::same_as<std::remove_cvref_t<std::ranges::range_reference_t<const std::remove_cvref_t<R>>>, T>)
        Sequence(R&& range)  // NOLINT: implicit on purpose, so containers pass as sequences
        : source_(std::make_shared<detail::RangeSource<T, std::remove_cvref_t<R>>>(
              detail::Hold(std::forward<R>(range)))) {}

    // A pointer to a container: absent when null, else a view of the container.
    template <typename R>
    requires(std::ranges::input_range<const R>&&
                 std::same_as<std::remove_cvref_t<std::ranges::range_reference_t<const R>>, T>)
        Sequence(const R* range) {  // NOLINT
        if (range)
            *this = Sequence(*range);
        else
            source_ = nullptr;
    }

    // The listed elements, owned.
    Sequence(std::initializer_list<T> items) : Sequence(std::vector<T>(items)) {}

    static Sequence Empty() { return Sequence(); }

    // A lazy sequence: make() is called for every enumeration and must return a new
    // generator. make should hand its arguments to a coroutine that takes them by
    // value, so they live in the coroutine frame.
    template <typename F>
    requires std::same_as<std::invoke_result_t<const F&>, Generator<T>>
    static Sequence Lazy(F make) {
        Sequence sequence;
        sequence.source_ = std::make_shared<detail::LazySource<T, F>>(std::move(make));
        return sequence;
    }

    // A sequence whose enumerations the caller builds (tests observe reads with it).
    static Sequence FromEnumerators(std::function<std::unique_ptr<IEnumerator<T>>()> open) {
        Sequence sequence;
        sequence.source_ = std::make_shared<detail::FactorySource<T>>(std::move(open));
        return sequence;
    }

    bool IsNull() const { return !source_; }

    // A new enumeration; an absent sequence is a null-reference error.
    Enumerator<T> GetEnumerator() const {
        if (!source_) throw Engine::NullReferenceException();
        return Enumerator<T>(source_->Open());
    }

    Iterator begin() const { return Iterator(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

    // Every element of one enumeration.
    std::vector<T> ToVector() const {
        std::vector<T> items;
        for (const T& item : *this) items.push_back(item);
        return items;
    }

private:
    std::shared_ptr<const detail::Source<T>> source_;
};

// The element type of any range or sequence.
template <typename R>
using ElementOf = std::remove_cvref_t<std::ranges::range_reference_t<const std::remove_cvref_t<R>>>;

template <typename R, typename = void>
struct ArgumentElementType {};
template <typename R>
struct ArgumentElementType<R, std::enable_if_t<std::ranges::input_range<const R>>> {
    using type = ElementOf<R>;
};
template <typename R>
struct ArgumentElementType<const R*, void> {
    using type = ElementOf<R>;
};
template <typename R>
struct ArgumentElementType<R*, void> {
    using type = ElementOf<R>;
};
// The element type of what may be passed as a sequence argument: a range, a
// sequence or a pointer to a range.
template <typename R>
using ArgumentElement = typename ArgumentElementType<std::remove_cvref_t<R>>::type;

// Anything the toolbox accepts as a sequence, as a Sequence.
template <typename R>
Sequence<ArgumentElement<R>> AsSequence(R&& input) {
    if constexpr (IsSequence<R>)
        return input;
    else
        return Sequence<ArgumentElement<R>>(std::forward<R>(input));
}

// Whether a sequence argument is absent (an absent Sequence or a null pointer).
template <typename R>
bool IsAbsentSequence(const R& input) {
    if constexpr (IsSequence<R>)
        return input.IsNull();
    else if constexpr (std::is_pointer_v<R>)
        return input == nullptr;
    else
        return false;
}

// Calls visit with every element of a range, sequence or pointer to a range, in
// order, until visit answers false (when it answers at all). Elements of a
// container are handed over as copies, so visit may change the container; one
// that changes length while it is walked is an InvalidOperationException. A
// Sequence's enumeration is released at the end and on an error; a null pointer
// is a NullReferenceException.
template <typename R, typename Visit>
void Walk(R&& input, Visit&& visit) {
    using Plain = std::remove_cvref_t<R>;
    auto call = [&](const auto& element) {
        if constexpr (std::is_same_v<decltype(visit(element)), bool>)
            return visit(element);
        else
            return (visit(element), true);
    };
    if constexpr (IsSequence<R>) {
        Enumerator<typename Plain::value_type> enumerator = input.GetEnumerator();
        while (enumerator.MoveNext())
            if (!call(enumerator.Current())) return;
    } else if constexpr (std::is_pointer_v<Plain>) {
        if (!input) throw Engine::NullReferenceException();
        Walk(*input, std::forward<Visit>(visit));
    } else if constexpr (std::ranges::random_access_range<const Plain> &&
                         std::ranges::sized_range<const Plain>) {
        const Plain& range = input;
        const auto length = static_cast<std::size_t>(std::ranges::size(range));
        for (std::size_t i = 0;; ++i) {
            if (static_cast<std::size_t>(std::ranges::size(range)) != length)
                throw detail::CollectionModified();
            if (i >= length) return;
            const ElementOf<Plain> element = std::ranges::begin(range)[static_cast<std::ptrdiff_t>(i)];
            if (!call(element)) return;
        }
    } else {
        for (const auto& item : input) {
            const ElementOf<Plain> element = item;
            if (!call(element)) return;
        }
    }
}

}  // namespace Tarnwell::Scripts::Utilities::Collections
