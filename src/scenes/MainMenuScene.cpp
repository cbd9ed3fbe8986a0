// The main menu's build: the behaviours, one line per panel, then the wiring step.
//
// To add a panel: write src/scenes/menu/<Name>Panel.{h,cpp}, a struct of the references the panel
// makes with a static Build that makes it from UiKit and Palette (button rows as tables, handlers
// bound to the behaviours it is given) and reads nothing from another panel. Build it below in
// drawing order (later panels are drawn over earlier ones), and hand its references to the
// behaviours that need them in the wiring step at the end. Panels meet only there.
#include "scenes/MainMenuScene.h"

#include "ads/Consent.h"
#include "core/GameConstant.h"
#include "core/SoundsManager.h"
#include "customization/Character_BallCustomization.h"
#include "customization/MainMenuManager.h"
#include "menu/AvatarSelection.h"
#include "menu/BagAnimation.h"
#include "menu/CanvasMainMenu.h"
#include "menu/FirstLaunchSteps.h"
#include "menu/LevelSelection.h"
#include "platform/engine/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "rewards/Daily.h"
#include "rewards/DailyBonus.h"
#include "rewards/RewardRemainingTime.h"
#include "scenes/BackKey.h"
#include "scenes/GameContent.h"
#include "scenes/ShopLook.h"
#include "scenes/SoundRig.h"
#include "scenes/UiKit.h"
#include "scenes/menu/BagPanel.h"
#include "scenes/menu/ChestPanel.h"
#include "scenes/menu/ConsentPanel.h"
#include "scenes/menu/CustomizePanel.h"
#include "scenes/menu/DailyRewardPanel.h"
#include "scenes/menu/ExitPanel.h"
#include "scenes/menu/LevelSelectionPanel.h"
#include "scenes/menu/LoadingOverlayPanel.h"
#include "scenes/menu/MainButtonsPanel.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/menu/ModeSelectionPanel.h"
#include "scenes/menu/PrivacyBoxPanel.h"
#include "scenes/menu/ProfilePanel.h"
#include "scenes/menu/RosterPanel.h"
#include "scenes/menu/SettingsPanel.h"
#include "scenes/menu/ShopRoutes.h"
#include "scenes/menu/ShopStage.h"
#include "scenes/menu/SkinShopPanel.h"
#include "scenes/menu/StarPlayersPanel.h"
#include "scenes/menu/TopBarPanel.h"

namespace {
// The menu's 3D stage and the shop screens' models.
struct Stages {
    MenuStage menu;
    ShopStage kit, style, locker, roster, stars;
};

// The behaviours, in the order they start. The seven-day reward keeps the menu's shared objects,
// and starts before any screen that reaches them through its instance.
struct Behaviours {
    SoundsManager& sounds;
    Canvas& canvas;
    CanvasMainMenu& menu;
    Daily& daily;
    DailyBonus& dailyBonus;
    LevelSelection& levels;
    AvatarSelection& profile;
    BagAnimation& bag;
};

// The panels of the menu canvas, in drawing order.
struct Panels {
    TopBarPanel topBar;
    MainButtonsPanel mainButtons;
    ChestPanel chest;
    CustomizePanel customize;
    SkinShopPanel styleShop, locker;
    RosterPanel roster;
    StarPlayersPanel stars;
    ModeSelectionPanel mode;
    LevelSelectionPanel levelSelection;
    PrivacyBoxPanel privacyBox;
    BagPanel bag;
    SettingsPanel settings;
    ExitPanel exit;
    DailyRewardPanel dailyReward;
    ProfilePanel profile;
    LoadingOverlayPanel loading;
    ConsentPanel consent;
};

// The equipped kit on the shared materials, then the stages that wear them: the menu's, and the
// shop screens' models (the kit and ball screen's is the menu's character display).
Stages PlaceStages(Scene& s, const ShopContent& shop) {
    ShopLook::WearStored(shop);
    MenuStage menu = MenuStage::Build(s, shop);
    ShopStage kit = ShopStage::Build(s, "Characters", shop, true, Prefs::GetInt(GameConstant::PlayerNo));
    ShopStage style = ShopStage::Build(s, "StyleShopModels", shop, false);
    ShopStage locker = ShopStage::Build(s, "LockerModels", shop, false);
    ShopStage roster = ShopStage::Build(s, "RosterModels", shop, true);
    ShopStage stars = ShopStage::BuildSelector(s, "StarPlayerModels", shop);
    return {menu, kit, style, locker, roster, stars};
}

Behaviours PlaceBehaviours(Scene& s, const GameContent& content, SoundsManager& sounds) {
    Canvas& canvas = UiKit::MakeCanvas(s, "MenuCanvas", 0);
    auto& menu = canvas.gameObject().AddComponent<CanvasMainMenu>();
    auto& daily = s.CreateObject("DailyReward").AddComponent<Daily>();
    daily.claimCash = content.rewards().dailyCash;
    // After the seven-day reward, which it opens: the daily bonus and its time keeper's refresh.
    s.CreateObject("RewardRemainingTime").AddComponent<RewardRemainingTime>();
    auto& dailyBonus = s.CreateObject("DailyBonus").AddComponent<DailyBonus>();
    auto& levels = s.CreateObject("LevelSelectionLogic").AddComponent<LevelSelection>();
    auto& profile = s.CreateObject("AvatarSelection").AddComponent<AvatarSelection>();
    auto& bag = s.CreateObject("BagAnimation").AddComponent<BagAnimation>();
    return {sounds, canvas, menu, daily, dailyBonus, levels, profile, bag};
}

Panels BuildPanels(Scene& s, const Behaviours& b, const Stages& stages, const GameContent& content) {
    SceneObject& ui = b.canvas.gameObject();
    const ShopContent& shop = content.shop();
    Panels p;
    p.topBar = TopBarPanel::Build(ui, b.profile);
    p.mainButtons = MainButtonsPanel::Build(ui, b.menu);
    p.chest = ChestPanel::Build(*p.mainButtons.panel, b.menu, content.rewards());
    p.customize = CustomizePanel::Build(ui, b.menu, shop, stages.kit);
    p.styleShop = SkinShopPanel::Build(ui, SkinShopPanel::Twin::Customization, shop, stages.style);
    p.locker = SkinShopPanel::Build(ui, SkinShopPanel::Twin::Customize, shop, stages.locker);
    p.roster = RosterPanel::Build(ui, shop, stages.roster);
    p.stars = StarPlayersPanel::Build(ui, shop, stages.stars);
    p.mode = ModeSelectionPanel::Build(ui, b.menu);
    p.levelSelection = LevelSelectionPanel::Build(ui, b.menu, b.levels, content.levels());
    p.privacyBox = PrivacyBoxPanel::Build(ui, b.menu);
    p.bag = BagPanel::Build(ui, b.menu, b.bag);
    p.settings = SettingsPanel::Build(ui, b.menu, b.sounds);
    p.exit = ExitPanel::Build(ui, b.menu);
    // Drawn over the other panels: the reward panel, the profile and the loading overlay.
    p.dailyReward = DailyRewardPanel::Build(ui, b.daily);
    p.profile = ProfilePanel::Build(ui, b.profile);
    p.loading = LoadingOverlayPanel::Build(ui);
    // Over everything, on its own canvas.
    p.consent = ConsentPanel::Build(s, content.links());
    return p;
}

// --- wiring: where the panels meet the behaviours ---

void WireMenu(CanvasMainMenu& menu, const Panels& p, const Stages& stages, const GameContent& content) {
    menu.links = content.links();
    menu.MenuPlayer = stages.menu.menuPlayer;
    menu.Characters = stages.kit.root;
    menu.Cash = p.topBar.cash;
    menu.Gold = p.topBar.gold;
    menu.mainMenu = p.mainButtons.panel;
    menu.customize = p.customize.panel;
    menu.modeSelection = p.mode.panel;
    p.customize.screen->ModeSelection = p.mode.panel;
    p.stars.selector->ModeSelection = p.mode.panel;
    ShopRoutes::Wire(menu, {p.customize, p.styleShop, p.locker, p.roster, p.stars},
                     {stages.kit, stages.style, stages.locker, stages.roster, stages.stars});
    menu.outDoorBtn = p.mode.courts[CourtChoice::IndexOf(Court::Outdoor)];
    menu.inDoorBtn = p.mode.courts[CourtChoice::IndexOf(Court::Indoor)];
    menu.levelSelection = p.levelSelection.panel;
    menu.ConsetBox = p.privacyBox.box;
    menu.BagPanel = p.bag.panel;
    menu.Bag = p.bag.bag;
    menu.reward_Btn = p.bag.rewardButton;
    menu.cash_Btn = p.bag.cashButton;
    menu.settingPanel = p.settings.panel;
    menu.exitPanel = p.exit.panel;
    menu.dailyReward = p.dailyReward.panel;
    menu.userInfo = p.profile.panel;
    menu.loading = p.loading.overlay;
}

void WireDaily(Daily& daily, const DailyRewardPanel& dailyReward, const MenuStage& stage, Canvas& canvas) {
    daily.MenuPlayer = stage.menuPlayer;
    daily.particle = stage.particle;
    daily.canvas = &canvas;
    daily.cam = stage.camera;
    daily.Camera = stage.cameraObject;
    daily.firstcam = stage.cameraObject;
    for (int n = 1; n <= Daily::kDays; ++n) {
        const DailyRewardPanel::Day& day = dailyReward.days[n - 1];
        const Daily::Faces faces = daily.FacesOf(n);
        faces.off = day.off;
        faces.active = day.active;
        faces.check = day.check;
        daily.Rewardbuttons.push_back(day.button);
    }
    daily.dailyBonusUIObject = dailyReward.panel;
    daily.dailyReaward = dailyReward.panel;
}

// The daily bonus's buttons are the seven claim buttons: taking day N's reward takes bonus N-1.
void WireDailyBonus(DailyBonus& dailyBonus, Daily& daily, const DailyRewardPanel& dailyReward) {
    for (int n = 1; n <= Daily::kDays; ++n) {
        const Ref<Button>& button = dailyReward.days[n - 1].button;
        // The pulse grows the tile from its centre: the same rect, its pivot in the middle.
        RectTransform& tile = RectTransform::Of(button->gameObject());
        tile.anchoredPosition += tile.sizeDelta * (glm::vec2(0.5f) - tile.pivot);
        tile.pivot = glm::vec2(0.5f);
        dailyBonus.dailyBonuses.push_back(
            {BonusType::Coins, daily.claimCash[static_cast<size_t>(n - 1)], button});
        UiKit::OnClick(
            *button,
            [bonus = Ref<DailyBonus>(dailyBonus), n] {
                if (bonus) bonus->GiveBonus(n - 1);
            },
            UiKit::ClickSound::ByHandler);
    }
    // Missed days start the bonus sequence again, and the calendar with it.
    dailyBonus.sequenceRestarted.AddListener(daily, &Daily::RestartWeek);
}

void WireLevels(LevelSelection& levels, const Panels& p) {
    levels.dailLevelSelection = p.levelSelection.panel;
    levels.Levels = p.levelSelection.cards;
    levels.loading = p.loading.overlay;
}

void WireProfile(AvatarSelection& profile, const TopBarPanel& topBar, const ProfilePanel& panel) {
    profile.MainImage = topBar.avatar;
    profile.userNameText = topBar.userName;
    profile.panel = panel.panel;
    profile.avatarParent = panel.avatarStep;
    profile.nameParent = panel.nameStep;
    profile.avatarImages = panel.avatarImages;
    profile.userInfo = panel.nameInput;
    profile.chosenMarks = panel.chosenMarks;
}

void WireSounds(SoundsManager& sounds, const SettingsPanel& settings) {
    sounds.soundOnn = settings.soundOn;
    sounds.soundOff = settings.soundOff;
    sounds.soundClickOn = settings.clickOn;
    sounds.soundClickOff = settings.clickOff;
}

// The consent dialog, then a first launch's questions one at a time, the consent first; the
// day's reward the daily bonus opens comes after the profile.
void WireFirstLaunch(Scene& s, const Panels& p, const MenuStage& stage) {
    p.consent.consent->Dialogue = p.consent.dialogue;
    p.consent.consent->MainMenuCamera = stage.cameraObject;
    s.CreateObject("FirstLaunchSteps").AddComponent<FirstLaunchSteps>().steps = {
        p.consent.dialogue, p.profile.panel, p.dailyReward.panel, p.privacyBox.box};
}

// Escape: the open dialog's close or back button, else the exit dialog.
void PlaceBackKey(Scene& s, const Panels& p) {
    BackKey::Place(s, {p.exit.no, p.settings.close, p.bag.close, p.dailyReward.close, p.levelSelection.back,
                       p.mode.back, p.stars.cashOk, p.roster.cashOk, p.locker.cashOk, p.styleShop.cashOk,
                       p.customize.cashOk, p.stars.back, p.roster.back, p.locker.back, p.styleShop.back,
                       p.customize.back, p.mainButtons.exit});
}
}  // namespace

void MainMenuScene::Build(Scene& s, const GameContent& content) {
    SoundsManager& sounds = SoundRig::Place(s);
    const Stages stages = PlaceStages(s, content.shop());
    const Behaviours b = PlaceBehaviours(s, content, sounds);
    const Panels p = BuildPanels(s, b, stages, content);
    WireMenu(b.menu, p, stages, content);
    WireDaily(b.daily, p.dailyReward, stages.menu, b.canvas);
    WireDailyBonus(b.dailyBonus, b.daily, p.dailyReward);
    WireLevels(b.levels, p);
    WireProfile(b.profile, p.topBar, p.profile);
    WireSounds(b.sounds, p.settings);
    WireFirstLaunch(s, p, stages.menu);
    PlaceBackKey(s, p);
}
