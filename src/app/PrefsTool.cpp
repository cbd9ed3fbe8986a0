/*
 * Carries out one command on the saved preferences and turns the outcome into an exit code. The
 * store is opened once: read-only for dump and get, which print and return early, read-write for
 * the edits. An edit changes the store in memory, flushes it, and takes a change still pending
 * afterwards as a failed write. Results go to `out` and the tool's own messages to `err`, so a
 * caller can use the output without filtering it.
 */
#include "app/PrefsTool.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "platform/engine/NumberText.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

const char* TypeName(PrefType t) {
    switch (t) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::Text:
            return "text";
    }
    return "?";
}

std::string FormatFloat(float v) {
    return NumberText::Shortest(v);
}

// One dump field on one line: a tab, line break, carriage return, NUL or backslash in a key or a text
// would otherwise fake fields and lines.
std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\0':
                out += "\\0";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Value(const PrefEntry& e) {
    switch (e.type) {
        case PrefType::Int:
            return std::to_string(e.intValue);
        case PrefType::Float:
            return FormatFloat(e.floatValue);
        case PrefType::Text:
            return e.textValue;
    }
    return {};
}

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves ptr short of the end and fails. "3000000000" fails through ec because it exceeds 32
// bits, and a leading space or '+' is refused too.
bool ParseWhole(const std::string& s, int32_t& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && !s.empty();
}

bool ParseWhole(const std::string& s, float& out) {
    return NumberText::Parse(s, out);
}

}  // namespace

int PrefsTool::Run(const PrefsCommand& c, std::ostream& out, std::ostream& err) {
    const bool reads = c.action == "dump" || c.action == "get";
    // The store prints each of its warnings on stderr itself; the sink is left empty so none shows twice.
    auto store = PreferenceStore::Open(
        c.dataDir, {}, reads ? PreferenceStore::Access::ReadOnly : PreferenceStore::Access::ReadWrite);
    auto notSaved = [&] {
        err << "hoopshot: prefs " << c.action << ": the change was not saved; nothing in " << c.dataDir
            << " changed.\n";
        return kExitStore;
    };
    if (reads && !store->Loaded()) {
        err << "hoopshot: prefs " << c.action << ": the saved state in " << c.dataDir
            << " could not be read; nothing was changed.\n";
        return kExitStore;
    }
    if (c.action == "dump") {
        for (const auto& e : store->Entries())
            out << Escaped(e.key) << '\t' << TypeName(e.type) << '\t' << Escaped(Value(e)) << '\n';
        return kExitDone;
    }
    if (c.action == "get") {
        const auto e = store->Find(c.key);
        if (!e) {
            err << "hoopshot: no key '" << c.key << "' in " << c.dataDir << '\n';
            return kExitStore;
        }
        out << Value(*e) << '\n';
        return kExitDone;
    }
    // Checked before any edit, so a store that cannot be written is reported without changing it
    // in memory.
    if (!store->CanSave()) return notSaved();
    if (c.action == "delete") {
        if (!store->HasKey(c.key)) {
            err << "hoopshot: no key '" << c.key << "' in " << c.dataDir << '\n';
            return kExitStore;
        }
        store->DeleteKey(c.key);
        store->Flush();
        // Changes still pending after the flush mean that the write failed.
        if (!store->HasPendingChanges()) return kExitDone;
        store->DiscardPendingChanges();
        return notSaved();
    }
    // set: an explicit type, else the key's current type, else the value's look.
    std::string type = c.type;
    // An existing key keeps its type, so setting a float key to 3 stores a float and not an int.
    if (type.empty()) {
        if (const auto e = store->Find(c.key)) type = TypeName(e->type);
    }
    int32_t i = 0;
    float f = 0;
    // The order matters: a whole number such as "7" is taken as int before float gets a chance.
    // "3000000000" is too large for int and goes on to the float test; what fails both is text.
    if (type.empty()) type = ParseWhole(c.value, i) ? "int" : ParseWhole(c.value, f) ? "float" : "text";
    if (type == "int") {
        if (!ParseWhole(c.value, i)) {
            err << "hoopshot: '" << c.value << "' is not a 32-bit integer\n";
            return kExitUsage;
        }
        store->SetInt(c.key, i);
    } else if (type == "float") {
        // Infinity and NaN are refused here even if the parser accepts them, also when the type
        // was guessed from the value.
        if (!ParseWhole(c.value, f) || !std::isfinite(f)) {
            err << "hoopshot: '" << c.value << "' is not a number\n";
            return kExitUsage;
        }
        store->SetFloat(c.key, f);
    } else {
        store->SetString(c.key, c.value);
    }
    store->Flush();
    if (!store->HasPendingChanges()) return kExitDone;
    // A tool does not retry: closing the store must not try once more behind the message.
    store->DiscardPendingChanges();
    return notSaved();
}
