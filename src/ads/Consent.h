#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// The consent gate of the main menu: until the player has answered the consent dialogue once,
// the dialogue stays up and the menu camera stays off. The answer is kept in the plain
// preference "Consent" (1 yes, 2 no; anything else is unanswered) and is read by nothing else.
// On later starts the gate opens at once.
class Consent : public Behaviour {
public:
    Ref<SceneObject> Dialogue;
    Ref<SceneObject> MainMenuCamera;

    static inline const std::string kConsentKey = "Consent";

    void Start() override;
    // Bound to the dialogue's yes and no buttons.
    void Yes();
    void No();
    // Bound to the dialogue's link buttons with their address; the dialogue stays open.
    void Link(const std::string& link);

private:
    // Opens the gate; the flag changes nothing.
    void InitializeSDK(bool consent);
};
