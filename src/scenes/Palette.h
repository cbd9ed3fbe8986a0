#pragma once

#include <glm/vec4.hpp>

// The game's colours, for every scene builder: the menu, the level's HUD and panels, the stages.
// Builders take their colours from here, never from a local literal. Where the level's screens use a
// slightly deeper shade of one of the menu's button colours, both shades are here under their own
// names (Green and DeepGreen, ...), so each screen keeps the look it has.
struct Palette {
    // Button faces.
    static constexpr glm::vec4 Orange{0.98f, 0.55f, 0.12f, 1.f};
    static constexpr glm::vec4 Green{0.22f, 0.74f, 0.36f, 1.f};
    static constexpr glm::vec4 Red{0.86f, 0.24f, 0.22f, 1.f};
    static constexpr glm::vec4 Blue{0.2f, 0.52f, 0.93f, 1.f};
    static constexpr glm::vec4 Grey{0.42f, 0.45f, 0.52f, 1.f};
    // The deeper shades the level's panel buttons use.
    static constexpr glm::vec4 DeepGreen{0.2f, 0.7f, 0.3f, 1.f};
    static constexpr glm::vec4 DeepBlue{0.2f, 0.45f, 0.85f, 1.f};
    static constexpr glm::vec4 DeepGrey{0.4f, 0.42f, 0.48f, 1.f};

    // Text and pictures.
    static constexpr glm::vec4 White{1.f, 1.f, 1.f, 1.f};
    static constexpr glm::vec4 Gold{1.f, 0.8f, 0.2f, 1.f};
    static constexpr glm::vec4 PrizeGold{1.f, 0.85f, 0.2f, 1.f};  // the level's "+100" prize
    static constexpr glm::vec4 PaleBlue{0.8f, 0.85f, 1.f, 1.f};   // hints under a title
    static constexpr glm::vec4 Ink{0.1f, 0.1f, 0.15f, 1.f};       // typing on a white field
    static constexpr glm::vec4 Placeholder{0.55f, 0.55f, 0.6f, 1.f};
    // The timing grades over the meter.
    static constexpr glm::vec4 Early{0.95f, 0.8f, 0.2f, 1.f};
    static constexpr glm::vec4 Perfect{0.25f, 0.85f, 0.35f, 1.f};
    static constexpr glm::vec4 Late{0.9f, 0.3f, 0.25f, 1.f};
    // The dark edge round the HUD's lettering over the court (Outline): any court, any colour.
    static constexpr glm::vec4 HudEdge{0.03f, 0.04f, 0.1f, 1.f};

    // Backgrounds: the menu's dialogs and cards, the level's panels, bars and shades.
    static constexpr glm::vec4 Clear{0.f, 0.f, 0.f, 0.f};
    static constexpr glm::vec4 Dim{0.02f, 0.04f, 0.1f, 0.72f};   // behind a menu dialog
    static constexpr glm::vec4 Card{0.1f, 0.16f, 0.32f, 0.97f};  // a menu dialog's card
    static constexpr glm::vec4 CardLight{0.16f, 0.25f, 0.46f, 1.f};
    static constexpr glm::vec4 PanelDim{0.f, 0.f, 0.f, 0.55f};  // behind a level panel
    static constexpr glm::vec4 PanelCard{0.12f, 0.16f, 0.3f, 0.96f};
    static constexpr glm::vec4 TopBar{0.05f, 0.08f, 0.18f, 0.85f};
    static constexpr glm::vec4 Night{0.06f, 0.09f, 0.2f, 1.f};  // the level selection screen
    static constexpr glm::vec4 Loading{0.03f, 0.05f, 0.12f, 0.96f};
    static constexpr glm::vec4 Shade{0.f, 0.f, 0.f, 0.35f};    // a counter's box on the top bar
    static constexpr glm::vec4 Track{0.f, 0.f, 0.f, 0.4f};     // a scrollbar's track
    static constexpr glm::vec4 HudBack{0.f, 0.f, 0.f, 0.45f};  // the level's counters
    // Over the loss cut-scene: evening falls on the court.
    static constexpr glm::vec4 LossShade{0.02f, 0.03f, 0.12f, 0.5f};
    // The bag.
    static constexpr glm::vec4 Leather{0.55f, 0.3f, 0.12f, 1.f};
    static constexpr glm::vec4 Strap{0.35f, 0.18f, 0.07f, 1.f};
    static constexpr glm::vec4 Glow{1.f, 0.85f, 0.3f, 0.f};  // its alpha is faded in

    // The fortune wheel's screen.
    static constexpr glm::vec4 WheelSky{0.10f, 0.05f, 0.22f, 1.f};
    static constexpr glm::vec4 WheelSkyTop{0.38f, 0.14f, 0.50f, 1.f};
    static constexpr glm::vec4 WheelHeader{0.07f, 0.05f, 0.16f, 0.92f};
    static constexpr glm::vec4 WheelPill{0.03f, 0.02f, 0.08f, 0.85f};  // a balance on its header
    static constexpr glm::vec4 WheelPointer{0.92f, 0.16f, 0.2f, 1.f};
    static constexpr glm::vec4 LampLit{1.f, 0.96f, 0.7f, 1.f};
    static constexpr glm::vec4 LampDark{0.55f, 0.35f, 0.12f, 1.f};
    static constexpr glm::vec4 Sparkle{1.f, 0.95f, 0.6f, 1.f};
    static constexpr glm::vec4 Lilac{0.85f, 0.8f, 1.f, 1.f};  // the countdown's caption

    // The menu's 3D stage.
    static constexpr glm::vec4 MenuSky{0.1f, 0.16f, 0.34f, 1.f};
    static constexpr glm::vec4 MenuSkyTop{0.36f, 0.2f, 0.5f, 1.f};
    static constexpr glm::vec4 Podium{0.85f, 0.45f, 0.16f, 1.f};
};
