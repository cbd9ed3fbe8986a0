#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The page's query string, read as the command line it stands for: "?scene=1&seconds=90&log=1"
// is `hoopshot --scene 1 --seconds 90 --log`, so the command line's own checks judge every value.
// Keys: scene, script (the script's text, URL-encoded), seconds, frames, fixed-dt, autoplay[=SKILL],
// seed, now, ads, log[=1|0] and prefs=dump. Values are percent-decoded and '+' is a space.
class WebQuery {
public:
    struct Result {
        std::vector<std::string> arguments;  // the command-line words, without the program's name
        std::optional<std::string> script;   // the script's text, for the runner to hand over as a file
        bool prefsDump = false;              // prefs=dump: print the saved state and stop
    };

    // Reads `query` (with or without its leading '?'). An unknown key, a key given twice, a
    // missing value or a broken %-escape gives nullopt and the reason in `error`; the values
    // themselves are the command line's to judge.
    [[nodiscard]] static std::optional<Result> Parse(std::string_view query, std::string& error);
    // "%41+b" -> "A b"; nullopt for a '%' not followed by two hex digits.
    [[nodiscard]] static std::optional<std::string> Decode(std::string_view text);
};
