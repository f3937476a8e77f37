#pragma once
// Marks a request class with its route.
#include <string>
#include <utility>

namespace Tarnwell::Scripts::Utilities {

class HttpRequestDefinitionAttribute {
public:
    explicit HttpRequestDefinitionAttribute(std::string route) : route_(std::move(route)) {}

    const std::string& Route() const { return route_; }
    void SetRoute(std::string route) { route_ = std::move(route); }

private:
    std::string route_;
};

}  // namespace Tarnwell::Scripts::Utilities
