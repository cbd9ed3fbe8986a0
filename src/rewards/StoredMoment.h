#pragma once

#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

// A moment one timed reward keeps under a saved key (the chest's opening, the wheel's
// collection, the daily bonus's and the seven-day reward's claims), read back the same way by
// each: a missing key is no moment yet, a text that is no moment is a tampered value (a warning
// naming the reward, the stored text and what the reward does about it), and a clock set back
// before the moment is the reward's to handle, with a warning of the same shape.
// Forms: the decimal text of the binary date-time (DateTime::ToBinaryText), or the chest's
// older form, the local clock's tick count in decimal (past the calendar's end reads as its end).
class StoredMoment {
public:
    enum class Form { BinaryText, Ticks };
    // How the warnings name the reward and its moment: "Chest: the stored <stored> ..." and
    // "... is before the last <event> (...)".
    struct Words {
        const char* owner;
        const char* stored;
        const char* event;
    };
    enum class State { Missing, Read, Tampered };
    struct Reading {
        State state = State::Missing;
        DateTime moment;  // the stored moment when Read; now after ReadOrRestart finds a tampered one
    };

    StoredMoment(const char* key, Form form, Words words) : _key(key), _form(form), _words(words) {}

    [[nodiscard]] bool Stored() const;
    // The stored text ("" when missing).
    [[nodiscard]] std::string Text() const;
    // The stored moment. A tampered text logs "<owner>: the stored <stored> "<text>" is not a
    // moment; <recovery>" and is left as it is.
    [[nodiscard]] Reading Read(std::string_view recovery) const;
    // Read, but a tampered text is replaced by `now` (stored) and reads as `now`: the reward
    // counts from the moment it found the damage.
    [[nodiscard]] Reading ReadOrRestart(DateTime now, std::string_view recovery) const;
    void Store(DateTime moment) const;
    void Clear() const;
    // Logs "<owner>: the clock (<now>) is before the last <event> (<last>); <consequence>".
    void WarnClockBehind(DateTime now, DateTime last, std::string_view consequence) const;

private:
    const char* _key;
    Form _form;
    Words _words;
};
