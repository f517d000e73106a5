/*
 * Follows the files that the title data lists from a test server into the data folder and out
 * again. LaunchWith() serves a list, starts the game and waits for the downloads, after which the
 * tests compare the service's records with what is really on disk. Records and files outlive a
 * launch, so a second LaunchWith() in one test shows how a changed list is applied.
 */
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
        // Clearing the log here makes the later counts cover this launch alone.
        Logged.Clear();
        HalvexTitleData titleData = HalvexTitleData::LoadBuiltIn();
        titleData.GameData.HTDFiles = files;
        Server.ServeTitleData(titleData);
        Launch();
        // Downloads go on after the launch itself is done, so the results are not settled before
        // this.
        ASSERT_TRUE(Await([] { return !Files().DownloadingNewFiles(); }));
    }

    static TitleDataFiles& Files() { return Service<TitleDataService>::Get()->TitleDataFiles(); }

    /// Each stored file's key, and what its file in the data folder holds.
    auto Held() const {
        std::vector<std::pair<std::string, std::string>> held;
        // A record whose file is gone shows up as "(none)" and so fails the comparison, where
        // leaving it out would hide it.
        for (const FileLocalStorage& file : Files().StoredFiles())
            held.emplace_back(file.Key(), ReadFile(DataFolder.Path() / file.FileName).value_or("(none)"));
        return held;
    }

    // Counts everything in the folder, including the game's own files, so a limit checked against
    // it needs some room to spare.
    uintmax_t DataFolderBytes() const {
        uintmax_t bytes = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder.Path()))
            if (entry.is_regular_file()) bytes += entry.file_size();
        return bytes;
    }
};

TEST_F(TitleDataFilesTest, AFileIsDownloadedKeptAndReplacedUnderItsExactNameAndDeletedWhenNoLongerListed) {
    Server.ServeContentFile("big_map_1.bin", "first");
    Server.ServeContentFile("map_1.bin", "small");
    Server.ServeContentFile("big_map_2.bin", "second");
    // "map" is also the end of "big_map", so a loose comparison of names would mix the two up.
    // "missing" is listed but not served: it is logged and leaves no record.
    LaunchWith({{"big_map", "1", ".bin"}, {"map", "1", ".bin"}, {"missing", "1", ".bin"}});
    EXPECT_THAT(Held(), UnorderedElementsAre(Pair("big_map_1", "first"), Pair("map_1", "small")));
    EXPECT_TRUE(Logged.Has("Error getting file"));

    // Name and version decide about a download, not the extension. Only big_map has a new version,
    // hence the single request for an address, and "map" keeps its old content.
    LaunchWith({{"big_map", "2", ".bin"}, {"map", "1", ".other"}});
    EXPECT_EQ(Logged.Count("GetContentAddress"), 1);
    EXPECT_THAT(Held(), UnorderedElementsAre(Pair("big_map_2", "second"), Pair("map_1", "small")));
    // The key carries the version but the file on disk does not, so version 2 takes the place of
    // version 1.
    EXPECT_EQ(ReadFile(DataFolder.Path() / "big_map"), "second");

    LaunchWith({{"map", "1", ".bin"}});
    EXPECT_THAT(Held(), UnorderedElementsAre(Pair("map_1", "small")));
    EXPECT_FALSE(std::filesystem::exists(DataFolder.Path() / "big_map"));
    EXPECT_EQ(ParseRecord<FilesLocalStorage>(Preferences::Get().GetString("LocallyStoredFiles")).Files.size(), 1u);
}

TEST_F(TitleDataFilesTest, AStoredFileIsReadOnlyWhenItIsAskedFor) {
    Server.ServeContentFile("map_1.bin", "as downloaded");
    LaunchWith({{"map", "1", ".bin"}});
    // Changing the file behind the service's back shows that its content is read on request and
    // not held from the download.
    ASSERT_TRUE(ReplaceFile(DataFolder.Path() / "map", "as it is now"));
    EXPECT_EQ(Files().GetLocalFile("map_1"), "as it is now");
}

TEST_F(TitleDataFilesTest, AServerThatListsTooManyOrTooLargeFilesGetsNoMoreThanTheirShareOfTheDisk) {
    // 30 << 20 is 30 MiB, so two such files fit into 64 MiB and a third would make 90.
    const std::string large(30 << 20, 'x');
    std::vector<HTDFiles> files;
    for (int index = 0; index < 20; ++index) {
        const std::string name = fmt::format("file{}", index);
        files.push_back({name, "1", ".bin"});
        Server.ServeContentFile(name + "_1.bin", index < 3 ? large : "small");
    }
    LaunchWith(files);
    // The first 16 names are considered, file0 to file15. file2 is too large but still uses up its
    // place, which leaves 2 + 13 = 15 files, and file16 to file19 are the four that are logged as
    // over the number.
    EXPECT_EQ(Files().StoredFiles().size(), 15u) << "Two of the three large files, and 13 small ones";
    EXPECT_EQ(Logged.Count("Keeping no more than"), 4);
    EXPECT_TRUE(Logged.Has("too large"));
    EXPECT_LE(DataFolderBytes(), (64 + 1) << 20);
    EXPECT_FALSE(Files().GetLocalFile("file2_1"));
    EXPECT_EQ(Files().GetLocalFile("file15_1"), "small");
}

TEST_F(TitleDataFilesTest, ANameThatLeavesTheDataFolderOrHitsOneOfOurFilesIsRefused) {
    // This record claims the game's own "device-id" as a downloaded file. It has to be dropped
    // without deleting the file, although no accepted file has that name.
    SetPreference("LocallyStoredFiles", R"({"Files": [{"FileName": "device-id", "FileVersion": "0"}]})");
    std::vector<HTDFiles> files;
    for (const char* name :
         {"../outside", "/etc/passwd", "..", "", "device-id", "preferences.db", "preferences.db-wal", "analytics"}) {
        files.push_back({name, "1", ".bin"});
    }
    LaunchWith(files);
    EXPECT_EQ(Logged.Count("Refusing the file name"), std::ssize(files));
    // Refusal comes before any request, so the server is not asked for a single address.
    EXPECT_FALSE(Logged.Has("GetContentAddress"));
    EXPECT_THAT(Held(), testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(DataFolder.Path() / "device-id"));
    EXPECT_TRUE(State().Online);
}

}  // namespace
}  // namespace Halvex
