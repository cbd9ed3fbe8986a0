#pragma once

// The stars a won round earns, one to three, and the best a level has earned, kept in the save:
// - one for the win itself;
// - one when a ball was left over at the win (the goals came before the last ball);
// - one when every throw of the round was perfect (released in the green).
// So a round of only perfect throws with a ball to spare earns three, a win with a ball to spare
// two, and a win with the last ball (or after a revive used every ball) one.
// A level's best is stored under "LevelStars" + its index (0 for the first level): a better round
// replaces it, a worse one never does. A level never won reads 0. A stored value outside 1..3 is
// a damaged or tampered save: it reads 0, with a warning, and the next win replaces it.
class RoundStars {
public:
    static constexpr int kMaxStars = 3;

    // The stars of a won round: 1 to 3 by the rule above.
    [[nodiscard]] static int For(int perfectThrows, int throws, int ballsLeft);
    // The best stars stored for a level (0 until it is won; 0 for a negative index).
    [[nodiscard]] static int Stored(int level);
    // Keeps `stars` (held to 1..3) as the level's best if it beats the stored one; returns the
    // level's best after the round. A negative index stores nothing and returns 0.
    static int Record(int level, int stars);
};
