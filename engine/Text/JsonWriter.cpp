/*
 * Builds compact JSON text piece by piece, adding commas and escapes as it goes. hasItems_ keeps
 * one flag per open array or object telling whether a comma is due, and afterKey_ marks that the
 * next value belongs to a key just written. Callers must pair each Begin with its End and follow
 * each Key with one value, since nothing here checks the order.
 */
#include "engine/Text/JsonWriter.hpp"

#include <cmath>

#include "engine/Text/NumberFormat.hpp"

namespace Engine::Json {
namespace {

constexpr char HexDigits[] = "0123456789abcdef";

void AppendUnicodeEscape(std::string& out, unsigned code) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += HexDigits[(code >> shift) & 0xF];
}

// Length of the valid UTF-8 sequence starting at text[i], or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i, unsigned& code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned lead = byte(i);
    std::size_t length = 0;
    // C0 and C1 could only begin overlong forms, 80 to BF are continuation bytes, and F5 upward
    // would pass U+10FFFF, so none of them is accepted as a lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is rejected before any byte past the end is read.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned next = byte(i + k);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not valid.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Keeps whole floating-point numbers distinct from integers: "3" becomes "3.0", while "1e20" stays
// as it is. Meant for finite numbers only.
std::string WithDecimalPlace(std::string text) {
    if (text.find_first_of(".eE") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

void JsonWriter::AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    // The step is left out of the loop header because a character may take one to four bytes.
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                default:
                    if (c < 0x20)
                        AppendUnicodeEscape(out, c);
                    else
                        out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        unsigned code = 0;
        const std::size_t length = SequenceLength(text, i, code);
        if (length == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD for a byte that is not valid UTF-8
            // Moves on by a single byte so that valid text after a bad one is kept. A stray E2 82
            // at the end therefore gives two replacement characters.
            ++i;
            continue;
        }
        // These three are Unicode line breaks, escaped so that the output never contains them raw.
        // Other valid sequences are copied byte for byte.
        if (code == 0x85 || code == 0x2028 || code == 0x2029)
            AppendUnicodeEscape(out, code);
        else
            out.append(text.substr(i, length));
        i += length;
    }
    out += '"';
}

// Must run before each value is appended. In [1,2] the 1 finds the flag false and sets it, so the
// 2 gets a comma.
void JsonWriter::BeforeValue() {
    // Key has already written any comma, so the value after it only clears the mark.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasItems_.empty()) {
        if (hasItems_.back()) out_ += ',';
        hasItems_.back() = true;
    }
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

// The text goes in unquoted and unchecked, so it must already be a valid JSON number.
void JsonWriter::Number(std::string text) {
    BeforeValue();
    out_ += text;
}

void JsonWriter::Integer(std::int64_t value) {
    Number(std::to_string(value));
}

void JsonWriter::Unsigned(std::uint64_t value) {
    Number(std::to_string(value));
}

void JsonWriter::Float(float value) {
    // JSON has no number form for infinity or NaN, so these are written as quoted strings.
    if (!std::isfinite(value)) return String(Numbers::ToText(value));
    Number(WithDecimalPlace(Numbers::ToText(value)));
}

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) return String(Numbers::ToText(value));
    Number(WithDecimalPlace(Numbers::ToText(value)));
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    AppendQuoted(out_, text);
}

void JsonWriter::BeginObject() {
    // Must come before the push: the comma and flag belong to the enclosing container, not the one
    // being opened.
    BeforeValue();
    out_ += '{';
    hasItems_.push_back(false);
}

// Handles the comma itself, since afterKey_ makes BeforeValue skip it for the value that follows.
void JsonWriter::Key(std::string_view name) {
    if (!hasItems_.empty()) {
        if (hasItems_.back()) out_ += ',';
        hasItems_.back() = true;
    }
    AppendQuoted(out_, name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::EndObject() {
    // Uncovers the parent's flag, already true from the opening, so the next sibling gets its
    // comma. The stack must not be empty.
    hasItems_.pop_back();
    out_ += '}';
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    hasItems_.push_back(false);
}

void JsonWriter::EndArray() {
    hasItems_.pop_back();
    out_ += ']';
}

}  // namespace Engine::Json
