#pragma once

#include <functional>

class Scene;
class SceneObject;

// A template of a scene object: makes a fresh copy in `scene`, under `parent` (nullptr: at the
// scene's root) and returns it. Scenes set templates the way an editor sets a prefab field; an
// empty template makes nothing.
using ObjectTemplate = std::function<SceneObject&(Scene& scene, SceneObject* parent)>;
