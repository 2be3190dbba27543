// Pure geometry of the UI batch, primitive meshes and text layout: no GL needed.
#include "host/render/UiBatch.h"
#include "host/render/Font.h"
#include "host/render/MeshData.h"

#include <gtest/gtest.h>

namespace {

TEST(Shapes, EveryTriangleFacesOutwardAndMatchesItsNormals) {
    for (host::Shape shape : {host::Shape::Box, host::Shape::Cylinder, host::Shape::Sphere}) {
        // A count of 12 keeps the shapes coarse, so every triangle can be checked one by one.
        const host::MeshData m = host::makeShape(shape, 12);
        ASSERT_EQ(m.indices.size() % 3, 0u);
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            const auto &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                       &c = m.vertices[m.indices[i + 2]];
            // The cross product of two edges gives the side the triangle faces by its winding. The
            // shapes are convex and centred on the origin, so the centroid itself points outward
            // and a positive dot product means the winding is right.
            const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(n) < 1e-7f) continue; // the sphere's pole rows
            const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
            EXPECT_GT(glm::dot(n, centroid), 0)
                << "shape " << static_cast<int>(shape) << " triangle " << i / 3;
            // The stored normals must agree with the winding, or lighting and face culling would
            // disagree about the front.
            EXPECT_GT(glm::dot(n, a.normal + b.normal + c.normal), 0);
        }
    }
    // A plane encloses nothing, so there is no outward side to test; it must simply face up.
    const host::MeshData plane = host::makeShape(host::Shape::Plane);
    EXPECT_EQ(plane.vertices[0].normal, glm::vec3(0, 1, 0));
}

TEST(Utf8, MalformedBytesBecomeReplacementCharactersAndNothingIsReadPastTheEnd) {
    EXPECT_EQ(host::decodeUtf8("Gr\xC3\xBC\xC3\x9F"
                               "e \xE2\x82\xAC"),
              U"Grüße €");
    EXPECT_EQ(host::decodeUtf8("a\xC3"), U"a\uFFFD") << "cut off in the middle of a character";
    // These two bytes would be a longer spelling of "/". Each is replaced on its own, so the slash
    // never appears.
    EXPECT_EQ(host::decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong form";
    // The three bytes would encode U+D800, which is not a character, and each gives its own
    // replacement.
    EXPECT_EQ(host::decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "surrogate";
    EXPECT_EQ(host::decodeUtf8("\xFF"
                               "b"),
              U"\uFFFDb");
}

TEST(TextLayout, WrapsAtSpacesAlignsAndKeepsLongWordsWhole) {
    std::string error;
    auto font = host::Font::load(host::Font::defaultPath, 40, &error);
    ASSERT_TRUE(font) << error;
    host::TextLayoutOptions o;
    o.size = 20;
    // One and a half word widths leave room for one word but not for two.
    const float wordWidth = font->measure(U"level", 20);
    // Two words that do not fit side by side go on two lines.
    auto glyphs = host::layoutText(*font, "level level", {0, 0}, {wordWidth * 1.5f, 100}, o);
    // Two words of five letters make ten glyphs, so the space adds none. Glyph 5 starts the second
    // word and must lie below glyph 4, with one pixel of slack.
    ASSERT_EQ(glyphs.size(), 10u);
    EXPECT_GT(glyphs[5].min.y, glyphs[4].max.y - 1);
    // Centred text sits symmetrically in its box.
    o.align = host::TextAlign::Center;
    o.wrap = false;
    glyphs = host::layoutText(*font, "level", {0, 0}, {200, 40}, o);
    // The gaps on both sides are compared with a tolerance of 3 pixels, since a glyph's visible
    // edge need not meet its advance width.
    const float left = glyphs.front().min.x, right = 200 - glyphs.back().max.x;
    EXPECT_NEAR(left, right, 3.0f);
    // A word wider than the box stays whole.
    o.wrap = true;
    EXPECT_EQ(host::layoutText(*font, "unbreakable", {0, 0}, {10, 100}, o).size(), 11u);
    EXPECT_FALSE(host::Font::load("/nonexistent.ttf", 40, &error));
    EXPECT_EQ(error, "cannot read the font /nonexistent.ttf (missing or empty)");
}

TEST(UiBatch, RunsSplitOnTextureAndClipAndRadialFillsSweepTheirShare) {
    host::UiBatch b;
    b.quad({0, 0}, {10, 10}, host::Color::white());
    b.quad({10, 0}, {20, 10}, host::Color::white());
    b.pushClip({0, 0}, {5, 5});
    b.quad({0, 0}, {10, 10}, host::Color::white());
    b.popClip();
    b.quad({0, 0}, {10, 10}, host::Color::white(), 3);
    b.quad({0, 0}, {10, 10}, host::Color::clear()); // invisible: nothing added
    // The first two quads share texture and clip and merge into one run of 2 * 6 = 12 vertices.
    // The clipped quad and the one with texture 3 start runs of their own.
    ASSERT_EQ(b.runs().size(), 3u);
    EXPECT_EQ(b.runs()[0].count, 12u);
    EXPECT_EQ(b.runs()[1].clip, glm::vec4(0, 0, 5, 5));
    EXPECT_EQ(b.runs()[2].texture, 3u);

    host::UiBatch r;
    r.radial({0, 0}, {100, 100}, 0.25f, host::RadialOrigin::Top, true, host::Color::white());
    // A clockwise quarter from the top covers the upper-right quarter of the box (y down).
    float area = 0;
    // Every three vertices form one triangle; half the absolute cross product of its edges is its
    // area.
    for (std::size_t i = 0; i < r.vertices().size(); i += 3) {
        const glm::vec2 a = r.vertices()[i].position, p = r.vertices()[i + 1].position,
                        q = r.vertices()[i + 2].position;
        area += std::abs((p.x - a.x) * (q.y - a.y) - (q.x - a.x) * (p.y - a.y)) / 2;
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(r.vertices()[i + static_cast<std::size_t>(k)].position.x, 50 - 1e-3f);
            EXPECT_LE(r.vertices()[i + static_cast<std::size_t>(k)].position.y, 50 + 1e-3f);
        }
    }
    // A quarter of the 100 x 100 box is 50 * 50 = 2500. With the bounds checked above, that total
    // means the quarter is filled without gaps or overlaps.
    EXPECT_NEAR(area, 2500, 1);
}

} // namespace
