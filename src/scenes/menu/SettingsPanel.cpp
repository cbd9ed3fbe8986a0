#include "scenes/menu/SettingsPanel.h"

#include <string>

#include "core/SoundsManager.h"
#include "menu/CanvasMainMenu.h"
#include "platform/engine/SceneObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"

namespace {
// A switch: its caption, the preference it flips ("1" is off) and the manager's two setters.
struct Switch {
    const char* name;
    float y;
    const char* caption;
    const char* key;
    void (SoundsManager::*turnOn)();
    void (SoundsManager::*turnOff)();
    const char* onPicture;
    const char* offPicture;
    // The sound switch clicks before it turns the sound off; the click switch clicks after it
    // has switched, so the click is heard only when it has just been turned on.
    UiKit::ClickSound sound;
};

constexpr Switch kSwitches[] = {
    {"Sound", 96, "SOUND", "Sound", &SoundsManager::soundOn, &SoundsManager::soundoff, IconArt::kSoundOn,
     IconArt::kSoundOff, UiKit::ClickSound::First},
    {"Click", 196, "CLICKS", "ClickSound", &SoundsManager::soundclickon, &SoundsManager::soundclickoff,
     IconArt::kClickOn, IconArt::kClickOff, UiKit::ClickSound::Last},
};

// One switch: its caption on the left, the round button on the right with its two faces.
void AddSwitch(SceneObject& card, const Switch& s, SoundsManager& sounds, Ref<SceneObject>& on,
               Ref<SceneObject>& off) {
    const std::string name = s.name;
    UiKit::Label(card, name + "Label", {40, s.y, 200, 84}, s.caption, 28, Palette::White, UiKit::Bold,
                 TextAnchor::MiddleLeft);
    Button& b = UiKit::MakeButton(card, name + "Toggle", {300, s.y, 84, 84}, "", Palette::Clear);
    UiKit::OnClick(
        b,
        [sm = Ref<SoundsManager>(sounds), s] {
            if (!sm) return;
            (sm.Get()->*(Prefs::GetInt(s.key) == 1 ? s.turnOn : s.turnOff))();
        },
        s.sound);
    SceneObject& onFace = UiKit::Box(b.gameObject(), name + "On", {0, 0, 84, 84});
    UiKit::Paint(onFace, Palette::White, false).sprite = Sprite::Generated(name + "On", s.onPicture);
    SceneObject& offFace = UiKit::Box(b.gameObject(), name + "Off", {0, 0, 84, 84});
    UiKit::Paint(offFace, Palette::White, false).sprite = Sprite::Generated(name + "Off", s.offPicture);
    offFace.SetActive(false);
    on = &onFace;
    off = &offFace;
}
}  // namespace

SettingsPanel SettingsPanel::Build(SceneObject& canvas, CanvasMainMenu& menu, SoundsManager& sounds) {
    SettingsPanel made;
    const UiKit::Dialog settings =
        UiKit::MakeDialog(canvas, "SettingsPanel", {50, 250, 440, 420}, "SETTINGS");
    made.panel = &settings.root;
    AddSwitch(settings.card, kSwitches[0], sounds, made.soundOn, made.soundOff);
    AddSwitch(settings.card, kSwitches[1], sounds, made.clickOn, made.clickOff);
    Button& close = UiKit::MakeButton(settings.card, "SettingsCloseButton", {120, 310, 200, 70}, "CLOSE",
                                      Palette::Orange, 28);
    UiKit::OnClick(close, UiKit::Call(menu, &CanvasMainMenu::settingbtnClose), UiKit::ClickSound::ByHandler);
    made.close = close;
    settings.root.SetActive(false);
    return made;
}
