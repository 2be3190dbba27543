#pragma once
// Turns the canvases into a UiBatch, in the order the hit test assumes (UiHitTest.h): canvases
// by sortingOrder, each tree parents first, earlier siblings first. Per element:
//   Image     its colour and picture, cut by its fill (horizontal, vertical, radial);
//   Text      TrueType at fontSize reference pixels, aligned in its rect;
//   controls  the graphic on a control's object is tinted by its state (normal, hover,
//             pressed, disabled); sliders and scroll bars draw their fill and handle over it,
//             dropdowns their selected text and, when open, the option list on top of all;
//   Outline   a frame round the element while enabled;
//   MapView   the scene through the map camera (see MapView.h); a turned element (the
//             compass dial) has its picture turned with it;
//   PagedScroller  clips its pages to its own rect.
#include "host/render/UiBatch.h"

namespace host {

class Engine;
class Renderer;
class UiPointer;

/// Fills `out` for a screen of `screenSize` pixels. `pointer` (may be null) gives the hover,
/// pressed and open-list states.
void paintUi(Engine& engine, Renderer& renderer, const UiPointer* pointer, glm::vec2 screenSize,
             UiBatch& out);

} // namespace host
