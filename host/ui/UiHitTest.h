#pragma once
// Which UI element a tap lands on. Within a canvas the graphic drawn last (hierarchy order, see
// Graphic.h) whose rect contains the point wins, if it is a raycast target, active and enabled;
// canvases with a higher sortingOrder are tried first. The control that takes the tap is the
// first Selectable found on the hit object or its ancestors, so a label inside a button
// presses the button, while a panel image covering a button takes the tap itself.
#include <glm/glm.hpp>

namespace host {

class Canvas;
class Engine;
class Graphic;
class Selectable;

struct UiHit {
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;       ///< the topmost raycast target under the point
    Selectable* selectable = nullptr; ///< its control, if any (may not be interactable)
    explicit operator bool() const { return graphic != nullptr; }
};

class UiHitTest {
public:
    /// The topmost target of one canvas at a canvas-space point.
    static UiHit pick(Canvas& canvas, glm::vec2 canvasPoint);
    /// The topmost target of all active canvases at a screen point (pixels, origin top-left),
    /// each canvas scaled to the screen size it was last given.
    static UiHit pickScreen(Engine& engine, glm::vec2 screenPoint);
    /// The same on a screen of `screenSize` pixels, which every canvas is given first (canvases
    /// loaded since the window last set their size then scale correctly too).
    static UiHit pickScreen(Engine& engine, glm::vec2 screenPoint, glm::vec2 screenSize);
};

} // namespace host
