#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "core/SoundsManager.h"
#include "gameplay/BallSounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/CourtLayout.h"
#include "scenes/GamePlayScene.h"
#include "support/GamePlayWorld.h"

// Names the surface in a failure message.
static void PrintTo(BallSounds::Surface s, std::ostream* os) {
    constexpr const char* kNames[] = {"Rim", "Board", "Floor"};
    *os << kNames[static_cast<int>(s)];
}

namespace {

using Surface = BallSounds::Surface;

// A ball thrown by hand in the real level: from a shooter's release height 5 m in front of the
// ring, on the high arc through a point given by its angle around the ring (0 at the back, by the
// board; 180 at the front), its distance off the rim's circle and its height over the ring.
struct Throw {
    const char* what;
    float around, offRim, overRing, speed;
    std::optional<Surface> first;  // the first knock heard; nullopt: the ball drops clean through
};

struct Heard {
    std::optional<Surface> first;
    int rim = 0, board = 0;
};

Heard Launch(GamePlayWorld& game, const Throw& t) {
    SoundsManager& sm = *SoundsManager::instance;
    const int rim0 = sm.rimHit->playCount(), board0 = sm.boardHit->playCount(),
              floor0 = sm.floorBounce->playCount();
    const float a = glm::radians(t.around);
    const float r = CourtLayout::kRimRadius + t.offRim;
    const glm::vec3 target =
        CourtLayout::RingCentre() + glm::vec3(r * std::sin(a), t.overRing, r * std::cos(a));
    const glm::vec3 from{0.f, CourtLayout::kReleaseHeight, -5.f};
    const auto pitch = CourtLayout::LaunchPitch(from, target, t.speed);
    if (!pitch) {
        ADD_FAILURE() << "out of reach";
        return {};
    }
    SceneObject& ball = GamePlayScene::MakeBall(game.world().scene());
    ball.transform().SetPosition(from);
    const glm::vec2 ahead = glm::normalize(glm::vec2(target.x - from.x, target.z - from.z));
    const float p = glm::radians(*pitch);
    ball.GetComponent<Rigidbody>()->SetVelocity(
        t.speed * glm::vec3(ahead.x * std::cos(p), std::sin(p), ahead.y * std::cos(p)));

    Heard heard;
    for (int frame = 0; frame < 300 && !heard.first.has_value(); ++frame) {
        game.world().Frame();
        if (sm.rimHit->playCount() > rim0)
            heard.first = Surface::Rim;
        else if (sm.boardHit->playCount() > board0)
            heard.first = Surface::Board;
        else if (sm.floorBounce->playCount() > floor0)
            heard.first = Surface::Floor;
    }
    // Past the first knock: a ball through the ring meets nothing of the hoop on its way down.
    game.world().Step(1.0);
    heard.rim = sm.rimHit->playCount() - rim0;
    heard.board = sm.boardHit->playCount() - board0;
    Destroy(ball);
    game.world().Frame();
    return heard;
}

// A ball that clips the ring knocks on the ring, one against the board on the board, and one
// through the middle is silent until it lands; fast balls have bounced well clear of the thin
// ring by the end of the frame in which they touched it.
TEST(BallSounds, ARealTouchOfTheRingPlaysTheRimAndASwishDoesNot) {
    const Throw throws[] = {
        {"clips the front of the rim", 180.f, 0.03f, 0.02f, 8.f, Surface::Rim},
        {"clips its side at speed", 90.f, -0.02f, 0.f, 11.f, Surface::Rim},
        {"strikes the outside of the rim fast", 135.f, 0.10f, 0.f, 12.f, Surface::Rim},
        {"drops on its back from above", 0.f, -0.08f, 0.f, 8.f, Surface::Rim},
        {"hits the board near its top edge", 0.f, 0.10f, 0.f, 12.f, Surface::Board},
        {"swishes slowly", 0.f, -CourtLayout::kRimRadius, 0.f, 8.f, Surface::Floor},
        {"swishes fast", 0.f, -CourtLayout::kRimRadius, 0.f, 11.f, Surface::Floor},
    };
    GamePlayWorld game;
    game.Start(0);
    game.world().Frame();
    for (const Throw& t : throws) {
        SCOPED_TRACE(t.what);
        const Heard heard = Launch(game, t);
        EXPECT_EQ(heard.first, t.first);
        if (t.first == Surface::Floor) {
            EXPECT_EQ(heard.rim, 0) << "a swish touches no rim";
            EXPECT_EQ(heard.board, 0);
        }
    }
}

}  // namespace
