#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/JsonRecord.h"
#include "engine/scene/Component.h"

namespace Halvex {

struct FileLocalStorage {
    /// The name and the version, joined by "_".
    std::string Key() const { return FileName + "_" + FileVersion; }
    /// What the backend knows the file by.
    std::string FullName() const { return Key() + FileExtension; }

    std::string FileName;
    std::string FileVersion;
    std::string FileExtension;
    HALVEX_JSON_FIELDS(FileName, FileVersion, FileExtension)
};

/// The manifest of the content files on the device.
struct FilesLocalStorage {
    std::vector<FileLocalStorage> Files;
    HALVEX_JSON_FIELDS(Files)
};

/// Downloads the content files that the title data lists, one at a time, and keeps one version of each in the data
/// folder, within a count and a total size. Those it no longer lists are deleted. A file is read when it is asked for.
class TitleDataFiles : public Component {
public:
    /// Ends at once when files are stored already, and otherwise with the first download. The others go on.
    Routine CheckForFileUpdates();
    /// The bytes of the first stored file whose key contains the name.
    std::optional<std::string> GetLocalFile(std::string_view fileName) const;

    /// The files in the data folder, as the manifest lists them.
    const std::vector<FileLocalStorage>& StoredFiles() const { return _fileStorage.Files; }
    bool DownloadingNewFiles() const { return !_downloads.empty(); }

private:
    /// The files to keep: those of the title data that may be stored, as many as are kept.
    static std::vector<FileLocalStorage> Listed();
    void DeleteUnlisted(const std::vector<FileLocalStorage>& listed);
    bool IsNew(const FileLocalStorage& file) const;
    void RequestNext();
    void Download(const FileLocalStorage& file, const std::string& url);
    void Store(const FileLocalStorage& file, const std::string& bytes);
    void EndDownload();

    FilesLocalStorage _fileStorage;
    /// The first is under way.
    std::deque<FileLocalStorage> _downloads;
    bool _completedCheck = false;
};

}  // namespace Halvex
