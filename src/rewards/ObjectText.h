#pragma once

#include <string>

#include "platform/engine/Ref.h"

class SceneObject;

// The text shown by a scene object that carries a 3D text (TextMesh) or a UI label (Text): the
// wheel's message line and countdown may be either. An empty reference, or an object with
// neither, reads as empty and is left alone.
class ObjectText {
public:
    static void Set(const Ref<SceneObject>& object, const std::string& text);
    [[nodiscard]] static std::string Get(const Ref<SceneObject>& object);
};
