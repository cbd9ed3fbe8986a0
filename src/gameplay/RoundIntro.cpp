#include "gameplay/RoundIntro.h"

#include <algorithm>

#include "gameplay/ChanceCounter.h"
#include "gameplay/GameUI.h"
#include "menu/CourtChoice.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace {
// The rotation that looks from `from` at `at`, up kept up.
glm::quat Looking(const glm::vec3& from, const glm::vec3& at) {
    const glm::vec3 f = glm::normalize(at - from);
    const glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0.f, 1.f, 0.f), f));
    const glm::vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

float Ease(float k) {
    k = std::clamp(k, 0.f, 1.f);
    return k * k * (3.f - 2.f * k);
}
}  // namespace

std::string RoundIntro::TargetText(int goals, int balls) {
    return "Score " + std::to_string(goals) + " of " + std::to_string(balls);
}

void RoundIntro::OnEnable() {
    _time = 0.f;
    _ready = false;
    Fade(0.f);
    const ChanceCounter* counter = ChanceCounter::instance.Get();
    if (levelLabel && GameUI::instance)
        levelLabel->text = "LEVEL " + std::to_string(GameUI::instance->level() + 1);
    if (targetLabel && counter) targetLabel->text = TargetText(counter->toPot, counter->fixedNum);
    if (courtLabel)
        courtLabel->text = std::string(CourtChoice::Of(CourtChoice::Stored(Court::Indoor)).names.intro);
    if (!counter || !counter->shooterPrefab || !camera) return;
    SceneObject& rig = *counter->shooterPrefab;
    const SceneObject* end = rig.Find(kShooterCamera);
    if (!end) return;
    _to = end->transform().position();
    _qTo = end->transform().rotation();
    if (const auto* round = end->GetComponent<Camera>()) _fovTo = round->fieldOfView;
    _fovFrom = 46.f;

    // Start by the ring, on the shooter's side of it and off to the right; rise over the middle
    // of the court, then drop in behind the shooter.
    const glm::vec3 shooter = rig.transform().position();
    glm::vec3 toShooter = shooter - glm::vec3(ring.x, 0.f, ring.z);
    toShooter.y = 0.f;
    const glm::vec3 along = glm::normalize(toShooter);
    const glm::vec3 side = glm::cross(glm::vec3(0.f, 1.f, 0.f), along);
    _from = ring + along * 2.6f - side * 2.2f + glm::vec3(0.f, -0.6f, 0.f);
    _aimFrom = ring + glm::vec3(0.f, 0.3f, 0.f);
    const glm::vec3 middle = glm::mix(glm::vec3(ring.x, 0.f, ring.z), shooter, 0.5f);
    _via = middle + side * 5.5f + glm::vec3(0.f, 8.5f, 0.f);
    _aimVia = glm::mix(glm::vec3(ring.x, 0.f, ring.z), shooter, 0.35f) + glm::vec3(0.f, 1.6f, 0.f);
    _aimTo = _to + _qTo * glm::vec3(0.f, 0.f, 12.f);
    if (stand) {
        // Where the shooter rig's player stands, turned as he is.
        if (const SceneObject* players = rig.Find("Players")) {
            stand->transform().SetPosition(players->transform().position());
            stand->transform().SetRotation(players->transform().rotation());
        }
    }
    _ready = true;
    Pose(0.f);
}

glm::vec3 RoundIntro::PositionAt(float seconds) const {
    const float t = Ease(seconds / kFlightSeconds);
    const float u = 1.f - t;
    return u * u * _from + 2.f * u * t * _via + t * t * _to;
}

glm::quat RoundIntro::RotationAt(float seconds) const {
    // Looking at a point that travels from the ring over the court to where the round's camera
    // looks: the horizon stays level all the way, and the last pose is the round's own.
    if (seconds >= kFlightSeconds) return _qTo;
    const float t = Ease(seconds / kFlightSeconds);
    const float u = 1.f - t;
    return Looking(PositionAt(seconds), u * u * _aimFrom + 2.f * u * t * _aimVia + t * t * _aimTo);
}

void RoundIntro::Pose(float seconds) {
    if (!_ready || !camera) return;
    camera->transform().SetPosition(PositionAt(seconds));
    camera->transform().SetRotation(RotationAt(seconds));
    camera->fieldOfView = glm::mix(_fovFrom, _fovTo, Ease(seconds / kFlightSeconds));
}

void RoundIntro::Fade(float seconds) {
    // In over the first half second, out over the last second of the flight.
    const float a = std::min(std::clamp(seconds / 0.5f, 0.f, 1.f),
                             std::clamp((kFlightSeconds - 0.5f - seconds) / 1.f, 0.f, 1.f));
    if (_alpha.size() != titles.size()) {
        _alpha.clear();
        for (const Ref<Graphic>& g : titles) _alpha.push_back(g ? g->color.a : 1.f);
    }
    for (size_t i = 0; i < titles.size(); ++i)
        if (Graphic* g = titles[i].Get()) g->color.a = _alpha[i] * a;
}

void RoundIntro::Update() {
    _time += Time::unscaledDeltaTime();
    Pose(_time);
    Fade(_time);
}
