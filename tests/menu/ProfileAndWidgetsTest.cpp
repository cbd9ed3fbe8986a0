/*
 * Tests the profile panel, the drag rotation, the bag's animation steps and the menu link reader
 * apart from the full menu. The component tests build a small scene, wire the references by hand
 * and call the methods that buttons or pointer events would otherwise trigger. The profile runs in
 * a fixed order: Select stores an avatar, Save moves on to the name step, and SaveName stores the
 * name and closes the panel. The link reader needs no scene and is fed parsed JSON directly.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "core/SoundsManager.h"
#include "menu/AvatarSelection.h"
#include "menu/BagAnimation.h"
#include "menu/CanvasMainMenu.h"
#include "menu/MenuFixture.h"
#include "menu/MenuLinks.h"
#include "menu/Rotate.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/AvatarPictures.h"
#include "scenes/SoundRig.h"

namespace {
// The active state of the three objects tells which step of the profile is showing.
struct Profile {
    Ref<AvatarSelection> profile;
    Ref<SceneObject> panel, avatarStep, nameStep;
};

Profile BuildProfile(TestWorld& world) {
    Profile p;
    world.Load([&](Scene& s) {
        auto& profile = s.CreateObject("Profile").AddComponent<AvatarSelection>();
        // Images are added in the order of AvatarPictures::All(), so an index given to Select
        // means the same picture in both lists.
        for (const auto& sprite : AvatarPictures::All()) {
            auto& image = s.CreateObject("Avatar").AddComponent<Image>();
            image.sprite = sprite;
            profile.avatarImages.push_back(&image);
        }
        profile.MainImage = &s.CreateObject("Main").AddComponent<Image>();
        profile.userInfo = &s.CreateObject("Name").AddComponent<InputField>();
        profile.userNameText = &s.CreateObject("NameLabel").AddComponent<Text>();
        profile.panel = &s.CreateObject("Panel");
        // Built hidden, so a panel found active after the first frame was opened by the component
        // itself.
        profile.panel->SetActive(false);
        profile.avatarParent = &profile.panel->CreateChild("AvatarStep");
        profile.nameParent = &profile.panel->CreateChild("NameStep");
        profile.nameParent->SetActive(false);
        p.profile = &profile;
        p.panel = profile.panel;
        p.avatarStep = profile.avatarParent;
        p.nameStep = profile.nameParent;
    });
    // This frame lets the component start up, and start-up reads "Firstshow" to decide whether the
    // panel opens. Stored keys and a replacement store must therefore be in place before
    // BuildProfile is called.
    world.Frame();
    return p;
}
}  // namespace

TEST(AvatarSelectionTest, FirstLaunchFlowStoresTheProfileOnDisk) {
    // The empty name takes the same path as a real one: it is accepted, stored and ends the first
    // launch.
    for (const std::string name : {"Jordan", ""}) {
        SCOPED_TRACE("name '" + name + "'");
        TestWorld world;
        // Puts a store backed by the world's data directory in use, so a second store opened on
        // that directory can show what reached the disk.
        world.engine().SetPrefs(PreferenceStore::Open(world.dataDir().string(), nullptr));
        Profile p = BuildProfile(world);
        EXPECT_TRUE(p.panel->activeSelf());

        p.profile->Select(2);
        EXPECT_EQ(Prefs::GetInt("avatar"), 2);
        EXPECT_EQ(p.profile->MainImage->sprite, AvatarPictures::All()[2]);
        EXPECT_EQ(p.profile->shownIndex(), 2);
        p.profile->Save();
        EXPECT_FALSE(p.avatarStep->activeSelf());
        EXPECT_TRUE(p.nameStep->activeSelf());
        p.profile->userInfo->SetText(name);
        p.profile->SaveName();
        EXPECT_FALSE(p.panel->activeSelf());
        EXPECT_EQ(p.profile->username, name);

        // On disk at once, not only at the end of the frame.
        auto reopened = PreferenceStore::Open(world.dataDir().string(), nullptr);
        EXPECT_EQ(reopened->GetInt("Firstshow"), 1);
        // The default "absent" separates a stored empty name from a key that was never written.
        EXPECT_EQ(reopened->GetString("avatarName", "absent"), name);
        EXPECT_EQ(reopened->GetInt("avatar"), 2);

        // Shows the profile again, which fills the label with the name just saved.
        p.profile->ShowProfile();
        EXPECT_EQ(p.profile->userNameText->text, name);
    }
}

TEST(AvatarSelectionTest, LaterStartsHideThePanelAndBadIndicesAreRefused) {
    TestWorld world;
    // This is the value SaveName leaves behind, so both builds below start as a later launch, with
    // the panel kept closed.
    Prefs::SetInt("Firstshow", 1);
    Profile p = BuildProfile(world);
    p.panel->SetActive(true);
    world.Load([&](Scene&) {});
    p = BuildProfile(world);
    EXPECT_FALSE(p.panel->activeSelf());
    EXPECT_TRUE(world.log().Contains("OFF"));

    p.profile->Select(1);
    // These are the values just outside the valid range of 0 to kCount - 1. A refused index
    // changes neither the stored avatar nor the picture.
    for (int bad : {-1, AvatarPictures::kCount}) p.profile->Select(bad);
    EXPECT_EQ(Prefs::GetInt("avatar"), 1);
    EXPECT_EQ(p.profile->MainImage->sprite, AvatarPictures::All()[1]);
    // An edited store naming no picture keeps the shown one.
    Prefs::SetInt("avatar", 42);
    p.profile->ShowProfile();
    EXPECT_EQ(p.profile->MainImage->sprite, AvatarPictures::All()[1]);
}

TEST(RotateTest, DragTurnsAboutTheDownAxisOnly) {
    struct Case {
        float dx, dy;   // pointer movement in reference pixels (0.1 axis unit each)
        float degrees;  // expected turn about (0, -1, 0)
    };
    // The turn in degrees is dx minus dy: 5 and 5 cancel to 0, and a dy of -3 alone gives 3. At
    // 0.1 axis unit per pixel this is 10 degrees per axis unit.
    for (const Case c : {Case{5, 0, 5}, Case{5, 5, 0}, Case{-10, 0, -10}, Case{0, -3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        TestWorld world;
        Ref<Rotate> rotate;
        Ref<SceneObject> model;
        world.Load([&](Scene& s) {
            model = &s.CreateObject("Model");
            rotate = &s.CreateObject("HitArea").AddComponent<Rotate>();
            // The object that receives the pointer calls is separate from the model that turns, so
            // the rotation is read from the model.
            rotate->Characters = model;
        });
        // The press gets its own frame so that the next one has a starting position to measure the
        // movement from. OnPointerDrag must follow the frame that took in the move.
        world.engine().input().QueuePointerDown({200, 400});
        world.Frame();
        rotate->OnPointerDown();
        // Pressing turns the rotating flag off and lifting turns it on again, so it is false for
        // the length of the drag.
        EXPECT_FALSE(rotate->rotating());
        world.engine().input().QueuePointerMove({200 + c.dx, 400 + c.dy});
        world.Frame();
        rotate->OnPointerDrag();
        const glm::quat expected = glm::angleAxis(glm::radians(c.degrees), glm::vec3(0, -1, 0));
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_NEAR(glm::abs(glm::dot(model->transform().localRotation, expected)), 1.f, 1e-5f);
        rotate->OnPointerUp();
        EXPECT_TRUE(rotate->rotating());
        EXPECT_TRUE(world.log().Contains("onMouseDown"));
        EXPECT_TRUE(world.log().Contains("Mouse Drag"));
        EXPECT_TRUE(world.log().Contains("onMouseUp"));
    }
}

TEST(BagAnimationTest, StepsSwitchOnTheBagAnimators) {
    TestWorld world;
    Ref<BagAnimation> bag;
    std::vector<Ref<Animator>> animators;
    world.Load([&](Scene& s) {
        SoundRig::Place(s);
        auto& menu = s.CreateObject("Menu").AddComponent<CanvasMainMenu>();
        // Holds the addresses of the menu's own fields so that the loop can fill them. The order
        // fixes the indices used below: 0 bag, 1 panel, 2 reward button, 3 cash button.
        Ref<SceneObject>* slots[] = {&menu.Bag, &menu.BagPanel, &menu.reward_Btn, &menu.cash_Btn};
        for (Ref<SceneObject>* slot : slots) {
            SceneObject& o = s.CreateObject("Animated");
            auto& a = o.AddComponent<Animator>();
            // Switched off at the start, so an enabled animator shows which step reached it.
            a.SetEnabled(false);
            animators.push_back(&a);
            *slot = &o;
        }
        // The component is handed no reference to the menu here, yet the steps below act on that
        // menu's objects.
        bag = &s.CreateObject("Bag").AddComponent<BagAnimation>();
    });
    world.Frame();
    bag->PlayBagAnimaiton();
    // A repeated call plays the zip sound again, hence the count of 2, while the animator simply
    // stays on.
    bag->PlayBagAnimaiton();
    EXPECT_EQ(SoundsManager::instance->BagZip->playCount(), 2);
    EXPECT_TRUE(animators[0]->enabled());
    EXPECT_FALSE(animators[1]->enabled());
    // Each step enables just its own animators: the panel here, then both prize buttons together
    // in EnableCardsAnimator.
    bag->playCardAnim();
    EXPECT_TRUE(animators[1]->enabled());
    EXPECT_FALSE(animators[2]->enabled());
    bag->EnableCardsAnimator();
    EXPECT_TRUE(animators[2]->enabled());
    EXPECT_TRUE(animators[3]->enabled());
}

TEST(MenuLinksTest, ReaderNamesTheBadField) {
    struct Case {
        const char* json;
        const char* error;  // empty: accepted
    };
    // An empty object is accepted, so no link is mandatory, and each error starts with the path of
    // the offending field. The address with $(id) needs the raw-string delimiter j because its
    // text contains a parenthesis followed by a quote, which would end a plain raw string early.
    const Case cases[] = {
        {R"({})", ""},
        {R"({"links": {"privacy": "https://qox.example/p?a=1#top"}})", ""},
        {R"({"links": []})", "links: expected an object"},
        {R"({"links": {"store": 5}})", "links.store: expected an address text"},
        {R"({"links": {"privacy": "ftp://qox.example"}})",
         "links.privacy: expected an address starting with https:// or http://"},
        {R"({"links": {"developer": "https://qox.example/a b"}})",
         "links.developer: contains a character that is not allowed in an address"},
        // Opened without a shell, so shell syntax in an address is only text.
        {R"j({"links": {"developer": "https://qox.example/$(id)"}})j", ""},
        {R"({"links": {"store": "https://store.example/details#x"}})",
         "links.store: the store address must not have a fragment (#), the id query is added to it"},
        {R"({"links": {"shop": "https://qox.example"}})",
         "links.shop: unknown key (expected store, developer or privacy)"},
        {R"({"links": {"privacy": "https:///path"}})",
         "links.privacy: expected a host name after the scheme"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        // Each text is valid JSON, so parsing succeeds and a refusal comes from the reader's own
        // checks.
        const auto links = MenuLinks::Read(nlohmann::json::parse(c.json), error);
        // A result and an error exclude each other: accepted input must leave the error text
        // empty.
        EXPECT_EQ(links.has_value(), std::string(c.error).empty());
        EXPECT_EQ(error, c.error);
    }
}
