#pragma once
// An absolute address read from a table cell ("https://example.com/a").
#include <string>

namespace Blueprints {

struct Uri {
    std::string OriginalString;

    bool operator==(const Uri&) const = default;
};

}  // namespace Blueprints
