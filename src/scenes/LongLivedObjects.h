#pragma once

class Scene;

// Places the objects that live across scene loads (saved state and the services that join it).
// Used by the main menu's builder and by the runner when a run starts in another scene, so
// they exist whichever scene comes first.
class LongLivedObjects {
public:
    static void Place(Scene& scene);
};
