/*
 * Turns the argument list into one of three results: options for a game run, a prefs command, or
 * an exit code with its text. Parse declares the options with checks that CLI11 runs while
 * parsing, then handles what a single check cannot: the version answer, the prefs arguments that
 * depend on the action, and the data directory. Nothing is printed here; the caller gets the text
 * in Exit.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <optional>

#include "app/UserDirs.h"
#include "app/WindowSettings.h"
#include "platform/adsdk/LocalAdNetworkConfig.h"
#include "platform/time/DateTime.h"

std::string CommandLine::DefaultDataDir() {
    return UserDirs::Data().string();
}

namespace {

// Fills in the default data directory; an exit when there is none to fill in.
std::optional<CommandLine::Exit> ResolveDataDir(std::string& dataDir) {
    // A directory that was given wins and is not examined here; nullopt tells the caller to go on.
    if (!dataDir.empty()) return std::nullopt;
    dataDir = CommandLine::DefaultDataDir();
    if (!dataDir.empty()) return std::nullopt;
    return CommandLine::Exit{
        2, "hoopshot: no folder for the saved state: " + UserDirs::NoFolderMessage("XDG_DATA_HOME") +
               "; give one with --data-dir DIR\n"};
}

}  // namespace

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    CLI::App app{"Hoopshot: a basketball shooting game.", "hoopshot"};
    // A plain flag, answered once the whole line has parsed, so `--version --bogus` is still a
    // usage error (CLI11's own version flag answers before it reads the rest).
    bool version = false;
    app.add_flag("--version", version, "Display program version information and exit");
    LaunchOptions o;
    // Held apart from the options so that o.autoplaySkill is set only when --autoplay was given; a
    // bare --autoplay leaves it at 1.
    double skill = 1.0;
    app.add_flag("--headless", o.headless, "Run without a window, GL or sound device, at a fixed time step");
    app.add_option("--data-dir", o.dataDir, "Where the saved state lives (default: $XDG_DATA_HOME/hoopshot)");
    app.add_option("--scene", o.scene, "Start scene: 0 main menu, 1 shooting level, 2 spin wheel")
        ->check(CLI::Range(0, 2));
    app.add_option("--content", o.contentFile, "Content file (default: the installed content/game.json)")
        ->check(CLI::ExistingFile);
    app.add_option("--script", o.scriptFile, "Scripted input, one '<seconds> <command>' per line")
        ->check(CLI::ExistingFile);
    app.add_option("--seconds", o.seconds, "Stop after this many seconds of unscaled time")
        ->check(CLI::PositiveNumber);
    app.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    // The option is kept so that its count can tell an explicit 1/60 from the default.
    auto* fixedDt = app.add_option("--fixed-dt", o.fixedDt,
                                   "Frame time step in seconds (default 1/60; always on headless)")
                        ->check(CLI::Range(0.0001, 1.0));
    auto* autoplay =
        app.add_option("--autoplay", skill,
                       "Let the built-in player play; SKILL 0..1 is the chance of a perfect throw")
            ->expected(0, 1)
            ->default_str("1")
            ->check(CLI::Range(0.0, 1.0));
    app.add_flag("--paced", o.paced,
                 "Draw at most 60 frames a second even when the frames step by the fixed step (a "
                 "script, a screenshot, --fixed-dt), as a player's session runs");
    app.add_option("--seed", o.seed, "Seed every random source");
    app.add_option("--screenshot", o.screenshot, "Write the last frame to this PNG before exiting");
    app.add_flag("--log", o.log, "Echo the debug log to stdout");
    // CLI11 takes an empty string from a check as success and other text as the error. The option
    // itself keeps the text, not the parsed moment.
    app.add_option("--now", o.now, "Start the local clock at this moment (YYYY-MM-DDTHH:MM[:SS])")
        ->check([](const std::string& v) {
            return DateTime::ParseIso8601(v) ? std::string() : "expected YYYY-MM-DDTHH:MM[:SS], got " + v;
        });
    // Tries the settings on a throwaway config, so settings it refuses end as a usage error before
    // a run starts.
    app.add_option("--ads", o.ads,
                   std::string("Tune the built-in test ad network: fill=0.8,latency=0.5,... (keys: ") +
                       LocalAdNetworkConfig::Keys() + ")")
        ->check([](const std::string& v) {
            LocalAdNetworkConfig probe;
            std::string error;
            return probe.ApplyOptions(v, error) ? std::string() : error;
        });

    std::string windowSize;
    app.add_option("--window", windowSize,
                   "Window size in pixels, WxH (default: as the window was last left)")
        ->check([](const std::string& v) {
            return WindowSettings::ParseSize(v)
                       ? std::string()
                       : "expected WxH with each side " + std::to_string(WindowSettings::kMinSize) + ".." +
                             std::to_string(WindowSettings::kMaxSize) + ", got " + v;
        });
    app.add_flag("--fullscreen", o.fullscreen, "Start full screen (F11 toggles while playing)");

    PrefsCommand prefs;
    auto* prefsCmd = app.add_subcommand("prefs", "Read or edit the saved state of a data directory");
    prefsCmd->add_option("action", prefs.action, "dump, get, set or delete")
        ->required()
        ->check(CLI::IsMember({"dump", "get", "set", "delete"}));
    prefsCmd->add_option("key", prefs.key, "The key (get, set, delete)");
    prefsCmd->add_option("value", prefs.value, "The value (set)");
    // prefs has its own --data-dir, so the option works on either side of the subcommand name;
    // this one wins when both are given.
    prefsCmd->add_option("--data-dir", prefs.dataDir, "The data directory");
    prefsCmd->add_option("--type", prefs.type, "Type for set: int, float or text")
        ->check(CLI::IsMember({"int", "float", "text"}));
    prefsCmd->footer(
        "dump prints KEY<TAB>TYPE<TAB>VALUE per key, sorted by key; a tab, line break, carriage return,\n"
        "NUL or backslash in a key or text is written \\t \\n \\r \\0 \\\\. get prints the value as it is.\n"
        "dump and get change nothing; set and delete write at once (a damaged save is moved aside first).\n"
        "Exit codes: 0 done; 1 the saved state could not be read or written, or the key does not exist;\n"
        "2 bad usage (unknown action or option, a value that does not fit the key's type).");

    // CallForHelp derives from ParseError, so it has to be caught first, or --help would exit with
    // 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return Exit{0, app.help()};
    } catch (const CLI::ParseError& e) {
        return Exit{2, std::string("hoopshot: ") + e.what() + "\nRun with --help for the options.\n"};
    }
    // Comes before the prefs and data directory steps, so --version works even with no folder for
    // the saved state.
    if (version) return Exit{0, std::string("hoopshot ") + HOOPSHOT_VERSION + "\n"};

    if (*prefsCmd) {
        if (prefs.dataDir.empty()) prefs.dataDir = o.dataDir;
        if (auto exit = ResolveDataDir(prefs.dataDir)) return *exit;
        const bool needsKey = prefs.action != "dump";
        // An empty KEY counts as missing; dump is the one action that goes without.
        if (needsKey && prefs.key.empty())
            return Exit{2, "hoopshot: prefs " + prefs.action + " needs a KEY\n"};
        // Counts the argument instead of testing for empty text, so an empty string can be passed
        // on as a value.
        if (prefs.action == "set" && !prefsCmd->count("value"))
            return Exit{2, "hoopshot: prefs set needs a KEY and a VALUE\n"};
        if (prefs.action != "set" && !prefs.value.empty())
            return Exit{2, "hoopshot: prefs " + prefs.action + " takes no VALUE\n"};
        return prefs;
    }
    if (autoplay->count() > 0) o.autoplaySkill = skill;
    // The option's check has already refused malformed sizes; this second parse gets the two
    // numbers out of the text.
    if (const auto size = WindowSettings::ParseSize(windowSize)) {
        o.windowWidth = size->width;
        o.windowHeight = size->height;
    }
    o.fixedDtGiven = fixedDt->count() > 0;
    // Resolved last, and just for a game run: prefs has resolved its own directory and returned
    // above.
    if (auto exit = ResolveDataDir(o.dataDir)) return *exit;
    return o;
}
