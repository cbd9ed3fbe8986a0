#pragma once

class Scene;
class SoundsManager;

// Builds a scene's sound manager with its sources, each holding its clip from the shared sound
// bank and its editor volume; the two music sources loop.
class SoundRig {
public:
    static SoundsManager& Place(Scene& scene);
};
