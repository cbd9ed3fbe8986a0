#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ref.h"

// The reference fields a behaviour says its scene builder must set (Behaviour::DeclareRequired
// lists them); collects the names of those left empty.
class RequiredRefs {
public:
    template <class T>
    void operator()(const char* field, const Ref<T>& ref) {
        if (!ref) _missing.emplace_back(field);
    }
    // A list whose every entry must be set; an empty list is missing as a whole.
    template <class T>
    void operator()(const char* field, const std::vector<Ref<T>>& refs) {
        if (refs.empty()) _missing.emplace_back(field);
        for (size_t i = 0; i < refs.size(); ++i)
            if (!refs[i]) _missing.push_back(std::string(field) + "[" + std::to_string(i) + "]");
    }

    [[nodiscard]] const std::vector<std::string>& missing() const { return _missing; }

private:
    std::vector<std::string> _missing;
};
