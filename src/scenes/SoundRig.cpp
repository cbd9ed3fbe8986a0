#include "scenes/SoundRig.h"

#include "core/SoundsManager.h"
#include "platform/engine/Scene.h"

namespace {
Ref<AudioSource> source(SceneObject& parent, const char* name, bool loop) {
    auto& s = parent.CreateChild(name).AddComponent<AudioSource>();
    s.loop = loop;
    return Ref<AudioSource>(s);
}
}  // namespace

SoundsManager& SoundRig::Place(Scene& scene) {
    SceneObject& root = scene.CreateObject("SoundsManager");
    auto& sm = root.AddComponent<SoundsManager>();
    sm.buttonSound = source(root, "ButtonSound", false);
    sm.MainMenu = source(root, "MainMenuMusic", true);
    sm.GamePlay = source(root, "GamePlayMusic", true);
    sm.LevelComp = source(root, "LevelComplete", false);
    sm.LevelFailed = source(root, "LevelFailed", false);
    sm.cheering = source(root, "Cheering", false);
    sm.ballthr = source(root, "BallThrow", false);
    sm.BagZip = source(root, "BagZip", false);
    return sm;
}
