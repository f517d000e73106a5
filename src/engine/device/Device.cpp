#include "engine/device/Device.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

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
// The digits, with room for what an editor may leave around them, or for a second id pasted beside the first.
constexpr size_t IdFileBytes = 4 * IdDigits;
constexpr const char* FallbackLanguage = "en";
constexpr const char* HeadlessName = "Playtest";

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

// What an editor may leave around the id or between lines: blanks, quotes, nulls, and the characters that take no
// room, such as a byte-order mark.
bool IsFiller(char32_t character) {
    return IsWhiteSpace(character) || character == U'\0' || character == U'"' || character == U'\'' ||
           character == U'\uFEFF' || (character >= U'\u200B' && character <= U'\u200D') || character == U'\u2060';
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::u32string word;
    for (const char32_t character : DecodeUtf8(text) + U' ') {
        if (!IsFiller(character)) {
            word += character;
        } else if (!word.empty()) {
            // Ids are made in lower case, and the same digits in capitals are the same id.
            words.push_back(ToLower(EncodeUtf8(std::exchange(word, {}))));
        }
    }
    return words;
}

bool IsIdDigit(char character) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f');
}

bool IsId(std::string_view word) {
    return word.size() == IdDigits && std::ranges::all_of(word, IsIdDigit);
}

// A digit short, one too many or one mistyped: most likely the player's id, damaged by hand.
bool LooksLikeId(std::string_view word) {
    return std::ranges::count_if(word, IsIdDigit) >= static_cast<std::ptrdiff_t>(IdDigits / 2);
}

/// Keeps what a file that holds no id held, beside the new one, under the first free name.
bool SetAside(const fs::path& file) {
    std::error_code error;
    // Whatever keeps one name from being looked at, such as a path too long, would keep the next from it too.
    for (int attempt = 1; !error; ++attempt) {
        const fs::path aside = fmt::format("{}.damaged-{}", file.string(), attempt);
        if (fs::symlink_status(aside, error).type() != fs::file_type::not_found) continue;
        fs::rename(file, aside, error);
        if (error) break;
        Log::Error("The device id file held no id and was moved to {}; making a new id", aside.string());
        return true;
    }
    Log::Error("Could not set aside the device id file {}, which holds no id: {}", file.string(), error.message());
    return false;
}

// The id is the player's account, so one that is there but cannot be read is never replaced: without it the game
// stays offline, rather than log in as someone new.
std::string LoadOrMakeId(const fs::path& file) {
    const FileContents stored = ReadRegularFile(file, IdFileBytes);
    if (stored.Result == FileContents::Outcome::Unreadable) {
        Log::Error("Could not read the device id in {}: {}", file.string(), stored.Problem);
        return "";
    }
    std::vector<std::string> likely;
    std::ranges::copy_if(Words(stored.Bytes), std::back_inserter(likely), LooksLikeId);
    if (likely.size() == 1 && IsId(likely.front())) return likely.front();
    if (!likely.empty()) {
        Log::Error("Could not read the device id in {}: it holds what looks like an id, but not one", file.string());
        return "";
    }
    if (stored.Result == FileContents::Outcome::Read && !SetAside(file)) return "";

    const std::string id = ToLower(SecureRandomHex(IdDigits));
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
    // Two games on one folder would each take back the other's progress, so a game that cannot lock its folder does
    // not start. One that cannot make it has no progress to keep.
    if (!error) _lock = std::make_unique<FolderLock>(_dataFolder, LockHolder);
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
    return name.starts_with(IdFileName) || name.starts_with(PreferencesFile::Name);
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
