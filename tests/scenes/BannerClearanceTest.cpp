#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"
#include "scenes/LongLivedObjects.h"
#include "scenes/SceneCatalog.h"
#include "support/GamePlayWorld.h"

namespace {

// The ad manager's top banner on the menu and in the level: full width, 84 pixels high.
const UiRect kTopBanner{0.f, 0.f, 540.f, 84.f};
// The exit dialog's centred banner, as big as a medium rectangle.
const UiRect kCentreBanner{120.f, 355.f, 300.f, 250.f};

bool Overlaps(const UiRect& a, const UiRect& b) {
    return a.width > 0.f && a.height > 0.f && a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() &&
           b.y < a.yMax();
}

bool IsWithin(const SceneObject& object, const SceneObject* root) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// Every shown control and label (a Button, Text or InputField on an object that is drawn) whose
// screen rect reaches into `banner`; with `under`, only those inside that object.
std::vector<std::string> Covered(const SceneManager& scenes, const UiRect& banner,
                                 const SceneObject* under = nullptr) {
    std::vector<std::string> found;
    for (Canvas* canvas : UiTree::CanvasesBottomToTop(scenes))
        UiTree::ForEachInDrawOrder(*canvas, [&](SceneObject& o, const UiFrame& frame, const UiRect&) {
            const bool needed =
                o.GetComponent<Button>() || o.GetComponent<Text>() || o.GetComponent<InputField>();
            if (!needed || (under && !IsWithin(o, under))) return;
            const UiRect r = frame.screenRect();
            if (Overlaps(r, banner))
                found.push_back(o.name + " at y " + std::to_string(int(r.y)) + ".." +
                                std::to_string(int(r.yMax())));
        });
    return found;
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += "\n  " + n;
    return out;
}

// One screen of a scene: the panel shown alone (the others hidden), and inside it the step shown
// (its siblings hidden) when the panel has steps.
struct Screen {
    const char* panel;
    const char* step = nullptr;
};

void ShowAlone(GamePlayWorld& g, const std::vector<Screen>& all, const Screen& screen) {
    for (const Screen& s : all)
        if (SceneObject* p = g.engine().scenes().Find(s.panel)) p->SetActive(false);
    SceneObject* panel = g.engine().scenes().Find(screen.panel);
    ASSERT_NE(panel, nullptr) << screen.panel;
    panel->SetActive(true);
    if (screen.step) {
        SceneObject* step = panel->Find(screen.step);
        ASSERT_NE(step, nullptr) << screen.step;
        SceneObject* parent = step->parent();
        for (int i = 0; i < parent->childCount(); ++i)
            if (SceneObject* sibling = parent->GetChild(i);
                sibling != step && sibling->name.ends_with("Step"))
                sibling->SetActive(false);
        step->SetActive(true);
    }
    g.world().Frames(2);
}

TEST(BannerClearance, NoShownControlOrLabelOfTheMenuSitsUnderABanner) {
    GamePlayWorld g;
    LongLivedObjects::Place(g.engine().scenes().persistentScene(), g.content());
    g.engine().scenes().LoadSceneNow(SceneCatalog::kMainMenu);
    g.world().Frame();
    const std::vector<Screen> screens{
        {"MainMenu"},
        {"ModeSelection"},
        {"LevelSelection"},
        {"SettingsPanel"},
        {"ExitPanel"},
        {"PrivacyBox"},
        {"ProfilePanel", "AvatarStep"},
        {"ProfilePanel", "NameStep"},
        {"BagPanel"},
        {"DailyRewardPanel"},
        {"ConsentDialog"},
        {"LoadingOverlay"},
        {"Customize"},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(std::string(screen.panel) + (screen.step ? std::string("/") + screen.step : ""));
        ShowAlone(g, screens, screen);
        if (std::string(screen.panel) == "BagPanel") {
            // The opened bag and its two prizes, grown to full size.
            for (const char* name : {"Bag", "BagRewardButton", "BagCashButton"}) {
                SceneObject* o = g.engine().scenes().Find(name);
                ASSERT_NE(o, nullptr) << name;
                o->SetActive(true);
                o->transform().localScale = {1.f, 1.f, 1.f};
            }
        }
        const auto covered = Covered(g.engine().scenes(), kTopBanner);
        EXPECT_TRUE(covered.empty()) << "under the top banner:" << Join(covered);
    }
    ShowAlone(g, screens, {"ExitPanel"});
    const auto covered = Covered(g.engine().scenes(), kCentreBanner, g.engine().scenes().Find("ExitPanel"));
    EXPECT_TRUE(covered.empty()) << "under the exit dialog's banner:" << Join(covered);
}

TEST(BannerClearance, NoShownControlOrLabelOfTheLevelSitsUnderTheTopBanner) {
    GamePlayWorld g;
    g.Start(0);
    g.WaitForBall();
    const std::vector<Screen> panels{
        {"PausePanel"}, {"RevivePanel"}, {"LevelCompletePanel"}, {"LevelFailPanel"}};
    // The HUD while a ball waits, with every grade label up.
    for (const char* grade : {"Early", "Perfect", "Late"})
        if (SceneObject* o = g.engine().scenes().Find(std::string("GamePlayCanvas/") + grade))
            o->SetActive(true);
    g.world().Frame();
    auto covered = Covered(g.engine().scenes(), kTopBanner);
    EXPECT_TRUE(covered.empty()) << "HUD, under the top banner:" << Join(covered);
    for (const Screen& panel : panels) {
        SCOPED_TRACE(panel.panel);
        ShowAlone(g, panels, panel);
        covered = Covered(g.engine().scenes(), kTopBanner);
        EXPECT_TRUE(covered.empty()) << "under the top banner:" << Join(covered);
    }
}
}  // namespace
