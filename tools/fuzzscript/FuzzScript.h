#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/UiRect.h"

// Writes a random --script for the game from a seed: the same seed and options give the same
// script on every machine (its own number mapping, no standard distributions). Every line is
// one the script parser accepts. What it mixes: taps on and off the screen, drags, downs and
// ups without their partner, clicks of every named control, the full-screen ad's close box,
// application pause and resume (mostly paired, sometimes not), and odd typed text (long,
// control characters, invalid UTF-8, emoji, empty). A windowed script also resizes the window
// (from 1x1 up to 4K either way round) and sends window events (minimise and restore, focus,
// hide and show...), never "close".
// Time: commands are spread from 0.1 s to `seconds` of unscaled time, a few per second.
class FuzzScript {
public:
    struct Options {
        uint64_t seed = 1;
        double seconds = 60.0;
        bool windowed = false;
        std::vector<std::string> controls;  // names for "click"
        // Screen rectangles no random finger lands in, moves through or leaves from (say, a
        // button that would end the run), with a margin of a few points.
        std::vector<UiRect> keepOff;
    };

    [[nodiscard]] static std::string Generate(const Options& options);
    // The odd texts "type" draws from, each a valid script argument (no line break, no '#',
    // no leading or trailing blank).
    [[nodiscard]] static std::vector<std::string> OddTexts();
};
