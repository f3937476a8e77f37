// Fuzzes the reading of stored records: any text must either read into the
// record or fail with JsonException (never crash, hang or exhaust memory), and
// a record once read must write a text that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Array2D.hpp"
#include "engine/Core/EnumInfo.hpp"
#include "engine/Core/OrderedMap.hpp"
#include "engine/DI/Registration.hpp"
#include "engine/Rx/ReactiveProperty.hpp"
#include "engine/Text/DateTime.hpp"
#include "engine/Text/Json.hpp"
#include "engine/Text/TimeSpan.hpp"

namespace FuzzRecords {

enum class Status { Locked = 0, Unlocked = 1, Owned = 2 };
TAPPEL_ENUM(Status, Locked, Unlocked, Owned)
enum class Unlock : int { None = 0, Coin = 1, Ads = 2, Iap = 4 };
inline auto TappelDescribeEnum(Unlock*) {
    return TAPPEL_ENUM_VALUES(Unlock, None, Coin, Ads, Iap).Flags();
}

struct LevelEntry {
    int Level = 0;
    Status LevelStatus = Status::Locked;
    Engine::DateTime LastPlayed;
    TAPPEL_FIELDS(LevelEntry, TAPPEL_FIELD(Level), TAPPEL_FIELD(LevelStatus), TAPPEL_FIELD(LastPlayed))
};

// The shapes stored records use: maps keyed by text and number, nested
// records, lists of lists, a grid, optionals, dates, spans, flags, an
// observable value shared with its owner.
struct Progress {
    Engine::OrderedMap<int, LevelEntry> Levels;
    Engine::OrderedMap<std::string, std::vector<Status>> Items;
    std::vector<std::vector<int>> Board;
    Engine::Array2D<bool> Cells;
    std::optional<std::string> Note;
    std::optional<LevelEntry> Current;
    Unlock Unlocked = Unlock::None;
    Engine::TimeSpan Played;
    float Volume = 0.5f;
    double Ratio = 0.25;
    std::int64_t Coins = 0;
    std::uint8_t Lives = 0;
    std::shared_ptr<Engine::Rx::ReactiveProperty<bool>> Music = Engine::Rx::MakeReactiveProperty(true);
    std::string Name;
    TAPPEL_FIELDS(Progress, TAPPEL_FIELD(Levels), TAPPEL_FIELD(Items), TAPPEL_FIELD(Board),
                  TAPPEL_FIELD(Cells), TAPPEL_FIELD(Note), TAPPEL_FIELD(Current), TAPPEL_FIELD(Unlocked),
                  TAPPEL_FIELD(Played), TAPPEL_FIELD(Volume), TAPPEL_FIELD(Ratio), TAPPEL_FIELD(Coins),
                  TAPPEL_FIELD(Lives), TAPPEL_FIELD(Music), TAPPEL_FIELD(Name))
};

}  // namespace FuzzRecords

namespace {

namespace Json = Engine::Json;

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto tree = Json::TryParse(text)) Check(Json::Excerpt(*tree).size() <= 83);

    const auto read = Json::TryDeserialize<FuzzRecords::Progress>(text);
    if (!read.Ok()) {
        Check(!read.Error.empty());
        return 0;
    }
    std::string written;
    try {
        written = Json::Serialize(*read.Value);
    } catch (const Json::JsonException&) {
        return 0;  // a value with no JSON text (a float that is not finite)
    }
    const auto again = Json::TryDeserialize<FuzzRecords::Progress>(written);
    Check(again.Ok());
    Check(Json::Serialize(*again.Value) == written);
    return 0;
}
