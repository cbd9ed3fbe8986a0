/*
 * Builds a full-screen cover with a caption and a ball whose squash is computed in code by a
 * ProceduralClip, so no animation asset is needed.
 */
#include "scenes/menu/LoadingOverlayPanel.h"

#include <cmath>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralClip.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/art/IconArt.h"

LoadingOverlayPanel LoadingOverlayPanel::Build(SceneObject& canvas) {
    SceneObject& loading = UiKit::Fill(canvas, "LoadingOverlay");
    UiKit::Paint(loading, Palette::Loading);
    UiKit::Label(loading, "LoadingText", {0, 430, 540, 60}, "LOADING...", 40, Palette::Gold, UiKit::Bold);
    SceneObject& ball = UiKit::Box(loading, "LoadingBall", {235, 515, 70, 70});
    UiKit::Paint(ball, Palette::White, false).sprite = Sprite::Generated("LoadingBall", IconArt::kBall);
    auto& spin = ball.AddComponent<Animator>();
    spin.updateMode = AnimatorUpdateMode::UnscaledTime;
    spin.AddClip(std::make_unique<ProceduralClip>([](Animator& a, float t) {
        // The absolute sine runs from 0 to 1 and repeats about every 0.63 seconds (pi / 5). The
        // height therefore moves between 0.8 and 1 while the width stays the same.
        const float bounce = std::abs(std::sin(t * 5.f));
        a.transform().localScale = {1.f, 0.8f + 0.2f * bounce, 1.f};
    }));
    loading.SetActive(false);
    return {&loading};
}
