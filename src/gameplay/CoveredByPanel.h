#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// Keeps a cut-scene's titles from showing through the panel that follows it: `content` is shown
// while `panel` is hidden and hidden while it is shown (the loss cut-scene stays up behind the
// loss panel).
// Time: looks every frame, paused or not. Wiring: both set by the scene builder.
class CoveredByPanel : public Behaviour {
public:
    Ref<SceneObject> panel;
    Ref<SceneObject> content;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("panel", panel);
        need("content", content);
    }

    void OnEnable() override { Update(); }
    void Update() override;
};
