/*
 * Tests how the device's id is kept in a file of the data folder, and which addresses reach the
 * browser. The id tests put something in the file's place, relaunch the engine, and look at the
 * id, the file and the logged errors. An id with harmless extras is read and its file left alone.
 * A file that can't be read, or that looks like a broken id, is left too but gives an empty id.
 * Anything else is set aside under a numbered name, and a new id is made.
 */
#include "engine/device/Device.h"

#include <sys/stat.h>

#include <functional>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/device/Preferences.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;

class DeviceTest : public EngineTest {
protected:
    fs::path IdFile() const { return DataFolder.Path() / "device-id"; }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder.Path()))
            names.push_back(entry.path().filename().string());
        // Directories are listed in no set order, so the names are sorted to be comparable.
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(DeviceTest, TheIdBelongsToTheDataFolder) {
    const std::string id = Device::Get().Id();
    // Wiping the preferences shows that the id isn't kept there.
    Preferences::Get().DeleteAll();
    Relaunch();
    EXPECT_EQ(Device::Get().Id(), id);

    // None of these nested folders exists yet, so the launch has to make them before it can save a
    // new id.
    Options.DataFolder /= "not/made/yet";
    Relaunch();
    EXPECT_NE(Device::Get().Id(), id);
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
}

// What editors save around the digits. The file stays as the player left it.
TEST_F(DeviceTest, AnIdAsAnEditorSavesItIsTheSameIdAndStaysAsItIs) {
    const std::string id = Device::Get().Id();
    // Capitals, line ends of Windows, a byte order mark, a zero byte, zero-width spaces, tabs,
    // quotes and a label before the id.
    const std::string saved[] = {
        "  " + ToUpper(id) + "\r\n", "\xEF\xBB\xBF" + id + "\r\n",
        id + std::string(1, '\0'),   "\xE2\x80\x8B" + id + "\xE2\x80\x8B\n",
        "\"" + id + "\"\n",          "'" + id + "'",
        "\t" + id + "\t\n",          "device id:\n" + id + "\n",
    };
    for (const std::string& held : saved) {
        SCOPED_TRACE(testing::PrintToString(held));
        ASSERT_TRUE(ReplaceFile(IdFile(), held));
        // Cleared before the relaunch, so that only the errors of that launch are counted.
        Logged.Clear();
        Relaunch();
        EXPECT_EQ(Device::Get().Id(), id);
        EXPECT_EQ(ReadFile(IdFile()), held);
        EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
    }
    EXPECT_THAT(FileNames(), testing::Not(testing::Contains(HasSubstr("damaged"))));
}

// As root every file can be opened, so what cannot be read here is what is not a file of the id's size.
TEST_F(DeviceTest, AnIdFileThatCannotBeReadIsLeftAsItIsAndGivesNoId) {
    struct Case {
        const char* Kind;
        std::function<void(const fs::path&)> Make;
        const char* Problem;
    };
    // The oversized file starts with a whole id, so only its size speaks against it. Opening a
    // pipe to read can block until somebody writes, and the device never ends, so the kind of file
    // has to be checked before its content.
    const Case cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "not a regular file"},
        {"an oversized file",
         [](const fs::path& file) { ASSERT_TRUE(ReplaceFile(file, std::string(32, 'a') + std::string(1 << 20, ' '))); },
         "larger than"},
        {"a named pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "not a regular file"},
        // The player's id, damaged by hand: a new one would hide the old account.
        {"an id a digit short", [](const fs::path& file) { ASSERT_TRUE(ReplaceFile(file, std::string(31, 'a'))); },
         "looks like an id"},
        {"an id a digit long", [](const fs::path& file) { ASSERT_TRUE(ReplaceFile(file, std::string(33, 'B'))); },
         "looks like an id"},
        {"an id with a stray character",
         [](const fs::path& file) {
             // Has the full 32 digits, but split by a dash.
             ASSERT_TRUE(ReplaceFile(file, std::string(16, 'c') + "-" + std::string(16, 'd')));
         },
         "looks like an id"},
        {"two ids",
         [](const fs::path& file) {
             // Either half alone would be a whole id, and nothing tells which is the player's.
             ASSERT_TRUE(ReplaceFile(file, std::string(32, 'e') + "\n" + std::string(32, 'f')));
         },
         "looks like an id"},
    };
    for (const Case& unreadable : cases) {
        SCOPED_TRACE(unreadable.Kind);
        Quit();
        // The case before may have left a folder, a pipe or a link here, not just a file.
        fs::remove_all(IdFile());
        unreadable.Make(IdFile());
        // Looks at the link itself; following it would report the device behind it.
        const fs::file_status before = fs::symlink_status(IdFile());
        const uintmax_t size = fs::is_regular_file(before) ? fs::file_size(IdFile()) : 0;
        const std::vector<std::string> names = FileNames();
        Logged.Clear();

        Relaunch();
        EXPECT_EQ(Device::Get().Id(), "");
        EXPECT_THAT(Logged.Errors(), ElementsAre(HasSubstr(unreadable.Problem)));
        EXPECT_EQ(fs::symlink_status(IdFile()).type(), before.type());
        if (fs::is_regular_file(before)) EXPECT_EQ(fs::file_size(IdFile()), size);
        // Compared only after quitting, so that a file written on the way out would be noticed
        // too.
        Quit();
        EXPECT_EQ(FileNames(), names);
    }
}

TEST_F(DeviceTest, AnIdFileThatHoldsNoIdIsKeptBesideTheNewOne) {
    // The last one has the right length but no hexadecimal digits.
    const std::string damaged[] = {"", std::string(40, '\0'), "\xEF\xBB\xBF\r\n", "not an id\n", std::string(32, 'g')};
    // Gathers every id given so far, as a new one must differ from all of them and not just from
    // the last.
    std::vector<std::string> ids{Device::Get().Id()};
    for (int attempt = 1; const std::string& held : damaged) {
        SCOPED_TRACE(testing::PrintToString(held));
        ASSERT_TRUE(ReplaceFile(IdFile(), held));
        Logged.Clear();
        Relaunch();

        const std::string id = Device::Get().Id();
        EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
        EXPECT_THAT(ids, testing::Not(testing::Contains(id)));
        ids.push_back(id);
        EXPECT_EQ(Trim(ReadFile(IdFile()).value_or("")), id);
        // The number rises with each file set aside, from 1 to 5, so no earlier one is
        // overwritten.
        const fs::path aside = DataFolder.Path() / fmt::format("device-id.damaged-{}", attempt++);
        EXPECT_EQ(ReadFile(aside), held);
        EXPECT_THAT(Logged.Errors(), ElementsAre(HasSubstr(aside.string())));
        EXPECT_TRUE(Device::KeepsFileNamed(aside.filename().string()));
    }
}

TEST_F(DeviceTest, TheBrowserIsGivenWebAddressesOnly) {
    Device& device = Device::Get();
    device.OpenUrl("https://example.com/about");
    // "httpx" only begins like a web address, and "--help" could be taken for an option by a
    // program that opens addresses. A refused address leaves the last opened one in place.
    for (const char* url : {"file:///etc/passwd", "--help", "httpx://example.com", ""}) device.OpenUrl(url);
    EXPECT_EQ(device.LastOpenedUrl(), "https://example.com/about");
}

}  // namespace
}  // namespace Halvex
