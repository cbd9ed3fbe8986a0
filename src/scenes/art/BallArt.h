#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"

class SceneObject;

// The look of the basketball: skins painted by code (the classic orange ball first, then the
// shop's colourways) and the one shared ball material whose main texture the shop swaps.
class BallArt {
public:
    static constexpr int kSkinCount = 6;
    // Skin i (0..kSkinCount-1; others wrap round). Made once and shared.
    [[nodiscard]] static std::shared_ptr<Texture> Skin(int i);
    [[nodiscard]] static std::vector<std::shared_ptr<Texture>> Skins();
    // A new ball material wearing skin 0; share it between every ball that should change together.
    [[nodiscard]] static std::shared_ptr<Material> NewMaterial();
    // A sphere of diameter 1 (scale the object to the ball's size) with a blob shadow.
    static SceneObject& Build(SceneObject& parent, std::shared_ptr<Material> material);
    // A thin light rim round a ball of `radius` seen from anywhere, so it stands out from the
    // dark roof, the stands and the sky alike: a shell a little larger than the ball, drawn
    // inside out (only its far half shows, round the ball's edge) and unlit. Its own child
    // "BallRim", which has no collider and wears no skin.
    static SceneObject& AddRim(SceneObject& ball, float radius);
    static constexpr float kRimScale = 1.16f;  // the shell's radius over the ball's
};
