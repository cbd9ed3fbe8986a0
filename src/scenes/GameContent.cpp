/*
 * Loads the game's content file into one GameContent, or returns nullopt with a message that
 * starts from the source's name. Load reads the whole file and passes its text to Parse, which
 * parses the JSON and then lets each section read itself from the shared document. DefaultFile
 * only picks a path and reads nothing.
 */
#include "scenes/GameContent.h"

#include <unistd.h>
#include <fstream>
#include <sstream>
#include <system_error>

std::optional<GameContent> GameContent::Parse(const std::string& text, const std::string& source,
                                              std::string& error) {
    // Filled locally and returned only at the end, so a failure in a late section never hands out
    // half-read content.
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
    // Shared by all sections: each failure returns at once, so it holds only the first one's
    // reason.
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
    // Linux's link to the running binary makes the lookup independent of the working directory:
    // /usr/bin/hoopshot leads to /usr/share/hoopshot/content/game.json.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Installed layout: <prefix>/bin/hoopshot and <prefix>/share/hoopshot/content.
        const auto installed = exe.parent_path().parent_path() / "share/hoopshot/content/game.json";
        if (std::filesystem::exists(installed, ec)) return installed;
    }
    // A binary in the build tree uses the source tree's content.
    const std::filesystem::path source = std::filesystem::path(HOOPSHOT_SOURCE_CONTENT_DIR) / "game.json";
    if (std::filesystem::exists(source, ec)) return source;
    // Returned without an existence test, so when no candidate exists, Load's error names this
    // path.
    return std::filesystem::path(HOOPSHOT_INSTALL_CONTENT_DIR) / "game.json";
}
