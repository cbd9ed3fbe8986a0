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

std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    const size_t end = s.find_first_of(" \t");
    std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
    return word;
}

std::optional<double> Number(std::string_view word) {
    double v = 0;
    if (!NumberText::Parse(word, v) || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view source,
                                              std::string& error) {
    InputScript script;
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;

        auto fail = [&](const std::string& what) {
            error = std::string(source) + ":" + std::to_string(lineNo) + ": " + what;
            return std::nullopt;
        };
        ScriptCommand cmd;
        cmd.line = lineNo;
        const auto at = Number(NextWord(line));
        if (!at || *at < 0) return fail("expected a time in seconds (0 or more) at the start of the line");
        cmd.at = *at;
        const std::string_view verb = NextWord(line);
        using K = ScriptCommand::Kind;
        auto readPoint = [&](bool optional) -> bool {
            std::string_view rest = Trim(line);
            if (rest.empty()) return optional;
            const auto x = Number(NextWord(line));
            const auto y = Number(NextWord(line));
            if (!x || !y || !Trim(line).empty()) return false;
            cmd.position = glm::vec2(static_cast<float>(*x), static_cast<float>(*y));
            return true;
        };
        if (verb == "tap") {
            cmd.kind = K::Tap;
            if (!readPoint(true)) return fail("tap takes no arguments or two numbers: tap [x y]");
        } else if (verb == "down" || verb == "move" || verb == "up") {
            cmd.kind = verb == "down" ? K::Down : verb == "move" ? K::Move : K::Up;
            if (!readPoint(false))
                return fail(std::string(verb) + " takes two numbers: " + std::string(verb) + " x y");
        } else if (verb == "click") {
            cmd.kind = K::Click;
            cmd.text = std::string(Trim(line));
            if (cmd.text.empty()) return fail("click needs the name of an object");
        } else if (verb == "type") {
            cmd.kind = K::Type;
            cmd.text = std::string(Trim(line));
        } else if (verb == "resize") {
            cmd.kind = K::Resize;
            const auto w = Number(NextWord(line));
            const auto h = Number(NextWord(line));
            auto side = [](std::optional<double> v) {
                return v && *v == std::floor(*v) && *v >= ScriptCommand::kMinWindowSide &&
                       *v <= ScriptCommand::kMaxWindowSide;
            };
            if (!side(w) || !side(h) || !Trim(line).empty())
                return fail("resize takes two whole numbers of window pixels, " +
                            std::to_string(ScriptCommand::kMinWindowSide) + ".." +
                            std::to_string(ScriptCommand::kMaxWindowSide) + ": resize W H");
            cmd.width = static_cast<int>(*w);
            cmd.height = static_cast<int>(*h);
        } else if (verb == "window") {
            cmd.kind = K::Window;
            cmd.text = std::string(Trim(line));
            const auto& known = ScriptCommand::kWindowEvents;
            if (std::find(std::begin(known), std::end(known), cmd.text) == std::end(known)) {
                std::string names;
                for (const char* n : known) names += (names.empty() ? "" : ", ") + std::string(n);
                return fail("window takes one event: " + names);
            }
        } else if (verb == "pause" || verb == "resume" || verb == "quit") {
            cmd.kind = verb == "pause" ? K::Pause : verb == "resume" ? K::Resume : K::Quit;
            if (!Trim(line).empty()) return fail(std::string(verb) + " takes no arguments");
        } else if (verb.empty()) {
            return fail("missing command after the time");
        } else {
            return fail(
                "unknown command '" + std::string(verb) +
                "' (expected tap, down, move, up, click, type, pause, resume, quit, resize or window)");
        }
        script._commands.push_back(std::move(cmd));
    }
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
    return Parse(buffer.str(), path, error);
}
