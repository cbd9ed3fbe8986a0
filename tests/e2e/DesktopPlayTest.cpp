#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "gameplay/BallLauncher.h"
#include "gameplay/ChanceCounter.h"
#include "gameplay/GameUI.h"
#include "menu/CanvasMainMenu.h"
#include "platform/anim/Animator.h"
#include "platform/app/SdlInputTranslator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFocusNavigator.h"
#include "platform/ui/UiPointerRouter.h"
#include "scenes/GamePlayHud.h"
#include "support/GamePlayWorld.h"

// The game played as on a desktop: every kind of input goes in as SDL events through the
// translator, as the windowed runner feeds them, into a headless engine with the focus navigator.
namespace {

// A window the size of the layout, so window pixels are reference pixels.
constexpr int kWidth = 540, kHeight = 960;
// Between the goal counter and the meter: no control there.
constexpr glm::vec2 kOpenCourt{270.f, 480.f};
constexpr float kShortThrow = 2.f;

SDL_Event MouseButton(Uint32 type, glm::vec2 p) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(p.x);
    e.button.y = int(p.y);
    return e;
}
SDL_Event MouseMotion(glm::vec2 p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = int(p.x);
    e.motion.y = int(p.y);
    return e;
}
SDL_Event Finger(Uint32 type, glm::vec2 p) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = p.x / kWidth;
    e.tfinger.y = p.y / kHeight;
    return e;
}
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

// A frame's worth of events.
using Frames = std::vector<std::vector<SDL_Event>>;

class Desktop {
public:
    explicit Desktop(Engine& engine) : _engine(engine) {
        _translator.SetView(Letterbox::Fit(kWidth, kHeight), {kWidth, kHeight}, {1.f, 1.f});
    }
    // Feeds each frame's events, then runs that frame.
    void Play(const Frames& frames, const std::function<void()>& frame) {
        for (const auto& events : frames) {
            for (const SDL_Event& e : events) _translator.Translate(e, _engine.input());
            frame();
        }
    }

private:
    Engine& _engine;
    SdlInputTranslator _translator;
};

// The real level with a ball waiting and its meter held still at an early throw, which misses.
class Round : public ::testing::Test {
protected:
    void SetUp() override {
        game.engine().AddService(std::make_unique<UiFocusNavigator>(game.engine()));
        game.Start(1);  // eight balls, six to score: room for one throw of each kind
        game.WaitForBall();
        Slider* meter = game.meter();
        ASSERT_NE(meter, nullptr);
        if (auto* sweep = meter->GetComponent<Animator>()) sweep->SetEnabled(false);
        meter->SetValue(kShortThrow);
        game.world().log().Clear();
    }
    void Play(const Frames& frames) {
        Desktop(game.engine()).Play(frames, [this] { game.world().Frame(); });
    }
    [[nodiscard]] glm::vec2 PauseButton() {
        return *game.engine().Service<UiPointerRouter>()->ScreenCentreOf(GamePlayHud::kPauseButton);
    }
    [[nodiscard]] bool Paused() const { return GameUI::instance->pausePanel->activeInHierarchy(); }

    GamePlayWorld game;
};

TEST_F(Round, EveryKindOfInputReleasesTheBallOnce) {
    const glm::vec2 pause = PauseButton();
    struct Case {
        const char* name;
        Frames frames;
    };
    // The keys are pressed with the mouse cursor resting on the pause button: they must throw
    // and leave the button alone.
    const Case cases[] = {
        {"mouse",
         {{MouseButton(SDL_MOUSEBUTTONDOWN, kOpenCourt)}, {MouseButton(SDL_MOUSEBUTTONUP, kOpenCourt)}}},
        {"touch", {{Finger(SDL_FINGERDOWN, kOpenCourt)}, {Finger(SDL_FINGERUP, kOpenCourt)}}},
        {"Space", {{MouseMotion(pause), Key(SDLK_SPACE)}, {}, {}}},
        {"Enter", {{MouseMotion(pause), Key(SDLK_RETURN)}, {}, {}}},
        {"controller A", {{MouseMotion(pause), Pad(SDL_CONTROLLER_BUTTON_A)}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(BallLauncher::Instance->spawnBall) << "a ball waits";
        Play(c.frames);
        EXPECT_FALSE(BallLauncher::Instance->spawnBall);
        EXPECT_EQ(game.world().log().Count("SliderFalse"), 1u);
        EXPECT_FALSE(Paused());
        game.world().log().Clear();
        game.WaitForBall();  // the reload
        game.meter()->SetValue(kShortThrow);
    }
}

// A press on the pause button (mouse or finger) pauses and throws nothing; RESUME on the pause
// panel resumes and throws nothing either: the round keeps its balls.
TEST_F(Round, PressesOnThePauseButtonAndResumeAreTheirsNotThrows) {
    const glm::vec2 pause = PauseButton();
    const int balls = ChanceCounter::instance->Chance;
    const std::pair<const char*, std::function<SDL_Event(Uint32, glm::vec2)>> pointers[] = {
        {"mouse", MouseButton}, {"finger", Finger}};
    for (const auto& [name, press] : pointers) {
        SCOPED_TRACE(name);
        Play({{press(name[0] == 'm' ? SDL_MOUSEBUTTONDOWN : SDL_FINGERDOWN, pause)},
              {press(name[0] == 'm' ? SDL_MOUSEBUTTONUP : SDL_FINGERUP, pause)},
              {}});
        ASSERT_TRUE(Paused());
        const glm::vec2 resume =
            *game.engine().Service<UiPointerRouter>()->ScreenCentreOf(GamePlayHud::kResumeButton);
        Play({{press(name[0] == 'm' ? SDL_MOUSEBUTTONDOWN : SDL_FINGERDOWN, resume)},
              {press(name[0] == 'm' ? SDL_MOUSEBUTTONUP : SDL_FINGERUP, resume)},
              {}});
        EXPECT_FALSE(Paused());
        EXPECT_TRUE(BallLauncher::Instance->spawnBall) << "the ball still waits";
        EXPECT_EQ(ChanceCounter::instance->Chance, balls);
        EXPECT_EQ(game.world().log().Count("SliderFalse"), 0u);
    }
    // The open court still throws.
    Play({{MouseButton(SDL_MOUSEBUTTONDOWN, kOpenCourt)}, {MouseButton(SDL_MOUSEBUTTONUP, kOpenCourt)}});
    EXPECT_EQ(ChanceCounter::instance->Chance, balls - 1);
}

TEST_F(Round, EscapeAndControllerBPauseTheRoundAndResumeIt) {
    const std::pair<const char*, SDL_Event> backs[] = {{"Escape", Key(SDLK_ESCAPE)},
                                                       {"controller B", Pad(SDL_CONTROLLER_BUTTON_B)}};
    for (const auto& [name, back] : backs) {
        SCOPED_TRACE(name);
        Play({{back}, {}});
        EXPECT_TRUE(Paused());
        EXPECT_EQ(Time::timeScale(), 0.f);
        Play({{back}, {}});
        EXPECT_FALSE(Paused()) << "back again resumes";
        EXPECT_EQ(Time::timeScale(), 1.f);
    }
    EXPECT_TRUE(BallLauncher::Instance->spawnBall) << "no throw on the way";
}

// A first launch answered up to the main menu, in a headless session with the navigator.
class Menu : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() / ("hoopshot-desktop-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        std::ofstream(_dir / "first.txt")
            << "0.5 click ConsentYesButton\n1.0 click Avatar2\n"
               "1.5 click AvatarNextButton\n2.0 click NameInput\n2.2 type Jordan\n"
               "2.5 click SaveNameButton\n2.8 click DailyCloseButton\n3.0 click PrivacyOkButton\n";
        LaunchOptions options;
        options.headless = true;
        options.dataDir = (_dir / "data").string();
        options.scriptFile = (_dir / "first.txt").string();
        options.ads = "fill=0";
        session = std::make_unique<GameSession>(options);
        session->setupEngine = [](Engine& e) { e.AddService(std::make_unique<UiFocusNavigator>(e)); };
        std::string error;
        ASSERT_TRUE(session->Start(error)) << error;
        session->engine().SetQuietStderr(true);
        while (session->engine().time().realtimeSinceStartup < 3.5) Frame();
    }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(_dir);
    }
    void Frame() { session->Frame(1.0 / 60.0); }
    void Play(const Frames& frames) {
        Desktop(session->engine()).Play(frames, [this] { Frame(); });
    }
    static bool Shown(const Ref<SceneObject>& panel) { return panel && panel->activeInHierarchy(); }
    [[nodiscard]] std::string Focused() const {
        const Selectable* f = session->engine().Service<UiFocusNavigator>()->focused();
        return f ? f->gameObject().name : "";
    }

    std::unique_ptr<GameSession> session;

private:
    std::filesystem::path _dir;
};

TEST_F(Menu, EscapeOpensTheExitDialogAndClosesWhatIsOpen) {
    CanvasMainMenu& menu = *CanvasMainMenu::instance;
    ASSERT_FALSE(Shown(menu.exitPanel));
    Play({{Key(SDLK_ESCAPE)}, {}});
    EXPECT_TRUE(Shown(menu.exitPanel));
    Play({{Pad(SDL_CONTROLLER_BUTTON_B)}, {}});
    EXPECT_FALSE(Shown(menu.exitPanel)) << "back in the exit dialog is its No";
    EXPECT_FALSE(session->engine().quitRequested());

    // The settings, opened from the keyboard: Tab to the button, Enter.
    for (int i = 0; i < 40 && Focused() != "SettingsButton"; ++i) Play({{Key(SDLK_TAB)}});
    ASSERT_EQ(Focused(), "SettingsButton");
    Play({{Key(SDLK_RETURN)}, {}, {}, {}});
    ASSERT_TRUE(Shown(menu.settingPanel));
    EXPECT_EQ(Time::timeScale(), 0.f);
    Play({{Key(SDLK_ESCAPE)}, {}});
    EXPECT_FALSE(Shown(menu.settingPanel));
    EXPECT_FALSE(Shown(menu.exitPanel)) << "one back closes one thing";
    EXPECT_EQ(Time::timeScale(), 1.f);
}

// Escape leaves every shop screen the way its BACK button does: each skin shop, the roster and
// the star players back to the kit screen, the kit screen back to the main buttons.
TEST_F(Menu, EscapeLeavesEveryShopScreen) {
    const auto shown = [this](const char* path) {
        const SceneObject* o = session->engine().scenes().Find(path);
        return o && o->activeInHierarchy();
    };
    const auto click = [this](const char* name) {
        const auto at = session->engine().Service<UiPointerRouter>()->ScreenCentreOf(name);
        ASSERT_TRUE(at) << name;
        Play({{MouseButton(SDL_MOUSEBUTTONDOWN, *at)}, {MouseButton(SDL_MOUSEBUTTONUP, *at)}, {}});
    };
    click("CustomizeButton");
    ASSERT_TRUE(shown("MenuCanvas/Customize"));
    const std::pair<const char*, const char*> shops[] = {{"StyleShopButton", "MenuCanvas/StyleShop"},
                                                         {"LockerButton", "MenuCanvas/LockerRoom"},
                                                         {"RosterButton", "MenuCanvas/CharacterSelection"},
                                                         {"StarsButton", "MenuCanvas/ItemSelector"}};
    for (const auto& [entrance, panel] : shops) {
        SCOPED_TRACE(panel);
        click(entrance);
        ASSERT_TRUE(shown(panel));
        Play({{Key(SDLK_ESCAPE)}, {}});
        EXPECT_FALSE(shown(panel));
        EXPECT_TRUE(shown("MenuCanvas/Customize")) << "one back: to the kit screen";
    }
    // A refused purchase's dialogue is the first thing a back closes; the shop stays.
    click("CharacterItem2");
    click("BuyCharacterButton");
    ASSERT_TRUE(shown("MenuCanvas/Customize/NotEnoughCashDialog"));
    Play({{Key(SDLK_ESCAPE)}, {}});
    EXPECT_FALSE(shown("MenuCanvas/Customize/NotEnoughCashDialog"));
    EXPECT_TRUE(shown("MenuCanvas/Customize"));
    Play({{Pad(SDL_CONTROLLER_BUTTON_B)}, {}});
    EXPECT_FALSE(shown("MenuCanvas/Customize"));
    EXPECT_TRUE(Shown(CanvasMainMenu::instance->mainMenu));
    EXPECT_FALSE(Shown(CanvasMainMenu::instance->exitPanel)) << "one back closes one thing";
}

}  // namespace
