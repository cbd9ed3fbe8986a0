#pragma once

class Scene;
class GameContent;
class AdContent;

// Places the objects that live across scene loads: the saved state, the ad manager, the
// analytics log and the daily bonus's time keeper. Used by the main menu's builder and by the runner when a
// run starts in another scene, so they exist whichever scene comes first. Copies placed by a later load of
// the main menu step aside for the first ones.
class LongLivedObjects {
public:
    static void Place(Scene& scene, const GameContent& content);
    // With the ad configuration given directly (tests), or the built-in defaults.
    static void Place(Scene& scene, const AdContent& ads);
    static void Place(Scene& scene);
};
