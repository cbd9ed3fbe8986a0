#pragma once

#include <string>

// What a windowed run tells at its end about its pace: how many frames it drew, the longest of
// them after the first (which pays for the first uploads), a frame's time running from its
// start to the next frame's, and how many passed the 33 ms of two display refreshes: frames
// the player sees dropped. Headless runs keep none, so their log stays the seeded one.
class FrameTimes {
public:
    static constexpr double kDroppedFrame = 2.0 / 60.0;

    // One frame's time, in the order they were drawn.
    void Add(double seconds);
    [[nodiscard]] int frames() const { return _frames; }
    [[nodiscard]] double longest() const { return _longest; }
    // Which frame (counted from 1) took longest().
    [[nodiscard]] int longestFrame() const { return _longestFrame; }
    [[nodiscard]] int dropped() const { return _dropped; }
    // "Frame times: 3600 frames, longest after the first 21.4 ms (frame 613), 0 over 33 ms"
    [[nodiscard]] std::string Summary() const;

private:
    int _frames = 0;
    double _longest = 0.0;
    int _longestFrame = 0;
    int _dropped = 0;
};
