#include "app/PrefsTool.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "platform/prefs/PreferenceStore.h"

namespace {

const char* TypeName(PrefType t) {
    switch (t) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::Text: return "text";
    }
    return "?";
}

std::string FormatFloat(float v) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, ptr) : std::to_string(v);
}

std::string Value(const PrefEntry& e) {
    switch (e.type) {
        case PrefType::Int: return std::to_string(e.intValue);
        case PrefType::Float: return FormatFloat(e.floatValue);
        case PrefType::Text: return e.textValue;
    }
    return {};
}

template <class T>
bool ParseWhole(const std::string& s, T& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && !s.empty();
}

}  // namespace

int PrefsTool::Run(const PrefsCommand& c, std::ostream& out, std::ostream& err) {
    if (c.action != "set" && !std::filesystem::exists(std::filesystem::path(c.dataDir) / "prefs.sqlite3")) {
        if (c.action == "dump") return 0;
        err << "hoopshot: no saved state in " << c.dataDir << '\n';
        return 1;
    }
    auto store = PreferenceStore::Open(c.dataDir, [&](const std::string& m) { err << "hoopshot: " << m << '\n'; });
    if (c.action == "dump") {
        for (const auto& e : store->Entries()) out << e.key << '\t' << TypeName(e.type) << '\t' << Value(e) << '\n';
        return 0;
    }
    if (c.action == "get") {
        const auto e = store->Find(c.key);
        if (!e) {
            err << "hoopshot: no key '" << c.key << "'\n";
            return 1;
        }
        out << Value(*e) << '\n';
        return 0;
    }
    if (c.action == "delete") {
        if (!store->HasKey(c.key)) {
            err << "hoopshot: no key '" << c.key << "'\n";
            return 1;
        }
        store->DeleteKey(c.key);
        store->Flush();
        return 0;
    }
    // set: an explicit type, else the key's current type, else the value's look.
    std::string type = c.type;
    if (type.empty()) {
        if (const auto e = store->Find(c.key)) type = TypeName(e->type);
    }
    int32_t i = 0;
    float f = 0;
    if (type.empty()) type = ParseWhole(c.value, i) ? "int" : ParseWhole(c.value, f) ? "float" : "text";
    if (type == "int") {
        if (!ParseWhole(c.value, i)) {
            err << "hoopshot: '" << c.value << "' is not a 32-bit integer\n";
            return 2;
        }
        store->SetInt(c.key, i);
    } else if (type == "float") {
        if (!ParseWhole(c.value, f) || !std::isfinite(f)) {
            err << "hoopshot: '" << c.value << "' is not a number\n";
            return 2;
        }
        store->SetFloat(c.key, f);
    } else {
        store->SetString(c.key, c.value);
    }
    store->Flush();
    return 0;
}
