/*
 * Plays the game by queuing at most one finger action per frame. BeforeFrame first finishes a
 * pending release, then deals with a full-screen ad, then with the level's panels, and plans a
 * throw only when none of these is in the way. Each stage that acts or waits ends the frame's
 * work, so one press cannot overlap another. The panel and throw steps share state that a new
 * scene load resets.
 */
#include "app/Autoplayer.h"

#include "core/MeterBands.h"
#include "gameplay/BallLauncher.h"
#include "gameplay/GameUI.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/GamePlayHud.h"
#include "scenes/SceneCatalog.h"

namespace {
// Keeps the release clear of the band's edges by this much of the meter's sweep.
constexpr float kMargin = 0.3f;
// The needle counts as having reached the top of its sweep here.
constexpr float kTop = MeterBands::kSweepEnd - 1.f;

// Both ends are exclusive: a span from 4 to 6 accepts values above 4.3 and below 5.7.
bool Inside(float v, Autoplayer::Band band) {
    const MeterBands::Span span = MeterBands::SpanOf(band);
    return v > span.from + kMargin && v < span.to - kMargin;
}

bool Shown(const Ref<SceneObject>& o) {
    return o && o->activeInHierarchy();
}
}  // namespace

Autoplayer::Autoplayer(double skill, uint64_t seed) : _skill(skill), _random(seed) {}

// A skill of 1 gives Perfect every time, as the draw lies below 1. The remainder splits evenly:
// skill 0.8 leaves about 0.1 each for Early and Late.
Autoplayer::Band Autoplayer::DrawBand() {
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    if (chance(_random) < _skill) return Band::Perfect;
    return chance(_random) < 0.5 ? Band::Early : Band::Late;
}

void Autoplayer::Press(Engine& engine, glm::vec2 at) {
    engine.input().QueuePointerDown(at);
    _release = at;
}

void Autoplayer::BeforeFrame(Engine& engine) {
    _now = engine.time().realtimeSinceStartup;
    // The lift gets a frame of its own, so the press and the release are queued in different
    // frames.
    if (_release) {
        engine.input().QueuePointerUp(*_release);
        _release.reset();
        return;
    }
    // A full-screen ad covers the game until it closes. One that has run its time and waits
    // for the player (windowed runs) is closed with its close control after a moment's look.
    if (AdNetwork* ads = engine.Service<AdNetwork>(); ads && ads->fullScreen()) {
        if (!ads->fullScreen()->closeAvailable || ads->fullScreen()->timeLeft > 0.0) {
            _adCloseOffered.reset();
        } else if (!_adCloseOffered) {
            _adCloseOffered = _now;
        } else if (_now - *_adCloseOffered >= kReadingSeconds) {
            const AdRect r = ads->fullScreen()->closeRect;
            Press(engine, {r.x + r.width / 2, r.y + r.height / 2});
            _adCloseOffered.reset();
        }
        return;
    }
    _adCloseOffered.reset();
    if (engine.applicationPaused()) return;
    const Scene* scene = engine.scenes().activeScene();
    if (!scene || scene->buildIndex() != SceneCatalog::kLevel) return;
    // The load count tells a replay of the level from the same round going on, which the build
    // index cannot.
    if (engine.scenes().loadCount() != _sceneLoad) {
        // A new round: a fresh revive offer, no throw planned.
        _sceneLoad = engine.scenes().loadCount();
        _reviveOffers = 0;
        _shownPanel.Reset();
        _ball.Reset();
        _band.reset();
    }
    GameUI* ui = GameUI::instance.Get();
    if (!ui) return;
    PlayPanels(engine, *ui);
    if (!_release && !_shownPanel) PlayThrow(engine);
}

bool Autoplayer::PressOnPanel(Engine& engine, SceneObject& panel, const char* button) {
    if (_now - _panelSince < kReadingSeconds) return false;
    SceneObject* control = panel.Find(button);
    if (!control || !control->activeInHierarchy()) return false;
    Press(engine, RectTransform::Of(*control).ScreenCentre());
    _lastPanelPress = _now;
    return true;
}

void Autoplayer::PlayPanels(Engine& engine, GameUI& ui) {
    // The topmost panel that is up, in the order a player would deal with them.
    Ref<SceneObject> panel;
    for (const Ref<SceneObject>* p :
         {&ui.pausePanel, &ui.levelComplPanel, &ui.levelFailPanel, &ui.revivePanel})
        if (Shown(*p)) {
            panel = *p;
            break;
        }
    // _shownPanel is cleared too when no panel is up, so the same panel coming back gets a new
    // reading time.
    if (panel != _shownPanel) {
        _shownPanel = panel;
        _panelSince = _now;
        if (panel && panel == ui.revivePanel) {
            ++_reviveOffers;
            _adAttempts = 0;
        }
    }
    if (!panel) return;

    if (panel == ui.pausePanel) {
        PressOnPanel(engine, *panel, GamePlayHud::kResumeButton);
    } else if (panel == ui.levelComplPanel) {
        if (_now - _lastPanelPress > kReadingSeconds) {
            // Counts the win being left: with _wins at 2, 3 % 3 is 0 and Home is pressed. _wins
            // rises only once the press is queued, so frames spent waiting do not count.
            const bool shopping = (_wins + 1) % kShopEveryWins == 0;
            if (PressOnPanel(engine, *panel, shopping ? GamePlayHud::kHomeButton : GamePlayHud::kNextButton))
                ++_wins;
        }
    } else if (panel == ui.levelFailPanel) {
        if (_now - _lastPanelPress > kReadingSeconds) PressOnPanel(engine, *panel, GamePlayHud::kRetryButton);
    } else if (panel == ui.revivePanel) {
        // If no ad comes, the presses fall about 1, 3 and 5 seconds after the panel appears, and
        // the offer is declined just after 6.
        const bool wantsAd = _reviveOffers == 1 && _adAttempts < kAdAttempts;
        if (wantsAd) {
            if (_now - _lastPanelPress >= kAdRetrySeconds &&
                PressOnPanel(engine, *panel, GamePlayHud::kReviveAdButton))
                ++_adAttempts;
        } else if (_now - _lastPanelPress > kReadingSeconds) {
            PressOnPanel(engine, *panel, GamePlayHud::kReviveDeclineButton);
        }
    }
}

void Autoplayer::PlayThrow(Engine& engine) {
    BallLauncher* launcher = BallLauncher::Instance.Get();
    if (!launcher || !launcher->isActiveAndEnabled() || !launcher->spawnBall || !launcher->instance) return;
    if (!launcher->Slider || !launcher->Slider->activeInHierarchy()) return;
    const auto* meter = launcher->Slider->GetComponent<Slider>();
    if (!meter) return;
    // The band is drawn once per ball. Starting _lastValue at the present value makes the first
    // predicted step zero.
    if (launcher->instance != _ball) {
        _ball = launcher->instance;
        _band = DrawBand();
        _sawTop = false;
        _lastValue = meter->value();
    }
    const float value = meter->value();
    // The needle may move once more before the launcher reads it: both must be in the band.
    const float next = value + (value - _lastValue);
    _lastValue = value;
    if (value >= kTop) _sawTop = true;
    // With the needle at 5.0 after 4.6, next is 5.4. _band is set by now: it is reset together
    // with _ball, which then differs from the waiting ball.
    if (!_sawTop || !Inside(value, *_band) || !Inside(next, *_band)) return;
    Press(engine, kThrowPoint);
    ++_throws;
}
