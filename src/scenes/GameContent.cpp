#include "scenes/GameContent.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace {
// The top-level fields of the format.
constexpr const char* kSections[] = {"version", "links", "levels", "rewards", "shop", "ads"};
}  // namespace

std::optional<GameContent> GameContent::Parse(const std::string& text, const std::string& source,
                                              std::string& error) {
    GameContent c;
    c._source = source;
    try {
        c._doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message names the line and column.
        error = source + ": not valid JSON: " + e.what();
        return std::nullopt;
    }
    if (!c._doc.is_object()) {
        error = source + ": the content must be a JSON object";
        return std::nullopt;
    }
    // A file written for another version of the format would be read wrongly, field by field.
    if (c._doc.contains("version")) {
        const nlohmann::json& version = c._doc["version"];
        if (!version.is_number_integer() || version.get<int64_t>() != kFormatVersion) {
            error = source + ": version: expected " + std::to_string(kFormatVersion) +
                    " (the content format this game reads), got " + version.dump();
            return std::nullopt;
        }
    }
    for (const auto& [key, value] : c._doc.items()) {
        if (std::find(std::begin(kSections), std::end(kSections), key) != std::end(kSections)) continue;
        // A misspelt section would otherwise be left out without a word.
        c._warnings.push_back(source + ": " + key +
                              ": unknown field, ignored (known: version, links, levels, "
                              "rewards, shop, ads)");
        std::fprintf(stderr, "%s\n", c._warnings.back().c_str());
    }
    std::string why;
    auto ads = AdContent::Read(c._doc, why);
    if (!ads) {
        error = source + ": " + why;
        return std::nullopt;
    }
    c._ads = std::move(*ads);
    auto links = MenuLinks::Read(c._doc, why);
    if (!links) {
        error = source + ": " + why;
        return std::nullopt;
    }
    c._links = std::move(*links);
    auto levels = LevelContent::Read(c._doc, why);
    if (!levels) {
        error = source + ": " + why;
        return std::nullopt;
    }
    c._levels = std::move(*levels);
    auto rewards = RewardContent::Read(c._doc, why);
    if (!rewards) {
        error = source + ": " + why;
        return std::nullopt;
    }
    c._rewards = std::move(*rewards);
    auto shop = ShopContent::Read(c._doc, why);
    if (!shop) {
        error = source + ": " + why;
        return std::nullopt;
    }
    c._shop = std::move(*shop);
    return c;
}

std::optional<GameContent> GameContent::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read content file " + file.string();
        return std::nullopt;
    }
    std::stringstream buffer;
    // An empty file leaves the buffer empty, and Parse then reports it as invalid JSON.
    buffer << in.rdbuf();
    return Parse(buffer.str(), file.string(), error);
}

std::filesystem::path GameContent::DefaultFile() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Installed, <prefix>/games/hoopshot reads <prefix>/share/hoopshot/content; a build tree
        // holds a link of that name to the source tree's content, beside its binaries or one
        // folder up (the tests and tools are built in folders of their own).
        const auto dir = exe.parent_path();
        for (const auto& base : {dir, dir.parent_path()}) {
            const auto file = base / "share/hoopshot/content/game.json";
            if (std::filesystem::exists(file, ec)) return file;
        }
    }
    // The page packs its content at a fixed place of its own file system.
    const std::filesystem::path packed(HOOPSHOT_SOURCE_CONTENT_DIR);
    if (!packed.empty() && std::filesystem::exists(packed / "game.json", ec)) return packed / "game.json";
    return std::filesystem::path(HOOPSHOT_INSTALL_CONTENT_DIR) / "game.json";
}
