/*
 * Checks that UniformCache::Changed answers true only for writes whose bytes differ from the last
 * ones kept for the same location. The first test replays one ordered list against a single cache,
 * so a row's expected answer depends on the rows before it; the second does the same with a whole
 * matrix.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/UniformCache.h"

namespace {

// One program's writes in order: whether each one has to reach the driver.
struct Write {
    std::string what;
    int location;
    std::vector<float> value;
    bool changed;
};

TEST(UniformCacheTest, OnlyWritesThatChangeAValueGetThrough) {
    // As floats -0.f and 0.f compare equal, though their sign bits differ, so a cache that
    // compared numbers instead of bytes would fail on this value.
    const float negativeZero = std::copysign(0.f, -1.f);
    const std::vector<Write> writes = {
        {"first colour", 2, {1, 0, 0, 1}, true},
        {"the same colour again", 2, {1, 0, 0, 1}, false},
        {"another location with the same bytes", 3, {1, 0, 0, 1}, true},
        {"the first location, untouched by the second", 2, {1, 0, 0, 1}, false},
        {"a new colour", 2, {0, 1, 0, 1}, true},
        {"the old colour is no longer there", 2, {1, 0, 0, 1}, true},
        {"a shorter value with the same first bytes", 2, {1, 0, 0}, true},
        {"zero", 4, {0.f}, true},
        {"minus zero is another value to the shader", 4, {negativeZero}, true},
        {"a uniform the compiler dropped", -1, {1.f}, false},
        {"and again", -1, {2.f}, false},
    };
    UniformCache cache;
    for (const Write& w : writes)
        EXPECT_EQ(cache.Changed(w.location, w.value.data(), w.value.size() * sizeof(float)), w.changed)
            << w.what;
}

TEST(UniformCacheTest, AMatrixIsComparedWhole) {
    UniformCache cache;
    glm::mat4 m(1.f);
    EXPECT_TRUE(cache.Changed(0, &m, sizeof m));
    m[3][2] = 5.f;  // the last column: a translation
    EXPECT_TRUE(cache.Changed(0, &m, sizeof m));
    EXPECT_FALSE(cache.Changed(0, &m, sizeof m));
}

}  // namespace
