// hoopshot_fuzzscript: writes a random --script for the game to stdout (or lists the controls
// it clicks). Used by scripts/check-sanitizers.sh; the same arguments give the same script.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>
#include <vector>

#include "ControlNames.h"
#include "FuzzScript.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes a random input script for hoopshot --script.", "hoopshot_fuzzscript"};
    FuzzScript::Options options;
    std::string dataDir;
    bool list = false;
    std::vector<std::string> except;
    app.add_option("--seed", options.seed, "Seed of the script");
    app.add_option("--seconds", options.seconds, "Length of the script in seconds")
        ->check(CLI::PositiveNumber);
    app.add_flag("--windowed", options.windowed, "Add window resizes and window events");
    app.add_option("--data-dir", dataDir, "Scratch data directory for building the scenes (required)")
        ->required();
    app.add_option("--except", except, "A control never to click (by name, e.g. one that quits the game)");
    app.add_flag("--list-controls", list, "Only print the names of the controls, one a line");
    CLI11_PARSE(app, argc, argv);

    std::string error;
    options.controls = ControlNames::OfEveryScene(dataDir, error);
    std::erase_if(options.controls, [&](const std::string& name) {
        for (const std::string& e : except)
            if (name == e || (name.size() > e.size() && name.ends_with("/" + e))) return true;
        return false;
    });
    if (options.controls.empty()) {
        std::cerr << "hoopshot_fuzzscript: no controls found" << (error.empty() ? "" : ": " + error) << '\n';
        return 1;
    }
    // A finger that must not click a control must not land on it either.
    const auto places = ControlNames::PlacesOf(dataDir, except, error);
    for (const ControlNames::Place& p : places) options.keepOff.push_back(p.rect);
    if (list) {
        for (const std::string& name : options.controls) std::cout << name << '\n';
        return 0;
    }
    std::cout << FuzzScript::Generate(options);
    return std::cout ? 0 : 1;
}
