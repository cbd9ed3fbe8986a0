#include <csignal>
#include <iostream>

#include "app/CommandLine.h"
#include "app/CrashReporter.h"
#include "app/HeadlessRunner.h"
#include "app/PrefsTool.h"
#include "app/WindowedRunner.h"
#include "platform/time/DateTime.h"

int main(int argc, char** argv) {
    // A write past the file-size limit (`ulimit -f`) then fails like one on a full disk, and the
    // save is kept in memory and tried again, instead of the signal ending the game unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    DateTime::NameTheZoneFileOnce();
    const CommandLine::Result parsed = CommandLine::Parse(argc, argv);
    if (const auto* exit = std::get_if<CommandLine::Exit>(&parsed)) {
        (exit->code == 0 ? std::cout : std::cerr) << exit->message;
        return exit->code;
    }
    if (const auto* prefs = std::get_if<PrefsCommand>(&parsed))
        return PrefsTool::Run(*prefs, std::cout, std::cerr);

    const LaunchOptions& options = std::get<LaunchOptions>(parsed);
    if (options.headless) return HeadlessRunner::Run(options);
    CrashReporter::Install(CrashReporter::DefaultDirectory(), HOOPSHOT_VERSION);
    return WindowedRunner::Run(options);
}
