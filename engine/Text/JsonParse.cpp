// Parsing JSON texts with a nesting limit, and short quotes of values for messages.
#include <string>

#include "engine/Text/Json.hpp"

namespace Engine::Json {
namespace {

// Raised from inside the parser's callback; nothing of the deep tree is built.
struct TooDeep {};

// The parser tells each callback how many arrays and objects enclose the
// value; a new one at MaxParseDepth would be one level too many.
bool RefuseDeep(int depth, JsonValue::parse_event_t event, JsonValue&) {
    if ((event == JsonValue::parse_event_t::object_start || event == JsonValue::parse_event_t::array_start) &&
        depth >= MaxParseDepth)
        throw TooDeep{};
    return true;
}

std::string DeepReason() {
    return "it nests arrays and objects deeper than " + std::to_string(MaxParseDepth) + " levels";
}

// Cuts `text` at `limit` bytes without splitting a UTF-8 sequence.
std::string_view Prefix(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string Dump(const JsonValue& value) {
    return value.dump(-1, ' ', true, JsonValue::error_handler_t::replace);
}

// Writes the compact text of `value` until `out` holds more than `limit`
// characters. Each nesting level writes a bracket before going deeper, so the
// recursion never goes deeper than `limit`.
void Write(const JsonValue& value, std::string& out, std::size_t limit) {
    if (out.size() > limit) return;
    if (value.is_string()) {
        out += Dump(JsonValue(std::string(Prefix(value.get_ref<const std::string&>(), limit + 1))));
        return;
    }
    if (value.is_object() || value.is_array()) {
        const bool object = value.is_object();
        out += object ? '{' : '[';
        bool first = true;
        for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
            if (!first) out += ',';
            first = false;
            if (object) {
                out += Dump(JsonValue(std::string(Prefix(it.key(), limit + 1))));
                out += ':';
            }
            Write(*it, out, limit);
        }
        out += object ? '}' : ']';
        return;
    }
    out += Dump(value);
}

}  // namespace

JsonValue Parse(std::string_view text, bool allowComments) {
    try {
        return JsonValue::parse(text.begin(), text.end(), RefuseDeep, true, allowComments);
    } catch (const TooDeep&) {
        throw JsonSyntaxException(DeepReason());
    } catch (const nlohmann::json::exception& error) {
        // The parser's message quotes the token it stopped at, which may be
        // the rest of a huge text.
        throw JsonSyntaxException(ExcerptText(error.what(), 200));
    }
}

std::optional<JsonValue> TryParse(std::string_view text) {
    try {
        JsonValue json = JsonValue::parse(text.begin(), text.end(), RefuseDeep, false, true);
        if (json.is_discarded()) return std::nullopt;
        return json;
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

std::string Excerpt(const JsonValue& value, std::size_t limit) {
    std::string text;
    Write(value, text, limit);
    if (text.size() > limit) text = std::string(Prefix(text, limit)) + "...";
    return text;
}

std::string ExcerptText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    return std::string(Prefix(text, limit)) + "...";
}

}  // namespace Engine::Json
