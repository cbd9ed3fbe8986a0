#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

// A parsed --script file: one command per line, "<seconds> <command> [arguments]", times in
// seconds of unscaled time since start. '#' starts a comment. Commands: tap [x y], down x y,
// move x y, up x y, click <object name>, type <text>, pause, resume, quit, and for a windowed
// run resize W H (window pixels, kMinWindowSide..kMaxWindowSide) and window <event> (one of
// kWindowEvents: what the window system would report).
struct ScriptCommand {
    enum class Kind { Tap, Down, Move, Up, Click, Type, Pause, Resume, Quit, Resize, Window };
    static constexpr int kMinWindowSide = 1;
    static constexpr int kMaxWindowSide = 16384;
    static constexpr const char* kWindowEvents[] = {"minimize", "restore", "maximize", "hide",
                                                    "show",     "expose",  "enter",    "leave",
                                                    "focus",    "blur",    "close"};
    double at = 0.0;
    Kind kind = Kind::Tap;
    std::optional<glm::vec2> position;
    std::string text;  // object name for click, typed text for type, event name for window
    int width = 0;     // resize
    int height = 0;
    int line = 0;
};

class InputScript {
public:
    // Parses a whole script; on a bad line returns nullopt and sets error to
    // "<source>:<line>: <what is wrong>".
    static std::optional<InputScript> Parse(std::string_view text, std::string_view source,
                                            std::string& error);
    static std::optional<InputScript> Load(const std::string& path, std::string& error);

    [[nodiscard]] const std::vector<ScriptCommand>& commands() const { return _commands; }

private:
    std::vector<ScriptCommand> _commands;  // sorted by time, stable
};
