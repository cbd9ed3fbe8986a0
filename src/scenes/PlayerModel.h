#pragma once

#include <string>

#include <glm/glm.hpp>

class SceneObject;

// A low-poly basketball player built from primitives, with an animator whose bool parameters
// "jump" and "shoot" make it hop and raise its arms. The cut-scene variants cheer or hang their
// heads. Each player character has its own shirt colour.
class PlayerModel {
public:
    enum class Mood { Play, Cheer, Sad };

    static constexpr int kCharacters = 4;

    [[nodiscard]] static glm::vec4 ShirtColour(int character);
    // Builds the model under `parent`, standing on the parent's origin and facing +z.
    static SceneObject& Build(SceneObject& parent, const std::string& name, int character, Mood mood);
};
