#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "menu/MenuLinks.h"
#include "scenes/AdContent.h"
#include "scenes/LevelContent.h"
#include "scenes/RewardContent.h"
#include "scenes/ShopContent.h"

// The designer's numbers, read from content/game.json: levels, prices, catalogues, rewards,
// wheel sectors and ad configuration. Each section is read and validated by its own class
// (taking the parsed document) with the checks of ContentReader, so an error names the bad field,
// e.g. "levels[2].balls: expected a whole number from 1 to 10, got 0". Sections are read in the
// order ads, links, levels; the first bad value stops the load. "levels" is required; the other
// sections keep their defaults when left out. Limits are listed in content/README.md.
// "version", when given, must be kFormatVersion; a top-level field the format does not know is
// warned about on stderr (and kept in warnings()) and otherwise ignored.
class GameContent {
public:
    static constexpr int kFormatVersion = 1;

    // Reads and parses the file; on failure returns nullopt with a message naming the file.
    static std::optional<GameContent> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<GameContent> Parse(const std::string& text, const std::string& source,
                                            std::string& error);
    // The content shipped with the game: share/hoopshot/content beside the binary's folder or one
    // up (installed, or the build tree's link to the source's), else the configured install folder.
    [[nodiscard]] static std::filesystem::path DefaultFile();

    [[nodiscard]] const nlohmann::json& document() const { return _doc; }
    [[nodiscard]] const std::string& source() const { return _source; }
    // The ad manager's and the test network's configuration ("ads").
    [[nodiscard]] const AdContent& ads() const { return _ads; }
    // The menus' outgoing addresses ("links").
    [[nodiscard]] const MenuLinks& links() const { return _links; }
    // The shooting levels ("levels").
    [[nodiscard]] const LevelContent& levels() const { return _levels; }
    // The fortune wheel and the chest ("rewards").
    [[nodiscard]] const RewardContent& rewards() const { return _rewards; }
    // The characters, kit, balls and item selector on sale ("shop").
    [[nodiscard]] const ShopContent& shop() const { return _shop; }
    // What the load warned about (unknown top-level fields), each line as printed.
    [[nodiscard]] const std::vector<std::string>& warnings() const { return _warnings; }

private:
    nlohmann::json _doc;
    std::string _source;
    AdContent _ads;
    MenuLinks _links;
    LevelContent _levels;
    RewardContent _rewards;
    ShopContent _shop;
    std::vector<std::string> _warnings;
};
