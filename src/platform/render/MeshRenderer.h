#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

// Draws a mesh with a material at its object's world transform while it is enabled and its
// object is active in the hierarchy. With castBlobShadow, a soft round shadow of
// blobShadowRadius (in the object's own units, so it follows its scale) lies on the ground
// under the object: it shrinks and fades as the
// object rises, the way a ball's or a player's shadow reads in a casual game.
class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
        : mesh(std::move(m)), material(std::move(mat)) {}

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    bool castBlobShadow = false;
    float blobShadowRadius = 0.5f;
    // Drawn after others of its kind (transparent effects that must stay on top).
    int sortingOrder = 0;
};
