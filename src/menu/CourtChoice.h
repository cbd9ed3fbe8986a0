#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class Button;
class SceneObject;
class Text;

// Shows which court the next level is played on, as the level reads it (the plain key "OutDoor":
// 1 outdoors, anything else indoors), and why the indoor court cannot be chosen. On the mode
// selection it marks the chosen court's button and, while the indoor button cannot be pressed,
// shows `indoorShort` (what is missing) instead of `indoorPrice`; on the level selection it names
// the court in `courtName`.
// Time: none; it follows the key and the button each frame, so a choice shows at once.
// Wiring: every field may be empty (each panel sets the ones it has).
// Order: in Update.
class CourtChoice : public Behaviour {
public:
    static inline const std::string kOutdoorName = "OUTDOOR COURT";
    static inline const std::string kIndoorName = "INDOOR COURT";

    Ref<SceneObject> outdoorMark;
    Ref<SceneObject> indoorMark;
    Ref<Button> indoor;
    Ref<SceneObject> indoorPrice;
    Ref<SceneObject> indoorShort;
    Ref<Text> courtName;

    // The court the level will show.
    [[nodiscard]] static bool IsOutdoor();

    void Update() override;
};
