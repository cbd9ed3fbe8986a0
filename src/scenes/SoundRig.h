#pragma once

class Scene;
class SoundsManager;

// Builds a scene's sound manager with its sources.
class SoundRig {
public:
    static SoundsManager& Place(Scene& scene);
};
