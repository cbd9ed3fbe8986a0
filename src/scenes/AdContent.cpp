/*
 * Turns the optional ads section into a complete configuration and copies it into the ad manager.
 * Read starts from the constructor's defaults and overwrites only what the document names; a
 * single bad or unknown key discards the whole result. The placement table drives the defaults,
 * the accepted keys, the error text and the slots, so the four stay in step.
 */
#include "scenes/AdContent.h"

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "scenes/ContentReader.h"

namespace {
using R = ContentReader;

// The same test unit fills all four entries, so ids is not empty even when the document says
// nothing about it.
AdContent::Format Defaults(const std::string& testId) {
    AdContent::Format f;
    f.testId = testId;
    f.singleId = testId;
    f.ids.assign(4, testId);
    return f;
}

// Fields read before a failure stay changed in f. Read can allow that because it then returns
// nullopt and drops the object holding them.
bool ReadFormat(const nlohmann::json& section, const std::string& where, AdContent::Format& f,
                std::string& error) {
    if (!R::RequireObject(section, where, error)) return false;
    for (const auto& [key, value] : section.items()) {
        const std::string at = where + "." + key;
        if (key == "on") {
            if (!R::RequireBool(value, at, f.on, error)) return false;
        } else if (key == "single") {
            if (!R::RequireBool(value, at, f.single, error)) return false;
        } else if (key == "testId") {
            if (!R::RequireText(value, at, f.testId, error)) return false;
        } else if (key == "singleId") {
            if (!R::RequireText(value, at, f.singleId, error)) return false;
        } else if (key == "ids") {
            if (!R::RequireList(value, at, 1, AdContent::kMaxIds, "ad unit identifiers", error)) return false;
            // Checked in a list of its own and moved in once complete. It replaces the default
            // four rather than merging: one identifier in the document leaves one.
            std::vector<std::string> ids(value.size());
            for (size_t i = 0; i < value.size(); ++i)
                if (!R::RequireText(value[i], R::Item(at, i), ids[i], error)) return false;
            f.ids = std::move(ids);
        } else {
            error = at + ": unknown field (known: on, single, testId, singleId, ids)";
            return false;
        }
    }
    return true;
}

const AdPlacementRow* PlacementNamed(const std::string& key) {
    for (const AdPlacementRow& row : AdPlacements::kRows)
        if (key == row.contentKey) return &row;
    return nullptr;
}

std::string KnownFields() {
    std::string known = "test";
    for (const AdPlacementRow& row : AdPlacements::kRows) known += std::string(", ") + row.contentKey;
    return known + ", network";
}
}  // namespace

AdContent::AdContent() {
    for (const AdPlacementRow& row : AdPlacements::kRows)
        format(row.placement) = Defaults(AdFormats::Of(row.format).testUnit);
}

std::optional<AdContent> AdContent::Read(const nlohmann::json& document, std::string& error) {
    AdContent c;
    // A document without the section is valid and gives the defaults, whereas an "ads" member that
    // is null or a list is an error.
    if (!document.is_object() || !document.contains("ads")) return c;
    const nlohmann::json& ads = document.at("ads");
    if (!R::RequireObject(ads, "ads", error)) return std::nullopt;
    for (const auto& [key, value] : ads.items()) {
        const std::string at = "ads." + key;
        // Null for "test" and "network", which are handled by name below.
        const AdPlacementRow* row = PlacementNamed(key);
        bool ok = true;
        if (key == "test")
            ok = R::RequireBool(value, at, c.test, error);
        else if (row)
            ok = ReadFormat(value, at, c.format(row->placement), error);
        else if (key == "network")
            ok = c.network.ApplyJson(value, at, error);
        else {
            error = at + ": unknown field (known: " + KnownFields() + ")";
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    return c;
}

void AdContent::ApplyTo(AdsManager& m) const {
    m.Istest = test;
    // Placements the document never named are set as well, with their defaults.
    for (const AdPlacementRow& row : AdPlacements::kRows) {
        const Format& f = format(row.placement);
        AdSlot& s = m.slot(row.placement);
        s.on = f.on;
        s.single = f.single;
        s.testId = f.testId;
        s.singleId = f.singleId;
        s.ids = f.ids;
    }
}
