#include "app/MenuAutoplayer.h"

#include <cmath>

#include "core/GameConfiguration.h"
#include "core/Preferences.h"
#include "core/SavedKeys.h"
#include "customization/Character_BallCustomization.h"
#include "customization/ItemCategory.h"
#include "menu/LevelSelection.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/wheelkit/SceneButton.h"
#include "rewards/Chest.h"
#include "rewards/Constants.h"
#include "rewards/Daily.h"
#include "rewards/WheelController.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneCatalog.h"
#include "scenes/menu/CustomizePanel.h"

MenuAutoplayer::MenuAutoplayer(uint64_t seed, Locator locate) : _locate(std::move(locate)), _rng(seed) {}

bool MenuAutoplayer::Click(Engine& engine, const std::string& name) {
    const std::optional<glm::vec2> at = _locate(name);
    if (!at) return false;
    engine.input().QueuePointerDown(*at);
    engine.input().QueuePointerUp(*at);
    return true;
}

void MenuAutoplayer::Swipe(Engine& engine, int cards) {
    // One card of scroll is one card spacing of finger travel; dragging left moves on.
    const float travel = static_cast<float>(cards) * MainMenuScene::kCardSpacing;
    const glm::vec2 from{270.f + travel / 2.f, 460.f};
    const glm::vec2 to{270.f - travel / 2.f, 460.f};
    constexpr int kMoves = 8;
    _steps.push_back({Step::Kind::Down, from});
    for (int i = 1; i <= kMoves; ++i)
        _steps.push_back({Step::Kind::Move, from + (to - from) * (static_cast<float>(i) / kMoves)});
    _steps.push_back({Step::Kind::Up, to});
}

void MenuAutoplayer::PlayLevelSelection(Engine& engine, const std::string&) {
    SceneObject* barObject = engine.scenes().Find("MenuCanvas/LevelSelection/LevelScrollbar");
    Scrollbar* bar = barObject ? barObject->GetComponent<Scrollbar>() : nullptr;
    // As many cards as the scene made, one per level of its content.
    const LevelSelection* levels = engine.scenes().FindObjectOfType<LevelSelection>();
    const int n = levels ? static_cast<int>(levels->Levels.size()) : 0;
    if (n == 0) return;
    // The card after the one pressed last; a stored level that is no card (a tampered save) was
    // not pressed, so the strip starts again from the first card.
    const int last = Preferences::Instance().Level();
    const bool pressedBefore = _levelsStarted > 0 || Prefs::HasKey(SavedKeys::kPrefsLevel);
    const int target = pressedBefore && last >= 0 && last < n ? (last + 1) % n : 0;
    const int centred = bar ? static_cast<int>(std::lround(bar->value() * (n - 1))) : target;
    const bool settled =
        !bar || n == 1 ||
        std::abs(bar->value() - static_cast<float>(centred) / static_cast<float>(n - 1)) < 0.01f;
    if (centred != target) {
        // At most two cards a swipe, as a thumb would.
        const int step = std::clamp(target - centred, -2, 2);
        Swipe(engine, step);
        _nextActionAt = engine.time().realtimeSinceStartup + kSnapWait;
        return;
    }
    if (!settled) return;
    if (Click(engine, "LevelCard" + std::to_string(target + 1))) ++_levelsStarted;
}

bool MenuAutoplayer::WheelCanBeSpun(Engine& engine) const {
    if (Prefs::GetInt(SavedKeys::kSpinRewardCollected) != 1) return true;
    // Cooling down: free again a day after the stored collection (the wheel's own timer clears
    // the flag once it sees that).
    const auto collected = DateTime::TryParseBinaryText(Constants::GetSpinDailyBonusLastTime());
    return collected && engine.clock().Now() - *collected >= TimeSpan(24, 0, 0);
}

void MenuAutoplayer::PlayWheel(Engine& engine) {
    WheelController* wheel = engine.scenes().FindObjectOfType<WheelController>();
    if (wheel && wheel->isSpinning()) return;
    if (Shown("CollectButton")) {
        Click(engine, "CollectButton");
        return;
    }
    SceneObject* spin = engine.scenes().Find("SpinWheelCanvas/SpinButton");
    const SceneButton* spinButton = spin ? spin->GetComponent<SceneButton>() : nullptr;
    if (!_spunThisVisit && Shown("SpinButton") && spinButton && spinButton->AcceptsTouches()) {
        Click(engine, "SpinButton");
        _spunThisVisit = true;
        ++_wheelSpins;
        return;
    }
    Click(engine, "MenuButton");
}

void MenuAutoplayer::Feed(Engine& engine) {
    Scene* scene = engine.scenes().activeScene();
    if (!scene) return;
    const bool onWheel = scene->buildIndex() == SceneCatalog::kSpinWheel;
    if (scene->buildIndex() != SceneCatalog::kMainMenu && !onWheel) return;
    if (engine.scenes().loadCount() != _menuVisit) StartVisit(engine, scene->buildIndex());
    if (!_steps.empty()) {
        const Step step = _steps.front();
        _steps.pop_front();
        InputState& input = engine.input();
        if (step.kind == Step::Kind::Down) input.QueuePointerDown(step.at);
        if (step.kind == Step::Kind::Move) input.QueuePointerMove(step.at);
        if (step.kind == Step::Kind::Up) input.QueuePointerUp(step.at);
        return;
    }
    const double now = engine.time().realtimeSinceStartup;
    if (now < _nextActionAt) return;
    // A full-screen ad covers the menu; the test network closes it by itself in headless runs,
    // and a player would close it with its close control.
    if (AdNetwork* ads = engine.Service<AdNetwork>(); ads && ads->fullScreen()) {
        if (ads->fullScreen()->closeAvailable) {
            const AdRect r = AdNetwork::kCloseRect;
            engine.input().QueuePointerDown({r.x + r.width / 2, r.y + r.height / 2});
            engine.input().QueuePointerUp({r.x + r.width / 2, r.y + r.height / 2});
        }
        _nextActionAt = now + kAfterAdWait;
        return;
    }
    _nextActionAt = now + kPauseBetweenActions;
    if (onWheel) {
        PlayWheel(engine);
        return;
    }
    // The first rule whose object is shown acts, from the topmost screen down.
    using Act = void (MenuAutoplayer::*)(Engine&, const std::string&);
    static const std::pair<const char*, Act> kRules[] = {
        {"LoadingOverlay", &MenuAutoplayer::Wait},
        {"ConsentYesButton", &MenuAutoplayer::Press},
        {"AvatarNextButton", &MenuAutoplayer::PickAvatar},
        {"SaveNameButton", &MenuAutoplayer::TypeName},
        // The seven-day reward, opened by the daily bonus, is drawn over the privacy box.
        {"DailyCloseButton", &MenuAutoplayer::ClaimDay},
        {"PrivacyOkButton", &MenuAutoplayer::Press},
        {"LevelCards", &MenuAutoplayer::PlayLevelSelection},
        {CustomizePanel::kBackButton, &MenuAutoplayer::PlayShop},
        {CustomizePanel::kNotEnoughCashOkButton, &MenuAutoplayer::PlayShop},
        {"CareerButton", &MenuAutoplayer::Press},
        {"PlayButton", &MenuAutoplayer::PlayMainButtons},
    };
    for (const auto& [shown, act] : kRules)
        if (Shown(shown)) {
            (this->*act)(engine, shown);
            return;
        }
}

void MenuAutoplayer::StartVisit(Engine& engine, int scene) {
    // Back from a level: time to spend the winnings.
    _shopDue = _menuVisit >= 0;
    _shopPlanned = false;
    _shopPresses.clear();
    _menuVisit = engine.scenes().loadCount();
    _claimedThisVisit = false;
    _spunThisVisit = false;
    // Back from the wheel the trip is done; any other visit of the menu may try it again.
    if (scene != SceneCatalog::kSpinWheel && _previousScene != SceneCatalog::kSpinWheel)
        _wheelTriedThisVisit = false;
    _previousScene = scene;
}

void MenuAutoplayer::Wait(Engine&, const std::string&) {}

void MenuAutoplayer::Press(Engine& engine, const std::string& name) {
    Click(engine, name);
}

void MenuAutoplayer::PickAvatar(Engine& engine, const std::string& next) {
    if (Prefs::HasKey(SavedKeys::kAvatar)) {
        Click(engine, next);
        return;
    }
    std::uniform_int_distribution<int> pick(0, 5);
    Click(engine, "Avatar" + std::to_string(pick(_rng)));
}

void MenuAutoplayer::TypeName(Engine& engine, const std::string& save) {
    if (_typedName) {
        Click(engine, save);
        return;
    }
    Click(engine, "NameInput");
    engine.input().QueueText("Autoplayer");
    _typedName = true;
}

void MenuAutoplayer::ClaimDay(Engine& engine, const std::string& close) {
    Daily* daily = Daily::instance.Get();
    const int next = Prefs::GetInt(SavedKeys::kDaysClaimed);
    // The day count is saved state: a tampered one (below zero, past the week) has no button.
    const bool claim = !_claimedThisVisit && daily && next >= 0 &&
                       next < static_cast<int>(daily->Rewardbuttons.size()) && daily->Rewardbuttons[next] &&
                       daily->Rewardbuttons[next]->interactable;
    Click(engine, claim ? "Day" + std::to_string(next + 1) : close);
    _claimedThisVisit = true;
}

void MenuAutoplayer::PlayMainButtons(Engine& engine, const std::string& play) {
    // A day is worth claiming when its face says so (the first locked day each visit).
    Daily* daily = Daily::instance.Get();
    bool claimable = false;
    if (daily)
        for (int n = 1; n <= Daily::kDays; ++n) claimable = claimable || daily->DayState(n) == 1;
    const int claimed = Prefs::GetInt(SavedKeys::kDaysClaimed);
    if (claimable && !_claimedThisVisit && claimed >= 0 && claimed < Daily::kDays) {
        Click(engine, "DailyRewardButton");
        return;
    }
    // The chest when it is ready, the wheel when it can be spun (once a visit of the menu at
    // most, so a wheel that refuses does not hold the player), then a level.
    if (Chest* chest = engine.scenes().FindObjectOfType<Chest>();
        chest && chest->chestButton && chest->chestButton->interactable && Shown("ChestButton")) {
        Click(engine, "ChestButton");
        ++_chestsOpened;
        return;
    }
    if (!_wheelTriedThisVisit && WheelCanBeSpun(engine) && Shown("SpinWheelButton")) {
        _wheelTriedThisVisit = true;
        Click(engine, "SpinWheelButton");
        return;
    }
    Click(engine, _shopDue ? "CustomizeButton" : play);
}

void MenuAutoplayer::PlayShop(Engine& engine, const std::string&) {
    using K = Character_BallCustomization;
    if (Shown(CustomizePanel::kNotEnoughCashOkButton)) {
        Click(engine, CustomizePanel::kNotEnoughCashOkButton);
        _shopPresses.clear();
        return;
    }
    SceneObject* panel = engine.scenes().Find("MenuCanvas/Customize");
    K* screen = panel ? panel->GetComponent<K>() : nullptr;
    if (!_shopDue || !screen) {
        Leave(engine);
        return;
    }
    if (!_shopPlanned) {
        // The cheapest item it can afford and does not own, of any category (the kit's prices are
        // those of the character it wears).
        _shopPlanned = true;
        const int32_t cash = GameConfiguration::GetIntegerPrefsValue(GameConfiguration::gameCashKey);
        std::optional<std::pair<K::Category, int>> pick;
        int32_t best = 0;
        for (const ItemCategory& category : ItemCategory::All()) {
            const K::Category c = category.kind;
            for (int id = 0; id < screen->CountOf(c); ++id) {
                const int32_t price = screen->PriceOf(c, id);
                if (K::Owns(c, id) || price < 0 || price > cash || (pick && price >= best)) continue;
                pick = {c, id};
                best = price;
            }
        }
        if (pick) {
            for (const std::string& tab : CustomizePanel::TabsTo(pick->first)) _shopPresses.push_back(tab);
            _shopPresses.push_back(CustomizePanel::ItemButtonName(pick->first, pick->second));
            _shopPresses.push_back(CustomizePanel::BuyButtonName(pick->first));
            ++_itemsBought;
        }
    }
    while (!_shopPresses.empty()) {
        const std::string name = _shopPresses.front();
        _shopPresses.pop_front();
        if (Click(engine, name)) return;
    }
    Leave(engine);
}

void MenuAutoplayer::Leave(Engine& engine) {
    // Next, shown while what is previewed is owned; else Back (which keeps the owned choices).
    if (!Click(engine, CustomizePanel::kNextButton)) Click(engine, CustomizePanel::kBackButton);
    _shopDue = false;
}
