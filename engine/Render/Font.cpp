/*
 * Opens fonts on demand, caches them by file and size, and measures or renders single lines
 * through SDL_ttf. FontLibrary::Get clamps the size, resolves the file through Path and asks Open,
 * which starts SDL_ttf when it is first needed. The library owns the fonts, so pointers from Get
 * are valid until ResetForTests or the library's end.
 */
#include "engine/Render/Font.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Console/Console.hpp"

namespace Engine::Render {

namespace {
TTF_Font* Ttf(void* font) {
    return static_cast<TTF_Font*>(font);
}
}  // namespace

Font::Font(void* ttfFont, int size) : font_(ttfFont), size_(size) {}

Font::~Font() {
    TTF_CloseFont(Ttf(font_));
}

int Font::Height() const {
    return TTF_FontHeight(Ttf(font_));
}
int Font::LineSkip() const {
    return TTF_FontLineSkip(Ttf(font_));
}
int Font::Ascent() const {
    return TTF_FontAscent(Ttf(font_));
}

int Font::MeasureWidth(std::string_view text) const {
    if (text.empty()) return 0;
    // SDL_ttf reads up to a terminating zero, which a string_view does not promise, hence the
    // copy.
    const std::string line(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(Ttf(font_), line.c_str(), &w, &h) != 0) return 0;
    return w;
}

bool Font::RenderLine(std::string_view text, std::vector<std::uint8_t>& mask, int& width, int& height) const {
    width = height = 0;
    mask.clear();
    if (text.empty()) return false;
    const std::string line(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(Ttf(font_), line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    SDL_Surface* argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? rendered
                            : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    // A conversion makes a new surface, so the rendered one is freed here even if the conversion
    // failed. Without one, both names mean the same surface, which is freed once at the end.
    if (argb != rendered) SDL_FreeSurface(rendered);
    if (!argb) return false;
    width = argb->w;
    height = argb->h;
    mask.resize(static_cast<std::size_t>(width) * height);
    SDL_LockSurface(argb);
    for (int y = 0; y < height; ++y) {
        // Rows are pitch bytes apart, which padding can make more than width * 4.
        const auto* src = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        std::uint8_t* dst = mask.data() + static_cast<std::size_t>(y) * width;
        // SDL_ttf puts the glyph coverage in the alpha channel, the top byte of an ARGB8888 pixel.
        for (int x = 0; x < width; ++x) dst[x] = static_cast<std::uint8_t>(src[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return width > 0 && height > 0;
}

FontLibrary& FontLibrary::Main() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit, and the map's own destruction would come after it.
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

std::string FontLibrary::Path(FontStyle style) const {
    const std::string& setting = style == FontStyle::Bold ? boldPath_ : regularPath_;
    if (!setting.empty()) return setting;
    const char* env = std::getenv(style == FontStyle::Bold ? "TAPPEL_FONT_BOLD" : "TAPPEL_FONT");
    // A variable set to an empty text counts as unset.
    if (env && *env) return env;
    return std::string(style == FontStyle::Bold ? DefaultBoldPath : DefaultRegularPath);
}

void FontLibrary::SetPath(FontStyle style, std::string path) {
    (style == FontStyle::Bold ? boldPath_ : regularPath_) = std::move(path);
}

const Font* FontLibrary::Open(const std::string& path, int size) {
    const auto key = std::make_pair(path, size);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();
    // Failures are kept by path alone: after a file fails at one size, sizes not yet open return
    // null without another try or log entry.
    if (failed_.count(path)) return nullptr;
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            Console::LogError(std::string("Text rendering unavailable: ") + TTF_GetError());
            failed_.insert(path);
            return nullptr;
        }
        ttfReady_ = true;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        Console::LogError("Font not found: " + path + " (" + TTF_GetError() + ")");
        failed_.insert(path);
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return fonts_.emplace(key, std::make_unique<Font>(font, size)).first->second.get();
}

const Font* FontLibrary::Get(FontStyle style, int size) {
    size = std::clamp(size, MinSize, MaxSize);
    if (const Font* font = Open(Path(style), size)) return font;
    if (style == FontStyle::Bold) return Open(Path(FontStyle::Regular), size);
    return nullptr;
}

void FontLibrary::ResetForTests() {
    // ttfReady_ stays set because SDL_ttf is still running; forgetting the failures lets those
    // files be tried again.
    fonts_.clear();
    failed_.clear();
    regularPath_.clear();
    boldPath_.clear();
}

}  // namespace Engine::Render
