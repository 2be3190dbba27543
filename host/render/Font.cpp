/*
 * Turns UTF-8 text into textured quads from a glyph atlas that is baked once on the CPU.
 * Font::load rasterises a fixed set of code-point ranges and keeps every found glyph's box,
 * texture rectangle and advance at the baked size. layoutText decodes the string, lets breakLines
 * split it by measured width, then walks each line with a pen, scaling the baked metrics to the
 * requested size. No GL call is made here, so loading can run on a thread that has no context.
 */
#include "host/render/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stb_rect_pack.h>
#include <stb_truetype.h>

namespace host {

// A malformed sequence yields one U+FFFD and skips a single byte, so decoding picks up again at
// the very next byte: C3 28 gives U+FFFD and then '('. The output can't hold more code points than
// the input has bytes, which is what the reserve relies on.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    constexpr char32_t bad = 0xFFFD;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07;
        } else {
            out.push_back(bad);
            ++i;
            continue;
        }
        // The index of the last continuation byte must lie inside the text before the loop reads
        // it. E2 82 at the end of the input needs index 2 of 2 bytes, so it is malformed.
        bool ok = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        // The table is indexed by the number of continuation bytes. C0 80 decodes to 0, below the
        // 0x80 that two bytes must reach, and is refused.
        if (ok && (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(bad);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::unique_ptr<Font> Font::load(const std::string& path, float bakedSize, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // The emptiness test has to come first, because the offset lookup already reads header bytes.
    // stb keeps a pointer into the file data in `info`, so `ttf` must live until the last glyph
    // lookup below.
    if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        if (error)
            *error = "cannot read the font " + path +
                     (ttf.empty() ? " (missing or empty)" : " (not a TrueType font)");
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->m_bakedSize = bakedSize;
    font->m_width = 1024;
    font->m_height = 1024;
    font->m_atlas.assign(static_cast<std::size_t>(font->m_width * font->m_height), 0);

    struct Range {
        int first, count;
    };
    // Western European text, the signs the UI uses and the replacement character; each glyph
    // baked costs start-up time, so scripts the game does not show are left out.
    static constexpr Range ranges[] = {{0x20, 0x5F}, {0xA0, 0x60}, {0x100, 0x80}, {0x2010, 0x30},
                                       {0x20AC, 1},  {0x2122, 1},  {0x2190, 4},   {0x25B2, 1},
                                       {0x25BC, 1},  {0xFFFD, 1}};
    std::vector<stbtt_packedchar> packed;
    std::size_t total = 0;
    for (const auto& r : ranges)
        total += static_cast<std::size_t>(r.count);
    // Sized in full before the pack ranges take pointers into it; growing it later would leave
    // them dangling.
    packed.resize(total);
    std::vector<stbtt_pack_range> packRanges;
    std::size_t offset = 0;
    for (const auto& r : ranges) {
        stbtt_pack_range pr{};
        pr.font_size = bakedSize;
        pr.first_unicode_codepoint_in_range = r.first;
        pr.num_chars = r.count;
        pr.chardata_for_range = packed.data() + offset;
        packRanges.push_back(pr);
        offset += static_cast<std::size_t>(r.count);
    }
    stbtt_pack_context pack;
    // Stride 0 means tightly packed rows. The two texels of padding keep linear filtering from
    // picking up a neighbouring glyph.
    if (!stbtt_PackBegin(&pack, font->m_atlas.data(), font->m_width, font->m_height, 0, 2, nullptr)) {
        if (error) *error = "cannot bake the font " + path;
        return nullptr;
    }
    // Characters the font lacks are packed as empty boxes; the return value only says some were.
    stbtt_PackFontRanges(&pack, ttf.data(), 0, packRanges.data(), static_cast<int>(packRanges.size()));
    stbtt_PackEnd(&pack);

    const float scale = stbtt_ScaleForPixelHeight(&info, bakedSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font->m_ascent = static_cast<float>(ascent) * scale;
    // Descent is negative below the baseline, so subtracting it adds: ascent 1900, descent -500
    // and gap 0 make 2400 font units.
    font->m_lineHeight = static_cast<float>(ascent - descent + gap) * scale;

    const glm::vec2 texel(1.0f / static_cast<float>(font->m_width),
                          1.0f / static_cast<float>(font->m_height));
    // Packed entries carry no code point, so this second walk must visit the ranges in the order
    // they were packed.
    offset = 0;
    for (const auto& r : ranges) {
        for (int k = 0; k < r.count; ++k) {
            const auto cp = static_cast<char32_t>(r.first + k);
            const stbtt_packedchar& pc = packed[offset + static_cast<std::size_t>(k)];
            // Index 0 means the font has no such glyph. Leaving it out of the map makes glyph()
            // return the fallback instead of an empty box; the space is kept for its advance.
            if (cp != 0x20 && stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) == 0) continue;
            Glyph g;
            g.min = {pc.xoff, pc.yoff};
            g.max = {pc.xoff2, pc.yoff2};
            g.uv0 = glm::vec2(pc.x0, pc.y0) * texel;
            g.uv1 = glm::vec2(pc.x1, pc.y1) * texel;
            g.advance = pc.xadvance;
            font->m_glyphs.emplace(cp, g);
        }
        offset += static_cast<std::size_t>(r.count);
    }
    // If '?' is absent too, operator[] inserts a default glyph, so the fallback has an empty box
    // and no advance.
    font->m_fallback = font->m_glyphs.count(0xFFFD) ? font->m_glyphs[0xFFFD] : font->m_glyphs['?'];
    return font;
}

const Font::Glyph& Font::glyph(char32_t c) const {
    auto it = m_glyphs.find(c);
    return it == m_glyphs.end() ? m_fallback : it->second;
}

// Adds plain advances without kerning, exactly as the pen in layoutText moves, so measured and
// drawn widths agree. Advances totalling 100 at a bake of 40 measure 50 at size 20.
float Font::measure(std::u32string_view text, float size) const {
    float w = 0;
    for (char32_t c : text)
        w += glyph(c).advance;
    return w * size / m_bakedSize;
}

namespace {

struct Line {
    std::size_t begin, end; ///< code-point range, trailing break excluded
    float width;
};

std::vector<Line> breakLines(const Font& font, const std::u32string& text, float maxWidth, float size,
                             bool wrap) {
    std::vector<Line> lines;
    std::size_t lineStart = 0;
    auto width = [&](std::size_t a, std::size_t b) {
        return font.measure(std::u32string_view(text).substr(a, b - a), size);
    };
    // The `<=` gives empty text one empty line, and makes "a\n" two lines, the second being empty.
    while (lineStart <= text.size()) {
        std::size_t hardEnd = text.find(U'\n', lineStart);
        if (hardEnd == std::u32string::npos) hardEnd = text.size();
        std::size_t start = lineStart;
        while (wrap && width(start, hardEnd) > maxWidth) {
            // The last space that still lets the line fit; none: break after the first word.
            std::size_t cut = std::u32string::npos;
            // The first space is accepted even when the text before it is too wide, so an overlong
            // word ends up alone on its line.
            for (std::size_t i = start; i < hardEnd; ++i)
                if (text[i] == U' ') {
                    if (width(start, i) <= maxWidth || cut == std::u32string::npos) cut = i;
                    if (width(start, i) > maxWidth) break;
                }
            if (cut == std::u32string::npos || cut == start) break;
            lines.push_back({start, cut, width(start, cut)});
            // The space at the cut belongs to neither line, so it doesn't shift centred or
            // right-aligned text.
            start = cut + 1;
        }
        lines.push_back({start, hardEnd, width(start, hardEnd)});
        lineStart = hardEnd + 1;
    }
    return lines;
}

} // namespace

std::vector<PlacedGlyph> layoutText(const Font& font, std::string_view utf8, glm::vec2 origin,
                                    glm::vec2 extent, const TextLayoutOptions& options) {
    const std::u32string text = decodeUtf8(utf8);
    const float scale = options.size / font.bakedSize();
    const float lineHeight = font.lineGap() * scale * options.lineSpacing;
    const auto lines = breakLines(font, text, extent.x, options.size, options.wrap);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float y = origin.y;
    // Text taller than the box isn't clipped: the offset turns negative and the block starts above
    // the origin.
    if (options.valign == TextVAlign::Middle) y += (extent.y - blockHeight) * 0.5f;
    if (options.valign == TextVAlign::Bottom) y += extent.y - blockHeight;

    std::vector<PlacedGlyph> out;
    out.reserve(text.size());
    for (const Line& line : lines) {
        float x = origin.x;
        if (options.align == TextAlign::Center) x += (extent.x - line.width) * 0.5f;
        if (options.align == TextAlign::Right) x += extent.x - line.width;
        // Glyph boxes are relative to the baseline, so the pen sits one ascent below the top of
        // the line.
        const float baseline = y + font.ascent() * scale;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Font::Glyph& g = font.glyph(text[i]);
            // Glyphs with an empty box, such as the space, produce no quad but still move the pen.
            if (g.max.x > g.min.x)
                out.push_back({glm::vec2(x, baseline) + g.min * scale, glm::vec2(x, baseline) + g.max * scale,
                               g.uv0, g.uv1});
            x += g.advance * scale;
        }
        y += lineHeight;
    }
    return out;
}

} // namespace host
