#pragma once

#include <string>

#include "core/SavedKeys.h"
#include "platform/adsdk/ConsentAnswer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class SceneObject;

// The consent gate of the main menu: until the player has answered the consent dialogue once,
// the dialogue stays up and the menu camera stays off. The answer is kept in the plain
// preference "Consent" (1 yes, 2 no; anything else is unanswered) and is read by nothing else
// in the game. The answer is passed on to the ad network and the analytics SDK (services of the
// engine) at the scene's start and when the player answers, so that they can honour it; it
// changes nothing the game itself does. On later starts the gate opens at once.
class Consent : public Behaviour {
public:
    Ref<SceneObject> Dialogue;
    Ref<SceneObject> MainMenuCamera;

    // The references the scene builder must set.
    void DeclareRequired(RequiredRefs& need) const override {
        need("Dialogue", Dialogue);
        need("MainMenuCamera", MainMenuCamera);
    }

    static inline const std::string kConsentKey = SavedKeys::kConsent;

    void Start() override;
    // Bound to the dialogue's yes and no buttons.
    void Yes();
    void No();
    // Bound to the dialogue's link buttons with their address; the dialogue stays open.
    void Link(const std::string& link);

    // The answer a stored "Consent" value stands for.
    [[nodiscard]] static ConsentAnswer AnswerOf(int stored);

private:
    // Opens the gate; the flag changes nothing.
    void InitializeSDK(bool consent);
    void PassOn(ConsentAnswer answer);
};
