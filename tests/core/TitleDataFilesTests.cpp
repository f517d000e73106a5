#include "base/Files.h"
#include "core/Service.h"
#include "core/titledata/TitleDataFiles.h"
#include "core/titledata/TitleDataService.h"
#include "engine/device/Preferences.h"
#include "support/OnlineTest.h"

namespace Halvex {
namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

class TitleDataFilesTest : public OnlineTest {
protected:
    void LaunchWith(const std::vector<HTDFiles>& files) {
        Quit();
        Logged.Clear();
        HalvexTitleData titleData = HalvexTitleData::LoadBuiltIn();
        titleData.GameData.HTDFiles = files;
        Server.ServeTitleData(titleData);
        Launch();
        ASSERT_TRUE(Await([] { return !Files().DownloadingNewFiles(); }));
    }

    static TitleDataFiles& Files() { return Service<TitleDataService>::Get()->TitleDataFiles(); }
    static auto Held() { return std::vector(Files().StoredFiles().begin(), Files().StoredFiles().end()); }
};

TEST_F(TitleDataFilesTest, AFileIsDownloadedKeptAndReplacedUnderItsExactName) {
    Server.ServeContentFile("big_map_1.bin", "first");
    Server.ServeContentFile("map_1.bin", "small");
    Server.ServeContentFile("big_map_2.bin", "second");
    LaunchWith({{"big_map", "1", ".bin"}, {"map", "1", ".bin"}, {"missing", "1", ".bin"}});
    EXPECT_THAT(Held(), UnorderedElementsAre(Pair("big_map_1", "first"), Pair("map_1", "small")));
    EXPECT_TRUE(Logged.Has("Error getting file"));

    LaunchWith({{"big_map", "2", ".bin"}, {"map", "1", ".other"}});
    EXPECT_EQ(Logged.Count("GetContentAddress"), 1);
    EXPECT_THAT(Held(), UnorderedElementsAre(Pair("big_map_2", "second"), Pair("map_1", "small")));
    EXPECT_EQ(ReadFile(DataFolder.Path() / "big_map"), "second");
    EXPECT_EQ(ParseRecord<FilesLocalStorage>(Preferences::Get().GetString("LocallyStoredFiles")).Files.size(), 2u);
}

TEST_F(TitleDataFilesTest, ANameThatLeavesTheDataFolderOrHitsOneOfOurFilesIsRefused) {
    SetPreference("LocallyStoredFiles", R"({"Files": [{"FileName": "device-id", "FileVersion": "0"}]})");
    std::vector<HTDFiles> files;
    for (const char* name :
         {"../outside", "/etc/passwd", "..", "", "device-id", "preferences.db", "preferences.db-wal", "analytics"}) {
        files.push_back({name, "1", ".bin"});
    }
    LaunchWith(files);
    EXPECT_EQ(Logged.Count("Refusing the file name"), std::ssize(files));
    EXPECT_FALSE(Logged.Has("GetContentAddress"));
    EXPECT_THAT(Held(), testing::IsEmpty());
    EXPECT_TRUE(State().Online);
}

}  // namespace
}  // namespace Halvex
