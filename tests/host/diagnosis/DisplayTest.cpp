// The host's IDisplay on its own: screens leave as signals, the vehicle
// record and the module's texts land in a real SQLite file.
#include "Display.h"

#include "storage/DatabaseFixture.h"

#include <QSignalSpy>

// Each test gets the database from DatabaseFixture; Rows returns one text per result row with its
// columns joined by '|', as the expected strings below show.
class DisplayStore : public DatabaseFixture {
protected:
    // Fills the five vehicle fields, one call each; nothing is written until a VEHICLE_TYPE_STORE
    // call follows.
    void Select(Display& display, const char* make, const char* model, const char* year, const char* area,
                const char* visualId) {
        display.SetVehicleInfo(VEHICLE_TYPE_BRAND, make);
        display.SetVehicleInfo(VEHICLE_TYPE_MODEL, model);
        display.SetVehicleInfo(VEHICLE_TYPE_YEAR, year);
        display.SetVehicleInfo(VEHICLE_TYPE_SELL_AREA, area);
        display.SetVehicleInfo(VEHICLE_TYPE_VISUAL_ID, visualId);
    }

    QStringList Vehicles() {
        // The column order fixes the expected texts: the visual ID lands in id, the brand in model
        // and the model in submodel, as the first test's row shows.
        return Rows(QStringLiteral("SELECT id, model, submodel, year, area, statu FROM collection_info_table"));
    }
};

TEST_F(DisplayStore, StoringTheVehicleWritesOneRowAndKeepsOnlyTheSalesRegion) {
    Display display;
    Select(display, "Äudi", "A4", "2019", "104000001", "1/2/3");
    // Storing returns 0 and does not use its text.
    EXPECT_EQ(display.SetVehicleInfo(VEHICLE_TYPE_STORE, "ignored"), 0);
    EXPECT_EQ(Vehicles(), QStringList{QStringLiteral("1/2/3|Äudi|A4|2019|104000001|1")});
    // After storing, the current vehicle is cleared except for its sales region, so only that
    // field carries into a second store.
    EXPECT_TRUE(display.CurrentVehicle().Brand().isEmpty());
    EXPECT_TRUE(display.CurrentVehicle().VisualId().isEmpty());
    EXPECT_EQ(display.CurrentVehicle().SellArea(), QStringLiteral("104000001"));

    // A second store right away has nothing but the region: nothing is written.
    display.SetVehicleInfo(VEHICLE_TYPE_STORE, "");
    EXPECT_EQ(Vehicles().size(), 1);

    // The same vehicle under new ids: its row is renumbered, not doubled.
    Select(display, "Äudi", "A4", "2019", "104000001", "7/8/9");
    // A type given only by a cast, with a text of its own; the row written next shows the selected
    // fields were left as they were.
    display.SetVehicleInfo(static_cast<VEHICLE_TYPE>(5), "no such field");
    display.SetVehicleInfo(VEHICLE_TYPE_STORE, "");
    EXPECT_EQ(Vehicles(), QStringList{QStringLiteral("7/8/9|Äudi|A4|2019|104000001|1")});
}

TEST_F(DisplayStore, VehicleDataIsStoredReplacedReadAndRemovedByKey) {
    Display display;
    // An unknown key reads as an empty text rather than failing.
    EXPECT_EQ(display.GetVehicleData("N001002003"), "");
    EXPECT_EQ(display.SetVehicleData("N001002003", "{\"a\":\"漢字\"}"), 0);
    EXPECT_EQ(display.GetVehicleData("N001002003"), "{\"a\":\"漢字\"}");
    display.SetVehicleData("N001002003", "{\"a\":2}");
    display.SetVehicleData("N001002003", "");  // an empty text changes nothing
    EXPECT_EQ(display.GetVehicleData("N001002003"), "{\"a\":2}");
    EXPECT_EQ(Rows(QStringLiteral("SELECT id, data FROM vehicle_info")),
              QStringList{QStringLiteral("N001002003|{\"a\":2}")});
    display.DeleteVehicleData("N001002003");
    EXPECT_EQ(display.GetVehicleData("N001002003"), "");
    EXPECT_EQ(display.LogData("Startup", "success"), 0);
}

TEST_F(DisplayStore, ScreensLeaveAsSignalsInOrder) {
    Display display;
    QSignalSpy spy(&display, &Display::SignalUpdateData);
    // Each UpdateData returns 0 and emits its text unchanged, non-ASCII title included, whether or
    // not the text is JSON.
    EXPECT_EQ(display.UpdateData("{\"Data\":{\"UIType\":\"MessageBox\",\"Title\":\"Ü\"}}"), 0);
    EXPECT_EQ(display.UpdateData("second"), 0);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("{\"Data\":{\"UIType\":\"MessageBox\",\"Title\":\"Ü\"}}"));
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("second"));
    EXPECT_EQ(display.ScreensSent(), 2);
}
