#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Everything the command line can set for a run of the game.
struct LaunchOptions {
    bool headless = false;
    std::string dataDir;  // resolved: never empty after parsing
    int scene = 0;
    std::string contentFile;  // empty: the installed or source content/game.json
    std::string scriptFile;
    std::optional<double> seconds;
    std::optional<int64_t> frames;
    double fixedDt = 1.0 / 60.0;
    bool fixedDtGiven = false;            // --fixed-dt on the command line: windowed runs step by it too
    bool paced = false;                   // --paced: a fixed-step windowed run still waits out each 1/60 s
    std::optional<double> autoplaySkill;  // set when --autoplay is given
    std::optional<uint64_t> seed;
    std::string screenshot;
    bool log = false;
    std::string now;                 // ISO 8601 local time, empty: the system clock
    std::string ads;                 // key=value,... for the built-in test ad network
    std::optional<int> windowWidth;  // --window WxH: this size instead of the remembered one
    std::optional<int> windowHeight;
    bool fullscreen = false;  // --fullscreen: start full screen whatever was remembered

    // A drawn run that must repeat exactly (a screenshot, a script, an explicit --fixed-dt) steps
    // by the fixed step whatever time the frames take.
    [[nodiscard]] bool StepsFixed() const {
        return fixedDtGiven || !screenshot.empty() || !scriptFile.empty();
    }
};

// The prefs tool: hoopshot prefs dump|get|set|delete --data-dir DIR [KEY [VALUE]]
struct PrefsCommand {
    std::string action;
    std::string dataDir;
    std::string key;
    std::string value;
    std::string type;  // int, float, text; empty: keep the key's type, else guess from the value
};
