/*
 * Keeps one random source per engine by storing it as a service, so its sequence ends with that
 * engine.
 */
#include "platform/engine/RandomSource.h"

#include "platform/engine/Engine.h"

RandomSource& RandomSource::Of(Engine& engine) {
    if (RandomSource* r = engine.Service<RandomSource>()) return *r;
    return engine.AddService(std::unique_ptr<RandomSource>(new RandomSource()));
}

RandomSource& RandomSource::Current() {
    return Of(Engine::Current());
}

int RandomSource::Range(int minInclusive, int maxInclusive) {
    // Equal bounds also return here without a draw, leaving the sequence where it was.
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(_engine);
}
