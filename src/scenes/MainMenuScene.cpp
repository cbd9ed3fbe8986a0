#include "scenes/MainMenuScene.h"

#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "ads/Consent.h"
#include "core/GameConstant.h"
#include "core/SoundsManager.h"
#include "customization/Character_BallCustomization.h"
#include "menu/AvatarSelection.h"
#include "menu/BagAnimation.h"
#include "menu/CanvasMainMenu.h"
#include "menu/LevelSelection.h"
#include "menu/Rotate.h"
#include "menu/SwipeLevelCards.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/ProceduralClip.h"
#include "platform/engine/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "rewards/Daily.h"
#include "scenes/AvatarPictures.h"
#include "scenes/GameContent.h"
#include "scenes/KitShopPanel.h"
#include "scenes/LevelContent.h"
#include "scenes/ShopLook.h"
#include "scenes/ShopStage.h"
#include "scenes/SoundRig.h"
#include "scenes/art/CharacterArt.h"
#include "scenes/art/IconArt.h"

namespace {
// The menu's palette.
const glm::vec4 kDim{0.02f, 0.04f, 0.1f, 0.72f};
const glm::vec4 kPanel{0.1f, 0.16f, 0.32f, 0.97f};
const glm::vec4 kPanelLight{0.16f, 0.25f, 0.46f, 1.f};
const glm::vec4 kOrange{0.98f, 0.55f, 0.12f, 1.f};
const glm::vec4 kGreen{0.22f, 0.74f, 0.36f, 1.f};
const glm::vec4 kRed{0.86f, 0.24f, 0.22f, 1.f};
const glm::vec4 kBlue{0.2f, 0.52f, 0.93f, 1.f};
const glm::vec4 kGrey{0.42f, 0.45f, 0.52f, 1.f};
const glm::vec4 kGold{1.f, 0.8f, 0.2f, 1.f};
const glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};

// The lower edge of the top banner the ad manager shows on the menu.
constexpr float kBannerBottom = 84.f;

// A UI box placed by its top-left corner inside its parent, in reference pixels.
SceneObject& Box(SceneObject& parent, const std::string& name, UiRect r) {
    SceneObject& o = parent.CreateChild(name);
    RectTransform& rt = RectTransform::Of(o);
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.f, 0.f};
    rt.anchoredPosition = {r.x, r.y};
    rt.sizeDelta = {r.width, r.height};
    return o;
}

// A box that fills its parent.
SceneObject& Fill(SceneObject& parent, const std::string& name) {
    SceneObject& o = parent.CreateChild(name);
    RectTransform::Of(o).Stretch();
    return o;
}

Image& Paint(SceneObject& o, glm::vec4 colour, bool catchesPointer = true) {
    auto& image = o.AddComponent<Image>();
    image.color = colour;
    image.raycastTarget = catchesPointer;
    return image;
}

Text& Label(SceneObject& parent, const std::string& name, UiRect r, const std::string& text, int size,
            glm::vec4 colour = kWhite, bool bold = false, TextAnchor anchor = TextAnchor::MiddleCenter) {
    SceneObject& o = Box(parent, name, r);
    auto& label = o.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.color = colour;
    label.bold = bold;
    label.alignment = anchor;
    label.raycastTarget = false;
    return label;
}

// One of IconArt's pictures in a box; it lets the pointer through to what lies beneath.
Image& Icon(SceneObject& parent, const std::string& name, UiRect r, const char* picture) {
    Image& image = Paint(Box(parent, name, r), kWhite, false);
    image.sprite = Sprite::Generated(name, picture);
    return image;
}

// A coloured button with a caption; the click runs `onClick`.
Button& MakeButton(SceneObject& parent, const std::string& name, UiRect r, const std::string& caption,
                   glm::vec4 colour, std::function<void()> onClick, int fontSize = 26) {
    SceneObject& o = Box(parent, name, r);
    Image& image = Paint(o, colour);
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = &image;
    if (!caption.empty()) Label(o, "Caption", {0, 0, r.width, r.height}, caption, fontSize, kWhite, true);
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

// A dimmed full-screen panel that blocks what lies beneath it, with a card in the middle.
SceneObject& Dialog(SceneObject& parent, const std::string& name, UiRect card, const std::string& title,
                    SceneObject** cardOut = nullptr) {
    SceneObject& root = Fill(parent, name);
    Paint(root, kDim);
    SceneObject& c = Box(root, name + "Card", card);
    Paint(c, kPanel);
    Label(c, name + "Title", {0, 16, card.width, 48}, title, 32, kGold, true);
    if (cardOut) *cardOut = &c;
    return root;
}

// Puts a picture at the left end of a captioned button and moves the caption over to its right.
void WithIcon(Button& button, const char* picture, float size) {
    SceneObject& o = button.gameObject();
    const glm::vec2 box = RectTransform::Of(o).sizeDelta;
    const float inset = (box.y - size) / 2.f;
    Icon(o, "Icon", {inset + 4.f, inset, size, size}, picture);
    if (SceneObject* caption = o.Find("Caption")) {
        RectTransform& rt = RectTransform::Of(*caption);
        rt.anchoredPosition.x = size + inset;
        rt.sizeDelta.x = box.x - size - 2.f * inset;
    }
}

template <class T>
std::function<void()> Call(T& target, void (T::*method)()) {
    return [ref = Ref<T>(target), method] {
        if (T* t = ref.Get()) (t->*method)();
    };
}

void SetOwnedActive(const Ref<SceneObject>& o, bool active) {
    if (SceneObject* p = o.Get()) p->SetActive(active);
}

// A pop-in: the object grows from nothing to full size over `seconds`, with a slight overshoot.
Animator& PopIn(SceneObject& o, float seconds) {
    auto& animator = o.AddComponent<Animator>();
    animator.SetEnabled(false);
    o.transform().localScale = {0.f, 0.f, 1.f};
    animator.AddClip(std::make_unique<ProceduralClip>([seconds](Animator& a, float t) {
        const float k = std::clamp(t / seconds, 0.f, 1.f);
        const float s = 1.f + 0.15f * std::sin(k * 3.14159f) - (1.f - k) * (1.f - k);
        a.transform().localScale = {s, s, 1.f};
    }));
    return animator;
}

// --- 3D stage -------------------------------------------------------------------------------

struct Stage {
    Ref<SceneObject> cameraObject;
    Ref<Camera> camera;
    Ref<SceneObject> menuPlayer;
    Ref<ParticleSystem> particle;
};

Stage BuildStage(Scene& s) {
    Stage st;
    SceneObject& cameraObject = s.CreateObject("MainMenuCamera");
    // Framed so the player stands whole on the podium between the title and the Play button.
    cameraObject.transform().localPosition = {0.f, 1.6f, -5.8f};
    cameraObject.transform().SetLocalEulerAngles({10.f, 0.f, 0.f});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 50.f;
    camera.backgroundColor = {0.1f, 0.16f, 0.34f, 1.f};
    camera.backgroundTopColor = {0.36f, 0.2f, 0.5f, 1.f};
    // Held back by the consent gate until the player has answered.
    cameraObject.SetActive(false);
    st.cameraObject = &cameraObject;
    st.camera = &camera;

    SceneObject& light = s.CreateObject("MenuLight");
    light.transform().SetLocalEulerAngles({50.f, 30.f, 0.f});
    light.AddComponent<Light>();

    SceneObject& floor = s.CreateObject("MenuFloor");
    floor.AddComponent<MeshRenderer>(Mesh::Cylinder(2.2f, 0.08f, 48),
                                     Material::Create({0.85f, 0.45f, 0.16f, 1.f}, nullptr, "MenuPodium"));
    floor.transform().localPosition = {0.f, -0.04f, 0.f};

    // The player on show; pressing and dragging the pointer over it turns the model.
    SceneObject& menuPlayer = s.CreateObject("MenuPlayer");
    auto& area = menuPlayer.AddComponent<BoxCollider>();
    area.center = {0.f, 0.95f, 0.f};
    area.size = {1.1f, 1.9f, 0.8f};
    CharacterArt::Parts model = CharacterArt::Build(menuPlayer, CharacterArt::RosterLook(0), "PlayerModel");
    // Facing the camera.
    if (model.root)
        model.root->transform().localRotation = glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0));
    auto& rotate = menuPlayer.AddComponent<Rotate>();
    rotate.Characters = model.root;
    st.menuPlayer = &menuPlayer;

    SceneObject& burst = s.CreateObject("RewardParticles");
    burst.transform().localPosition = {0.f, 1.6f, -1.5f};
    auto& particle = burst.AddComponent<ParticleSystem>();
    particle.burstCount = 60;
    particle.startSpeed = 3.f;
    particle.startLifetime = 1.2f;
    particle.gravityModifier = 0.5f;
    particle.startColor = kGold;
    particle.useUnscaledTime = true;
    st.particle = &particle;
    return st;
}

// --- panels ---------------------------------------------------------------------------------

void BuildTopBar(SceneObject& canvas, CanvasMainMenu& menu, AvatarSelection& profile) {
    // The top banner covers the first 84 pixels of the screen; the bar sits right under it.
    SceneObject& bar = Box(canvas, "TopBar", {0, kBannerBottom, 540, 80});
    Paint(bar, {0.05f, 0.08f, 0.18f, 0.85f});
    SceneObject& badge = Box(bar, "ProfileBadge", {10, 6, 68, 68});
    profile.MainImage = &Paint(badge, kWhite, false);
    profile.MainImage->sprite = AvatarPictures::All().front();
    profile.userNameText =
        &Label(bar, "UserNameText", {86, 12, 168, 56}, "", 24, kWhite, true, TextAnchor::MiddleLeft);

    SceneObject& cashBox = Box(bar, "CashBox", {262, 14, 136, 52});
    Paint(cashBox, {0.f, 0.f, 0.f, 0.35f}, false);
    Icon(cashBox, "CashIcon", {4, 4, 44, 44}, IconArt::kCash);
    menu.Cash = &Label(cashBox, "CashText", {52, 0, 80, 52}, "0", 26, kWhite, true, TextAnchor::MiddleLeft);
    SceneObject& goldBox = Box(bar, "GoldBox", {406, 14, 124, 52});
    Paint(goldBox, {0.f, 0.f, 0.f, 0.35f}, false);
    Icon(goldBox, "GoldIcon", {6, 6, 40, 40}, IconArt::kGold);
    menu.Gold = &Label(goldBox, "GoldText", {52, 0, 68, 52}, "0", 26, kWhite, true, TextAnchor::MiddleLeft);
}

void BuildMainButtons(SceneObject& canvas, CanvasMainMenu& menu) {
    SceneObject& main = Fill(canvas, "MainMenu");
    menu.mainMenu = &main;
    Label(main, "GameTitle", {0, 170, 540, 60}, "HOOPSHOT", 48, kOrange, true);
    WithIcon(MakeButton(main, "FreeCashButton", {396, 244, 132, 56}, "+200", kGreen,
                        Call(menu, &CanvasMainMenu::rewardAds), 22),
             IconArt::kCash, 40);
    MakeButton(main, "PlayButton", {120, 636, 300, 92}, "PLAY", kOrange,
               Call(menu, &CanvasMainMenu::CustomToMode), 40);

    const float w = 118, gap = 10, y1 = 748;
    MakeButton(main, "CustomizeButton", {14, y1, w, 84}, "SHOP", kBlue,
               Call(menu, &CanvasMainMenu::customBtn), 22);
    MakeButton(
        main, "DailyRewardButton", {14 + (w + gap), y1, w, 84}, "DAILY", kBlue,
        [] {
            if (SoundsManager* sm = SoundsManager::instance.Get()) sm->ButtonClick();
            if (Daily* daily = Daily::instance.Get()) {
                SetOwnedActive(daily->MenuPlayer, false);
                SetOwnedActive(daily->dailyBonusUIObject, true);
            }
        },
        22);
    MakeButton(main, "SpinWheelButton", {14 + 2 * (w + gap), y1, w, 84}, "SPIN", kBlue,
               Call(menu, &CanvasMainMenu::SpinWheel), 22);
    MakeButton(main, "BagButton", {14 + 3 * (w + gap), y1, w, 84}, "BAG", kBlue,
               Call(menu, &CanvasMainMenu::OpenBag), 22);

    const float sw = 96, sgap = 9, y2 = 850;
    MakeButton(main, "SettingsButton", {14, y2, sw, 64}, "SETTINGS", kGrey,
               Call(menu, &CanvasMainMenu::settingbtn), 16);
    MakeButton(main, "RateUsButton", {14 + (sw + sgap), y2, sw, 64}, "RATE", kGrey,
               Call(menu, &CanvasMainMenu::RateUs), 20);
    MakeButton(main, "MoreGamesButton", {14 + 2 * (sw + sgap), y2, sw, 64}, "MORE", kGrey,
               Call(menu, &CanvasMainMenu::MoreGames), 20);
    MakeButton(main, "PrivacyButton", {14 + 3 * (sw + sgap), y2, sw, 64}, "PRIVACY", kGrey,
               Call(menu, &CanvasMainMenu::privacy), 17);
    MakeButton(main, "ExitButton", {14 + 4 * (sw + sgap), y2, sw, 64}, "EXIT", kRed,
               Call(menu, &CanvasMainMenu::ExitPanel), 20);
}

void BuildModeSelection(SceneObject& canvas, CanvasMainMenu& menu, LevelSelection& levels) {
    SceneObject* card = nullptr;
    SceneObject& mode = Dialog(canvas, "ModeSelection", {30, 150, 480, 660}, "CHOOSE A COURT", &card);
    menu.modeSelection = &mode;

    Button& outdoor = MakeButton(*card, "OutdoorButton", {24, 90, 208, 250}, "", kGreen,
                                 [l = Ref<LevelSelection>(levels), m = Ref<CanvasMainMenu>(menu)] {
                                     if (SoundsManager* sm = SoundsManager::instance.Get()) sm->ButtonClick();
                                     if (l) l->outDoorenv();
                                 });
    Icon(outdoor.gameObject(), "OutdoorBall", {44, 30, 120, 120}, IconArt::kBall);
    Label(outdoor.gameObject(), "OutdoorName", {0, 164, 208, 40}, "OUTDOOR", 28, kWhite, true);
    Label(outdoor.gameObject(), "OutdoorPrice", {0, 204, 208, 34}, "FREE", 24, kWhite, true);
    menu.outDoorBtn = &outdoor.gameObject();

    // The indoor court costs 100 cash a visit; the button can be pressed while the balance covers it.
    Button& indoor = MakeButton(*card, "IndoorButton", {248, 90, 208, 250}, "", kBlue,
                                [l = Ref<LevelSelection>(levels), m = Ref<CanvasMainMenu>(menu)] {
                                    if (SoundsManager* sm = SoundsManager::instance.Get()) sm->ButtonClick();
                                    if (!m) return;
                                    m->buy();
                                    if (Prefs::GetInt("InDoorBtn") == 1 && l) l->inDoorenv();
                                    m->checkPrice();
                                });
    Icon(indoor.gameObject(), "IndoorBall", {44, 30, 120, 120}, IconArt::kBall);
    Label(indoor.gameObject(), "IndoorName", {0, 164, 208, 40}, "INDOOR", 28, kWhite, true);
    Icon(indoor.gameObject(), "IndoorPriceIcon", {54, 202, 38, 38}, IconArt::kCash);
    Label(indoor.gameObject(), "IndoorPrice", {96, 204, 80, 34}, std::to_string(CanvasMainMenu::kIndoorPrice),
          24, kGold, true, TextAnchor::MiddleLeft);
    menu.inDoorBtn = &indoor.gameObject();

    MakeButton(*card, "CareerButton", {90, 370, 300, 90}, "CAREER", kOrange,
               Call(menu, &CanvasMainMenu::CarrerBtn), 36);
    MakeButton(*card, "ModeCustomizeButton", {90, 480, 300, 64}, "CUSTOMIZE", kBlue,
               Call(menu, &CanvasMainMenu::ModeSelctionToCustomize), 24);
    WithIcon(MakeButton(
                 *card, "ModeBackButton", {90, 564, 300, 64}, "BACK", kGrey,
                 [m = Ref<CanvasMainMenu>(menu)] {
                     if (!m) return;
                     m->ClosePanel(*m->modeSelection);
                     SetOwnedActive(m->mainMenu, true);
                     if (Daily* daily = Daily::instance.Get()) SetOwnedActive(daily->MenuPlayer, true);
                 },
                 24),
             IconArt::kHome, 52);
    mode.SetActive(false);
}

// How hard a level is, one to three stars: the share of its balls that must score.
int DifficultyStars(const LevelContent::Level& level) {
    const float share = level.balls > 0 ? float(level.target) / float(level.balls) : 1.f;
    return share <= 0.55f ? 1 : share <= 0.7f ? 2 : 3;
}

void BuildLevelSelection(SceneObject& canvas, CanvasMainMenu& menu, LevelSelection& levels,
                         const LevelContent& levelContent) {
    SceneObject& panel = Fill(canvas, "LevelSelection");
    Paint(panel, {0.06f, 0.09f, 0.2f, 1.f});
    menu.levelSelection = &panel;
    levels.dailLevelSelection = &panel;
    Label(panel, "LevelSelectionTitle", {0, 150, 540, 60}, "SELECT LEVEL", 40, kGold, true);
    Label(panel, "LevelSelectionHint", {0, 210, 540, 40}, "Swipe to choose, tap to play", 22,
          {0.8f, 0.85f, 1.f, 1.f});

    // The strip: a viewport as wide as the screen, content wide enough for card i to sit in the
    // middle of the viewport at scroll value i / (n - 1).
    SceneObject& viewport = Box(panel, "LevelStrip", {0, 300, 540, 320});
    viewport.AddComponent<RectMask2D>();
    Paint(viewport, {0.f, 0.f, 0.f, 0.f});
    auto& scroll = viewport.AddComponent<ScrollRect>();
    const int n = MainMenuScene::kLevelCards;
    SceneObject& content =
        Box(viewport, "LevelCards", {0, 0, 540 + (n - 1) * MainMenuScene::kCardSpacing, 320});
    scroll.content = &RectTransform::Of(content);

    for (int i = 0; i < n; ++i) {
        const float centre = 270.f + i * MainMenuScene::kCardSpacing;
        Button& card =
            MakeButton(content, "LevelCard" + std::to_string(i + 1),
                       {centre - MainMenuScene::kCardWidth / 2, 10, MainMenuScene::kCardWidth, 300}, "",
                       i % 2 == 0 ? kOrange : kBlue, [l = Ref<LevelSelection>(levels), i] {
                           if (l) l->PressLevel(i);
                       });
        const float w = MainMenuScene::kCardWidth;
        Label(card.gameObject(), "LevelWord", {0, 22, w, 40}, "LEVEL", 28, kWhite, true);
        Label(card.gameObject(), "LevelNumber", {0, 62, w, 110}, std::to_string(i + 1), 96, kWhite, true);
        if (i < static_cast<int>(levelContent.levels.size())) {
            const LevelContent::Level& level = levelContent.levels[i];
            const int stars = DifficultyStars(level);
            for (int k = 0; k < 3; ++k)
                Icon(card.gameObject(), "Star" + std::to_string(k + 1), {w / 2 - 66 + k * 44, 180, 44, 44},
                     k < stars ? IconArt::kStar : IconArt::kStarEmpty);
            Label(card.gameObject(), "LevelGoal", {0, 234, w, 40},
                  "SCORE " + std::to_string(level.target) + " OF " + std::to_string(level.balls), 20, kWhite,
                  true);
        }
        card.transform().localScale = {i == 0 ? 1.f : SwipeLevelCards::kOtherCardScale,
                                       i == 0 ? 1.f : SwipeLevelCards::kOtherCardScale, 0.f};
        levels.Levels.push_back(&card);
    }

    SceneObject& barObject = Box(panel, "LevelScrollbar", {70, 650, 400, 22});
    Paint(barObject, {0.f, 0.f, 0.f, 0.4f});
    auto& bar = barObject.AddComponent<Scrollbar>();
    SceneObject& handle = Box(barObject, "LevelScrollbarHandle", {0, 0, 80, 22});
    Paint(handle, kGold);
    bar.handleRect = &RectTransform::Of(handle);
    bar.targetGraphic = handle.GetComponent<Image>();
    scroll.horizontalScrollbar = &bar;

    auto& swipe = content.AddComponent<SwipeLevelCards>();
    swipe.scrollbar = &barObject;

    WithIcon(MakeButton(panel, "LevelBackButton", {170, 720, 200, 72}, "BACK", kGrey,
                        [m = Ref<CanvasMainMenu>(menu)] {
                            if (m) m->ClosePanel(*m->levelSelection);
                        }),
             IconArt::kHome, 56);
    panel.SetActive(false);
}

void BuildSettings(SceneObject& canvas, CanvasMainMenu& menu, SoundsManager& sounds) {
    SceneObject* card = nullptr;
    SceneObject& settings = Dialog(canvas, "SettingsPanel", {50, 250, 440, 420}, "SETTINGS", &card);
    menu.settingPanel = &settings;

    // Each switch is a round picture: green with the symbol while on, grey and struck out while off.
    auto row = [&](const std::string& name, float y, const std::string& caption, std::function<void()> toggle,
                   Ref<SceneObject>& onIndicator, Ref<SceneObject>& offIndicator, const char* onPicture,
                   const char* offPicture) {
        Label(*card, name + "Label", {40, y, 200, 84}, caption, 28, kWhite, true, TextAnchor::MiddleLeft);
        Button& b =
            MakeButton(*card, name + "Toggle", {300, y, 84, 84}, "", {0.f, 0.f, 0.f, 0.f}, std::move(toggle));
        SceneObject& on = Box(b.gameObject(), name + "On", {0, 0, 84, 84});
        Paint(on, kWhite, false).sprite = Sprite::Generated(name + "On", onPicture);
        SceneObject& off = Box(b.gameObject(), name + "Off", {0, 0, 84, 84});
        Paint(off, kWhite, false).sprite = Sprite::Generated(name + "Off", offPicture);
        off.SetActive(false);
        onIndicator = &on;
        offIndicator = &off;
    };
    Ref<SoundsManager> sm(sounds);
    row(
        "Sound", 96, "SOUND",
        [sm] {
            if (!sm) return;
            sm->ButtonClick();
            if (Prefs::GetInt("Sound") == 1)
                sm->soundOn();
            else
                sm->soundoff();
        },
        sounds.soundOnn, sounds.soundOff, IconArt::kSoundOn, IconArt::kSoundOff);
    row(
        "Click", 196, "CLICKS",
        [sm] {
            if (!sm) return;
            if (Prefs::GetInt("ClickSound") == 1)
                sm->soundclickon();
            else
                sm->soundclickoff();
            sm->ButtonClick();
        },
        sounds.soundClickOn, sounds.soundClickOff, IconArt::kClickOn, IconArt::kClickOff);
    MakeButton(*card, "SettingsCloseButton", {120, 310, 200, 70}, "CLOSE", kOrange,
               Call(menu, &CanvasMainMenu::settingbtnClose), 28);
    settings.SetActive(false);
}

void BuildExitDialog(SceneObject& canvas, CanvasMainMenu& menu) {
    SceneObject* card = nullptr;
    // The centred banner (up to a 300x250 medium rectangle, y 355..605 on screen) sits in the
    // middle of the card, between the question above it and the answers below it.
    SceneObject& exit = Dialog(canvas, "ExitPanel", {40, 200, 460, 520}, "LEAVING ALREADY?", &card);
    Label(*card, "ExitQuestion", {0, 70, 460, 44}, "Do you want to exit the game?", 24);
    MakeButton(*card, "ExitYesButton", {40, 422, 170, 76}, "YES", kRed,
               Call(menu, &CanvasMainMenu::ExitYesBtn), 30);
    MakeButton(*card, "ExitNoButton", {250, 422, 170, 76}, "NO", kGreen,
               Call(menu, &CanvasMainMenu::ExitNoBtn), 30);
    menu.exitPanel = &exit;
    exit.SetActive(false);
}

void BuildPrivacyBox(SceneObject& canvas, CanvasMainMenu& menu) {
    SceneObject& box = Box(canvas, "PrivacyBox", {20, 620, 500, 240});
    Paint(box, kPanel);
    Label(box, "PrivacyTitle", {0, 12, 500, 40}, "YOUR PRIVACY", 28, kGold, true);
    Label(box, "PrivacyText", {24, 56, 452, 80},
          "We use your data to show ads and improve the game. Read our policy to learn more.", 20);
    MakeButton(box, "PrivacyReadButton", {30, 156, 210, 64}, "READ POLICY", kBlue,
               Call(menu, &CanvasMainMenu::privacyurl), 22);
    MakeButton(
        box, "PrivacyOkButton", {260, 156, 210, 64}, "OK", kGreen,
        [m = Ref<CanvasMainMenu>(menu)] {
            if (m) m->PolicyPanelFalse(false);
        },
        26);
    menu.ConsetBox = &box;
}

void BuildProfile(SceneObject& canvas, AvatarSelection& profile) {
    SceneObject& panel = Fill(canvas, "ProfilePanel");
    Paint(panel, kDim);
    profile.panel = &panel;

    SceneObject& avatars = Box(panel, "AvatarStep", {30, 170, 480, 600});
    Paint(avatars, kPanel);
    profile.avatarParent = &avatars;
    Label(avatars, "AvatarTitle", {0, 20, 480, 48}, "PICK YOUR AVATAR", 32, kGold, true);
    const auto& pictures = AvatarPictures::All();
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
        const float x = 45 + (i % 3) * 140, y = 100 + (i / 3) * 150;
        Button& b = MakeButton(avatars, "Avatar" + std::to_string(i), {x, y, 120, 120}, "", kPanelLight,
                               [p = Ref<AvatarSelection>(profile), i] {
                                   if (SoundsManager* sm = SoundsManager::instance.Get()) sm->ButtonClick();
                                   if (p) p->Select(i);
                               });
        SceneObject& picture = Box(b.gameObject(), "Picture", {8, 8, 104, 104});
        Image& image = Paint(picture, kWhite, false);
        image.sprite = pictures[i];
        profile.avatarImages.push_back(&image);
    }
    MakeButton(
        avatars, "AvatarNextButton", {140, 480, 200, 76}, "NEXT", kOrange,
        [p = Ref<AvatarSelection>(profile)] {
            if (SoundsManager* sm = SoundsManager::instance.Get()) sm->ButtonClick();
            if (p) p->Save();
        },
        30);

    SceneObject& name = Box(panel, "NameStep", {30, 260, 480, 380});
    Paint(name, kPanel);
    profile.nameParent = &name;
    Label(name, "NameTitle", {0, 20, 480, 48}, "WHAT'S YOUR NAME?", 32, kGold, true);
    SceneObject& field = Box(name, "NameInput", {40, 110, 400, 72});
    Paint(field, kWhite);
    auto& input = field.AddComponent<InputField>();
    input.characterLimit = 16;
    input.textComponent = &Label(field, "NameText", {16, 0, 368, 72}, "", 30, {0.1f, 0.1f, 0.15f, 1.f}, true,
                                 TextAnchor::MiddleLeft);
    input.placeholder = &Label(field, "NamePlaceholder", {16, 0, 368, 72}, "Your name", 30,
                               {0.55f, 0.55f, 0.6f, 1.f}, false, TextAnchor::MiddleLeft);
    profile.userInfo = &input;
    MakeButton(
        name, "SaveNameButton", {140, 240, 200, 76}, "SAVE", kGreen,
        [p = Ref<AvatarSelection>(profile)] {
            if (SoundsManager* sm = SoundsManager::instance.Get()) sm->ButtonClick();
            if (!p) return;
            p->SaveName();
            p->ShowProfile();
        },
        30);
    name.SetActive(false);
}

void BuildBag(SceneObject& canvas, CanvasMainMenu& menu, BagAnimation& bag) {
    SceneObject* card = nullptr;
    SceneObject& panel = Dialog(canvas, "BagPanel", {40, 180, 460, 620}, "YOUR BAG", &card);
    menu.BagPanel = &panel;
    // The panel's glow comes up once the bag has opened, and hands over to the two prizes.
    auto& panelAnimator = panel.AddComponent<Animator>();
    panelAnimator.SetEnabled(false);
    SceneObject& glow = Box(*card, "BagGlow", {80, 90, 300, 300});
    Image& glowImage = Paint(glow, {1.f, 0.85f, 0.3f, 0.f}, false);
    panelAnimator.AddClip(std::make_unique<ProceduralClip>([g = Ref<Image>(glowImage)](Animator&, float t) {
        if (g) g->color.a = 0.35f * std::clamp(t / 0.4f, 0.f, 1.f);
    }));
    panelAnimator.AddEvent("", 0.4f).AddListener(bag, &BagAnimation::EnableCardsAnimator);

    SceneObject& bagObject = Box(*card, "Bag", {130, 120, 200, 240});
    Paint(bagObject, {0.55f, 0.3f, 0.12f, 1.f}, false);
    Label(bagObject, "BagStrap", {0, 20, 200, 40}, "~~~~", 30, {0.35f, 0.18f, 0.07f, 1.f}, true);
    Label(bagObject, "BagLabel", {0, 110, 200, 40}, "PRIZES", 28, kGold, true);
    // Shakes as it is unzipped, then opens the panel's prizes.
    auto& bagAnimator = bagObject.AddComponent<Animator>();
    bagAnimator.SetEnabled(false);
    bagAnimator.AddClip(std::make_unique<ProceduralClip>([](Animator& a, float t) {
        const float shake = t < 0.6f ? std::sin(t * 40.f) * 6.f * (1.f - t / 0.6f) : 0.f;
        a.transform().SetLocalEulerAngles({0.f, 0.f, shake});
    }));
    bagAnimator.AddEvent("", 0.6f).AddListener(bag, &BagAnimation::playCardAnim);
    menu.Bag = &bagObject;
    panel.SetActive(false);
    bagObject.SetActive(false);

    MakeButton(*card, "OpenBagButton", {130, 380, 200, 64}, "OPEN", kOrange,
               Call(bag, &BagAnimation::PlayBagAnimaiton), 28);
    Button& reward = MakeButton(*card, "BagRewardButton", {30, 460, 190, 70}, "+200 AD", kGreen,
                                Call(menu, &CanvasMainMenu::rewardAds), 22);
    WithIcon(reward, IconArt::kCash, 44);
    PopIn(reward.gameObject(), 0.35f);
    menu.reward_Btn = &reward.gameObject();
    Button& cash = MakeButton(
        *card, "BagCashButton", {240, 460, 190, 70}, "+50", kBlue,
        [m = Ref<CanvasMainMenu>(menu)] {
            if (m) m->GiveCashReward(50);
        },
        24);
    WithIcon(cash, IconArt::kCash, 44);
    PopIn(cash.gameObject(), 0.35f);
    menu.cash_Btn = &cash.gameObject();
    Button& close = MakeButton(*card, "BagCloseButton", {392, 10, 60, 60}, "", {0.f, 0.f, 0.f, 0.f},
                               Call(menu, &CanvasMainMenu::CloseBag));
    if (auto* face = dynamic_cast<Image*>(close.targetGraphic.Get())) {
        face->sprite = Sprite::Generated("BagClose", IconArt::kClose);
        face->color = kWhite;
    }
}

void BuildDailyReward(SceneObject& canvas, Daily& daily) {
    SceneObject& panelRoot = Fill(canvas, "DailyRewardPanel");
    Paint(panelRoot, kDim);
    SceneObject& card = Box(panelRoot, "DailyRewardCard", {20, 130, 500, 700});
    Paint(card, kPanel);
    Label(card, "DailyRewardTitle", {0, 16, 500, 50}, "7-DAY REWARD", 36, kGold, true);
    Label(card, "DailyRewardHint", {0, 64, 500, 32}, "Come back every day for more cash", 20);
    using Claim = void (Daily::*)();
    const Claim claims[Daily::kDays] = {&Daily::GetReward_1, &Daily::GetReward_2, &Daily::GetReward_3,
                                        &Daily::GetReward_4, &Daily::GetReward_5, &Daily::GetReward_6,
                                        &Daily::GetReward_7};
    for (int n = 1; n <= Daily::kDays; ++n) {
        // Four tiles on the first row, three on the second; the seventh, the big prize, is wider.
        const int i = n - 1;
        const float w = n == 7 ? 228.f : 110.f;
        const float x = i < 4 ? 16 + i * 118.f : 16 + (i - 4) * 118.f;
        const float y = i < 4 ? 120.f : 320.f;
        const std::string day = "Day" + std::to_string(n);
        Button& b = MakeButton(card, day, {x, y, w, 180}, "", {0.f, 0.f, 0.f, 0.f}, Call(daily, claims[i]));
        b.colors.disabledColor = {1.f, 1.f, 1.f, 1.f};
        const std::string amount = std::to_string(Daily::kClaimCash[i]);
        // Every face: the day, the prize (a stack of notes, more for the big seventh day) and a
        // mark: the padlock while the day is to come, the word to claim it, a star once claimed.
        auto face = [&](const std::string& name, glm::vec4 colour, const std::string& mark,
                        const char* markPicture) -> SceneObject& {
            SceneObject& f = Box(b.gameObject(), name, {0, 0, w, 180});
            Paint(f, colour, false);
            Label(f, "DayName", {0, 6, w, 30}, "DAY " + std::to_string(n), 22, kWhite, true);
            const int notes = n == 7 ? 3 : 1;
            for (int k = 0; k < notes; ++k)
                Icon(f, "DayCashIcon" + std::to_string(k),
                     {w / 2 - 26 + (k - (notes - 1) / 2.f) * 60, 38, 52, 52}, IconArt::kCash);
            Label(f, "DayCash", {0, 90, w, 36}, amount, 28, kWhite, true);
            if (markPicture)
                Icon(f, "DayMark", {w / 2 - 20, 130, 40, 40}, markPicture);
            else
                Label(f, "DayMark", {0, 128, w, 44}, mark, 24, kWhite, true);
            return f;
        };
        SceneObject& off = face("Off", kGrey, "", IconArt::kLock);
        SceneObject& active = face("Active", kOrange, "CLAIM", nullptr);
        SceneObject& check = face("Check", kGreen, "", IconArt::kStar);
        active.SetActive(false);
        check.SetActive(false);
        const Daily::Faces faces = daily.FacesOf(n);
        faces.off = &off;
        faces.active = &active;
        faces.check = &check;
        daily.Rewardbuttons.push_back(&b);
    }
    MakeButton(card, "DailyCloseButton", {150, 560, 200, 72}, "CLOSE", kOrange,
               Call(daily, &Daily::ChangeCamera), 28);
    daily.dailyBonusUIObject = &panelRoot;
    daily.dailyReaward = &panelRoot;
    panelRoot.SetActive(false);
}

SceneObject& BuildLoading(SceneObject& canvas) {
    SceneObject& loading = Fill(canvas, "LoadingOverlay");
    Paint(loading, {0.03f, 0.05f, 0.12f, 0.96f});
    Label(loading, "LoadingText", {0, 430, 540, 60}, "LOADING...", 40, kGold, true);
    SceneObject& ball = Box(loading, "LoadingBall", {235, 515, 70, 70});
    Paint(ball, kWhite, false).sprite = Sprite::Generated("LoadingBall", IconArt::kBall);
    auto& spin = ball.AddComponent<Animator>();
    spin.updateMode = AnimatorUpdateMode::UnscaledTime;
    spin.AddClip(std::make_unique<ProceduralClip>([](Animator& a, float t) {
        const float bounce = std::abs(std::sin(t * 5.f));
        a.transform().localScale = {1.f, 0.8f + 0.2f * bounce, 1.f};
    }));
    loading.SetActive(false);
    return loading;
}

void BuildConsent(Scene& s, SceneObject& camera, const MenuLinks& links) {
    SceneObject& canvasObject = s.CreateObject("ConsentCanvas");
    RectTransform::Of(canvasObject);
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.sortingOrder = 100;
    SceneObject* card = nullptr;
    SceneObject& dialogue =
        Dialog(canvasObject, "ConsentDialog", {30, 240, 480, 480}, "BEFORE YOU PLAY", &card);
    Label(*card, "ConsentText", {30, 80, 420, 150},
          "We and our partners use data from your device to show ads that may interest you and to improve "
          "Hoopshot. Do you agree?",
          22);
    auto& consent = s.CreateObject("Consent").AddComponent<Consent>();
    MakeButton(
        *card, "ConsentPrivacyButton", {90, 246, 300, 56}, "PRIVACY POLICY", kBlue,
        [c = Ref<Consent>(consent), address = links.privacy] {
            if (c) c->Link(address);
        },
        22);
    MakeButton(*card, "ConsentYesButton", {40, 350, 180, 80}, "YES", kGreen, Call(consent, &Consent::Yes),
               32);
    MakeButton(*card, "ConsentNoButton", {260, 350, 180, 80}, "NO", kGrey, Call(consent, &Consent::No), 32);
    consent.Dialogue = &dialogue;
    consent.MainMenuCamera = &camera;
}
}  // namespace

void MainMenuScene::Build(Scene& s, const GameContent& content) {
    SoundsManager& sounds = SoundRig::Place(s);
    Stage stage = BuildStage(s);
    ShopLook::WearStored(content.shop());
    // The character display of the kit and ball screen, in the equipped character.
    const ShopStage::Set kitModels =
        ShopStage::Build(s, "Characters", content.shop(), true, Prefs::GetInt(GameConstant::PlayerNo));

    SceneObject& canvasObject = s.CreateObject("MenuCanvas");
    RectTransform::Of(canvasObject);
    auto& canvas = canvasObject.AddComponent<Canvas>();
    auto& menu = canvasObject.AddComponent<CanvasMainMenu>();
    menu.links = content.links();
    menu.MenuPlayer = stage.menuPlayer;
    menu.Characters = kitModels.root;

    // The seven-day reward keeps the menu's shared objects, and starts before any screen
    // that reaches them through its instance.
    auto& daily = s.CreateObject("DailyReward").AddComponent<Daily>();
    daily.MenuPlayer = stage.menuPlayer;
    daily.particle = stage.particle;
    daily.canvas = &canvas;
    daily.cam = stage.camera;
    daily.Camera = stage.cameraObject;
    daily.firstcam = stage.cameraObject;

    auto& levels = s.CreateObject("LevelSelectionLogic").AddComponent<LevelSelection>();
    auto& profile = s.CreateObject("AvatarSelection").AddComponent<AvatarSelection>();
    auto& bag = s.CreateObject("BagAnimation").AddComponent<BagAnimation>();

    BuildTopBar(canvasObject, menu, profile);
    BuildMainButtons(canvasObject, menu);
    const KitShopPanel::Refs kitShop = KitShopPanel::Build(canvasObject, content.shop(), kitModels, menu);
    menu.customize = kitShop.panel;
    BuildModeSelection(canvasObject, menu, levels);
    kitShop.screen->ModeSelection = menu.modeSelection;
    BuildLevelSelection(canvasObject, menu, levels, content.levels());
    BuildPrivacyBox(canvasObject, menu);
    BuildBag(canvasObject, menu, bag);
    BuildSettings(canvasObject, menu, sounds);
    BuildExitDialog(canvasObject, menu);
    // Drawn over the other panels: the reward panel, the profile and the loading overlay.
    BuildDailyReward(canvasObject, daily);
    BuildProfile(canvasObject, profile);
    SceneObject& loading = BuildLoading(canvasObject);
    levels.loading = &loading;
    menu.loading = &loading;
    menu.dailyReward = daily.dailyBonusUIObject;
    menu.userInfo = profile.panel;

    BuildConsent(s, *stage.cameraObject, content.links());
}
