/*
 * Checks the runtime descriptions of value types, which let code build, read and take apart values
 * it knows only as std::any. A description enters the ValueTypes table either through a class's
 * field list or through an explicit Note, and Find then returns it by type id. Compound types
 * refer to their parts by id, so a nested type is explored by calling Find again on its arguments.
 */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Core/Errors.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/Reflection/FieldList.hpp"
#include "engine/Reflection/ValueType.hpp"

namespace ValueTypeTests {

enum class Tint { Red, Blue };
TAPPEL_ENUM(Tint, Red, Blue)

struct Holder {
    // Nested on purpose: the vector, the pair and both of the pair's parts can be reached from
    // this one field.
    std::vector<std::pair<std::string, int>> Pairs;
    std::optional<Tint> Colour;
    TAPPEL_FIELDS(Holder, TAPPEL_FIELD(Pairs), TAPPEL_FIELD(Colour))
};

}  // namespace ValueTypeTests

namespace ValueTypeTest {
namespace {

using namespace ValueTypeTests;
using Engine::Reflection::TypeIdOf;
using Engine::Reflection::ValueTypeKind;
using Engine::Reflection::ValueTypes;

// Asks for Holder's field list first, since the lookups that follow rely on it having noted the
// member types. Nothing here calls Note.
TEST(ValueTypes, FieldListsNoteEveryMemberTypeAndItsParts) {
    (void)Holder::TappelFieldList();
    const auto* pairs = ValueTypes::Find(TypeIdOf<std::vector<std::pair<std::string, int>>>());
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs->Kind, ValueTypeKind::List);
    const auto* pair = ValueTypes::Find(pairs->Arguments.front());
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->Kind, ValueTypeKind::Tuple);
    EXPECT_EQ(pair->Arguments,
              (std::vector<Engine::Reflection::TypeId>{TypeIdOf<std::string>(), TypeIdOf<int>()}));
    const auto* colour = ValueTypes::Find(TypeIdOf<std::optional<Tint>>());
    ASSERT_NE(colour, nullptr);
    const auto* tint = ValueTypes::Find(colour->Arguments.front());
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->Kind, ValueTypeKind::Enum);
    // The text and parse functions are inverse to each other, here for Blue.
    EXPECT_EQ(tint->EnumText(std::any(Tint::Blue)), "Blue");
    EXPECT_EQ(std::any_cast<Tint>(*tint->ParseEnum("Blue")), Tint::Blue);
}

TEST(ValueTypes, ComposeAndTakeApartAndBuildInPlace) {
    using Map = Engine::OrderedMap<std::string, int>;
    const auto& map = ValueTypes::Note<Map>();
    // A map is composed from a flat list of alternating keys and values, so two entries take four
    // parts. The keys come back as b, a, which shows insertion order and not sorting.
    std::vector<std::any> parts{std::string("b"), 2, std::string("a"), 1};
    const std::any composed = map.Compose(parts);
    EXPECT_EQ(std::any_cast<const Map&>(composed).Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(map.Decompose(composed).size(), 4u);
    std::vector<std::any> repeated{std::string("a"), 1, std::string("a"), 2};
    EXPECT_THROW(map.Compose(repeated), Engine::DuplicateKeyException);

    // Emplace adds the key and returns the address of its value for the caller to fill. A repeated
    // key gives null and leaves the stored 5 alone, whereas Compose throws.
    Map inPlace;
    std::string key = "k";
    *static_cast<int*>(map.Emplace(&inPlace, &key)) = 5;
    std::string again = "k";
    EXPECT_EQ(map.Emplace(&inPlace, &again), nullptr);
    EXPECT_EQ(inPlace.At("k"), 5);

    const auto& fixed = ValueTypes::Note<std::array<int, 2>>();
    // A fixed array has to receive exactly as many parts as it has elements. Three for two is
    // refused, not cut short.
    std::vector<std::any> three{1, 2, 3};
    EXPECT_THROW(fixed.Compose(three), Engine::ArgumentException);

    const auto& set = ValueTypes::Note<std::set<int>>();
    EXPECT_EQ(set.Kind, ValueTypeKind::Set);
    const auto& tuple = ValueTypes::Note<std::tuple<int, std::string, bool>>();
    std::vector<std::any> items{7, std::any(), true};  // an empty part is the default value
    using Triple = std::tuple<int, std::string, bool>;
    EXPECT_EQ(std::any_cast<Triple>(tuple.Compose(items)), Triple(7, "", true));
}

}  // namespace
}  // namespace ValueTypeTest
