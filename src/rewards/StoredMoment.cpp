/*
 * Reads and writes one prefs key as a moment, in the text form chosen at construction. Read sorts
 * the key into missing, read or tampered and changes nothing in the save; ReadOrRestart builds on
 * it and replaces a tampered text through Store. The object holds no moment itself, so each call
 * sees the current save.
 */
#include "rewards/StoredMoment.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/app/Debug.h"
#include "platform/prefs/Prefs.h"

namespace {
std::optional<DateTime> ParseTicks(const std::string& text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters, as in "12x". A minus sign or a number too big for
    // 64 bits fails too, so it counts as tampered instead of being clamped.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Clamped while still unsigned, so a value above the int64_t range cannot turn negative in the
    // cast.
    return DateTime::FromTicks(
        static_cast<int64_t>(std::min(value, static_cast<uint64_t>(DateTime::kMaxTicks))));
}
}  // namespace

bool StoredMoment::Stored() const {
    return Prefs::HasKey(_key);
}

std::string StoredMoment::Text() const {
    return Prefs::GetString(_key, "");
}

StoredMoment::Reading StoredMoment::Read(std::string_view recovery) const {
    if (!Stored()) return {};
    const std::string text = Text();
    const std::optional<DateTime> moment =
        _form == Form::Ticks ? ParseTicks(text) : DateTime::TryParseBinaryText(text);
    if (moment) return {State::Read, *moment};
    Debug::LogWarning(std::string(_words.owner) + ": the stored " + _words.stored + " \"" + text +
                      "\" is not " + (_form == Form::Ticks ? "a tick count" : "a moment") + "; " +
                      std::string(recovery));
    return {State::Tampered, DateTime()};
}

StoredMoment::Reading StoredMoment::ReadOrRestart(DateTime now, std::string_view recovery) const {
    Reading reading = Read(recovery);
    // A missing key also returns here, with nothing stored.
    if (reading.state != State::Tampered) return reading;
    // Once the text is overwritten the next read succeeds, so the warning does not repeat.
    Store(now);
    reading.moment = now;
    return reading;
}

void StoredMoment::Store(DateTime moment) const {
    Prefs::SetString(_key, _form == Form::Ticks ? std::to_string(static_cast<uint64_t>(moment.Ticks()))
                                                : moment.ToBinaryText());
}

void StoredMoment::Clear() const {
    Prefs::DeleteKey(_key);
}

void StoredMoment::WarnClockBehind(DateTime now, DateTime last, std::string_view consequence) const {
    Debug::LogWarning(std::string(_words.owner) + ": the clock (" + now.ToString() + ") is before the last " +
                      _words.event + " (" + last.ToString() + "); " + std::string(consequence));
}
