#include "ui/debug/DebugPanelAccess.h"

#include "base/Files.h"
#include "engine/ProcessState.h"

namespace Halvex {
namespace {

struct Access {
    std::string EntryCode = LoadDataFile<DebugPanelSettings>(AssetPath("debug-panel.json")).EntryCode;
    bool Granted = EntryCode.empty();
};

}  // namespace

bool DebugPanelAccess::Enter(std::string_view code) {
    Access& access = ProcessWide<Access>();
    const bool right = code == access.EntryCode;
    access.Granted |= right;
    return right;
}

bool DebugPanelAccess::Granted() {
    return ProcessWide<Access>().Granted;
}

}  // namespace Halvex
