#pragma once
// Fonts through SDL2_ttf. The faces are DejaVu Sans (regular and bold) from the
// Debian font package, unless a setting or the environment names other files:
// FontLibrary::SetPath, or TAPPEL_FONT and TAPPEL_FONT_BOLD. One open font per
// face and pixel size, kept until the library is cleared.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Render {

enum class FontStyle { Regular, Bold };

// One face at one size (pixels per em).
class Font {
public:
    Font(void* ttfFont, int size);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int Size() const { return size_; }
    // Height of a line of glyphs (ascent + descent) and the distance between
    // the tops of two lines.
    int Height() const;
    int LineSkip() const;
    int Ascent() const;

    // Advance width of a line of UTF-8 text in pixels.
    int MeasureWidth(std::string_view text) const;
    // Renders one line as 8-bit coverage, width x height, rows of width bytes.
    // False for empty text or when rendering fails.
    bool RenderLine(std::string_view text, std::vector<std::uint8_t>& mask, int& width, int& height) const;

private:
    void* font_;
    int size_;
};

class FontLibrary {
public:
    static constexpr std::string_view DefaultRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr std::string_view DefaultBoldPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr int MinSize = 1;
    static constexpr int MaxSize = 1024;

    static FontLibrary& Main();
    ~FontLibrary();

    // The file of a face: the setting, else the environment, else the default.
    std::string Path(FontStyle style) const;
    // An empty path goes back to the environment or the default.
    void SetPath(FontStyle style, std::string path);

    // The face at a size (clamped to MinSize..MaxSize). A bold face that cannot
    // be opened falls back to the regular one; null when no face opens (the
    // error is logged once per file).
    const Font* Get(FontStyle style, int size);

    // Closes every font and forgets the settings.
    void ResetForTests();

private:
    FontLibrary() = default;
    const Font* Open(const std::string& path, int size);

    std::string regularPath_;
    std::string boldPath_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
    std::set<std::string> failed_;
    bool ttfReady_ = false;
};

}  // namespace Engine::Render
