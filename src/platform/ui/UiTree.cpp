#include "platform/ui/UiTree.h"

#include <algorithm>
#include <string>

#include "platform/app/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace {
// Larger than any screen in layout units; whoever turns a clip into pixels holds it to the
// target first (scaled to a 4K window it is far beyond an int).
constexpr UiRect kNoClip{-1e9f, -1e9f, 2e9f, 2e9f};

// Rects that do not overlap give a zero size, never a negative one: spans 0..100 and 150..250 give
// x 150 and width 0, and Contains then rejects every point.
UiRect Intersect(const UiRect& a, const UiRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Stacking rank of a canvas's render mode: overlays are drawn over everything else.
int ModeRank(Canvas::RenderMode mode) {
    switch (mode) {
        case Canvas::RenderMode::WorldSpace:
            return 0;
        case Canvas::RenderMode::ScreenSpaceCamera:
            return 1;
        case Canvas::RenderMode::ScreenSpaceOverlay:
            return 2;
    }
    // Reached by a value not listed above, which then ranks with the world-space canvases.
    return 0;
}

// Looks through the components in place: these run for every UI object on every press.
template <class T>
bool HasEnabled(const SceneObject& object) {
    for (const auto& c : object.components())
        if (c->enabled() && !c->lifecycle().destroyed && dynamic_cast<const T*>(c.get())) return true;
    return false;
}

// `clip` is passed by value, so a mask narrows it for its own subtree and leaves its siblings
// alone.
void Walk(SceneObject& object, const Canvas& root, const UiFrame& parentFrame, UiRect clip,
          const UiTree::Visitor& visit) {
    // The root's own state is not tested here; ForEachInDrawOrder leaves that to its caller, and
    // CanvasesBottomToTop has already filtered on it.
    if (&object != &root.gameObject()) {
        if (!object.activeSelf()) return;
        if (auto* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) return;
    }
    UiFrame frame = parentFrame;
    // An object with no RectTransform hands its parent's frame on unchanged, so its children are
    // laid out as if it were not there.
    if (&object == &root.gameObject())
        frame = root.RootFrame();
    else if (const auto* rt = object.GetComponent<RectTransform>())
        frame = rt->ChildFrame(parentFrame);
    visit(object, frame, clip);
    // Done after the visit, so a mask clips its descendants but not its own object. Nested masks
    // can only narrow the clip further.
    if (HasEnabled<RectMask2D>(object)) clip = Intersect(clip, frame.screenRect());
    for (int i = 0; i < object.childCount(); ++i)
        if (SceneObject* child = object.GetChild(i)) Walk(*child, root, frame, clip, visit);
}

bool MatchesPath(const SceneObject& object, const std::vector<std::string_view>& path) {
    const SceneObject* o = &object;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (!o || o->name != *it) return false;
        o = o->parent();
    }
    return true;
}
// The enabled root canvases at and under an active object, in tree order. A canvas's own tree
// holds only nested canvases, so the walk does not go into it: the UI's many objects (a level
// strip's cards, a shop's items) are not looked through on every press and every draw.
void CollectRootCanvases(const SceneObject& object, std::vector<Canvas*>& out) {
    if (!object.activeInHierarchy()) return;
    bool canvas = false;
    for (const auto& c : object.components()) {
        auto* found = dynamic_cast<Canvas*>(c.get());
        if (!found || c->lifecycle().destroyed) continue;
        canvas = true;
        if (found->enabled()) out.push_back(found);
    }
    if (canvas) return;
    for (int i = 0; i < object.childCount(); ++i)
        if (const SceneObject* child = object.GetChild(i)) CollectRootCanvases(*child, out);
}
}  // namespace

std::vector<Canvas*> UiTree::CanvasesBottomToTop(const SceneManager& scenes) {
    std::vector<Canvas*> canvases;
    const auto collect = [&](const Scene& scene) {
        for (const auto& root : scene.roots()) CollectRootCanvases(*root, canvases);
    };
    if (const Scene* active = scenes.activeScene()) collect(*active);
    collect(scenes.persistentScene());
    // Stable: canvases of equal rank keep the order of the scenes, the later one on top.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const int ra = ModeRank(a->renderMode), rb = ModeRank(b->renderMode);
        return ra != rb ? ra < rb : a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

void UiTree::ForEachInDrawOrder(Canvas& root, const Visitor& visit) {
    Walk(root.gameObject(), root, {}, kNoClip, visit);
}

UiFrame UiTree::FrameOf(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    const Canvas* rootCanvas = nullptr;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        chain.push_back(o);
        if (auto* c = o->GetComponent<Canvas>()) {
            rootCanvas = c;
            // Keep walking: a nested canvas is laid out inside the canvas above it.
            if (c->isRootCanvas()) break;
        }
    }
    UiFrame frame;
    frame.layout = {0.f, 0.f, InputState::kReferenceWidth, InputState::kReferenceHeight};
    // The chain runs from the object upwards, so its reverse starts at the top. The object itself
    // is in it, so there is a first element to read.
    auto it = chain.rbegin();
    // The canvas supplies the starting frame only when it tops the chain. Otherwise the reference
    // screen stays the outermost parent and each RectTransform on the way down is applied to it.
    if (rootCanvas && &rootCanvas->gameObject() == *it) {
        frame = rootCanvas->RootFrame();
        ++it;
    }
    for (; it != chain.rend(); ++it)
        if (const auto* rt = (*it)->GetComponent<RectTransform>()) frame = rt->ChildFrame(frame);
    return frame;
}

bool UiTree::CatchesPointer(const SceneObject& object) {
    bool hasRect = false, catches = false;
    for (const auto& c : object.components()) {
        if (c->lifecycle().destroyed) continue;
        // Looked for before the enabled test, so a RectTransform counts whatever its enabled flag
        // says.
        if (dynamic_cast<const RectTransform*>(c.get())) hasRect = true;
        if (!c->enabled()) continue;
        // A graphic that is no raycast target does not stop a control on the same object from
        // catching. Interactability is not asked about, so a greyed-out control still blocks what
        // is behind it.
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()))
            catches = catches || g->raycastTarget;
        else if (dynamic_cast<const Selectable*>(c.get()))
            catches = true;
    }
    return hasRect && catches;
}

UiTree::Hit UiTree::RaycastAt(const SceneManager& scenes, glm::vec2 p) {
    const std::vector<Canvas*> canvases = CanvasesBottomToTop(scenes);
    // Goes from the top canvas down, and the first one with a hit ends the search, even if that
    // hit belongs to no control.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        if (!(*c)->isScreenSpace()) continue;
        SceneObject* top = nullptr;
        ForEachInDrawOrder(**c, [&](SceneObject& o, const UiFrame& frame, const UiRect& clip) {
            if (clip.Contains(p) && CatchesPointer(o) && frame.screenRect().Contains(p)) top = &o;
        });
        if (!top) continue;
        Hit hit{top, nullptr};
        for (SceneObject* o = top; o && !hit.control; o = o->parent()) {
            for (Selectable* s : o->GetComponents<Selectable>())
                if (s->enabled()) {
                    hit.control = s;
                    break;
                }
            // Tested after the canvas object's own controls have been looked at, so a control
            // there still counts but nothing above it does.
            if (o == &(*c)->gameObject()) break;
        }
        return hit;
    }
    return {};
}

std::optional<glm::vec2> UiTree::ScreenCentreOf(const SceneManager& scenes, std::string_view name) {
    std::vector<std::string_view> path;
    // "Panel/Ok" is cut at index 5 into "Panel" and "Ok"; a name without a slash gives a single
    // part.
    for (size_t start = 0;;) {
        const size_t slash = name.find('/', start);
        path.push_back(
            name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    std::optional<glm::vec2> found;
    for (Canvas* c : CanvasesBottomToTop(scenes)) {
        if (!c->isScreenSpace()) continue;
        ForEachInDrawOrder(*c, [&](SceneObject& o, const UiFrame& frame, const UiRect&) {
            // Canvases come lowest first, so the last match is the topmost. The clip is not
            // consulted: an object outside its mask still gives its centre.
            if (MatchesPath(o, path)) found = frame.screenRect().centre();
        });
    }
    return found;
}
