#pragma once
// The errors of the blueprint system: the general error its readers and
// converters raise, and the kinds callers can tell apart.
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Core/Errors.hpp"

namespace Blueprints {

// A general error of a table read or a cell conversion.
class BlueprintException : public std::runtime_error, public Engine::ErrorKind {
public:
    explicit BlueprintException(const std::string& message) : std::runtime_error(message) {}
    const char* TypeName() const noexcept override { return "BlueprintException"; }
};

// A cell text that does not convert to its member's type.
class TypeConverterException : public BlueprintException {
public:
    using BlueprintException::BlueprintException;
    const char* TypeName() const noexcept override { return "TypeConverterException"; }
};

// A record member that has no column in its table.
class FieldDontExistInBlueprint : public BlueprintException {
public:
    using BlueprintException::BlueprintException;
    const char* TypeName() const noexcept override { return "FieldDontExistInBlueprint"; }
};

// A lookup in a table for something it does not hold.
class InvalidDataException : public std::runtime_error, public Engine::ErrorKind {
public:
    explicit InvalidDataException(const std::string& message) : std::runtime_error(message) {}
    const char* TypeName() const noexcept override { return "InvalidDataException"; }
};

// An operation a converter does not implement.
class NotImplementedException : public std::logic_error, public Engine::ErrorKind {
public:
    explicit NotImplementedException(
        const std::string& message = "The method or operation is not implemented.")
        : std::logic_error(message) {}
    const char* TypeName() const noexcept override { return "NotImplementedException"; }
};

// A table text that failed to parse: names the table and the line of the row
// that failed, and carries the failure itself. The table keeps none of the
// text it had read when this is raised.
class BlueprintParseException : public BlueprintException {
public:
    BlueprintParseException(const std::string& message, std::string table, std::size_t line,
                            std::exception_ptr inner)
        : BlueprintException(message), table_(std::move(table)), line_(line), inner_(std::move(inner)) {}
    const char* TypeName() const noexcept override { return "BlueprintParseException"; }

    // The table class's full name.
    const std::string& Table() const noexcept { return table_; }
    // The 1-based line where the failing row starts.
    std::size_t Line() const noexcept { return line_; }
    const std::exception_ptr& Inner() const noexcept { return inner_; }

private:
    std::string table_;
    std::size_t line_;
    std::exception_ptr inner_;
};

// An exception's kind and message, "Kind: message": the "full text" that
// error messages of the readers embed.
std::string FullText(const std::exception& error);
std::string FullText(const std::exception_ptr& error);

}  // namespace Blueprints
