#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"

class Texture;

// Paints, one a frame, the pictures a scene the player may go to next will draw on its first
// frame, while the current scene idles, so that first frame only uploads them (the fortune
// wheel's face and rays cost about 20 ms of painting, enough to drop a frame at the switch). It
// waits `startAfter` seconds so a launch's own first frames are not slowed, and skips a picture
// already painted or already on the GPU. Only where a renderer will draw them: a headless run
// would hold the pixels for nothing.
class ArtPreparer : public Behaviour {
public:
    std::vector<std::shared_ptr<const Texture>> pending;  // painted front to back
    float startAfter = 2.f;

    void Start() override;
    void Update() override;

private:
    double _startedAt = 0.0;
};
