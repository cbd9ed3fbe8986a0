#pragma once

#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

// A picture in its object's rect, tinted by `color`. Without a sprite it is a plain rect of
// `color`. A disabled image is neither drawn nor hit by the pointer. fillAmount (0..1) shows
// the left part of a filled image (a progress bar); 1 shows it whole.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    float fillAmount = 1.f;
};
