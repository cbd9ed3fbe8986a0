#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

// Pictures painted by code, by name: a UI sprite that names a generator (Sprite::Generated)
// is drawn with the picture registered under that name. The game's art registers its icons
// at start; each picture is painted once, on first use, and shared.
class SpriteLibrary {
public:
    using Painter = std::function<std::shared_ptr<Texture>()>;
    // Replaces an earlier painter of the same name.
    static void Register(const std::string& name, Painter painter);
    // The picture, or nullptr when nothing is registered under that name.
    [[nodiscard]] static std::shared_ptr<Texture> Get(const std::string& name);
    [[nodiscard]] static bool Has(const std::string& name);
};
