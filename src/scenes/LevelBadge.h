#pragma once

class Scene;

// The player's badge in the level scene: a small canvas in the top-left corner with the stored
// avatar picture and name (GamePlayImageShow over the profile's pictures).
class LevelBadge {
public:
    static void Place(Scene& scene);
};
