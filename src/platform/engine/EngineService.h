#pragma once

// A platform service the engine drives each frame (physics world, UI pointer routing, audio
// backend, ad network, analytics SDK). Services are owned by the engine and called in the
// order they were added; override only the hooks used.
class EngineService {
public:
    virtual ~EngineService() = default;
    // Start of a frame, after the time step is known and before SDK callbacks are delivered.
    virtual void BeginFrame(double unscaledDeltaTime) {}
    // After input has been read for the frame: routes pointer presses to UI and colliders.
    virtual void ProcessInput() {}
    // One fixed physics step of game time (never called while the time scale is 0).
    virtual void FixedStep(float fixedDeltaTime) {}
    // After routines, before rendering.
    virtual void LateUpdate() {}
    // Before the objects of the outgoing scene are destroyed.
    virtual void SceneUnloading() {}
};
