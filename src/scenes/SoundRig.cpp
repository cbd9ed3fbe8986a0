#include "scenes/SoundRig.h"

#include "core/SoundsManager.h"
#include "platform/engine/Scene.h"
#include "scenes/sound/SoundBank.h"

namespace {
Ref<AudioSource> source(SceneObject& parent, const char* name, std::shared_ptr<const AudioClip> clip,
                        float volume, bool loop = false) {
    auto& s = parent.CreateChild(name).AddComponent<AudioSource>();
    s.clip = std::move(clip);
    s.loop = loop;
    s.SetVolume(volume);
    return Ref<AudioSource>(s);
}
}  // namespace

SoundsManager& SoundRig::Place(Scene& scene) {
    // The volumes are the editor's mix. The sound settings overwrite the first seven with 0 or 1
    // when the manager starts, so the clips carry their own balance as well.
    const SoundBank& bank = SoundBank::Shared();
    SceneObject& root = scene.CreateObject("SoundsManager");
    auto& sm = root.AddComponent<SoundsManager>();
    sm.buttonSound = source(root, "ButtonSound", bank.click, 0.8f);
    sm.MainMenu = source(root, "MainMenuMusic", bank.menuMusic, 0.6f, true);
    sm.GamePlay = source(root, "GamePlayMusic", bank.gameMusic, 0.6f, true);
    sm.LevelComp = source(root, "LevelComplete", bank.win, 0.9f);
    sm.LevelFailed = source(root, "LevelFailed", bank.loss, 0.9f);
    sm.cheering = source(root, "Cheering", bank.cheer, 0.8f);
    sm.ballthr = source(root, "BallThrow", bank.ballThrow, 0.7f);
    sm.BagZip = source(root, "BagZip", bank.zip, 0.7f);
    return sm;
}
