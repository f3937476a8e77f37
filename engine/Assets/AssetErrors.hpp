#pragma once
// The errors of the keyed asset system.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Core/Errors.hpp"

namespace Engine::Assets {

// A key the catalog cannot resolve for the type asked for. The message is made
// from the format "{0} is not valid for '{1}'.", e.g. "Gun is not valid for
// 'GameObject'." for a load, or "RuntimeKey is not valid for '[abc]'." for an
// asset reference whose runtime key is unknown.
class InvalidKeyException : public std::runtime_error, public ErrorKind {
public:
    static constexpr const char* MessageFormat = "{0} is not valid for '{1}'.";

    InvalidKeyException(std::string_view key, std::string_view typeName);

    const std::string& Key() const noexcept { return key_; }
    const std::string& AssetTypeName() const noexcept { return typeName_; }
    const char* TypeName() const noexcept override { return "InvalidKeyException"; }

private:
    std::string key_;
    std::string typeName_;
};

// The failure of an asynchronous operation that reported only an error text.
class OperationException : public std::runtime_error, public ErrorKind {
public:
    explicit OperationException(const std::string& message) : std::runtime_error(message) {}
    const char* TypeName() const noexcept override { return "OperationException"; }
};

}  // namespace Engine::Assets
