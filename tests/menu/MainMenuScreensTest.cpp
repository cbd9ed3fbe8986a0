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
#include "support/GamePlayWorld.h"

namespace {

// The whole main menu as the game builds it, in a fresh engine with its own store, and a scripted
// ad network.
class MenuRun {
public:
    MenuRun() {
        ads = &g.engine().AddService(std::make_unique<ScriptedAdNetwork>(g.engine()));
        // No app-open ad comes up over the screens under test.
        ads->SetAnswer(ScriptedAdNetwork::Format::AppOpen, ScriptedAdNetwork::Answer::NoFill);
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
    using Format = ScriptedAdNetwork::Format;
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
TEST(MainMenuScreens, TheChosenCourtIsMarkedAndNamedAndTheShortIndoorButtonSaysWhy) {
    struct Case {
        const char* name;
        int cash;                   // at the menu's start
        const char* press;          // a court button, or none
        bool outdoor, indoorShort;  // afterwards
    };
    const Case cases[] = {
        {"nothing chosen yet: the level shows the indoor court", 0, nullptr, false, true},
        {"outdoor pressed", 0, "OutdoorButton", true, true},
        {"indoor bought, the next visit covered", 250, "IndoorButton", false, false},
        {"indoor bought with the last of the cash", 150, "IndoorButton", false, true},
        {"indoor with too little cash cannot be pressed", 99, "IndoorButton", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRun m;
        MenuRun::Store(1, 1, 1);
        GameConfiguration::SetIntegerGameKeyValue("Cash", c.cash);
        m.StartMenu();
        m.g.Click("PlayButton");
        if (m.ads->adOnScreen()) m.ads->Close();  // the interstitial PLAY asks for
        m.g.world().Frames(2);
        if (c.press) m.g.Click(c.press);
        EXPECT_EQ(m.Shown("OutdoorChosen"), c.outdoor);
        EXPECT_EQ(m.Shown("IndoorChosen"), !c.outdoor);
        EXPECT_EQ(m.Shown("IndoorShortTag"), c.indoorShort);
        EXPECT_EQ(m.Shown("IndoorPriceTag"), !c.indoorShort);
        m.g.Click("CareerButton");
        if (m.ads->adOnScreen()) m.ads->Close();
        m.g.world().Frames(2);
        EXPECT_EQ(m.Find("LevelCourtName")->GetComponent<Text>()->text,
                  c.outdoor ? "OUTDOOR COURT" : "INDOOR COURT");
    }
}

}  // namespace
