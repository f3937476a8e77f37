/*
 * Serves laid-out text and rendered line masks from two hash maps keyed by the raw bytes of the
 * style numbers followed by the text. Layout and Line build the key in the shared buffer key_,
 * fill a missing entry and stamp it with frame_. EndFrame advances that counter and evicts by the
 * stamps, and lineBytes_ has to follow whatever enters or leaves lines_.
 */
#include "engine/Render/TextCache.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine::Render {

namespace {
// Four bytes per number, whatever its value, so the text starts at a fixed offset and different
// inputs cannot run together into one key.
void AppendNumber(std::string& key, std::uint32_t v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}
}  // namespace

const TextLayout& TextCache::Layout(std::string_view text, const TextStyle& style, float wrapWidth) {
    // Widths that cannot wrap all become 0 and share one entry: with Wrap off, 300 and 500 give
    // the same key.
    const float wrap = style.Wrap && std::isfinite(wrapWidth) && wrapWidth > 0.0f ? wrapWidth : 0.0f;
    key_.clear();
    AppendNumber(key_, static_cast<std::uint32_t>(style.Style));
    AppendNumber(key_, static_cast<std::uint32_t>(style.FontSize));
    AppendNumber(key_, std::bit_cast<std::uint32_t>(style.LineSpacing));
    AppendNumber(key_, std::bit_cast<std::uint32_t>(wrap));
    key_.append(text);
    auto found = layouts_.find(key_);
    if (found == layouts_.end())
        found = layouts_
                    .emplace(key_, LayoutEntry{TextLayout::Build(text, style.Style, style.FontSize,
                                                                 style.LineSpacing, wrap)})
                    .first;
    // The returned reference survives later inserts, since unordered_map does not move its
    // elements, but not the entry's eviction or Clear.
    found->second.LastUsed = frame_;
    return found->second.Value;
}

std::shared_ptr<const TextCache::LineMask> TextCache::Line(std::string_view text, FontStyle style,
                                                           int fontSize) {
    if (text.empty()) return nullptr;
    key_.clear();
    AppendNumber(key_, static_cast<std::uint32_t>(style));
    AppendNumber(key_, static_cast<std::uint32_t>(fontSize));
    key_.append(text);
    auto found = lines_.find(key_);
    if (found == lines_.end()) {
        LineEntry entry;
        auto mask = std::make_shared<LineMask>();
        if (const Font* font = FontLibrary::Main().Get(style, fontSize);
            font && font->RenderLine(text, mask->Coverage, mask->Width, mask->Height)) {
            entry.Bytes = mask->Coverage.size();
            entry.Value = std::move(mask);
        }
        // A failed render is stored too, as null with 0 bytes, so it is not retried while the
        // entry lives.
        lineBytes_ += entry.Bytes;
        found = lines_.emplace(key_, std::move(entry)).first;
    }
    found->second.LastUsed = frame_;
    return found->second.Value;
}

void TextCache::EndFrame() {
    ++frame_;
    // At frame_ 500 this is 380: a stamp of 379 is dropped, 380 stays.
    const std::uint64_t oldest = frame_ > KeepFrames ? frame_ - KeepFrames : 0;
    std::erase_if(layouts_, [oldest](const auto& e) { return e.second.LastUsed < oldest; });
    std::erase_if(lines_, [&](const auto& e) {
        if (e.second.LastUsed >= oldest) return false;
        lineBytes_ -= e.second.Bytes;
        return true;
    });
    if (lineBytes_ <= MaxLineBytes) return;
    std::vector<std::pair<std::uint64_t, const std::string*>> byAge;
    for (const auto& [key, entry] : lines_) byAge.emplace_back(entry.LastUsed, &key);
    std::sort(byAge.begin(), byAge.end());
    // Keys are copied because erasing an entry destroys the string byAge points to.
    std::vector<std::string> drop;
    std::size_t bytes = lineBytes_;
    for (const auto& [used, key] : byAge) {
        // Trimming runs down to half the limit, 32 MiB, so the next few new lines do not trigger
        // it again.
        if (bytes <= MaxLineBytes / 2) break;
        bytes -= lines_.at(*key).Bytes;
        drop.push_back(*key);
    }
    for (const auto& key : drop) {
        lineBytes_ -= lines_.at(key).Bytes;
        lines_.erase(key);
    }
}

void TextCache::Clear() {
    layouts_.clear();
    lines_.clear();
    lineBytes_ = 0;
}

}  // namespace Engine::Render
