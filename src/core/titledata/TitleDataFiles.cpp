/*
 * Brings the content files on the device in line with the title data and reads them back.
 * CheckForFileUpdates loads the manifest, drops what is no longer listed and queues what is new.
 * Each queued file then goes through RequestNext, Download and, if its bytes arrive, Store, and
 * EndDownload moves on to the next. The front of the queue stays there until its download has
 * ended, which is how the other methods know that one is under way. The manifest is written after
 * each change to the stored files, so it can be picked up again by a later run.
 */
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
// 32 MiB, or 33,554,432 bytes, for one file. Two files of that size use up the whole of
// MaxTotalBytes.
constexpr uintmax_t MaxFileBytes = 32 << 20;
// The title data lists a few small files. These leave it room to grow, and leave a server that lists more no way to
// fill the player's disk.
constexpr size_t MaxFiles = 16;
constexpr uintmax_t MaxTotalBytes = 64 << 20;

// The name comes from outside and becomes a path. Names that start with a dot are the folder itself, the one above it
// and the drafts of files being replaced.
bool IsAllowedName(const std::string& name) {
    // The byte is taken as unsigned because the bytes of non-ASCII letters could be negative as
    // plain char, and would then count as control characters.
    const auto isUnsafe = [](unsigned char byte) { return byte < ' ' || byte == '/' || byte == '\\'; };
    if (name.empty() || name.starts_with('.') || std::ranges::any_of(name, isUnsafe)) return false;
    // Case is ignored because on some file systems two names that differ only in case are the same
    // file, and a download must not replace the game's own records.
    return !Device::KeepsFileNamed(ToLower(name)) && !EqualsIgnoringCase(name, CsvReadWrite::FileName) &&
           !EqualsIgnoringCase(name, AnalyticsFiles::FolderName);
}

std::filesystem::path StoredPath(const std::string& name) {
    return Device::Get().DataFolder() / name;
}

uintmax_t StoredBytes(const std::string& name) {
    std::error_code failed;
    const uintmax_t bytes = std::filesystem::file_size(StoredPath(name), failed);
    // A file that cannot be measured counts as empty. The error value of file_size is the largest
    // uintmax_t, which would ruin the sum in Download.
    return failed ? 0 : bytes;
}

std::optional<std::string> ReadContentFile(const std::string& name) {
    // The name is checked again on reading, since it comes from the stored manifest and not from
    // Listed.
    if (!IsAllowedName(name)) return std::nullopt;
    std::optional<std::string> bytes = ReadFile(StoredPath(name));
    // The downloaded copy wins, and the packaged one stands in when there is none to read.
    return bytes ? bytes : ReadFile(AssetPath(PackagedFolder) / name);
}

bool SameName(const FileLocalStorage& one, const FileLocalStorage& other) {
    return one.FileName == other.FileName;
}

// Version 3 and version 4 of one name share a path on disk, so they are the same name but not the
// same version.
bool SameVersion(const FileLocalStorage& one, const FileLocalStorage& other) {
    return SameName(one, other) && one.FileVersion == other.FileVersion;
}

}  // namespace

Routine TitleDataFiles::CheckForFileUpdates() {
    Log::Info("[TitleDataFiles] Checking for file updates");
    Log::Info("[TitleDataFiles] Json to serialize is: {}", Preferences::Get().GetString(ManifestKey));
    if (auto stored = LoadStoredRecord<FilesLocalStorage>(ManifestKey)) _fileStorage = std::move(*stored);
    for (const FileLocalStorage& file : _fileStorage.Files)
        Log::Info("[TitleDataFiles] Currently stored files: {}", file.Key());

    const std::vector<FileLocalStorage> listed = Listed();
    // Only names are compared here, so the old version of a listed file stays readable until its
    // successor has been stored.
    DeleteUnlisted(listed);
    // The download under way goes on, and this title data says what follows it.
    const bool idle = _downloads.empty();
    // Only the front is kept, because the answer to its request will still call EndDownload, which
    // pops it.
    if (!idle) _downloads.resize(1);
    bool requested = false;
    for (const FileLocalStorage& file : listed) {
        Log::Info("[TitleDataFiles] File available: {}", file.FullName());
        if (!IsNew(file)) {
            Log::Info("[TitleDataFiles] {} already exists, not downloading", file.FullName());
            continue;
        }
        if (_fileStorage.Files.empty()) {
            Log::Info("[TitleDataFiles] No local files..attempting to download and file: {}", file.FullName());
        } else {
            Log::Info("[TitleDataFiles] Found new file, attempting to download: {}", file.FullName());
        }
        _downloads.push_back(file);
        requested = true;
    }
    // With a download under way, its EndDownload starts the next request. Starting one here as
    // well would put two in flight.
    if (idle) RequestNext();
    // With one file stored and three new ones queued, the routine ends at once. With none stored,
    // it waits for the first EndDownload, whether that download succeeded or not.
    _completedCheck = !requested || !_fileStorage.Files.empty();
    while (!_completedCheck) co_await NextFrame();
}

std::optional<std::string> TitleDataFiles::GetLocalFile(std::string_view fileName) const {
    for (const FileLocalStorage& file : _fileStorage.Files) {
        // This is a substring match on name and version: "map" finds "map_2" but also "bigmap_1",
        // and the earlier entry in the manifest wins. An entry whose bytes cannot be read is
        // passed over for the next match.
        if (file.Key().find(fileName) == std::string::npos) continue;
        if (std::optional<std::string> bytes = ReadContentFile(file.FileName)) return bytes;
    }
    if (_fileStorage.Files.empty()) {
        Log::Info("[TitleDataFiles] No stored files exist or still downloading");
    } else {
        Log::Error("[TitleDataFiles] No file with that key was found! ");
    }
    return std::nullopt;
}

std::vector<FileLocalStorage> TitleDataFiles::Listed() {
    std::vector<FileLocalStorage> listed;
    for (const HTDFiles& file : TitleDataService::HalvexTitleData()->GameData.HTDFiles) {
        if (!IsAllowedName(file.FileName)) {
            // A refused name does not use up one of the MaxFiles places.
            Log::Error("[TitleDataFiles] Refusing the file name: {}", file.FileName);
        } else if (listed.size() == MaxFiles) {
            Log::Error("[TitleDataFiles] Keeping no more than {} files, not also: {}", MaxFiles, file.FileName);
        } else {
            listed.push_back({file.FileName, file.FileVersion, file.FileExtension});
        }
    }
    return listed;
}

void TitleDataFiles::DeleteUnlisted(const std::vector<FileLocalStorage>& listed) {
    const auto isListed = [&listed](const FileLocalStorage& held) {
        return std::ranges::any_of(listed, [&held](const FileLocalStorage& file) { return SameName(file, held); });
    };
    // The partition is stable because GetLocalFile takes the first match, so the order of the
    // files that stay matters.
    const auto unlisted = std::ranges::stable_partition(_fileStorage.Files, isListed);
    if (unlisted.empty()) return;
    for (const FileLocalStorage& held : unlisted) {
        // The manifest may name a file that the game would never have stored, and that is not ours to delete.
        if (!IsAllowedName(held.FileName)) continue;
        Log::Info("[TitleDataFiles] Deleting a file that is no longer listed: {}", held.FileName);
        std::error_code ignored;
        // The error code keeps a failed removal from throwing. The entry leaves the manifest
        // either way.
        std::filesystem::remove(StoredPath(held.FileName), ignored);
    }
    _fileStorage.Files.erase(unlisted.begin(), unlisted.end());
    StoreRecord(ManifestKey, _fileStorage);
}

bool TitleDataFiles::IsNew(const FileLocalStorage& file) const {
    const auto isSame = [&file](const FileLocalStorage& other) { return SameVersion(file, other); };
    // The queue is searched too, so a file that is already waiting, or is listed twice with the
    // same version, is not requested again.
    return std::ranges::none_of(_fileStorage.Files, isSame) && std::ranges::none_of(_downloads, isSame);
}

void TitleDataFiles::RequestNext() {
    if (_downloads.empty()) return;
    // This is a copy because the callbacks run later and must not depend on an element of the
    // queue.
    const FileLocalStorage file = _downloads.front();
    SendToBackend(Api::GetContentAddress{file.FullName()},
                  {this, [this, file](const Api::ContentAddress& address) { Download(file, address.Url); }},
                  LogReport({this, &TitleDataFiles::EndDownload}));
}

// Each way out of here calls EndDownload exactly once. A path without it would leave the queue
// stuck, and a second call would drop a file that was never requested.
void TitleDataFiles::Download(const FileLocalStorage& file, const std::string& url) {
    Log::Info("[TitleDataFiles] Successfully generated download URL for file, attempting to download: {}",
              file.FullName());
    if (url.empty()) {
        Log::Error("[TitleDataFiles] The backend returned an empty download address");
        return EndDownload();
    }
    // The version that this file replaces leaves its room to it.
    uintmax_t othersBytes = 0;
    for (const FileLocalStorage& held : _fileStorage.Files) {
        if (!SameName(held, file)) othersBytes += StoredBytes(held.FileName);
    }
    // Leaving here when nothing is left also keeps the unsigned subtraction below from wrapping
    // round.
    if (othersBytes >= MaxTotalBytes) {
        Log::Error("[TitleDataFiles] The stored files leave no room for: {}", file.FullName());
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
    // If the other files take 50 MiB, this one may have 14. If they take 10, the limit for one
    // file applies and it may have 32.
    const size_t maxBytes = std::min(MaxFileBytes, MaxTotalBytes - othersBytes);
    Hosted().Web().Send({.Url = url, .TimeoutSeconds = DownloadTimeoutSeconds, .MaxBytes = maxBytes}, {this, onAnswer});
}

void TitleDataFiles::Store(const FileLocalStorage& file, const std::string& bytes) {
    const std::filesystem::path path = StoredPath(file.FileName);
    // The check only decides whether to log. The replacing is done by ReplaceFile.
    if (std::error_code ignored; std::filesystem::exists(path, ignored)) {
        Log::Info("[TitleDataFiles] Deleting already existing file: {}", file.FileName);
    }
    // The bytes are written before the manifest. If that fails, the manifest keeps the old
    // version, so IsNew still holds at the next check and the file is requested again.
    if (!ReplaceFile(path, bytes)) return Log::Error("[TitleDataFiles] Could not save the file: {}", file.FileName);

    bool listed = false;
    for (FileLocalStorage& held : _fileStorage.Files) {
        if (!SameName(held, file)) continue;
        // Updating the entry in place keeps its position, and with it the order in which
        // GetLocalFile searches.
        held.FileVersion = file.FileVersion;
        listed = true;
    }
    if (!listed) _fileStorage.Files.push_back(file);
    Log::Info("[TitleDataFiles] Saving file string as : {}", SharedUtils::ConvertToJson(_fileStorage));
    StoreRecord(ManifestKey, _fileStorage);
    Log::Info("[TitleDataFiles] Successfully stored Halvex Game Data file: {}", file.FullName());
}

// Needs a non-empty queue. A file that failed is dropped here too, and is not tried again before
// another CheckForFileUpdates.
void TitleDataFiles::EndDownload() {
    _downloads.pop_front();
    _completedCheck = true;
    RequestNext();
}

}  // namespace Halvex
