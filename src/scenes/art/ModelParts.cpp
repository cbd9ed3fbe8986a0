/*
 * Builds models from named child objects: Part places a bare node, and Shape extends it with a
 * scale and a mesh renderer.
 */
#include "scenes/art/ModelParts.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"

SceneObject& ModelParts::Part(SceneObject& parent, const char* name, glm::vec3 position) {
    SceneObject& o = parent.CreateChild(name);
    o.transform().localPosition = position;
    return o;
}

SceneObject& ModelParts::Shape(SceneObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
                               std::shared_ptr<Material> material, glm::vec3 position, glm::vec3 scale) {
    SceneObject& o = Part(parent, name, position);
    o.transform().localScale = scale;
    // Both pointers arrive by value, so these moves leave a caller's own copies usable for further
    // shapes.
    o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}
