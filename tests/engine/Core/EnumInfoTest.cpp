#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Core/EnumInfo.hpp"
#include "engine/Core/Errors.hpp"

namespace EnumInfoTests {

enum class Network { None = 0, AdMob = 2, Vungle = 10, Alias = 2 };
TAPPEL_ENUM(Network, Vungle, None, AdMob, Alias)

enum class Access : std::uint8_t { None = 0, Read = 1, Write = 2, Exec = 4, ReadWrite = 3 };
struct Marker {
    int Value;
};
inline auto TappelDescribeEnum(Access*) {
    return TAPPEL_ENUM_VALUES(Access, None, Read, Write, Exec, ReadWrite).Flags().WithAttribute(Marker{7});
}

}  // namespace EnumInfoTests

namespace EnumInfoTest {
namespace {

using EnumInfoTests::Access;
using EnumInfoTests::Marker;
using EnumInfoTests::Network;
using NetworkInfo = Engine::EnumInfo<Network>;
using AccessInfo = Engine::EnumInfo<Access>;

TEST(EnumInfo, NamesValuesAndUndeclaredNumbers) {
    EXPECT_EQ(NetworkInfo::TypeName(), "Network");
    EXPECT_EQ(NetworkInfo::ToString(Network::Vungle), "Vungle");
    EXPECT_EQ(NetworkInfo::ToString(Network::AdMob), "AdMob");  // the first declared of two names for 2
    EXPECT_EQ(NetworkInfo::ToString(static_cast<Network>(5)), "5");
    EXPECT_EQ(NetworkInfo::ToString(static_cast<Network>(-3)), "-3");
    EXPECT_FALSE(NetworkInfo::IsDefined(static_cast<Network>(5)));
    // Values and names come in ascending value order, whatever the declaration order.
    EXPECT_EQ(NetworkInfo::Names(), (std::vector<std::string>{"None", "AdMob", "Alias", "Vungle"}));
    EXPECT_EQ(NetworkInfo::Values().front(), Network::None);
    EXPECT_EQ(NetworkInfo::ToUnderlying(Network::Vungle), 10);
    EXPECT_EQ(AccessInfo::GetAttribute<Marker>()->Value, 7);
    EXPECT_EQ(NetworkInfo::GetAttribute<Marker>(), nullptr);
}

TEST(EnumInfo, ParsesNamesCaseSensitivelyNumbersAndLists) {
    struct Case {
        const char* text;
        std::optional<Network> expected;
    };
    const std::vector<Case> cases{
        {"AdMob", Network::AdMob},
        {" Vungle ", Network::Vungle},
        {"admob", std::nullopt},
        {"+10", Network::Vungle},
        {" 2", Network::AdMob},
        {"", std::nullopt},
        // Not a flag set: only declared numbers, no lists.
        {"7", std::nullopt},
        {"-1", std::nullopt},
        {"AdMob, Vungle", std::nullopt},
        {"AdMob,,", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NetworkInfo::TryParse(c.text), c.expected) << c.text;
    EXPECT_THROW(NetworkInfo::Parse("Nope"), Engine::ArgumentException);
    // A flag set reads lists and any number of its byte.
    EXPECT_EQ(AccessInfo::Parse("Read, Exec"), static_cast<Access>(5));
    EXPECT_EQ(AccessInfo::Parse("7"), static_cast<Access>(7));
    EXPECT_FALSE(AccessInfo::TryParse("Read,,").has_value());
    EXPECT_FALSE(AccessInfo::TryParse("256").has_value());  // does not fit the underlying byte
}

TEST(EnumInfo, FlagCombinationsPrintAsTheirNames) {
    EXPECT_TRUE(AccessInfo::IsFlags());
    EXPECT_EQ(AccessInfo::ToString(static_cast<Access>(5)), "Read, Exec");
    EXPECT_EQ(AccessInfo::ToString(static_cast<Access>(7)),
              "ReadWrite, Exec");  // largest flags taken first, shown ascending
    EXPECT_EQ(AccessInfo::ToString(Access::ReadWrite), "ReadWrite");
    EXPECT_EQ(AccessInfo::ToString(Access::None), "None");
    EXPECT_EQ(AccessInfo::ToString(static_cast<Access>(8)), "8");  // not made of declared flags
    // Not a flag set: a combination is just its number; FlagNames decomposes anyway.
    EXPECT_EQ(NetworkInfo::ToString(static_cast<Network>(12)), "12");
    EXPECT_EQ(NetworkInfo::FlagNames(static_cast<Network>(2)), "AdMob");
    EXPECT_EQ(AccessInfo::FlagNames(static_cast<Access>(6)), "Write, Exec");
}

}  // namespace
}  // namespace EnumInfoTest
