#pragma once

class Engine;
class UiPainter;

// Draws what the ad network has on screen, over everything: each banner at its anchored rect
// (a test creative with its size), and a full-screen ad covering the game with its kind, the
// seconds left, and its close control once it is offered.
class AdOverlayPass {
public:
    void Draw(Engine& engine, UiPainter& painter);
};
