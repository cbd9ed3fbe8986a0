/*
 * Keeps running figures on frame durations, fed one frame at a time through Add, and formats them
 * as one line.
 */
#include "app/FrameTimes.h"

#include <cstdio>

void FrameTimes::Add(double seconds) {
    // The first frame pays for the first uploads and glyphs.
    if (++_frames == 1) return;
    // Strictly greater, so of equally long frames the earliest keeps its number.
    if (seconds > _longest) _longest = seconds, _longestFrame = _frames;
    if (seconds > kDroppedFrame) ++_dropped;
}

std::string FrameTimes::Summary() const {
    char text[160];
    std::snprintf(text, sizeof text,
                  "Frame times: %d frames, longest after the first %.1f ms (frame %d), %d over %.0f ms",
                  _frames, _longest * 1000.0, _longestFrame, _dropped, kDroppedFrame * 1000.0);
    return text;
}
