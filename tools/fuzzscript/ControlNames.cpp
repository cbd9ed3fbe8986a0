/*
 * Starts a headless game session for each of scenes 0, 1 and 2 and reads the Selectable controls
 * out of the built objects. Both public methods go through ForEachScene, which owns the session
 * and lends each scene to a callback. Callbacks must copy what they keep, since the session and
 * its objects are gone before the next scene starts.
 */
#include "ControlNames.h"

#include <algorithm>
#include <functional>
#include <set>

#include "app/GameSession.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTree.h"

namespace {
// Builds each scene as the game does (headless, on dataDir) and hands it to visit.
bool ForEachScene(const std::string& dataDir, std::string& error,
                  const std::function<void(const Scene&)>& visit) {
    for (int scene = 0; scene <= 2; ++scene) {
        LaunchOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.scene = scene;
        options.frames = 1;
        options.seed = 1;
        GameSession session(options);
        // A failure here can follow successful visits to earlier scenes, so callers must discard
        // what they have gathered so far.
        if (!session.Start(error)) return false;
        session.Frame(options.fixedDt);
        const SceneManager& scenes = session.engine().scenes();
        if (const Scene* active = scenes.activeScene()) visit(*active);
        // Visited on all three passes, so a callback can meet a persistent object of the same name
        // up to three times.
        visit(scenes.persistentScene());
        session.Finish();
    }
    return true;
}

void Collect(const Scene& scene, std::set<std::string>& names) {
    std::vector<Selectable*> controls;
    scene.FindObjectsOfType<Selectable>(controls, /*includeInactive*/ true);
    // A slash inside a name would blur the "Parent/Name" form. ExitYes under Canvas gives
    // "ExitYes" and "Canvas/ExitYes"; under a parent named "A/B" it gives only "ExitYes".
    auto usable = [](const std::string& name) {
        return !name.empty() && name.find_first_of("#/\n\r") == std::string::npos;
    };
    for (const Selectable* c : controls) {
        const SceneObject& o = c->gameObject();
        if (!usable(o.name)) continue;
        names.insert(o.name);
        // "Panel/Name" too: several panels have a control of the same name (Home, Close...).
        if (o.parent() && usable(o.parent()->name)) names.insert(o.parent()->name + "/" + o.name);
    }
}
}  // namespace

std::vector<std::string> ControlNames::OfEveryScene(const std::string& dataDir, std::string& error) {
    std::set<std::string> names;
    if (!ForEachScene(dataDir, error, [&](const Scene& s) { Collect(s, names); })) return {};
    // The set's order makes the list sorted and free of repeats.
    return {names.begin(), names.end()};
}

std::vector<ControlNames::Place> ControlNames::PlacesOf(const std::string& dataDir,
                                                        const std::vector<std::string>& names,
                                                        std::string& error) {
    // Unlike the name list, this may hold repeats: one entry per matching control per visit.
    std::vector<Place> places;
    const bool built = ForEachScene(dataDir, error, [&](const Scene& s) {
        std::vector<Selectable*> controls;
        s.FindObjectsOfType<Selectable>(controls, /*includeInactive*/ true);
        for (const Selectable* c : controls)
            if (std::find(names.begin(), names.end(), c->gameObject().name) != names.end())
                places.push_back({c->gameObject().name, UiTree::FrameOf(c->gameObject()).screenRect()});
    });
    return built ? places : std::vector<Place>{};
}
