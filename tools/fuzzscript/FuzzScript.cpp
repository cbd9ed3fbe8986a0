#include "FuzzScript.h"

#include <cstdio>
#include <random>

namespace {

// A seeded source with its own mapping to ranges, so scripts match across standard libraries.
class Dice {
public:
    explicit Dice(uint64_t seed) : _engine(seed) {}
    // Whole number in [lo, hi].
    int64_t Between(int64_t lo, int64_t hi) {
        return lo + static_cast<int64_t>(_engine() % static_cast<uint64_t>(hi - lo + 1));
    }
    // Real number in [lo, hi).
    double Real(double lo, double hi) {
        return lo + (hi - lo) * (static_cast<double>(_engine() >> 11) * 0x1p-53);
    }
    bool Chance(double p) { return Real(0, 1) < p; }
    template <class T>
    const T& Pick(const std::vector<T>& from) {
        return from[static_cast<size_t>(Between(0, static_cast<int64_t>(from.size()) - 1))];
    }

private:
    std::mt19937_64 _engine;
};

std::string Point(double x, double y) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.1f %.1f", x, y);
    return buffer;
}

std::string Time(double at) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", at);
    return buffer;
}

// Where a finger lands: mostly on the 540x960 screen, sometimes just off it or far away;
// never within a few points of a rectangle to keep off.
std::string RandomPoint(Dice& dice, const std::vector<UiRect>& keepOff) {
    constexpr float kMargin = 4.f;
    for (;;) {
        const bool far = dice.Chance(0.05);
        const double x = far ? dice.Real(-5000, 5000) : dice.Real(-20, 560);
        const double y = far ? dice.Real(-5000, 5000) : dice.Real(-20, 980);
        bool inside = false;
        for (const UiRect& r : keepOff)
            inside = inside || (x >= r.x - kMargin && x <= r.xMax() + kMargin && y >= r.y - kMargin &&
                                y <= r.yMax() + kMargin);
        if (!inside) return Point(x, y);
    }
}

// The kind of sizes a window takes: tiny, odd, phone-like, desktop, 4K either way round.
std::string RandomSize(Dice& dice) {
    static const std::vector<std::pair<int, int>> kSizes = {
        {1, 1},      {1, 960},    {540, 1},     {2, 3},       {100, 100},   {320, 240},  {540, 960},
        {579, 1030}, {600, 1066}, {1080, 1920}, {1920, 1080}, {2160, 3840}, {3840, 2160}};
    if (dice.Chance(0.6)) {
        const auto& [w, h] = dice.Pick(kSizes);
        return std::to_string(w) + " " + std::to_string(h);
    }
    return std::to_string(dice.Between(1, 4000)) + " " + std::to_string(dice.Between(1, 4000));
}

}  // namespace

std::vector<std::string> FuzzScript::OddTexts() {
    std::string controls;
    for (char c = 1; c < 32; ++c)
        if (c != '\n' && c != '\r' && c != '\t') controls += c;
    return {
        "Jordan",
        std::string(300, 'W'),
        "WWWWWWWWWWWWWWWWW",  // one past the name field's limit
        "a" + controls + "z",
        "\x7f\x7f",
        "x\xfey",
        "\xc0\xc0",
        "\xe2\x82",                                  // a cut-off three-byte sequence
        "\xed\xa0\x80",                              // an encoded surrogate
        "\xf4\x90\x80\x80",                          // past U+10FFFF
        "\xf0\x9f\x8f\x80\xf0\x9f\x98\x80",          // emoji
        "\xe5\x90\x8d\xe5\x89\x8d",                  // CJK
        "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7",  // right-to-left
        "e\xcc\x81\xcc\x81\xcc\x81",                 // stacked combining marks
        std::string(40, '\x01') + "\xff",
        "%s%n%x",
        "9999999999",
    };
}

std::string FuzzScript::Generate(const Options& o) {
    Dice dice(o.seed);
    const std::vector<std::string> texts = OddTexts();
    std::string out =
        "# random input, seed " + std::to_string(o.seed) + (o.windowed ? ", windowed" : "") + "\n";
    auto line = [&out](double at, const std::string& command) { out += Time(at) + " " + command + "\n"; };

    double t = 0.1;
    while (t < o.seconds) {
        const int64_t roll = dice.Between(0, 99);
        if (roll < 30 && !o.controls.empty()) {
            const std::string& name = dice.Pick(o.controls);
            line(t, "click " + name);
            if (dice.Chance(0.15)) line(t + 0.05, "type " + dice.Pick(texts));
        } else if (roll < 48) {
            line(t, dice.Chance(0.1) ? std::string("tap") : "tap " + RandomPoint(dice, o.keepOff));
        } else if (roll < 56) {
            line(t, "tap 508 40");  // the full-screen ad's close box
        } else if (roll < 66) {
            // A drag: down, a few moves a frame or more apart, mostly an up at the end.
            double at = t;
            line(at, "down " + RandomPoint(dice, o.keepOff));
            for (int64_t i = dice.Between(1, 8); i > 0; --i)
                line(at += dice.Real(0.01, 0.1), "move " + RandomPoint(dice, o.keepOff));
            if (dice.Chance(0.85)) line(at + dice.Real(0.01, 0.1), "up " + RandomPoint(dice, o.keepOff));
        } else if (roll < 72) {
            const int64_t which = dice.Between(0, 2);
            line(t, (which == 0 ? "down " : which == 1 ? "up " : "move ") + RandomPoint(dice, o.keepOff));
        } else if (roll < 76) {
            line(t, "pause");
            if (dice.Chance(0.9)) line(t + dice.Real(0.02, 2.0), "resume");
        } else if (roll < 78) {
            line(t, "resume");
        } else if (roll < 82) {
            line(t, "type " + dice.Pick(texts));
        } else if (o.windowed && roll < 92) {
            line(t, "resize " + RandomSize(dice));
        } else if (o.windowed) {
            static const std::vector<std::pair<std::string, std::string>> kPairs = {
                {"minimize", "restore"}, {"hide", "show"},        {"blur", "focus"},
                {"leave", "enter"},      {"maximize", "restore"}, {"expose", "expose"}};
            const auto& [first, then] = dice.Pick(kPairs);
            line(t, "window " + first);
            if (dice.Chance(0.9)) line(t + dice.Real(0.02, 1.5), "window " + then);
        } else {
            line(t, "tap " + RandomPoint(dice, o.keepOff));
        }
        t += dice.Real(0.02, 0.5);
    }
    return out;
}
