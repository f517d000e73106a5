/*
 * Exercises a store of typed records whose defaults are given as text and whose changes are kept
 * in Preferences, plus a small CSV writer. Load() puts a store in the current scene, so a test
 * that relaunches has to load a second one, which then finds what the first one wrote. Preferences
 * are also used directly, to plant values the store has to cope with and to see what it wrote.
 */
#include "base/Files.h"
#include "core/settings/CsvReadWrite.h"
#include "core/settings/DataStore.h"
#include "engine/device/Preferences.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

using enum DataStoreData::ValueType;

class DataStoreTest : public EngineTest {
protected:
    DataStore& Load(std::vector<DataStoreData> records = {
                        {"count", "1", Int}, {"pace", "0.25", Float}, {"on", "0", Bool}, {"name", "none", String}}) {
        return Scene().Add<DataStore>({._defaultData = std::move(records)});
    }
};

TEST_F(DataStoreTest, DefaultsAndChangesSurviveARelaunchUntilTheyAreReset) {
    DataStore& first = Load();
    first.SetInt("count", 7);
    first.SetBool("on", true);
    first.SetString("name", "Zoë");
    // A Bool is kept as an integer, so true is stored as 1.
    EXPECT_EQ(Preferences::Get().GetInt("on"), 1);

    Relaunch();
    DataStore& second = Load();
    EXPECT_EQ(second.GetInt("count"), 7);
    EXPECT_EQ(second.GetFloat("pace"), 0.25f);
    EXPECT_TRUE(second.GetBool("on"));
    EXPECT_EQ(second.GetString("name"), "Zoë");
    EXPECT_EQ(second.ResetStringToDefault("name"), "none");

    // ResetData clears more than the store's own records: "other" was written straight to
    // Preferences and is gone afterwards too.
    Preferences::Get().SetInt("other", 1);
    second.ResetData();
    EXPECT_EQ(second.GetInt("count"), 1);
    EXPECT_FALSE(Preferences::Get().Has("other"));
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
}

TEST_F(DataStoreTest, MisuseIsLoggedAndChangesNothing) {
    Preferences::Get().SetString("count", "of another kind");
    // The order of the records matters. The empty default of "empty" ends the loading there, so
    // "name" before it is usable and "after" behind it is never found.
    DataStore& store = Load({{"count", "1", Int}, {"name", "none", String}, {"empty", "", Int}, {"after", "1", Bool}});
    // A stored value of another kind reads as -1 and not as the default 1. It logs nothing, as the
    // exact list of errors below shows.
    EXPECT_EQ(store.GetInt("count"), -1);
    EXPECT_EQ(store.GetInt("name"), -1);
    EXPECT_FALSE(store.GetBool("after"));
    store.SetInt("name", 3);
    store.SetInt("new", 3);

    EXPECT_EQ(store.GetString("name"), "none");
    EXPECT_FALSE(Preferences::Get().Has("new"));
    EXPECT_THAT(Logged.Errors(),
                testing::ElementsAre("No default value set for 'empty', aborting",
                                     "Trying to get Int 'name' from datastore but the type for name is a String",
                                     testing::HasSubstr("'after' but it can not be found"),
                                     "Trying to update record 'name' of type 'String', on a record of type Int",
                                     testing::StartsWith("Datastore does not contain a record for new")));
}

TEST_F(DataStoreTest, ATableIsSavedInsideTheDataFolder) {
    const CsvReadWrite& csv = Scene().Add<CsvReadWrite>();
    csv.Save({{"an", "older", "table"}});
    // The second save replaces the first table completely, and a short row is written as it is,
    // without padding commas.
    csv.Save({{"a", "b"}, {"c"}});
    EXPECT_EQ(ReadFile(DataFolder.Path() / "Saved_data.csv"), "a,b\nc\n");
}

}  // namespace
}  // namespace Halvex
