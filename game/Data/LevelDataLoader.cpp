/*
 * Turns level text into a checked LevelDataState and writes a level back as text. Load parses,
 * converts and then checks the rules, and the errors it catches or collects on the way go through
 * Refuse, which gives them one exception type. Parsing and conversion stop at their first problem,
 * while the rule check hands over a whole list.
 */
#include "game/Data/LevelDataLoader.hpp"

#include <fmt/format.h>

#include "engine/Storage/Files.hpp"
#include "engine/Text/Json.hpp"
#include "game/Data/LevelValidator.hpp"

namespace Velmora::Tappel::Data {
namespace {

using Json = nlohmann::ordered_json;

// The level is a pointer because its number is known only after conversion; null leaves the number
// out of the message.
[[noreturn]] void Refuse(std::string_view assetKey, const LevelDataState* level,
                         std::vector<std::string> errors) {
    std::string message = fmt::format("Level asset '{0}'", Engine::Storage::Files::Printable(assetKey));
    if (level != nullptr) message += fmt::format(" (Level {0})", level->Level);
    message += " is refused: ";
    for (std::size_t k = 0; k < errors.size(); ++k) message += (k == 0 ? "" : "; ") + errors[k];
    // The move must come after the loop above, which still reads the entries.
    throw LevelDataException(std::string(assetKey), std::move(errors), message);
}

template <typename T>
std::string JoinLines(const std::vector<T>& items, const char* indent) {
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        text += indent;
        text += Json(items[k]).dump();
        // JSON allows no comma after the last element.
        text += k + 1 < items.size() ? ",\n" : "\n";
    }
    return text;
}

}  // namespace

LevelDataState LevelDataLoader::Load(std::string_view jsonText, std::string_view assetKey) {
    Json json;
    try {
        json = Engine::Json::Parse(jsonText, false);
    } catch (const Engine::Json::JsonSyntaxException& error) {
        // Refuse does not return, so the conversion below only sees parsed text.
        Refuse(assetKey, nullptr, {"the text is not valid JSON: " + error.Reason()});
    }

    LevelDataState level;
    try {
        from_json(json, level);
    } catch (const Engine::FormatException& error) {
        Refuse(assetKey, nullptr, {error.what()});
    } catch (const Json::exception& error) {
        Refuse(assetKey, nullptr, {error.what()});
    }

    std::vector<std::string> errors = LevelValidator::CheckInvariants(level);
    if (!errors.empty()) Refuse(assetKey, &level, std::move(errors));
    return level;
}

std::string LevelDataLoader::ToJsonText(const LevelDataState& level) {
    std::string text = "{\n";
    text += fmt::format("  \"Level\": {0},\n", level.Level);
    // Empty lists take their own branch, since the general form would put the two brackets on
    // separate lines.
    text += level.ArrayBox.empty() ? "  \"ArrayBox\": [],\n"
                                   : "  \"ArrayBox\": [\n" + JoinLines(level.ArrayBox, "    ") + "  ],\n";
    text += level.ListHint.empty() ? "  \"ListHint\": []\n"
                                   : "  \"ListHint\": [\n" + JoinLines(level.ListHint, "    ") + "  ]\n";
    text += "}\n";
    return text;
}

}  // namespace Velmora::Tappel::Data
