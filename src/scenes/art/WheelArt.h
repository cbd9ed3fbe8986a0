#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

class Mesh;
class Texture;

// The fortune wheel's art, painted by code. The reel's face is a disc of `sectors` coloured
// wedges, sector i centred at 90 - i x (360 / sectors) degrees (counter-clockwise from the
// x axis, so sector 0 sits at the top under the pointer and the others follow clockwise),
// with white spokes, a gold rim band and a hub; a big-win wedge is deep purple with gold.
// Outside the disc the picture is transparent. Each picture is painted once per process for its
// parameters, when it is first drawn or read, and shared by every wheel built after.
class WheelArt {
public:
    // The reel's face for the sectors (true marks a big win), `size` pixels square.
    [[nodiscard]] static std::shared_ptr<Texture> ReelFace(const std::vector<bool>& bigWins, int size = 512);
    // A soft golden wedge of `sectorDegrees`, pointing up from the centre: the win glow.
    [[nodiscard]] static std::shared_ptr<Texture> WinGlow(float sectorDegrees, int size = 256);
    // Rays fanning out from the centre, for behind the wheel.
    [[nodiscard]] static std::shared_ptr<Texture> Sunburst(int size = 512);
    // The pointer: a flat arrow head pointing down (-y), its pivot at the top (0, 0), `height`
    // long, lying in the x-y plane facing -z.
    [[nodiscard]] static std::shared_ptr<Mesh> PointerMesh(float width, float height);
    // A treasure chest for the menu's chest button: a wooden box with a rounded lid, gold bands
    // and a lock, on transparent ground. Registered as kChestIcon by RegisterChestIcon.
    [[nodiscard]] static std::shared_ptr<Texture> ChestIcon(int size = 128);
    static constexpr const char* kChestIcon = "icon/chest";
    // Registers ChestIcon with the sprite library (once).
    static void RegisterChestIcon();
    // The pictures a wheel with these sectors draws (as SpinWheelScene asks for them), for
    // painting ahead of the scene (ArtPreparer).
    [[nodiscard]] static std::vector<std::shared_ptr<const Texture>> SceneArt(
        const std::vector<bool>& bigWins);
    // The colour of wedge i (a big win has its own).
    [[nodiscard]] static glm::vec4 WedgeColour(int i, bool bigWin);

private:
    static std::shared_ptr<Texture> PaintReelFace(const std::vector<bool>& bigWins, int size);
    static std::shared_ptr<Texture> PaintWinGlow(float sectorDegrees, int size);
    static std::shared_ptr<Texture> PaintSunburst(int size);
};
