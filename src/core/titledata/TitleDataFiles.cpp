#include "core/titledata/TitleDataFiles.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Text.h"
#include "core/settings/CsvReadWrite.h"
#include "core/titledata/TitleDataService.h"
#include "engine/device/Device.h"
#include "hosted/analytics/AnalyticsFiles.h"
#include "hosted/web/WebClient.h"
#include "online/backend/BackendRequest.h"
#include "online/player/StoredRecord.h"
#include "shared/api/BackendApi.h"

namespace Halvex {
namespace {

constexpr char ManifestKey[] = "LocallyStoredFiles";
constexpr char PackagedFolder[] = "content";
constexpr float DownloadTimeoutSeconds = 60;
constexpr size_t MaxFileBytes = 32 << 20;

// The name comes from outside and becomes a path. Names that start with a dot are the folder itself, the one above it
// and the drafts of files being replaced.
bool IsAllowedName(const std::string& name) {
    const auto isUnsafe = [](unsigned char byte) { return byte < ' ' || byte == '/' || byte == '\\'; };
    if (name.empty() || name.starts_with('.') || std::ranges::any_of(name, isUnsafe)) return false;
    return !Device::KeepsFileNamed(ToLower(name)) && !EqualsIgnoringCase(name, CsvReadWrite::FileName) &&
           !EqualsIgnoringCase(name, AnalyticsFiles::FolderName);
}

std::optional<std::string> ReadContentFile(const std::string& name) {
    if (!IsAllowedName(name)) return std::nullopt;
    std::optional<std::string> bytes = ReadFile(Device::Get().DataFolder() / name);
    return bytes ? bytes : ReadFile(AssetPath(PackagedFolder) / name);
}

}  // namespace

Routine TitleDataFiles::CheckForFileUpdates() {
    Log::Info("[TitleDataFiles] Checking for file updates");
    Log::Info("[TitleDataFiles] Json to serialize is: {}", Preferences::Get().GetString(ManifestKey));
    if (auto stored = LoadStoredRecord<FilesLocalStorage>(ManifestKey)) _fileStorage = std::move(*stored);
    for (const FileLocalStorage& file : _fileStorage.Files)
        Log::Info("[TitleDataFiles] Currently stored files: {}", file.Key());
    LoadStoredFiles();

    bool requested = false;
    for (const HTDFiles& listed : TitleDataService::HalvexTitleData()->GameData.HTDFiles) {
        requested |= RequestIfNew({listed.FileName, listed.FileVersion, listed.FileExtension});
    }
    _completedCheck = !requested || !_fileStorage.Files.empty();
    while (!_completedCheck) co_await NextFrame();
}

std::optional<std::string> TitleDataFiles::GetLocalFile(std::string_view fileName) const {
    for (const auto& [key, bytes] : _storedFiles) {
        if (key.find(fileName) != std::string::npos) return bytes;
    }
    if (_storedFiles.empty()) {
        Log::Info("[TitleDataFiles] No stored files exist or still downloading");
    } else {
        Log::Error("[TitleDataFiles] No file with that key was found! ");
    }
    return std::nullopt;
}

void TitleDataFiles::LoadStoredFiles() {
    _storedFiles.clear();
    for (const FileLocalStorage& file : _fileStorage.Files) {
        if (std::optional<std::string> bytes = ReadContentFile(file.FileName)) {
            _storedFiles.Set(file.Key(), std::move(*bytes));
            Log::Info("[TitleDataFiles] Found local file: {} and added to Stored Files", file.Key());
        }
    }
}

bool TitleDataFiles::RequestIfNew(const FileLocalStorage& file) {
    Log::Info("[TitleDataFiles] File available: {}", file.FullName());
    if (!IsAllowedName(file.FileName)) {
        Log::Error("[TitleDataFiles] Refusing the file name: {}", file.FileName);
        return false;
    }
    const auto isSame = [&file](const FileLocalStorage& held) {
        return held.FileName == file.FileName && held.FileVersion == file.FileVersion;
    };
    if (std::ranges::any_of(_fileStorage.Files, isSame)) {
        Log::Info("[TitleDataFiles] {} already exists, not downloading", file.FullName());
        return false;
    }

    ++_downloads;
    SendToBackend(Api::GetContentAddress{file.FullName()},
                  {this, [this, file](const Api::ContentAddress& address) { Download(file, address.Url); }},
                  LogReport({this, &TitleDataFiles::EndDownload}));
    if (_fileStorage.Files.empty()) {
        Log::Info("[TitleDataFiles] No local files..attempting to download and file: {}", file.FullName());
    } else {
        Log::Info("[TitleDataFiles] Found new file, attempting to download: {}", file.FullName());
    }
    return true;
}

void TitleDataFiles::Download(const FileLocalStorage& file, const std::string& url) {
    Log::Info("[TitleDataFiles] Successfully generated download URL for file, attempting to download: {}",
              file.FullName());
    if (url.empty()) {
        Log::Error("[TitleDataFiles] The backend returned an empty download address");
        return EndDownload();
    }
    const auto onAnswer = [this, file](const WebResponse& response) {
        if (response.Succeeded()) {
            Store(file, response.Body);
        } else {
            Log::Error("[TitleDataFiles] Error getting file, it's possible this file name doesn't exist : {}",
                       response.Error);
        }
        EndDownload();
    };
    Hosted().Web().Send({.Url = url, .TimeoutSeconds = DownloadTimeoutSeconds, .MaxBytes = MaxFileBytes},
                        {this, onAnswer});
}

void TitleDataFiles::Store(const FileLocalStorage& file, const std::string& bytes) {
    const std::filesystem::path path = Device::Get().DataFolder() / file.FileName;
    if (std::error_code ignored; std::filesystem::exists(path, ignored)) {
        Log::Info("[TitleDataFiles] Deleting already existing file: {}", file.FileName);
    }
    if (!ReplaceFile(path, bytes)) return Log::Error("[TitleDataFiles] Could not save the file: {}", file.FileName);

    bool listed = false;
    for (FileLocalStorage& held : _fileStorage.Files) {
        if (held.FileName != file.FileName) continue;
        held.FileVersion = file.FileVersion;
        listed = true;
    }
    if (!listed) _fileStorage.Files.push_back(file);
    Log::Info("[TitleDataFiles] Saving file string as : {}", SharedUtils::ConvertToJson(_fileStorage));
    StoreRecord(ManifestKey, _fileStorage);

    LoadStoredFiles();
    Log::Info("[TitleDataFiles] Successfully stored Halvex Game Data file: {}", file.FullName());
}

void TitleDataFiles::EndDownload() {
    --_downloads;
    _completedCheck = true;
}

}  // namespace Halvex
