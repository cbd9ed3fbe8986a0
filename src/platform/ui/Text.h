#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

// A UI label drawn in its object's rect (UTF-8 text, DejaVu Sans; font size in reference pixels).
// Whatever the text holds, it is drawn safely: invalid UTF-8 bytes are left out and characters
// the fonts have no glyph for show as U+FFFD (only when drawn: the text itself is kept as set).
// overflow says what a text too wide for the rect does:
// - Wrap: breaks into lines at the rect's width (lines below the rect are not cut off);
// - Shrink: stays on one line inside the rect (its width and height), drawn smaller down to
//   minFontSize, and below that cut to what fits with "…" after it. For labels that show names,
//   amounts and other values that players control or that grow.
class Text : public Graphic {
public:
    enum class Overflow { Wrap, Shrink };
    static constexpr int kDefaultMinFontSize = 14;  // still readable on a phone

    std::string text;
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    Overflow overflow = Overflow::Wrap;
    int minFontSize = kDefaultMinFontSize;  // Shrink only; at most fontSize

    // Shrink, down to minSize: amounts take a size small enough for every digit of an int.
    Text& ShrinkToFit(int minSize = kDefaultMinFontSize) {
        overflow = Overflow::Shrink;
        minFontSize = minSize;
        return *this;
    }
};
