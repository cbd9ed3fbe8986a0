#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "gameplay/BallLauncher.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/app/LogCapture.h"
#include "platform/app/SdlInputTranslator.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFocusNavigator.h"
#include "platform/ui/UiPointerRouter.h"
#include "support/TestWorld.h"

// A first launch played with the keyboard alone, and with a game controller alone, as SDL events
// through the translator, the focus navigator and the ad network, as the windowed game feeds them:
// the first-launch dialogs, the app-open ad closed (Enter on its X, or B), the level chosen, the
// interstitial closed, and level 1 won by pressing when the needle is in the green. The mouse is
// never used, and the test network leaves every ad up until the player closes it.
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr double kStep = 1.0 / 60.0;

SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}
SDL_Event Pad(SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}
SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
    return e;
}

class KeysOnly : public ::testing::TestWithParam<bool> {  // true: the controller
protected:
    void SetUp() override {
        LaunchOptions options;
        options.headless = true;
        options.dataDir = world.dataDir().string();
        options.seed = 1;
        options.now = "2026-12-24T09:00";
        options.ads = "autoclose=0,fill=1";
        session = std::make_unique<GameSession>(options);
        session->setupEngine = [this](Engine& e) {
            e.AddLogSink(log.sink());
            e.SetQuietStderr(true);
            auto& focus = e.AddService(std::make_unique<UiFocusNavigator>(e));
            if (const AdNetwork* ads = e.Service<AdNetwork>())
                focus.SetBlocker([ads] { return ads->fullScreen().has_value(); });
        };
        std::string error;
        ASSERT_TRUE(session->Start(error)) << error;
        translator.SetView(Letterbox::Fit(kWidth, kHeight), {kWidth, kHeight}, {1.f, 1.f});
    }
    void TearDown() override {
        if (session) session->Finish();
    }

    [[nodiscard]] bool pad() const { return GetParam(); }
    [[nodiscard]] Engine& engine() const { return session->engine(); }
    [[nodiscard]] AdNetwork* ads() const { return engine().Service<AdNetwork>(); }
    [[nodiscard]] UiFocusNavigator& focus() const { return *engine().Service<UiFocusNavigator>(); }

    // One frame with these events. A full-screen ad that shows up on the way is closed as the
    // player would, once its X is shown: Enter on the keyboard (the X is its focused control),
    // B on the controller.
    void Frame(const std::vector<SDL_Event>& events = {}) {
        for (const SDL_Event& e : events) translator.Translate(e, engine().input());
        session->Frame(kStep);
        const auto up = ads() ? ads()->fullScreen() : std::nullopt;
        if (up && up->closeAvailable && !keyLeftAdUp) {
            translator.Translate(pad() ? Pad(SDL_CONTROLLER_BUTTON_B) : Key(SDLK_RETURN), engine().input());
            session->Frame(kStep);
            session->Frame(kStep);
            if (ads()->fullScreen())
                keyLeftAdUp = true;
            else
                ++adsClosed;
        }
    }
    void Wait(double seconds) {
        for (int i = 0; i < int(std::lround(seconds / kStep)); ++i) Frame();
    }
    [[nodiscard]] std::string Focused() const {
        const Selectable* f = focus().focused();
        return f ? f->gameObject().name : "";
    }
    [[nodiscard]] std::optional<glm::vec2> CentreOf(const std::string& name) const {
        return engine().Service<UiPointerRouter>()->ScreenCentreOf(name);
    }
    // Moves the focus to the named control: Tab on the keyboard; on the controller the D-pad
    // toward it, as a player looking at the screen would.
    bool Reach(const std::string& name) {
        for (int i = 0; i < 80; ++i) {
            for (int j = 0; j < 1200 && ads() && ads()->fullScreen(); ++j) Frame();  // keys wait for the ad
            if (Focused() == name) return true;
            if (!pad()) {
                Frame({Key(SDLK_TAB)});
                continue;
            }
            const auto target = CentreOf(name);
            const auto from = Focused().empty() ? std::nullopt : CentreOf(Focused());
            SDL_GameControllerButton b = SDL_CONTROLLER_BUTTON_DPAD_DOWN;
            if (target && from) {
                const glm::vec2 d = *target - *from;
                // The row first, then along it; a row whose nearest neighbour is off the line takes
                // the other axis on the next try.
                const bool vertical = std::abs(d.y) > 8.f && (i % 7 != 6);
                b = vertical ? (d.y > 0 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP)
                             : (d.x > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT);
            }
            Frame({Pad(b)});
        }
        return Focused() == name;
    }
    // Focuses the named control and presses it (Enter, or A), then lets the screen answer.
    void Press(const std::string& name) {
        ASSERT_TRUE(Reach(name)) << name << " never took the focus; it is on '" << Focused() << "'";
        Frame({pad() ? Pad(SDL_CONTROLLER_BUTTON_A) : Key(SDLK_RETURN)});
        Wait(0.4);
    }

    TestWorld world;  // its temporary data directory
    LogCapture log;
    std::unique_ptr<GameSession> session;
    SdlInputTranslator translator;
    int adsClosed = 0;
    bool keyLeftAdUp = false;
};

TEST_P(KeysOnly, FirstLaunchClosesTheAppOpenAdAndWinsTheFirstLevel) {
    Wait(0.5);
    Press("ConsentYesButton");
    Press("Avatar2");
    Press("AvatarNextButton");
    if (!pad()) {
        Press("NameInput");  // Enter starts the edit, the keys type, Enter ends it
        Frame({Text("Jordan")});
        Frame({Key(SDLK_RETURN)});
        Wait(0.2);
    }
    Press("SaveNameButton");
    Press("Day1");
    Press("DailyCloseButton");
    Press("PrivacyOkButton");
    // The app-open ad comes 5 s after the start and waits for its close.
    for (int i = 0; i < 600 && !log.Contains("App open ad full screen content closed."); ++i) Frame();
    EXPECT_TRUE(log.Contains("App open ad full screen content opened."));
    EXPECT_TRUE(log.Contains("App open ad full screen content closed.")) << "the key closed it";
    ASSERT_FALSE(keyLeftAdUp) << "a key left a full-screen ad up";
    EXPECT_GE(adsClosed, 1);
    const SceneObject* exit = engine().scenes().Find("MenuCanvas/ExitPanel");
    ASSERT_NE(exit, nullptr);
    EXPECT_FALSE(exit->activeInHierarchy()) << "the key that closed the ad opened nothing behind it";

    Press("PlayButton");
    Press("CareerButton");
    Press("LevelCard1");
    // The loading overlay, the interstitial (closed by the key on the way), the round's opening.
    for (int i = 0; i < 1800 && !(BallLauncher::Instance && BallLauncher::Instance->spawnBall); ++i) Frame();
    ASSERT_TRUE(BallLauncher::Instance && BallLauncher::Instance->spawnBall) << "the round never began";
    EXPECT_EQ(Focused(), "") << "no ring in the round: the keys throw";

    // Each ball thrown when the needle is in the green, with Space or A.
    for (int i = 0; i < 60 * 90 && !log.Contains("Level Complete Called"); ++i) {
        const BallLauncher* launcher = BallLauncher::Instance.Get();
        const Slider* meter =
            launcher && launcher->Slider ? launcher->Slider->GetComponent<Slider>() : nullptr;
        const bool green = meter && meter->value() > 5.8f && meter->value() < 7.2f;
        if (launcher && launcher->spawnBall && green)
            Frame({pad() ? Pad(SDL_CONTROLLER_BUTTON_A) : Key(SDLK_SPACE)});
        else
            Frame();
    }
    EXPECT_TRUE(log.Contains("Level Complete Called")) << "level 1 was won";
    EXPECT_FALSE(keyLeftAdUp);
    EXPECT_GE(adsClosed, 2) << "the app-open ad and the interstitial";
    for (int i = 0; i < 60 * 20 && Prefs::GetInt("qox_Cash") == 200; ++i) Frame();  // the win's sequence
    EXPECT_EQ(Prefs::GetInt("qox_Cash"), 200 + 100) << "the day's reward and the win";
    EXPECT_EQ(Prefs::GetString("avatarName"), pad() ? "" : "Jordan");
}

INSTANTIATE_TEST_SUITE_P(Input, KeysOnly, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Controller" : "Keyboard";
                         });

}  // namespace
