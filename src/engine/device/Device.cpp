#include "engine/device/Device.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/device/PreferencesFile.h"

namespace Halvex {
namespace {

namespace fs = std::filesystem;

constexpr const char* IdFileName = "device-id";
constexpr const char* LockHolder = "game";
constexpr size_t IdDigits = 32;
// The digits, with room for the line ends and spaces that an editor may leave around them.
constexpr size_t IdFileBytes = 2 * IdDigits;
constexpr const char* FallbackLanguage = "en";
constexpr const char* HeadlessName = "Playtest";

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

bool IsId(std::string_view text) {
    return text.size() == IdDigits && text.find_first_not_of("0123456789abcdef") == text.npos;
}

/// Keeps what a file that holds no id held, beside the new one.
bool SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    for (int attempt = 1; aside.empty() || fs::symlink_status(aside, error).type() != fs::file_type::not_found;
         ++attempt) {
        aside = fmt::format("{}.damaged-{}", file.string(), attempt);
    }
    fs::rename(file, aside, error);
    if (error) return false;
    Log::Error("The device id file held no id and was moved to {}; making a new id", aside.string());
    return true;
}

// The id is the player's account, so one that is there but cannot be read is never replaced: without it the game
// stays offline, rather than log in as someone new.
std::string LoadOrMakeId(const fs::path& file) {
    const FileContents stored = ReadRegularFile(file, IdFileBytes);
    if (stored.Result == FileContents::Outcome::Unreadable) {
        Log::Error("Could not read the device id in {}: {}", file.string(), stored.Problem);
        return "";
    }
    // Ids are made in lower case, and the same digits in capitals are the same id.
    std::string id = ToLower(Trim(stored.Bytes));
    if (IsId(id)) return id;
    if (stored.Result == FileContents::Outcome::Read && !SetAside(file)) {
        Log::Error("Could not set aside the device id file {}, which holds no id", file.string());
        return "";
    }

    id = ToLower(SecureRandomHex(IdDigits));
    if (!ReplaceFile(file, id + "\n")) Log::Error("Could not store the device id in {}", file.string());
    return id;
}

fs::path EnvironmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// A relative home would make the data folder depend on where the game was started.
fs::path HomeFolder() {
    const fs::path home = EnvironmentPath("HOME");
    if (home.is_absolute()) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : home;
}

}  // namespace

Device::Device(fs::path dataFolder, bool headless) : _dataFolder(std::move(dataFolder)), _headless(headless) {
    std::error_code error;
    fs::create_directories(_dataFolder, error);
    if (error) Log::Error("Could not make the data folder {}: {}", _dataFolder.string(), error.message());
    try {
        _lock = std::make_unique<FolderLock>(_dataFolder, LockHolder);
    } catch (const std::system_error& failure) {
        // A folder that cannot be locked can still be played from; one that another game holds cannot.
        if (!error) Log::Error("Could not lock the data folder {}: {}", _dataFolder.string(), failure.code().message());
    }
    _id = LoadOrMakeId(_dataFolder / IdFileName);
}

fs::path Device::DefaultDataFolder() {
    const fs::path data = EnvironmentPath("XDG_DATA_HOME");
    return (data.is_absolute() ? data : HomeFolder() / ".local/share") / "halvex";
}

std::string Device::AppVersion() {
    return HALVEX_VERSION;
}

bool Device::IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

bool Device::IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

bool Device::KeepsFileNamed(std::string_view name) {
    // The database's journals, and a damaged database or id file that was set aside, are named after it.
    return name.starts_with(IdFileName) || name == FolderLock::FileName(LockHolder) ||
           name.starts_with(PreferencesFile::Name);
}

std::string Device::Name() const {
    if (_headless) return HeadlessName;
    char name[HOST_NAME_MAX + 1] = {};
    return gethostname(name, HOST_NAME_MAX) == 0 ? name : "";
}

std::string Device::SystemLanguage() const {
    if (_headless) return FallbackLanguage;
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), &SDL_free);
    return locales && locales->language ? locales->language : FallbackLanguage;
}

std::string Device::Clipboard() const {
    if (_headless) return _headlessClipboard;
    const SdlOwned<char> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Device::SetClipboard(std::string text) {
    if (_headless) {
        _headlessClipboard = std::move(text);
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error("Could not copy to the clipboard: {}", SDL_GetError());
    }
}

void Device::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("Refused to open \"{}\": it is not a web address", url);
        return;
    }
    _lastOpenedUrl = url;
    if (!_headless && SDL_OpenURL(url.c_str()) != 0) Log::Error("Could not open the browser: {}", SDL_GetError());
}

void Device::KeepScreenAwake() {
    if (!_headless) SDL_DisableScreenSaver();
}

}  // namespace Halvex
