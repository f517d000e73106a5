#include "engine/device/Device.h"

#include "engine/device/Preferences.h"
#include "support/EngineTest.h"

namespace Halvex {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheIdBelongsToTheDataFolder) {
    const std::string id = Device::Get().Id();
    Preferences::Get().DeleteAll();
    Relaunch();
    EXPECT_EQ(Device::Get().Id(), id);

    Options.DataFolder /= "not/made/yet";
    Relaunch();
    EXPECT_NE(Device::Get().Id(), id);
    EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
}

TEST_F(DeviceTest, TheBrowserIsGivenWebAddressesOnly) {
    Device& device = Device::Get();
    device.OpenUrl("https://example.com/about");
    for (const char* url : {"file:///etc/passwd", "--help", "httpx://example.com", ""}) device.OpenUrl(url);
    EXPECT_EQ(device.LastOpenedUrl(), "https://example.com/about");
}

}  // namespace
}  // namespace Halvex
