/*
 * Draws small hand-built scenes straight through the renderer, without an engine, and checks the
 * pixels or the draw count. Each test opens the shared offscreen window, fills a SceneFrame with a
 * camera and boxes, then calls beginFrame and drawScene before it reads anything back.
 */
#include "RenderTestSupport.h"

#include <glm/gtc/matrix_transform.hpp>

using render_test::Offscreen;
using render_test::pixel;

namespace {

// The eye and target must differ, and the line between them must not be vertical, or the view
// matrix degenerates.
host::CameraView cameraAt(glm::vec3 eye, glm::vec3 target, float aspect) {
    host::CameraView c;
    c.position = eye;
    c.forward = glm::normalize(target - eye);
    c.view = glm::lookAt(eye, target, glm::vec3(0, 1, 0));
    c.projection = glm::perspective(glm::radians(60.0f), aspect, 0.1f, 500.0f);
    return c;
}

TEST(Renderer, DrawsALitBoxInFrontOfTheCameraOverTheBackground) {
    Offscreen gl;
    ASSERT_TRUE(gl.ok()) << gl.error;
    host::SceneFrame frame;
    frame.cameras.push_back(cameraAt({0, 0, -5}, {0, 0, 0}, 1280.0f / 720.0f));
    frame.cameras[0].background = {0, 0, 1, 1};
    host::DrawItem box;
    box.color = {1, 0, 0, 1};
    frame.items.push_back(box);
    frame.light.shadows = true;
    gl.renderer->setShadowMapSize(512);
    gl.renderer->beginFrame({1280, 720});
    gl.renderer->drawScene(frame);
    const auto rgb = gl.renderer->readPixels();
    const auto centre = pixel(rgb, 1280, 640, 360), corner = pixel(rgb, 1280, 5, 5);
    EXPECT_GT(centre.r, 60);
    EXPECT_LT(centre.g, 30);
    EXPECT_LT(centre.b, 30);
    EXPECT_EQ(corner, glm::ivec3(0, 0, 255));
}

TEST(Renderer, SkipsWhatLiesWhollyOutsideTheViewButKeepsWhatReachesIntoIt) {
    Offscreen gl;
    ASSERT_TRUE(gl.ok()) << gl.error;
    host::SceneFrame frame;
    frame.cameras.push_back(cameraAt({0, 0, -5}, {0, 0, 0}, 1280.0f / 720.0f));
    auto boxAt = [](glm::vec3 p, float size) {
        host::DrawItem item;
        item.model = glm::scale(glm::translate(glm::mat4(1), p), glm::vec3(size));
        return item;
    };
    // The camera stands at z = -5 and looks towards +z. At the third box's distance the view
    // reaches only about 5 to each side, far short of x = 30. The last box is centred behind the
    // camera, but at size 6 it spans z from -10 to -4 and so reaches past it.
    frame.items = {boxAt({0, 0, 0}, 1), boxAt({0, 0, -20}, 1), boxAt({30, 0, 0}, 1), boxAt({0, 0, -7}, 6)};
    gl.renderer->beginFrame({1280, 720});
    gl.renderer->drawScene(frame);
    // In front; behind the camera; far off to the side; behind but big enough to reach in.
    EXPECT_EQ(gl.renderer->stats().drawCalls, 2);
}

} // namespace
