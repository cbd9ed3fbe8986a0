#pragma once

#include <string>
#include <vector>

#include "platform/ui/UiRect.h"

// The names of every control (button, input field, slider, scrollbar: every Selectable) that
// the game's scene builders make, active or not, so a random script can click each of them.
// Built the way the game builds them: a headless session of each scene on a data directory.
// Each control is listed by its name and as "Parent/Name" (the path "click" also takes).
class ControlNames {
public:
    // Where a named control sits on the 540x960 reference screen, from the scene it was built in.
    struct Place {
        std::string name;
        UiRect rect;
    };

    // Sorted, without repeats, from scenes 0, 1 and 2 and the objects kept across scene loads.
    // Names a script line cannot carry (empty, with '#' or a line break) are left out. On
    // failure returns an empty list and sets error.
    [[nodiscard]] static std::vector<std::string> OfEveryScene(const std::string& dataDir,
                                                               std::string& error);
    // The screen rectangles of the controls with one of these names, in every scene (a random
    // finger can keep off a control that would end the run).
    [[nodiscard]] static std::vector<Place> PlacesOf(const std::string& dataDir,
                                                     const std::vector<std::string>& names,
                                                     std::string& error);
};
