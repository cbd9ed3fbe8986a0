#pragma once

#include <array>
#include <cstddef>
#include <optional>

// The timing meter of a throw. The needle sweeps from kSweepStart up to kSweepEnd and back; where
// it stands at the release grades the throw: early below kPerfectFrom, perfect up to kLateFrom,
// late up to the end (a needle exactly on an edge grades nothing). The launcher grades by these
// bands, the meter's track paints them, the HUD sweeps its needle over them and the autoplayer
// aims inside them.
class MeterBands {
public:
    enum class Band { Early, Perfect, Late };
    struct Span {
        float from;
        float to;
    };

    static constexpr float kSweepStart = 0.f;
    static constexpr float kPerfectFrom = 5.f;
    static constexpr float kLateFrom = 8.f;
    static constexpr float kSweepEnd = 15.f;

    // Band by band, in the order of Band.
    static constexpr std::array<Span, 3> kSpans{
        {{kSweepStart, kPerfectFrom}, {kPerfectFrom, kLateFrom}, {kLateFrom, kSweepEnd}}};

    [[nodiscard]] static constexpr Span SpanOf(Band band) { return kSpans[static_cast<size_t>(band)]; }

    // The band the needle at `value` stands in: strictly inside its span; none on an edge or
    // outside the sweep.
    [[nodiscard]] static constexpr std::optional<Band> BandAt(float value) {
        for (const Band band : {Band::Early, Band::Perfect, Band::Late})
            if (value > SpanOf(band).from && value < SpanOf(band).to) return band;
        return std::nullopt;
    }
};
