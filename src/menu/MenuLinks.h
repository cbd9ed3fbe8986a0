#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// The outgoing addresses of the menus, from the "links" section of content/game.json:
//   "links": {
//     "store": "https://...details",     this game's page is the store's details address with
//                                        the query key id = the application identifier
//     "developer": "https://...",        the maker's developer page in the store
//     "privacy": "https://..."           the maker's privacy policy
//   }
// Every key is optional (left out: the built-in address). Each must be an absolute http or https
// address with a host and without spaces, quotes or control characters; the store address also
// without a fragment, since a query key is added to it.
class MenuLinks {
public:
    std::string store = "https://play.google.com/store/apps/details";
    std::string developer = "https://play.google.com/store/apps/developer?id=Qox+Games";
    std::string privacy = "https://qoxgames.example.com/privacy-policy";

    // Reads the "links" member of the content document (defaults when absent). On a bad value
    // returns nullopt with a message naming the field, e.g. "links.privacy".
    static std::optional<MenuLinks> Read(const nlohmann::json& document, std::string& error);

    // Whether an address may be opened: see the class comment. On refusal `why` says what is wrong.
    [[nodiscard]] static bool IsSafeAddress(const std::string& address, std::string& why);
    // Percent-encodes everything but the unreserved characters (letters, digits, - . _ ~).
    [[nodiscard]] static std::string PercentEncode(const std::string& text);
    // `address` with the query key `key` set to `value` (percent-encoded), appended with '?' or
    // '&' as the address already has a query or not.
    [[nodiscard]] static std::string WithQuery(const std::string& address, const std::string& key,
                                               const std::string& value);
    // This application's page in the store.
    [[nodiscard]] std::string AppPage(const std::string& applicationIdentifier) const {
        return WithQuery(store, "id", applicationIdentifier);
    }
};
