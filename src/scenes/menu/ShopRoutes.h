#pragma once

class CanvasMainMenu;
struct CustomizePanel;
struct RosterPanel;
struct ShopStage;
struct SkinShopPanel;
struct StarPlayersPanel;

// Part of the menu's wiring step: how the shop screens lead into each other. The kit and ball
// screen's STYLE, LOCKER, ROSTER and STARS buttons open the two skin shops, the roster carousel
// and the star players, each over its own models in place of the kit screen's character display;
// their BACK (and the skin shops' and the roster's NEXT) come back to the kit screen; the star
// players' START goes on to the court choice. While the style shop is open its models are the
// menu's `Characters` display (its not-enough-cash OK shows that display), the kit screen's again
// once it is left.
struct ShopRoutes {
    struct Screens {
        const CustomizePanel& kit;
        const SkinShopPanel& style;
        const SkinShopPanel& locker;
        const RosterPanel& roster;
        const StarPlayersPanel& stars;
    };
    struct Models {
        const ShopStage& kit;
        const ShopStage& style;
        const ShopStage& locker;
        const ShopStage& roster;
        const ShopStage& stars;
    };
    static void Wire(CanvasMainMenu& menu, const Screens& screens, const Models& models);
};
