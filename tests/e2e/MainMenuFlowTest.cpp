/*
 * Plays the main menu from first launch into a level. Two tests step a headless GameSession inside
 * the test process, one frame of 1/60 s at a time, and look at scene objects and Prefs between
 * frames; the third runs the built binary and judges it by its output and by the store it leaves.
 * Each test works in its own TempDir. Input comes from a timed script, from pointer events queued
 * before a frame, or from autoplay.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameSession.h"
#include "gameplay/GamePlayImageShow.h"
#include "menu/Rotate.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/RunBinary.h"

namespace {
// A fresh data directory and script file for one run, removed afterwards.
class TempDir {
public:
    // The process id keeps test processes running side by side apart, and the counter keeps
    // directories of one process apart: hoopshot-menu-4242-0, then hoopshot-menu-4242-1. Clearing
    // the path first matters because an id can come round again and find leftovers.
    TempDir() {
        _path = std::filesystem::temp_directory_path() /
                ("hoopshot-menu-" + std::to_string(::getpid()) + "-" + std::to_string(_counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() { std::filesystem::remove_all(_path); }
    [[nodiscard]] const std::filesystem::path& path() const { return _path; }

private:
    static inline int _counter = 0;
    std::filesystem::path _path;
};

// First launch to the third level: consent, profile, then a swipe of two cards and a press.
constexpr const char* kFirstLaunchScript = R"(# first launch
0.5 click ConsentYesButton
1.0 click Avatar2
1.5 click AvatarNextButton
2.0 click NameInput
2.2 type Jordan
2.5 click SaveNameButton
# the daily bonus opened the seven-day reward over the privacy box
2.8 click DailyCloseButton
3.0 click PrivacyOkButton
3.5 click PlayButton
4.0 click CareerButton
# two cards to the left, as a thumb would
5.0 down 490 460
5.1 move 400 460
5.2 move 300 460
5.3 move 200 460
5.4 move 100 460
5.5 move 50 460
5.6 up 50 460
7.0 click LevelCard3
)";
}  // namespace

TEST(MainMenuFlowTest, ScriptedFirstLaunchPlaysTheThirdCard) {
    TempDir dir;
    const auto script = dir.path() / "first-launch.txt";
    // The unnamed stream closes at the end of this statement, so the whole script is on disk
    // before the session opens it.
    std::ofstream(script) << kFirstLaunchScript;
    LaunchOptions options;
    options.headless = true;
    options.dataDir = (dir.path() / "data").string();
    options.scriptFile = script.string();
    options.ads = "fill=0";  // no full-screen ad between the taps
    GameSession session(options);
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    Engine& e = session.engine();
    e.SetQuietStderr(true);
    while (e.time().realtimeSinceStartup < 9.9) session.Frame(1.0 / 60.0);
    // Pressed at 7 s: still the menu just before 10 s, the level right after.
    EXPECT_EQ(e.scenes().activeScene()->buildIndex(), 0);
    while (e.time().realtimeSinceStartup < 10.3) session.Frame(1.0 / 60.0);
    ASSERT_EQ(e.scenes().activeScene()->buildIndex(), 1);
    // Levels counts from 0 while the cards count from 1, so LevelCard3 stores 2.
    EXPECT_EQ(Prefs::GetInt("Levels"), 2);
    EXPECT_EQ(Prefs::GetInt("Consent"), 1);
    EXPECT_EQ(Prefs::GetInt("avatar"), 2);
    session.Frame(1.0 / 60.0);
    auto* badge = e.scenes().FindObjectOfType<GamePlayImageShow>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->avatarName->text, "Jordan");
    EXPECT_EQ(badge->avatar->sprite, badge->avatarImage[2]);
    session.Finish();

    // Opened again from the data directory after Finish, so these values come from what was saved
    // and not from the session's memory.
    auto store = PreferenceStore::Open(options.dataDir, nullptr);
    EXPECT_EQ(store->GetString("avatarName"), "Jordan");
    EXPECT_EQ(store->GetInt("Firstshow"), 1);
}

TEST(MainMenuFlowTest, DraggingTheMenuPlayerTurnsIt) {
    TempDir dir;
    LaunchOptions options;
    options.headless = true;
    options.dataDir = (dir.path() / "data").string();
    options.ads = "fill=0";
    GameSession session(options);
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    Engine& e = session.engine();
    e.SetQuietStderr(true);
    // These flags must be set before scene 0 is loaded below, so that the menu starts with them in
    // place and no first-launch panel takes the drag.
    Prefs::SetInt("Consent", 1);
    Prefs::SetInt("Firstshow", 1);
    Prefs::SetInt("Privacy", 1);
    Prefs::SetInt("DAILY_BONUS_DONT_SHOW_AGAIN", 0);  // today's bonus taken: no panel over the player
    e.scenes().LoadSceneNow(0);
    session.Frame(1.0 / 60.0);
    SceneObject* model = e.scenes().Find("MenuPlayer/PlayerModel");
    ASSERT_NE(model, nullptr);
    const glm::quat before = model->transform().localRotation;
    // The player stands in the middle of the screen, between the title and the buttons.
    e.input().QueuePointerDown({270, 480});
    session.Frame(1.0 / 60.0);
    // One move of 10 pixels a frame, from 280 to 320. The release then comes at 320, where the
    // last move ended, and adds no travel.
    for (int i = 1; i <= 5; ++i) {
        e.input().QueuePointerMove({270.f + 10.f * i, 480});
        session.Frame(1.0 / 60.0);
    }
    e.input().QueuePointerUp({320, 480});
    session.Frame(1.0 / 60.0);
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // its sign means nothing because q and -q are the same rotation. Below 0.99 the model has
    // turned by more than about 16 degrees.
    EXPECT_LT(std::abs(glm::dot(before, model->transform().localRotation)), 0.99f);
}

TEST(MainMenuFlowTest, HeadlessAutoplayGoesFromTheMenuToALevel) {
    TempDir dir;
    const std::string data = (dir.path() / "data").string();
    const RunResult run = RunHoopshot(
        {"--headless", "--autoplay", "--seconds", "90", "--seed", "7", "--log", "--data-dir", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The menus log no errors; the ad manager's own app-open schedule may report a missing ad.
    std::istringstream err(run.err);
    for (std::string line; std::getline(err, line);)
        if (line.rfind("error: App open ad", 0) != 0) ADD_FAILURE() << line;
    // The newlines on both sides make this match a whole line, so rewardINDEX10 would not pass for
    // day 1.
    EXPECT_NE(run.out.find("\nrewardINDEX1\n"), std::string::npos) << "day 1 was claimed";
    EXPECT_NE(run.out.find("Analytics event: Out_Door_Selected0"), std::string::npos);
    const RunResult dump = RunHoopshot({"prefs", "dump", "--data-dir", data});
    EXPECT_NE(dump.out.find("qox_Cash\tint\t"), std::string::npos);
    EXPECT_NE(dump.out.find("Firstshow\tint\t1"), std::string::npos);
    EXPECT_NE(dump.out.find("Consent\tint\t1"), std::string::npos);
}
