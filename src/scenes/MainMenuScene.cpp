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

void MainMenuScene::Build(Scene& s, const GameContent& content) {
    // The behaviours, in the order they start. The seven-day reward keeps the menu's shared
    // objects, and starts before any screen that reaches them through its instance.
    SoundsManager& sounds = SoundRig::Place(s);
    // The equipped kit on the shared materials, then the stages that wear them: the menu's, and the
    // shop screens' models (the kit and ball screen's is the menu's character display).
    const ShopContent& shop = content.shop();
    ShopLook::WearStored(shop);
    const MenuStage stage = MenuStage::Build(s, shop);
    const ShopStage kitModels =
        ShopStage::Build(s, "Characters", shop, true, Prefs::GetInt(GameConstant::PlayerNo));
    const ShopStage styleModels = ShopStage::Build(s, "StyleShopModels", shop, false);
    const ShopStage lockerModels = ShopStage::Build(s, "LockerModels", shop, false);
    const ShopStage rosterModels = ShopStage::Build(s, "RosterModels", shop, true);
    const ShopStage starModels = ShopStage::BuildSelector(s, "StarPlayerModels", shop);
    Canvas& canvas = UiKit::MakeCanvas(s, "MenuCanvas", 0);
    SceneObject& ui = canvas.gameObject();
    auto& menu = ui.AddComponent<CanvasMainMenu>();
    auto& daily = s.CreateObject("DailyReward").AddComponent<Daily>();
    daily.claimCash = content.rewards().dailyCash;
    // After the seven-day reward, which it opens: the daily bonus and its time keeper's refresh.
    s.CreateObject("RewardRemainingTime").AddComponent<RewardRemainingTime>();
    auto& dailyBonus = s.CreateObject("DailyBonus").AddComponent<DailyBonus>();
    auto& levels = s.CreateObject("LevelSelectionLogic").AddComponent<LevelSelection>();
    auto& profile = s.CreateObject("AvatarSelection").AddComponent<AvatarSelection>();
    auto& bag = s.CreateObject("BagAnimation").AddComponent<BagAnimation>();

    // The panels of the menu canvas, in drawing order.
    const TopBarPanel topBar = TopBarPanel::Build(ui, profile);
    const MainButtonsPanel mainButtons = MainButtonsPanel::Build(ui, menu);
    const ChestPanel chest = ChestPanel::Build(*mainButtons.panel, menu, content.rewards());
    const CustomizePanel customize = CustomizePanel::Build(ui, menu, shop, kitModels);
    const SkinShopPanel styleShop =
        SkinShopPanel::Build(ui, SkinShopPanel::Twin::Customization, shop, styleModels);
    const SkinShopPanel locker = SkinShopPanel::Build(ui, SkinShopPanel::Twin::Customize, shop, lockerModels);
    const RosterPanel roster = RosterPanel::Build(ui, shop, rosterModels);
    const StarPlayersPanel stars = StarPlayersPanel::Build(ui, shop, starModels);
    const ModeSelectionPanel mode = ModeSelectionPanel::Build(ui, menu, levels);
    const LevelSelectionPanel levelSelection = LevelSelectionPanel::Build(ui, menu, levels, content.levels());
    const PrivacyBoxPanel privacyBox = PrivacyBoxPanel::Build(ui, menu);
    const BagPanel bagPanel = BagPanel::Build(ui, menu, bag);
    const SettingsPanel settings = SettingsPanel::Build(ui, menu, sounds);
    const ExitPanel exit = ExitPanel::Build(ui, menu);
    // Drawn over the other panels: the reward panel, the profile and the loading overlay.
    const DailyRewardPanel dailyReward = DailyRewardPanel::Build(ui, daily);
    const ProfilePanel profilePanel = ProfilePanel::Build(ui, profile);
    const LoadingOverlayPanel loading = LoadingOverlayPanel::Build(ui);
    // Over everything, on its own canvas.
    const ConsentPanel consent = ConsentPanel::Build(s, content.links());

    // --- wiring: where the panels meet the behaviours ---
    menu.links = content.links();
    menu.MenuPlayer = stage.menuPlayer;
    menu.Characters = kitModels.root;
    menu.Cash = topBar.cash;
    menu.Gold = topBar.gold;
    menu.mainMenu = mainButtons.panel;
    menu.customize = customize.panel;
    menu.modeSelection = mode.panel;
    customize.screen->ModeSelection = mode.panel;
    stars.selector->ModeSelection = mode.panel;
    ShopRoutes::Wire(menu, {customize, styleShop, locker, roster, stars},
                     {kitModels, styleModels, lockerModels, rosterModels, starModels});
    menu.outDoorBtn = mode.outdoor;
    menu.inDoorBtn = mode.indoor;
    menu.levelSelection = levelSelection.panel;
    menu.ConsetBox = privacyBox.box;
    menu.BagPanel = bagPanel.panel;
    menu.Bag = bagPanel.bag;
    menu.reward_Btn = bagPanel.rewardButton;
    menu.cash_Btn = bagPanel.cashButton;
    menu.settingPanel = settings.panel;
    menu.exitPanel = exit.panel;
    menu.dailyReward = dailyReward.panel;
    menu.userInfo = profilePanel.panel;
    menu.loading = loading.overlay;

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

    // The daily bonus's buttons are the seven claim buttons: taking day N's reward takes bonus N-1.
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

    levels.dailLevelSelection = levelSelection.panel;
    levels.Levels = levelSelection.cards;
    levels.loading = loading.overlay;

    profile.MainImage = topBar.avatar;
    profile.userNameText = topBar.userName;
    profile.panel = profilePanel.panel;
    profile.avatarParent = profilePanel.avatarStep;
    profile.nameParent = profilePanel.nameStep;
    profile.avatarImages = profilePanel.avatarImages;
    profile.userInfo = profilePanel.nameInput;
    profile.chosenMarks = profilePanel.chosenMarks;

    sounds.soundOnn = settings.soundOn;
    sounds.soundOff = settings.soundOff;
    sounds.soundClickOn = settings.clickOn;
    sounds.soundClickOff = settings.clickOff;

    consent.consent->Dialogue = consent.dialogue;
    consent.consent->MainMenuCamera = stage.cameraObject;
    // A first launch asks its questions one at a time, the consent first; the day's reward the
    // daily bonus opens comes after the profile.
    s.CreateObject("FirstLaunchSteps").AddComponent<FirstLaunchSteps>().steps = {
        consent.dialogue, profilePanel.panel, dailyReward.panel, privacyBox.box};

    // Escape: the open dialog's close or back button, else the exit dialog.
    BackKey::Place(
        s, {exit.no, settings.close, bagPanel.close, dailyReward.close, levelSelection.back, mode.back,
            stars.cashOk, roster.cashOk, locker.cashOk, styleShop.cashOk, customize.cashOk, stars.back,
            roster.back, locker.back, styleShop.back, customize.back, mainButtons.exit});
}
