#pragma once
// The error kinds the kit names. C++ raises none of them by itself: code checks
// explicitly and throws these, with the messages the callers expect.
#include <stdexcept>
#include <string>

namespace Engine {

// Every engine error can tell its kind, for console lines and tests.
class ErrorKind {
public:
    virtual ~ErrorKind() = default;
    virtual const char* TypeName() const noexcept = 0;
};

#define TAPPEL_ENGINE_ERROR(Name, Base, DefaultMessage)                       \
    class Name : public Base, public ErrorKind {                              \
    public:                                                                   \
        explicit Name(const std::string& message = DefaultMessage)            \
            : Base(message) {}                                                \
        const char* TypeName() const noexcept override { return #Name; }      \
    };

TAPPEL_ENGINE_ERROR(ArgumentException, std::invalid_argument, "Value does not fall within the expected range.")
TAPPEL_ENGINE_ERROR(InvalidOperationException, std::logic_error, "Operation is not valid due to the current state of the object.")
TAPPEL_ENGINE_ERROR(NotSupportedException, std::logic_error, "Specified method is not supported.")
TAPPEL_ENGINE_ERROR(KeyNotFoundException, std::out_of_range, "The given key was not present in the dictionary.")
TAPPEL_ENGINE_ERROR(IndexOutOfRangeException, std::out_of_range, "Index was outside the bounds of the array.")
TAPPEL_ENGINE_ERROR(NullReferenceException, std::runtime_error, "Object reference not set to an instance of an object.")
TAPPEL_ENGINE_ERROR(InvalidCastException, std::runtime_error, "Specified cast is not valid.")
TAPPEL_ENGINE_ERROR(FormatException, std::runtime_error, "Input string was not in a correct format.")
TAPPEL_ENGINE_ERROR(OperationCanceledException, std::runtime_error, "The operation was canceled.")
TAPPEL_ENGINE_ERROR(TimeoutException, std::runtime_error, "The operation has timed out.")
TAPPEL_ENGINE_ERROR(IOException, std::runtime_error, "I/O error occurred.")

#define TAPPEL_ENGINE_ARGUMENT_ERROR(Name, DefaultMessage)                     \
    class Name : public ArgumentException {                                   \
    public:                                                                   \
        explicit Name(const std::string& message = DefaultMessage)            \
            : ArgumentException(message) {}                                   \
        const char* TypeName() const noexcept override { return #Name; }      \
    };

TAPPEL_ENGINE_ARGUMENT_ERROR(ArgumentNullException, "Value cannot be null.")
TAPPEL_ENGINE_ARGUMENT_ERROR(ArgumentOutOfRangeException, "Specified argument was out of the range of valid values.")
TAPPEL_ENGINE_ARGUMENT_ERROR(DuplicateKeyException, "An item with the same key has already been added.")

#undef TAPPEL_ENGINE_ARGUMENT_ERROR
#undef TAPPEL_ENGINE_ERROR

// "Sequence contains no elements": the empty-sequence error is an invalid operation.
inline InvalidOperationException EmptySequenceError() {
    return InvalidOperationException("Sequence contains no elements");
}

// The kind of any exception: an engine error's own name, else the C++ type name.
std::string ExceptionTypeName(const std::exception& error);

}  // namespace Engine
