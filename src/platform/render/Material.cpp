/*
 * Fills in a new shared material and derives its blending from the colour.
 */
#include "platform/render/Material.h"

std::shared_ptr<Material> Material::Create(const glm::vec4& colour, std::shared_ptr<Texture> texture,
                                           std::string name) {
    auto m = std::make_shared<Material>();
    m->color = colour;
    m->mainTexture = std::move(texture);
    m->name = std::move(name);
    // Only the colour's alpha counts here; a texture with see-through parts needs the flag set
    // afterwards.
    m->transparent = colour.a < 1.f;
    return m;
}
