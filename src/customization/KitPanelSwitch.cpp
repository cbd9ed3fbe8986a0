/*
 * Switches tabs by table lookup: the button id picks one row of kColumns, and Apply writes that
 * whole row to the panels and markers, so the result doesn't depend on which tab was open before.
 */
#include "customization/KitPanelSwitch.h"

#include <array>

#include "platform/engine/SceneObject.h"

namespace {
struct Column {
    bool bar, shirt, shorts, shoe, ball, player;
    std::array<bool, 6> markers;
};

// Btn_ID is the row index, so row order matters. Id 3 shows the bar and the shoes and lights
// markers 0 and 3.
constexpr std::array<Column, 6> kColumns = {{
    {true, true, false, false, false, false, {true, true, false, false, false, false}},
    {true, true, false, false, false, false, {true, true, false, false, false, false}},
    {true, false, true, false, false, false, {true, false, true, false, false, false}},
    {true, false, false, true, false, false, {true, false, false, true, false, false}},
    {false, false, false, false, true, false, {false, false, false, false, true, false}},
    {false, false, false, false, false, true, {false, false, false, false, false, true}},
}};
}  // namespace

void KitPanelSwitch::Apply(int Btn_ID) const {
    if (Btn_ID < 0 || Btn_ID >= static_cast<int>(kColumns.size())) return;
    const Column& c = kColumns[static_cast<size_t>(Btn_ID)];
    SetActive(kitsIconBar, c.bar);
    SetActive(shirtParent, c.shirt);
    SetActive(shortParent, c.shorts);
    SetActive(shoeParent, c.shoe);
    SetActive(ballParent, c.ball);
    SetActive(playerParent, c.player);
    // Markers beyond the sixth have no column and are switched off.
    for (size_t i = 0; i < headerSelectedButton.size(); ++i)
        SetActive(headerSelectedButton[i], i < c.markers.size() && c.markers[i]);
}
