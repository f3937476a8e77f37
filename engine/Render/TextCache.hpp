#pragma once
// Keeps laid-out text and rendered lines between frames, so a text that stays
// on screen is measured and rasterised once. Entries unused for KeepFrames
// frames are dropped, and the oldest go first when the lines outgrow
// MaxLineBytes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Render/TextLayout.hpp"

namespace Engine::Render {

class TextCache {
public:
    static constexpr std::uint64_t KeepFrames = 120;
    static constexpr std::size_t MaxLineBytes = 64u << 20;

    struct LineMask {
        std::vector<std::uint8_t> Coverage;  // Width x Height bytes
        int Width = 0;
        int Height = 0;
    };

    const TextLayout& Layout(std::string_view text, const TextStyle& style, float wrapWidth);
    // Null for an empty line or when no font is available.
    std::shared_ptr<const LineMask> Line(std::string_view text, FontStyle style, int fontSize);

    // Ages the entries; call once per frame.
    void EndFrame();
    void Clear();

    std::size_t LayoutCount() const { return layouts_.size(); }
    std::size_t LineCount() const { return lines_.size(); }
    std::size_t LineBytes() const { return lineBytes_; }

private:
    struct LayoutEntry {
        TextLayout Value;
        std::uint64_t LastUsed = 0;
    };
    struct LineEntry {
        std::shared_ptr<const LineMask> Value;  // null when nothing renders
        std::size_t Bytes = 0;
        std::uint64_t LastUsed = 0;
    };

    std::uint64_t frame_ = 0;
    std::unordered_map<std::string, LayoutEntry> layouts_;
    std::unordered_map<std::string, LineEntry> lines_;
    std::size_t lineBytes_ = 0;
    std::string key_;
};

}  // namespace Engine::Render
