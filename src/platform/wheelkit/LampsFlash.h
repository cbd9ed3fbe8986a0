#pragma once

#include <cstdint>

// How the rim lamps of a fortune wheel light: Random (each lamp on or off at random, drawn anew
// every beat), All (every lamp on and off together), Sequence (a chase running round the rim),
// NoneEnabled (every lamp on, steady) and NoneDisabled (every lamp off).
enum class LampsFlash : int32_t { Random = 0, All = 1, Sequence = 2, NoneEnabled = 3, NoneDisabled = 4 };
