/*
 * Checks the enum filters that leave out values named by an attribute on the enum's description.
 * One form returns a lazy sequence and the other calls an action for each value kept. The enums
 * above the tests cover a description with the attribute, one without it, and no description at
 * all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Scripts/Utilities/Extension/EnumEnumerableExtensions.hpp"
#include "core/Scripts/Utilities/Utils/EnumEnumerableExcludeAttribute.hpp"
#include "engine/Core/EnumInfo.hpp"
#include "tests/core/Utilities/Probe.hpp"

namespace EnumExclusionTests {

enum class Color { Red, Green, Blue };
// The unnamed pointer parameter is never read; it only ties this description to Color.
inline auto TappelDescribeEnum(Color*) {
    return TAPPEL_ENUM_VALUES(Color, Red, Green, Blue)
        .WithAttribute(
            Tarnwell::Scripts::Utilities::Utils::EnumEnumerableExcludeAttribute{"Red", "red", "7"});
}

enum class Plain { One, Two };
TAPPEL_ENUM(Plain, One, Two)

enum class Undeclared { A, B };

}  // namespace EnumExclusionTests

namespace EnumEnumerableExtensionsTest {
namespace {

namespace EnumEnumerableExtensions = Tarnwell::Scripts::Utilities::Extension::EnumEnumerableExtensions;
using EnumExclusionTests::Color;
using EnumExclusionTests::Plain;
using EnumExclusionTests::Undeclared;
using Tarnwell::Scripts::Utilities::Utils::EnumEnumerableExcludeAttribute;
using ToolboxTests::Log;
using ToolboxTests::Probe;

TEST(EnumEnumerableExtensions, LeavesOutTheNamedValuesByExactName) {
    // Both Reds go, and so does 7, which has no declared name and is matched by its number as
    // text. Green and Blue remain in input order.
    const std::vector<Color> colors{Color::Red, Color::Green, Color::Red, Color::Blue, static_cast<Color>(7)};
    const auto kept = EnumEnumerableExtensions::WithoutExclusions(colors, [](Color) { return 0; });
    EXPECT_EQ(kept.ToVector(),
              (std::vector<Color>{Color::Green, Color::Blue}));  // "7" names the undeclared value

    std::vector<Color> called;
    EnumEnumerableExtensions::ForEachWithoutExclusions(colors, [&](Color c) { called.push_back(c); });
    EXPECT_EQ(called, (std::vector<Color>{Color::Green, Color::Blue}));

    int selectorCalls = 0;
    // ToVector forces the enumeration; without it a selector count of 0 would prove nothing, since
    // the sequence is lazy.
    EnumEnumerableExtensions::WithoutExclusions(colors, [&](Color) { return ++selectorCalls; }).ToVector();
    EXPECT_EQ(selectorCalls, 0);  // the selector is never called
}

TEST(EnumEnumerableExtensions, WithoutTheAttributeEverythingPassesRepeatsIncluded) {
    const std::vector<Plain> plain{Plain::Two, Plain::One, Plain::Two};
    // With nothing to exclude, the order and the repeated Two both survive; an enum with no
    // description behaves the same way.
    EXPECT_EQ(EnumEnumerableExtensions::WithoutExclusions(plain, [](Plain) { return 0; }).ToVector(), plain);
    const std::vector<Undeclared> undeclared{Undeclared::B, Undeclared::A};
    EXPECT_EQ(
        EnumEnumerableExtensions::WithoutExclusions(undeclared, [](Undeclared) { return 0; }).ToVector(),
        undeclared);

    int calls = 0;
    EnumEnumerableExtensions::ForEachWithoutExclusions(std::vector<Color>{}, [&](Color) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(EnumEnumerableExtensions, FilteringIsLazyAndReadsTheInputAnew) {
    auto log = std::make_shared<Log>();
    const auto kept = EnumEnumerableExtensions::WithoutExclusions(
        Probe<Color>("c", {Color::Red, Color::Blue}, log), [](Color) { return 0; });
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(kept.ToVector(), (std::vector<Color>{Color::Blue}));
    EXPECT_EQ(kept.ToVector(), (std::vector<Color>{Color::Blue}));
    // Two ToVector calls open the source twice, so no result is cached between enumerations.
    EXPECT_EQ(ToolboxTests::CountOf(*log, "open c"), 2);

    // An attribute built without names excludes nothing.
    const EnumEnumerableExcludeAttribute nothing;
    EXPECT_FALSE(nothing.IsExcluded(Color::Red));
    EXPECT_TRUE(EnumEnumerableExcludeAttribute("Blue").IsExcluded(Color::Blue));
}

}  // namespace
}  // namespace EnumEnumerableExtensionsTest
