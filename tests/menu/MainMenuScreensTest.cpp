#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameConfiguration.h"
#include "platform/adsdk/ScriptedAdNetwork.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/AvatarPictures.h"
#include "scenes/LongLivedObjects.h"
#include "scenes/SceneCatalog.h"
#include "scenes/art/IconArt.h"
#include "support/GamePlayWorld.h"

namespace {

// The whole main menu as the game builds it, in a fresh engine with its own store, and a scripted
// ad network.
class MenuRun {
public:
    MenuRun() {
        ads = &g.engine().AddService(std::make_unique<ScriptedAdNetwork>(g.engine()));
        // No app-open ad comes up over the screens under test.
        ads->SetAnswer(AdFormat::AppOpen, ScriptedAdNetwork::Answer::NoFill);
        LongLivedObjects::Place(g.engine().scenes().persistentScene(), g.content());
    }
    // Stores a state of the first-launch steps: the consent answer, "Firstshow" and "Privacy".
    static void Store(int consent, int firstShow, int privacy) {
        Prefs::SetInt("Consent", consent);
        Prefs::SetInt("Firstshow", firstShow);
        Prefs::SetInt("Privacy", privacy);
    }

    // Builds the menu and closes the day's reward if the daily bonus opened it (on top).
    void StartMenu() {
        g.engine().scenes().LoadSceneNow(SceneCatalog::kMainMenu);
        g.world().Frames(3);
        CloseDailyReward();
    }
    void CloseDailyReward() {
        if (Shown("DailyRewardPanel")) g.Click("DailyCloseButton");
    }
    [[nodiscard]] SceneObject* Find(const std::string& name) { return g.engine().scenes().Find(name); }
    [[nodiscard]] bool Shown(const std::string& name) {
        SceneObject* o = Find(name);
        return o && o->activeInHierarchy();
    }
    // The profile's two steps, as a player does them.
    void MakeProfile(int avatar, const std::string& name) {
        g.Click("Avatar" + std::to_string(avatar));
        g.Click("AvatarNextButton");
        Find("NameInput")->GetComponent<InputField>()->SetText(name);
        g.Click("SaveNameButton");
    }
    [[nodiscard]] const Sprite* TopBarAvatar() {
        return Find("ProfileBadge")->GetComponent<Image>()->sprite.get();
    }
    [[nodiscard]] std::string TopBarName() { return Find("UserNameText")->GetComponent<Text>()->text; }
    [[nodiscard]] static int Cash() { return GameConfiguration::GetIntegerGameKeyValue("Cash"); }

    GamePlayWorld g;
    ScriptedAdNetwork* ads = nullptr;
};

TEST(MainMenuScreens, ASecondStartShowsTheStoredAvatarAndNameOnTheTopBar) {
    const auto& pictures = AvatarPictures::All();
    MenuRun m;
    auto& g = m.g;
    m.StartMenu();
    EXPECT_EQ(m.TopBarAvatar(), pictures[0].get()) << "no profile yet: the first avatar";
    EXPECT_EQ(m.TopBarName(), "");
    g.Click("ConsentYesButton");
    m.MakeProfile(3, "Jordan");
    m.CloseDailyReward();
    g.Click("PrivacyOkButton");

    m.StartMenu();  // the menu is built anew, as after a level or a restart of the game
    EXPECT_FALSE(m.Shown("ProfilePanel"));
    EXPECT_EQ(m.TopBarAvatar(), pictures[3].get());
    EXPECT_EQ(m.TopBarName(), "Jordan");
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i)
        EXPECT_EQ(m.Find("AvatarChosen" + std::to_string(i))->activeSelf(), i == 3) << "tile " << i;
}

// Whatever first-launch dialog is on top is answered (the day's reward closed); each frame at most
// one of them is shown.
TEST(MainMenuScreens, AFirstLaunchShowsOneDialogAtATime) {
    const std::vector<std::string> dialogs{"ConsentDialog", "ProfilePanel", "DailyRewardPanel", "PrivacyBox"};
    struct Case {
        const char* name;
        int consent, firstShow, privacy;  // stored before the menu starts
        std::vector<std::string> seen;    // the dialog shown, in turn; "" for none
    };
    const Case cases[] = {
        {"first launch", 0, 0, 0, {"ConsentDialog", "ProfilePanel", "DailyRewardPanel", "PrivacyBox", ""}},
        {"privacy box already dismissed", 0, 0, 1, {"ConsentDialog", "ProfilePanel", "DailyRewardPanel", ""}},
        {"consent answered, no profile", 1, 0, 0, {"ProfilePanel", "DailyRewardPanel", "PrivacyBox", ""}},
        {"all answered: the day's reward alone", 1, 1, 1, {"DailyRewardPanel", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRun m;
        auto& g = m.g;
        MenuRun::Store(c.consent, c.firstShow, c.privacy);
        g.engine().scenes().LoadSceneNow(SceneCatalog::kMainMenu);
        std::vector<std::string> seen;
        for (int frame = 0; frame < 600 && (seen.empty() || !seen.back().empty()); ++frame) {
            g.world().Frame();
            std::vector<std::string> shown;
            for (const std::string& d : dialogs)
                if (m.Shown(d)) shown.push_back(d);
            ASSERT_LE(shown.size(), 1u) << "two dialogs up at once, frame " << frame;
            const std::string top = shown.empty() ? "" : shown.front();
            if (seen.empty() || seen.back() != top) seen.push_back(top);
            if (top == "ConsentDialog") g.Click("ConsentYesButton");
            if (top == "ProfilePanel") m.MakeProfile(1, "Ann");
            if (top == "DailyRewardPanel") g.Click("DailyCloseButton");
            if (top == "PrivacyBox") g.Click("PrivacyOkButton");
        }
        EXPECT_EQ(seen, c.seen);
    }
}

// The bag's prize is paid from the rewarded ad's reward report only, never by the press itself.
TEST(MainMenuScreens, TheBagPaysOnlyAfterAWatchedAd) {
    using Format = AdFormat;
    struct Case {
        const char* name;
        const char* button;
        bool adReady, watched;
        int cash;  // after the press, the ad (if any) and its close
    };
    const Case cases[] = {
        {"ad closed before its end", "BagCashButton", true, false, 0},
        {"ad watched", "BagCashButton", true, true, 200},
        {"the prize tag, ad watched", "BagRewardButton", true, true, 200},
        {"no ad ready", "BagCashButton", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRun m;
        auto& g = m.g;
        MenuRun::Store(1, 1, 1);
        m.ads->SetAnswer(Format::Rewarded,
                         c.adReady ? ScriptedAdNetwork::Answer::Fill : ScriptedAdNetwork::Answer::NoFill);
        m.StartMenu();
        g.world().Step(1.0);  // the ads load
        g.Click("BagButton");
        g.Click("OpenBagButton");
        g.world().Step(1.5);  // the bag opens and the prize pops in
        g.Click(c.button);
        EXPECT_EQ(m.ads->adOnScreen(), c.adReady);
        EXPECT_EQ(MenuRun::Cash(), 0) << "paid by the press";
        if (m.ads->adOnScreen()) {
            if (c.watched) m.ads->EarnReward();
            m.ads->Close();
        }
        g.world().Frames(3);
        EXPECT_EQ(MenuRun::Cash(), c.cash);
    }
}

// The mode selection marks the court the level will show and says what the indoor court takes
// while the balance is short; the level selection names the same court.
// The court choice: the free court is the chosen one until the indoor one is paid for, every
// paid press takes the fee the button names, the balance follows at once, and the level is
// played on the court marked.
TEST(MainMenuScreens, TheChosenCourtIsTheOneThePlayerPaidForAndTheLevelPlaysIt) {
    struct Case {
        const char* name;
        int cash;                          // at the menu's start
        int earned;                        // added after the start, before the court choice opens
        std::vector<const char*> presses;  // court buttons
        int storedOutDoor;                 // "OutDoor" from an earlier visit, -1 for none
        bool outdoor, indoorShort;         // afterwards
        int cashAfter;
        int inDoorBtn;  // -1: never written
    };
    const Case cases[] = {
        {"nothing chosen yet: the free court", 0, 0, {}, -1, true, true, 0, -1},
        {"outdoor pressed", 0, 0, {"OutdoorButton"}, -1, true, true, 0, -1},
        {"indoor paid, the next press covered", 250, 0, {"IndoorButton"}, -1, false, false, 150, 1},
        {"indoor paid with the last of the cash", 150, 0, {"IndoorButton"}, -1, false, true, 50, 1},
        {"too little cash: the press is refused, nothing chosen",
         99,
         0,
         {"IndoorButton"},
         -1,
         true,
         true,
         99,
         -1},
        {"cash earned since the start covers it", 0, 200, {"IndoorButton"}, -1, false, false, 100, 1},
        {"every paid press pays", 250, 0, {"IndoorButton", "IndoorButton"}, -1, false, true, 50, 1},
        {"back to the free court", 250, 0, {"IndoorButton", "OutdoorButton"}, -1, true, false, 150, 1},
        {"paid for on an earlier visit", 0, 0, {}, 0, false, true, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRun m;
        MenuRun::Store(1, 1, 1);
        GameConfiguration::SetIntegerGameKeyValue("Cash", c.cash);
        if (c.storedOutDoor >= 0) Prefs::SetInt("OutDoor", c.storedOutDoor);
        m.StartMenu();
        GameConfiguration::SetVariableIntegerGameKeyValue("Cash", c.earned);
        m.g.Click("PlayButton");
        if (m.ads->adOnScreen()) m.ads->Close();  // the interstitial PLAY asks for
        m.g.world().Frames(2);
        for (const char* press : c.presses) m.g.Click(press);
        EXPECT_EQ(m.Shown("OutdoorChosen"), c.outdoor);
        EXPECT_EQ(m.Shown("IndoorChosen"), !c.outdoor);
        EXPECT_EQ(m.Shown("IndoorShortTag"), c.indoorShort);
        EXPECT_EQ(m.Shown("IndoorPriceTag"), !c.indoorShort);
        EXPECT_EQ(MenuRun::Cash(), c.cashAfter);
        EXPECT_EQ(m.Find("ModeCashText")->GetComponent<Text>()->text, std::to_string(c.cashAfter));
        EXPECT_EQ(m.Find("CashText")->GetComponent<Text>()->text, std::to_string(c.cashAfter));
        EXPECT_EQ(Prefs::GetInt("InDoorBtn", -1), c.inDoorBtn);
        m.g.Click("CareerButton");
        if (m.ads->adOnScreen()) m.ads->Close();
        m.g.world().Frames(2);
        EXPECT_EQ(m.Find("LevelCourtName")->GetComponent<Text>()->text,
                  c.outdoor ? "OUTDOOR COURT" : "INDOOR COURT");
        EXPECT_EQ(m.Find("LevelCourtPicture")->GetComponent<Image>()->sprite->generator,
                  c.outdoor ? IconArt::kOutdoorCourt : IconArt::kIndoorCourt);
        m.g.Click("LevelCard1");
        EXPECT_EQ(Prefs::GetInt("OutDoor", -1), c.outdoor ? 1 : 0) << "the level reads the court marked";
    }
}

// What the court buttons say: each court its own picture, the indoor one what a press takes
// whether or not the balance covers it.
TEST(MainMenuScreens, TheCourtButtonsShowTheirCourtAndTheIndoorFee) {
    MenuRun m;
    MenuRun::Store(1, 1, 1);
    m.StartMenu();
    EXPECT_EQ(m.Find("OutdoorPicture")->GetComponent<Image>()->sprite->generator, IconArt::kOutdoorCourt);
    EXPECT_EQ(m.Find("IndoorPicture")->GetComponent<Image>()->sprite->generator, IconArt::kIndoorCourt);
    for (const char* fee : {"IndoorPrice", "IndoorShort"})
        EXPECT_EQ(m.Find(fee)->GetComponent<Text>()->text, "100 EACH TIME") << fee;
}

}  // namespace
