#pragma once

#include <memory>

#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "rewards/Bonus.h"

class SceneObject;
class ValueTween;

// Decides, when the main menu starts, whether the daily reward panel opens by itself and which
// bonus button in it pulses; records a bonus when the player takes it (GiveBonus).
// A bonus is due once a whole day has passed since the last one; after two or more whole days
// the sequence starts again from bonus 0 and `sequenceRestarted` is raised, so the scene can
// start its calendar again with it.
// After the last bonus of the list, with carryOnAfterLast (the default), the moment is stored
// and the next bonus is bonus 0 again, so the calendar goes on a day later; without it the
// sequence ends there (no moment stored, the panel no longer opens by itself).
// Time: the time keeper's difference (TimeManagement.instance), recomputed when Start runs, so
// a bonus that fell due while the player was on another scene opens at once; the pulse is a
// game-time tween. Wiring: `dailyBonuses` are set by the scene; Daily.instance and the time
// keeper must be established before Start.
// A stored moment that is not a date-time (a tampered value) starts the sequence again, as
// missed days do, with a warning.
// Order: Start opens the panel at most once; the pulse runs until its bonus is taken or its
// button is destroyed.
class DailyBonus : public Behaviour {
public:
    static constexpr float kPulseScale = 1.075f;
    static constexpr double kPulseSeconds = 1.0;

    std::vector<Bonus> dailyBonuses;
    bool carryOnAfterLast = true;
    Event<> sequenceRestarted;

    void Start() override;
    // Records that bonus `bonusID` was taken; an index outside the list changes nothing.
    void GiveBonus(int bonusID);

    [[nodiscard]] int current() const { return currentBonus; }
    [[nodiscard]] bool opened() const { return _opened; }

private:
    void OpenWith(int n);

    int currentBonus = 0;
    bool _opened = false;
    std::shared_ptr<ValueTween> _pulse;
    Ref<SceneObject> _pulsing;
    glm::vec3 _restScale{1.f};
};
