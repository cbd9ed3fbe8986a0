#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

// How a surface looks: a colour multiplied with the main texture (if any), lit by the scene's
// light unless unlit. Materials are shared between renderers like the assets of an editor:
// changing `mainTexture` of a character's shirt material reskins every part that wears it.
class Material {
public:
    std::string name;
    glm::vec4 color{1.f};
    std::shared_ptr<Texture> mainTexture;
    glm::vec2 mainTextureScale{1.f};  // texture repeats across the surface (tiling)
    glm::vec2 mainTextureOffset{0.f};
    glm::vec3 emission{0.f};   // added after lighting: lamps, glowing signs
    float specular = 0.f;      // strength of a soft highlight: polished wood, a leather ball
    bool unlit = false;        // colour as is: sky, markings that must read flat, effects
    bool doubleSided = false;  // seen from both sides: nets, flags, cards
    // Blended with what is behind (alpha of colour x texture), drawn after the opaque objects,
    // far to near, without writing depth.
    bool transparent = false;

    [[nodiscard]] static std::shared_ptr<Material> Create(const glm::vec4& colour,
                                                          std::shared_ptr<Texture> texture = nullptr,
                                                          std::string name = {});
};
