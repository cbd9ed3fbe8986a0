#pragma once

class Engine;

// Draws a frame; the windowed runner gives the engine one, headless runs have none.
// Order: the engine calls Render once at the end of each frame, after the frame's logic.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void Render(Engine& engine) = 0;
};
