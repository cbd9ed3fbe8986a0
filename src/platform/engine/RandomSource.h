#pragma once

#include <cstdint>
#include <random>

#include "platform/engine/EngineService.h"

class Engine;

// The run's seeded random source for game draws (the fortune wheel's sector): the runner seeds
// it with the run's seed (--seed), so the same seed gives the same draws; tests seed it to fix
// them. Unseeded it starts from kDefaultSeed.
class RandomSource final : public EngineService {
public:
    static constexpr uint64_t kDefaultSeed = 1;

    // The engine's source, added on first use.
    static RandomSource& Of(Engine& engine);
    static RandomSource& Current();

    void Seed(uint64_t seed) { _engine.seed(seed); }
    // A uniformly drawn integer from minInclusive to maxInclusive; minInclusive when the range is empty.
    [[nodiscard]] int Range(int minInclusive, int maxInclusive);

private:
    RandomSource() = default;
    std::mt19937_64 _engine{kDefaultSeed};
};
