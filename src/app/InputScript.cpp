/*
 * Turns the text of an input script into a list of commands ordered by time. The text is cut into
 * lines, and each line is eaten word by word from the front: the time, then the verb, which is
 * looked up in a table whose row names the function that reads the rest. Problems travel up as
 * plain text, empty meaning good, and the line loop puts the source and line number in front. The
 * first bad line rejects the whole script, so a caller gets all the commands or none.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/engine/NumberText.h"

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Cuts the first word off the front of `s` and leaves the rest there, so successive calls walk
// along the line: "1.5 tap 10 20" gives "1.5" and leaves " tap 10 20". With nothing left it
// returns an empty word.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    const size_t end = s.find_first_of(" \t");
    std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
    return word;
}

std::optional<double> Number(std::string_view word) {
    double v = 0;
    // Infinity and NaN are refused here, so the range checks and casts further on see only finite
    // values.
    if (!NumberText::Parse(word, v) || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Each reader takes the arguments after the verb and fills `cmd`; it returns what is wrong with them,
// or an empty text when they are good.
using ArgumentReader = std::string (*)(std::string_view verb, std::string_view args, ScriptCommand& cmd);

// Reads "x y" into the command's position; nothing at all is good only where the point is optional.
bool ReadPoint(std::string_view args, bool optional, ScriptCommand& cmd) {
    if (Trim(args).empty()) return optional;
    // x and y are read in separate statements because each call moves `args` on; the order of the
    // calls decides which is which.
    const auto x = Number(NextWord(args));
    const auto y = Number(NextWord(args));
    // Words left over are an error too: "down 10 20 30" fails rather than dropping the 30.
    if (!x || !y || !Trim(args).empty()) return false;
    cmd.position = glm::vec2(static_cast<float>(*x), static_cast<float>(*y));
    return true;
}

std::string ReadOptionalPoint(std::string_view, std::string_view args, ScriptCommand& cmd) {
    return ReadPoint(args, true, cmd) ? "" : "tap takes no arguments or two numbers: tap [x y]";
}

std::string ReadRequiredPoint(std::string_view verb, std::string_view args, ScriptCommand& cmd) {
    if (ReadPoint(args, false, cmd)) return "";
    return std::string(verb) + " takes two numbers: " + std::string(verb) + " x y";
}

// Takes the whole rest of the line, not one word, so an object name may have spaces inside it.
std::string ReadObjectName(std::string_view, std::string_view args, ScriptCommand& cmd) {
    cmd.text = std::string(Trim(args));
    return cmd.text.empty() ? "click needs the name of an object" : "";
}

std::string ReadTypedText(std::string_view, std::string_view args, ScriptCommand& cmd) {
    cmd.text = std::string(Trim(args));
    return "";
}

std::string ReadWindowSize(std::string_view, std::string_view args, ScriptCommand& cmd) {
    const auto w = Number(NextWord(args));
    const auto h = Number(NextWord(args));
    // The range is checked while the value is still a double, which keeps the later casts to int
    // exact. 800 passes; 800.5, 0 and 16385 do not.
    auto side = [](std::optional<double> v) {
        return v && *v == std::floor(*v) && *v >= ScriptCommand::kMinWindowSide &&
               *v <= ScriptCommand::kMaxWindowSide;
    };
    if (!side(w) || !side(h) || !Trim(args).empty())
        return "resize takes two whole numbers of window pixels, " +
               std::to_string(ScriptCommand::kMinWindowSide) + ".." +
               std::to_string(ScriptCommand::kMaxWindowSide) + ": resize W H";
    cmd.width = static_cast<int>(*w);
    cmd.height = static_cast<int>(*h);
    return "";
}

std::string ReadWindowEvent(std::string_view, std::string_view args, ScriptCommand& cmd) {
    cmd.text = std::string(Trim(args));
    const auto& known = ScriptCommand::kWindowEvents;
    // The comparison is with a std::string, so it goes by the characters and not by pointer; case
    // matters.
    if (std::find(std::begin(known), std::end(known), cmd.text) != std::end(known)) return "";
    std::string names;
    for (const char* n : known) names += (names.empty() ? "" : ", ") + std::string(n);
    return "window takes one event: " + names;
}

std::string ReadNoArguments(std::string_view verb, std::string_view args, ScriptCommand&) {
    return Trim(args).empty() ? "" : std::string(verb) + " takes no arguments";
}

// One row ties a verb to its kind and its argument reader. Lookup and the unknown-command text
// both walk the table, so a new verb needs no change in either.
struct VerbRow {
    const char* verb;
    ScriptCommand::Kind kind;
    ArgumentReader readArguments;
};

// In the order the unknown-command error lists them.
constexpr VerbRow kVerbs[] = {
    {"tap", ScriptCommand::Kind::Tap, &ReadOptionalPoint},
    {"down", ScriptCommand::Kind::Down, &ReadRequiredPoint},
    {"move", ScriptCommand::Kind::Move, &ReadRequiredPoint},
    {"up", ScriptCommand::Kind::Up, &ReadRequiredPoint},
    {"click", ScriptCommand::Kind::Click, &ReadObjectName},
    {"type", ScriptCommand::Kind::Type, &ReadTypedText},
    {"pause", ScriptCommand::Kind::Pause, &ReadNoArguments},
    {"resume", ScriptCommand::Kind::Resume, &ReadNoArguments},
    {"quit", ScriptCommand::Kind::Quit, &ReadNoArguments},
    {"resize", ScriptCommand::Kind::Resize, &ReadWindowSize},
    {"window", ScriptCommand::Kind::Window, &ReadWindowEvent},
};

std::string UnknownVerbText(std::string_view verb) {
    std::string expected;
    for (const VerbRow& row : kVerbs) {
        // The last row is known by its address, which gives "tap, down, ... resize or window".
        if (!expected.empty()) expected += &row == std::end(kVerbs) - 1 ? " or " : ", ";
        expected += row.verb;
    }
    return "unknown command '" + std::string(verb) + "' (expected " + expected + ")";
}

// Reads one line, its comment and surrounding blanks already cut: "<seconds> <verb> [arguments]". Returns
// what is wrong with it, or an empty text when `cmd` holds the command.
std::string ParseCommandLine(std::string_view line, ScriptCommand& cmd) {
    const auto at = Number(NextWord(line));
    if (!at || *at < 0) return "expected a time in seconds (0 or more) at the start of the line";
    cmd.at = *at;
    const std::string_view verb = NextWord(line);
    if (verb.empty()) return "missing command after the time";
    const auto row =
        std::find_if(std::begin(kVerbs), std::end(kVerbs), [&](const VerbRow& r) { return verb == r.verb; });
    if (row == std::end(kVerbs)) return UnknownVerbText(verb);
    cmd.kind = row->kind;
    // The time and the verb are already cut off, so `line` now holds just the arguments.
    return row->readArguments(verb, line, cmd);
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view source,
                                              std::string& error) {
    InputScript script;
    int lineNo = 0;
    size_t pos = 0;
    // `<=` lets the text after a final newline count as one more, empty line; the last pass sets
    // `pos` to size + 1, which ends the loop.
    while (pos <= text.size()) {
        const size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        // The cut comes before any parsing, so a '#' ends typed text and object names as well.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        // Skipped lines have already been counted, so error messages match the line numbers in the
        // file.
        if (line.empty()) continue;

        ScriptCommand cmd;
        cmd.line = lineNo;
        if (const std::string what = ParseCommandLine(line, cmd); !what.empty()) {
            error = std::string(source) + ":" + std::to_string(lineNo) + ": " + what;
            return std::nullopt;
        }
        script._commands.push_back(std::move(cmd));
    }
    // Lines may stand in any time order. Stability matters for equal times: a "down" and an "up"
    // both at 2.0 stay in the order they were written.
    std::stable_sort(script._commands.begin(), script._commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.at < b.at; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script file " + path;
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The temporary string lives until Parse returns, and the commands keep their own copies of
    // the text, so no view outlasts it.
    return Parse(buffer.str(), path, error);
}
