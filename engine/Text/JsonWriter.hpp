#pragma once
// A compact JSON text writer: no white space, members and items separated by
// ",". Texts are escaped as the stored records expect: `"` and `\`, control
// characters (\b \t \n \f \r, else \u00XX), and U+0085, U+2028 and U+2029;
// other characters pass as UTF-8, and a byte that is not valid UTF-8 becomes
// U+FFFD. Floating-point numbers are written in their shortest round-trip text
// from their own precision (0.1f as 0.1), with ".0" added to whole numbers;
// NaN and the infinities are written as the texts "NaN", "Infinity" and
// "-Infinity".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Json {

class JsonWriter {
public:
    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view text);

    void BeginObject();
    // The next member's name; its value follows.
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }

    // The escaped, quoted form of a text.
    static void AppendQuoted(std::string& out, std::string_view text);

private:
    void BeforeValue();
    void Number(std::string text);

    std::string out_;
    std::vector<bool> hasItems_;  // per open object or array
    bool afterKey_ = false;
};

}  // namespace Engine::Json
