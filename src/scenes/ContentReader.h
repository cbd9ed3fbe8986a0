#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The checks every section of content/game.json is read with, so each section refuses a value a
// designer could not have meant with a message of the same shape: "<field>: expected <what>",
// the field written as the designer finds it in the file ("levels[2].shootPoint.x").
//
// Numbers must be finite in the type the game stores them in (1e300 is a double but no float)
// and inside the range the caller gives; every list has a maximum length, so no file can make
// the game build without end. A Require* call that fails returns false (or nullptr) and sets
// `error`; one that succeeds leaves `error` alone.
class ContentReader {
public:
    // The longest text a section accepts unless it says otherwise (identifiers, addresses).
    static constexpr size_t kMaxTextLength = 256;

    // "parent.key" and "list[index]".
    [[nodiscard]] static std::string Field(const std::string& parent, const std::string& key);
    [[nodiscard]] static std::string Item(const std::string& list, size_t index);

    // The member `key` of `object` (which must be an object), or nullptr with "<field>: missing".
    static const nlohmann::json* RequireMember(const nlohmann::json& object, const std::string& objectField,
                                               const std::string& key, std::string& error);
    static bool RequireObject(const nlohmann::json& value, const std::string& field, std::string& error);
    // A list of minItems..maxItems entries (exactly minItems when the two are equal); `what` names
    // them in the message ("levels").
    static bool RequireList(const nlohmann::json& value, const std::string& field, size_t minItems,
                            size_t maxItems, const char* what, std::string& error);
    static bool RequireBool(const nlohmann::json& value, const std::string& field, bool& out,
                            std::string& error);
    // A text of 1..maxLength bytes.
    static bool RequireText(const nlohmann::json& value, const std::string& field, std::string& out,
                            std::string& error, size_t maxLength = kMaxTextLength);
    // A whole number from min to max (1.0 is not whole in JSON's eyes: write 1).
    static bool RequireIntInRange(const nlohmann::json& value, const std::string& field, int min, int max,
                                  int& out, std::string& error);
    // A number from min to max, finite as the type of `out`; `unit` ("metres") is named in the
    // message when given.
    static bool RequireFiniteInRange(const nlohmann::json& value, const std::string& field, double min,
                                     double max, float& out, std::string& error, const char* unit = nullptr);
    static bool RequireFiniteInRange(const nlohmann::json& value, const std::string& field, double min,
                                     double max, double& out, std::string& error, const char* unit = nullptr);
};
