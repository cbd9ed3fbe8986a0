#pragma once

#include "platform/engine/Ref.h"

class Consent;
class Scene;
class SceneObject;
class MenuLinks;

// The consent dialog ("ConsentDialog") on its own canvas over everything, with the Consent
// behaviour that answers it: the question, PRIVACY POLICY, YES and NO. The wiring step hands it
// the menu camera, which Consent turns on once the player has answered.
struct ConsentPanel {
    Ref<SceneObject> dialogue;
    Ref<Consent> consent;

    static ConsentPanel Build(Scene& scene, const MenuLinks& links);
};
