#include "gameplay/ThrowTally.h"

#include "platform/engine/SceneObject.h"

namespace {
// Adds one to `count` when `label` has just come up.
void Count(const Ref<SceneObject>& label, bool& was, int& count) {
    const bool is = label && label->activeSelf();
    if (is && !was) ++count;
    was = is;
}
}  // namespace

void ThrowTally::Update() {
    Count(early, _early, earlyCount);
    Count(perfect, _perfect, perfectCount);
    Count(late, _late, lateCount);
}
