#pragma once
// fmt support for dates and spans: the format specifier is the type's own
// format string, so code-side texts read as the kit writes them:
//     fmt::format("{0:dd/MM/yyyy}", date)   fmt::format("{0:hh\\:mm}", span)
// An empty specifier gives the default text. A bad specifier throws
// Engine::FormatException when formatting.
#include <fmt/format.h>

#include <cstddef>
#include <string_view>

#include "engine/Text/DateTime.hpp"
#include "engine/Text/DateTimeOffset.hpp"
#include "engine/Text/TimeSpan.hpp"

namespace Engine::FmtDetail {

// Keeps the specifier text up to the closing brace (at most 64 characters).
struct SpecifierFormatter {
    char spec[64] = {};
    std::size_t size = 0;

    constexpr auto parse(fmt::format_parse_context& ctx) {
        auto it = ctx.begin();
        while (it != ctx.end() && *it != '}') {
            if (size == sizeof(spec)) throw fmt::format_error("format specifier too long");
            spec[size++] = *it++;
        }
        return it;
    }

    std::string_view Spec() const { return std::string_view(spec, size); }
};

}  // namespace Engine::FmtDetail

template <>
struct fmt::formatter<Engine::DateTime> : Engine::FmtDetail::SpecifierFormatter {
    template <class Context>
    auto format(const Engine::DateTime& value, Context& ctx) const {
        const std::string text = Spec().empty() ? value.ToString() : value.ToString(Spec());
        return fmt::format_to(ctx.out(), "{}", text);
    }
};

template <>
struct fmt::formatter<Engine::TimeSpan> : Engine::FmtDetail::SpecifierFormatter {
    template <class Context>
    auto format(const Engine::TimeSpan& value, Context& ctx) const {
        const std::string text = Spec().empty() ? value.ToString() : value.ToString(Spec());
        return fmt::format_to(ctx.out(), "{}", text);
    }
};

template <>
struct fmt::formatter<Engine::DateTimeOffset> : Engine::FmtDetail::SpecifierFormatter {
    template <class Context>
    auto format(const Engine::DateTimeOffset& value, Context& ctx) const {
        const std::string text = Spec().empty() ? value.ToString() : value.ToString(Spec());
        return fmt::format_to(ctx.out(), "{}", text);
    }
};
