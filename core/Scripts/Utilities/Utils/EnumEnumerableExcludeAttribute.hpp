#pragma once
// An attribute of an enum type naming values to leave out when its values are
// walked (see EnumEnumerableExtensions). Attach it in the enum's declaration:
//
//     inline auto TappelDescribeEnum(Color*) {
//         return TAPPEL_ENUM_VALUES(Color, Red, Green, Blue)
//             .WithAttribute(Utils::EnumEnumerableExcludeAttribute{"Red"});
//     }
#include <initializer_list>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "core/Scripts/Utilities/Collections/TextForm.hpp"

namespace Tarnwell::Scripts::Utilities::Utils {

class EnumEnumerableExcludeAttribute {
public:
    // Nothing excluded.
    EnumEnumerableExcludeAttribute() = default;
    // The values with these names (exact, case-sensitive; repeats count once).
    EnumEnumerableExcludeAttribute(std::initializer_list<std::string> names) : exclusions_(names) {}
    template <typename... Names>
    requires(sizeof...(Names) > 0 && (std::is_convertible_v<Names, std::string> &&
                                      ...)) explicit EnumEnumerableExcludeAttribute(Names&&... names)
        : exclusions_{std::string(std::forward<Names>(names))...} {}

    // Whether the value's text form (its declared name, or its decimal number when
    // it has none) is one of the excluded names.
    template <typename TEnum>
    bool IsExcluded(TEnum enumValue) const {
        static_assert(std::is_enum_v<TEnum>, "IsExcluded takes an enum value");
        return exclusions_.contains(Collections::ToText(enumValue));
    }

private:
    std::unordered_set<std::string> exclusions_;
};

}  // namespace Tarnwell::Scripts::Utilities::Utils
