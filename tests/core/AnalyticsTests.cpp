/*
 * Plays the game and reads back what analytics wrote: files with one JSON object per line in the
 * data folder, and for the online case also the events the backend returns. The offline tests then
 * disturb the folder itself, with a full disk and with links, a pipe and a directory in place of
 * files. They check that lines stay whole, that nothing is written elsewhere and that the game
 * plays on.
 */
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "base/Files.h"
#include "base/Text.h"
#include "core/Service.h"
#include "gameplay/run/GameController.h"
#include "shared/api/BackendApi.h"
#include "support/OnlineTest.h"

namespace Halvex {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;

class AnalyticsTest : public OnlineTest {
protected:
    std::vector<Json> Lines(const std::string& file) {
        std::vector<Json> lines;
        // Trimming removes the last line break, which would otherwise leave an empty piece that
        // isn't valid JSON. The file must exist.
        for (const std::string& line : Split(Trim(*ReadFile(DataFolder.Path() / "analytics" / file)), '\n'))
            lines.push_back(Json::Parse(line));
        return lines;
    }

    /// Each line's members of those names, joined.
    std::vector<std::string> Summaries(const std::string& file, std::initializer_list<const char*> keys) {
        std::vector<std::string> summaries;
        for (const Json& line : Lines(file)) {
            std::vector<std::string> values;
            for (const char* key : keys) {
                // Members that are missing or not text are left out, so a line with none of them
                // gives an empty summary.
                if (line[key].IsString()) values.push_back(line[key].AsString());
            }
            summaries.push_back(Join(values, " "));
        }
        return summaries;
    }
};

TEST_F(AnalyticsTest, ALevelFailedAndThenWonReachesEveryService) {
    Options.Online = false;
    Launch();
    ASSERT_TRUE(AwaitLog("first successful API call"));
    Tap("Play");
    Service<GameController>::Get()->FailedLevel();
    Tap("Retry");
    Tap("Play");
    Service<GameController>::Get()->LevelComplete();
    Tap("Continue");
    Tap("Play");

    std::vector<std::string> streamed;
    for (const Json& line : Lines("stream.jsonl")) {
        const Json& record = line["data"];
        streamed.push_back(record["Event Name"].AsString() + " " + record["Properties"]["Fails On Level"].Compact());
    }
    // The number is the count of failures on the current level: it rises to 1 with the failure,
    // stays through the retry and the win, and is 0 again on the next level.
    EXPECT_THAT(streamed, ElementsAre("Load Start null", "Load End 0", "Level Begin 0", "Level Failed 1",
                                      "Level Retry 1", "Level Begin 1", "Level Complete 1", "Level Begin 0"));
    EXPECT_EQ(Lines("product.jsonl").back()["properties"]["Level"], Json("2"));
    EXPECT_THAT(Summaries("telemetry.jsonl", {"status", "level"}),
                ElementsAre("", "Start Level-1", "Fail Level-1", "Start Level-1", "Complete Level-1", "Start Level-2"));
    EXPECT_THAT(Summaries("publisher.jsonl", {"event"}),
                ElementsAre("gameStarted", "gameFinished", "gameStarted", "gameStarted"));

    RemotePlayer self = Self();
    Api::PlayerActivity activity;
    // Events reach the backend some time after they happen, so this asks again until the level is
    // 2. The answer that passed is kept in `activity` for the checks below.
    ASSERT_TRUE(Await([&] { return (activity = self.Call(Api::GetActivity{})).Statistics["level"] == 2; }));
    const auto failed = std::ranges::find(activity.Events, "level_failed", &Api::PlayerEvent::Name);
    ASSERT_NE(failed, activity.Events.end());
    EXPECT_EQ(failed->Body["FailsOnLevel"], Json(1));
}

/// The offline game, whose analytics stay in its data folder.
class AnalyticsFilesTest : public GameTest {
protected:
    fs::path Folder() const { return DataFolder.Path() / "analytics"; }

    // Ends inside a running level, as it began, so it can be repeated.
    void FailAndRetry() {
        Service<GameController>::Get()->FailedLevel();
        Tap("Retry");
        Tap("Play");
    }
};

/// A disk of a few pages mounted over a folder, for as long as it exists.
class SmallDisk {
public:
    explicit SmallDisk(fs::path folder) : _folder(std::move(folder)) {
        fs::create_directories(_folder);
        // Mounting needs rights that a test run may lack; the reason is kept for the caller, who
        // can skip the test.
        if (mount("tmpfs", _folder.c_str(), "tmpfs", 0, "size=64k") != 0) _problem = std::strerror(errno);
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        // Detaching works even while the game still has files open there, which it does, because
        // the disk goes out of scope before the fixture.
        if (_problem.empty()) umount2(_folder.c_str(), MNT_DETACH);
    }

    /// Why it could not be mounted, as without the right to.
    const std::string& Problem() const { return _problem; }

    /// Takes up every byte that is left.
    void Fill() const {
        std::ofstream filler(_folder / "filler", std::ios::binary);
        const std::string page(4096, 'x');
        // Flushing after each page sends it to the disk at once, so the loop ends when the disk
        // refuses more and not when a buffer fills.
        while (filler.write(page.data(), page.size()) && filler.flush()) {
        }
    }
    void Empty() const { fs::remove(_folder / "filler"); }

private:
    fs::path _folder;
    std::string _problem;
};

TEST_F(AnalyticsFilesTest, OnAFullDiskEachLineGoesInWholeOrNotAtAll) {
    // Mounted before the launch, so that the game creates its files on the small disk.
    const SmallDisk disk(Folder());
    if (!disk.Problem().empty()) GTEST_SKIP() << "A small disk cannot be mounted here: " << disk.Problem();
    Launch();
    Tap("Play");

    disk.Fill();
    for (int attempt = 0; attempt < 20; ++attempt) FailAndRetry();
    disk.Empty();
    // With room again, this event must be recorded, and as the last one: a full disk may cost
    // lines but must not stop the writing for good.
    Service<GameController>::Get()->FailedLevel();
    RunSeconds(1);

    const std::string stream = ReadFile(Folder() / "stream.jsonl").value();
    ASSERT_TRUE(stream.ends_with('\n'));
    std::vector<std::string> events;
    for (const std::string& line : Split(Trim(stream), '\n'))
        events.push_back(Json::Parse(line)["data"]["Event Name"].AsString());
    // Fewer than the 20 retries made, which proves that the disk really was full and lines were
    // dropped.
    EXPECT_THAT(events, testing::Contains("Level Retry").Times(testing::Lt(20)));
    EXPECT_EQ(events.back(), "Level Failed");
}

TEST_F(AnalyticsFilesTest, WhatIsNotARegularFileOfItsOwnFolderIsNotWrittenTo) {
    const TemporaryFolder outside;
    // The analytics folder itself is a link here, so anything written through it would turn up in
    // `outside`.
    fs::create_directory_symlink(outside.Path(), Folder());
    Launch();
    Tap("Play");
    EXPECT_TRUE(fs::is_empty(outside.Path()));

    Quit();
    // Removes the link and not the folder it points to.
    fs::remove(Folder());
    fs::create_directory(Folder());
    // Opening a pipe for writing normally waits for a reader, and there is none, so a game that
    // tried it would hang at this launch.
    ASSERT_EQ(mkfifo((Folder() / "stream.jsonl").c_str(), 0600), 0);
    // The target doesn't exist yet; writing through the link would create it, and the check for an
    // empty folder would notice.
    fs::create_symlink(outside.Path() / "telemetry.jsonl", Folder() / "telemetry.jsonl");
    fs::create_directory(Folder() / "product.jsonl");
    Launch();
    Tap("Play");

    EXPECT_TRUE(fs::is_empty(outside.Path()));
    EXPECT_TRUE(fs::is_fifo(Folder() / "stream.jsonl"));
    // The one name left free still gets its ordinary file and its line, so the refused ones don't
    // hold up the others.
    EXPECT_THAT(Split(Trim(ReadFile(Folder() / "publisher.jsonl").value()), '\n'), testing::SizeIs(1));
}

}  // namespace
}  // namespace Halvex
