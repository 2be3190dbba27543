/*
 * Appends UI shapes as triangles to one vertex list and records which stretch of it each draw run
 * covers. Every shape first calls begin, which continues the last run or opens a new one, then
 * adds its vertices and raises that run's count by the same number. The clip stack decides which
 * rectangle a new run carries. A scene inset takes a run of its own without vertices, which keeps
 * its place in the drawing order.
 */
#include "host/render/UiBatch.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace host {

namespace {

glm::vec4 rgba(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

} // namespace

// Also empties the clip stack, so a clip left open cannot carry over into the next frame.
void UiBatch::clear() {
    m_vertices.clear();
    m_runs.clear();
    m_clips.clear();
    m_insets.clear();
}

// Must come before the shape's vertices, because a new run starts at the current vertex count. A
// run is continued only if texture and clip both match and it is not an inset.
void UiBatch::begin(TextureId texture) {
    std::optional<glm::vec4> clip;
    if (!m_clips.empty()) clip = m_clips.back();
    if (m_runs.empty() || m_runs.back().texture != texture || m_runs.back().clip != clip ||
        m_runs.back().inset >= 0)
        m_runs.push_back({texture, clip, static_cast<std::uint32_t>(m_vertices.size()), 0});
}

void UiBatch::quad(glm::vec2 min, glm::vec2 max, const Color& color, TextureId texture, glm::vec2 uv0,
                   glm::vec2 uv1) {
    // Rejected before begin, so an invisible or empty box leaves no empty run behind.
    if (color.a <= 0 || max.x <= min.x || max.y <= min.y) return;
    begin(texture);
    const glm::vec4 c = rgba(color);
    vertex(min, uv0, c);
    vertex({max.x, min.y}, {uv1.x, uv0.y}, c);
    vertex(max, uv1, c);
    vertex(min, uv0, c);
    vertex(max, uv1, c);
    vertex({min.x, max.y}, {uv0.x, uv1.y}, c);
    m_runs.back().count += 6;
}

// Draws a fan of triangles from the centre to points along the box's edge.
void UiBatch::radial(glm::vec2 min, glm::vec2 max, float fill, RadialOrigin origin, bool clockwise,
                     const Color& color, TextureId texture) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill <= 0 || color.a <= 0) return;
    begin(texture);
    const glm::vec4 c = rgba(color);
    const glm::vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
    // Angles on screen, y down: 0 points right, +90 degrees points down.
    float start = 0;
    switch (origin) {
    case RadialOrigin::Top:
        start = -glm::half_pi<float>();
        break;
    case RadialOrigin::Right:
        start = 0;
        break;
    case RadialOrigin::Bottom:
        start = glm::half_pi<float>();
        break;
    case RadialOrigin::Left:
        start = glm::pi<float>();
        break;
    }
    // With y down, growing angles run clockwise on screen, so the other direction needs a negative
    // sweep.
    const float sweep = glm::two_pi<float>() * fill * (clockwise ? 1.0f : -1.0f);
    // A quarter fill takes 16 steps and 48 vertices. A full one takes 64 steps of 5.625 degrees,
    // so every eighth point falls exactly on a corner.
    const int steps = std::max(1, static_cast<int>(std::ceil(64 * fill)));
    // Points lie on the box's edge (not an inscribed circle), so a full fill covers the picture.
    auto edgePoint = [&](float a) {
        const glm::vec2 d(std::cos(a), std::sin(a));
        // Stretches the direction until its larger component is 1. At 45 degrees both are about
        // 0.707, k is about 1.414 and the point is the corner.
        const float k = 1.0f / std::max(std::abs(d.x), std::abs(d.y));
        const glm::vec2 p = centre + d * k * half;
        return p;
    };
    // Texture coordinates follow from position, so the picture stays still while the fill uncovers
    // it.
    auto uvOf = [&](glm::vec2 p) { return (p - min) / (max - min); };
    glm::vec2 prev = edgePoint(start);
    for (int i = 1; i <= steps; ++i) {
        const glm::vec2 next = edgePoint(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
        vertex(centre, uvOf(centre), c);
        vertex(prev, uvOf(prev), c);
        vertex(next, uvOf(next), c);
        prev = next;
    }
    m_runs.back().count += static_cast<std::uint32_t>(3 * steps);
}

void UiBatch::rotatedQuad(glm::vec2 centre, glm::vec2 half, float degrees, const Color& color,
                          TextureId texture) {
    if (color.a <= 0) return;
    begin(texture);
    const glm::vec4 c = rgba(color);
    // y points down on screen, so a positive angle turns clockwise as seen.
    const float a = glm::radians(degrees), cs = std::cos(a), sn = std::sin(a);
    // At 90 degrees the local point (1, 0) becomes (0, 1), from right of the centre to below it.
    // Texture coordinates stay with their corners, so the picture turns too.
    auto at = [&](glm::vec2 local) {
        return centre + glm::vec2(local.x * cs - local.y * sn, local.x * sn + local.y * cs);
    };
    const glm::vec2 p0 = at(-half), p1 = at({half.x, -half.y}), p2 = at(half), p3 = at({-half.x, half.y});
    vertex(p0, {0, 0}, c);
    vertex(p1, {1, 0}, c);
    vertex(p2, {1, 1}, c);
    vertex(p0, {0, 0}, c);
    vertex(p2, {1, 1}, c);
    vertex(p3, {0, 1}, c);
    m_runs.back().count += 6;
}

// The top and bottom bars include the corners and the side bars stop short of them, so a
// translucent colour is never laid down twice. A thickness of zero or less draws nothing.
void UiBatch::outline(glm::vec2 min, glm::vec2 max, float t, const Color& color) {
    quad({min.x - t, min.y - t}, {max.x + t, min.y}, color);
    quad({min.x - t, max.y}, {max.x + t, max.y + t}, color);
    quad({min.x - t, min.y}, {min.x, max.y}, color);
    quad({max.x, min.y}, {max.x + t, max.y}, color);
}

void UiBatch::text(const Font& font, TextureId atlas, std::string_view utf8, glm::vec2 min, glm::vec2 max,
                   const TextLayoutOptions& options, const Color& color) {
    if (utf8.empty() || color.a <= 0) return;
    for (const PlacedGlyph& g : layoutText(font, utf8, min, max - min, options))
        quad(g.min, g.max, color, atlas, g.uv0, g.uv1);
}

void UiBatch::sceneInset(glm::vec2 min, glm::vec2 max, const void* source) {
    if (max.x <= min.x || max.y <= min.y) return;
    Run run;
    if (!m_clips.empty()) run.clip = m_clips.back();
    // The count stays 0. The next shape opens a new run, since begin never continues an inset.
    run.first = static_cast<std::uint32_t>(m_vertices.size());
    run.inset = static_cast<int>(m_insets.size());
    m_insets.push_back({min, max, source});
    m_runs.push_back(run);
}

// Stores the intersection, so the top entry alone is the full clip: x 50 to 150 inside 0 to 100
// becomes 50 to 100.
void UiBatch::pushClip(glm::vec2 min, glm::vec2 max) {
    glm::vec4 clip(min, max);
    if (!m_clips.empty()) {
        const glm::vec4& outer = m_clips.back();
        clip = {std::max(clip.x, outer.x), std::max(clip.y, outer.y), std::min(clip.z, outer.z),
                std::min(clip.w, outer.w)};
    }
    m_clips.push_back(clip);
}

void UiBatch::popClip() {
    if (!m_clips.empty()) m_clips.pop_back();
}

} // namespace host
