#pragma once
// TrueType text: glyphs of one font baked once into an alpha atlas (stb_truetype), UTF-8
// decoding and line layout. Pure CPU; the renderer uploads the atlas. Sizes are pixels of the
// reference canvas; glyph boxes are offsets from the pen on the baseline, y pointing down.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

/// Code points of `text`; each malformed byte sequence becomes U+FFFD, so no input is lost
/// silently or read past its end.
std::u32string decodeUtf8(std::string_view text);

class Font {
public:
    struct Glyph {
        glm::vec2 min{0}, max{0}; ///< box at the baked size
        glm::vec2 uv0{0}, uv1{0};
        float advance = 0;
    };

    static constexpr const char* defaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// Bakes the Latin letters of Western and Central Europe and common signs at `bakedSize` pixels. nullptr
    /// with `error` naming the file when it cannot be read or is not a font.
    static std::unique_ptr<Font> load(const std::string& path, float bakedSize = 40,
                                      std::string* error = nullptr);

    /// The glyph for `c`, or the replacement glyph for a character the atlas lacks.
    const Glyph& glyph(char32_t c) const;
    float bakedSize() const { return m_bakedSize; }
    float ascent() const { return m_ascent; }      ///< at the baked size, above the baseline
    float lineGap() const { return m_lineHeight; } ///< baseline to baseline at the baked size
    /// Width in pixels of one line of `text` drawn `size` pixels high.
    float measure(std::u32string_view text, float size) const;

    int atlasWidth() const { return m_width; }
    int atlasHeight() const { return m_height; }
    /// One byte of coverage per texel, rows from the top.
    const std::vector<std::uint8_t>& atlas() const { return m_atlas; }

private:
    Font() = default;
    float m_bakedSize = 0, m_ascent = 0, m_lineHeight = 0;
    int m_width = 0, m_height = 0;
    std::vector<std::uint8_t> m_atlas;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    Glyph m_fallback;
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextLayoutOptions {
    float size = 24; ///< pixel height of the font, ascender to descender
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool wrap = true; ///< break lines at spaces to fit the box width
    float lineSpacing = 1.0f;
};

struct PlacedGlyph {
    glm::vec2 min, max; ///< screen pixels, y down
    glm::vec2 uv0, uv1;
};

/// Lays `text` out in the box (top-left `origin`, `extent` pixels), breaking at '\n' and, when
/// wrapping, at spaces; a word longer than the box stays whole on its own line.
std::vector<PlacedGlyph> layoutText(const Font& font, std::string_view utf8, glm::vec2 origin,
                                    glm::vec2 extent, const TextLayoutOptions& options);

} // namespace host
