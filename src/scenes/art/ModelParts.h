#pragma once

#include <memory>

#include <glm/glm.hpp>

class Material;
class Mesh;
class SceneObject;

// The pieces the game's models are built of: an empty part placed in its parent (a joint, a
// group), or a mesh shown with a material at a place and scale in its parent.
class ModelParts {
public:
    static SceneObject& Part(SceneObject& parent, const char* name, glm::vec3 position);
    static SceneObject& Shape(SceneObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
                              std::shared_ptr<Material> material, glm::vec3 position,
                              glm::vec3 scale = glm::vec3(1.f));
};
