#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menu/CourtChoice.h"
#include "platform/prefs/Prefs.h"
#include "support/TestWorld.h"

namespace {

// Each court's row is written as it is read back: the level plays the court stored, the mode
// button pressed last is the one recorded, and "InDoor" follows "OutDoor" as it always has.
TEST(CourtChoice, StoresEachCourtSoThatItReadsBackAsThatCourt) {
    for (const CourtChoice::Row& row : CourtChoice::kCourts) {
        SCOPED_TRACE(std::string(row.names.title));
        TestWorld world;
        EXPECT_FALSE(CourtChoice::Chosen());
        CourtChoice::Store(row.court);
        EXPECT_TRUE(CourtChoice::Chosen());
        EXPECT_EQ(CourtChoice::Stored(Court::Indoor), row.court);
        EXPECT_EQ(CourtChoice::Stored(Court::Outdoor), row.court);
        EXPECT_EQ(Prefs::GetInt("OutDoor", -1), row.outDoor);
        EXPECT_EQ(Prefs::GetInt("InDoor", -1), row.inDoor);
        EXPECT_FALSE(Prefs::HasKey("InDoorBtn")) << "choosing a court is not a press of its button";
        CourtChoice::StorePressed(row.court);
        EXPECT_EQ(CourtChoice::LastPressed(), row.court);
        EXPECT_EQ(Prefs::GetInt("InDoorBtn", -1), row.inDoorBtn);
    }
}

// The mode selection lays the buttons out from the rows: each its own place and object names,
// the first free court chosen before any choice, and the fee a label names is the row's.
TEST(CourtChoice, EveryCourtHasItsOwnButtonAndTheFreeOneIsChosenFirst) {
    std::set<int> places;
    std::set<std::string> objects;
    for (const CourtChoice::Row& row : CourtChoice::kCourts) {
        EXPECT_TRUE(places.insert(row.button.place).second) << row.button.object;
        EXPECT_TRUE(objects.insert(row.button.object).second) << row.button.object;
        EXPECT_EQ(&CourtChoice::kCourts[CourtChoice::IndexOf(row.court)], &row);
        if (row.button.fee > 0) {
            EXPECT_EQ(CourtChoice::FeeLabel(row.court), std::to_string(row.button.fee) + " EACH TIME");
        }
    }
    EXPECT_EQ(CourtChoice::Free(), Court::Outdoor);
    EXPECT_EQ(CourtChoice::Of(CourtChoice::Free()).button.fee, 0);
}

}  // namespace
