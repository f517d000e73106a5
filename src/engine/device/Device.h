#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/FolderLock.h"
#include "engine/System.h"

namespace Halvex {

/// The machine that the game runs on. A headless one touches nothing outside its data folder and is the same
/// everywhere.
class Device : public System<Device> {
public:
    /// Makes the data folder when it is missing, and keeps it to this game. Throws when another game holds it, or when
    /// it is there but cannot be locked.
    Device(std::filesystem::path dataFolder, bool headless);

    /// The game's folder among the user's XDG data. Without a HOME it is under the home that the system keeps for the
    /// user.
    static std::filesystem::path DefaultDataFolder();
    static std::string AppVersion();
    static bool IsDebugBuild();
    /// Whether the engine has a file of that name in the data folder, now or at times.
    static bool KeepsFileNamed(std::string_view name);
    /// True for http and https.
    static bool IsWebAddress(std::string_view url);

    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    /// Belongs to the data folder, and outlasts its preferences. Empty when its file is there but cannot be read: the
    /// game then stays offline.
    const std::string& Id() const { return _id; }
    std::string Name() const;
    /// Such as "fr"; "en" when headless.
    std::string SystemLanguage() const;

    std::string Clipboard() const;
    void SetClipboard(std::string text);

    /// Opens the system's browser. Anything but a web address is refused and logged.
    void OpenUrl(const std::string& url);
    const std::string& LastOpenedUrl() const { return _lastOpenedUrl; }

    /// The pixels that an on-screen keyboard covers. A desktop has none, so only tests set it.
    int KeyboardHeight() const { return _keyboardHeight; }
    void SetKeyboardHeight(int pixels) { _keyboardHeight = pixels; }

    void KeepScreenAwake();
    /// The rate that frames are paced to.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

private:
    std::filesystem::path _dataFolder;
    bool _headless;
    std::unique_ptr<FolderLock> _lock;
    std::string _id;
    std::string _headlessClipboard;
    std::string _lastOpenedUrl;
    int _keyboardHeight = 0;
    int _targetFrameRate = 60;
};

}  // namespace Halvex
