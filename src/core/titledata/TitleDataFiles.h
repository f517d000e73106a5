#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/JsonRecord.h"
#include "base/OrderedMap.h"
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

/// Downloads the content files that the title data lists, and keeps one version of each in the data folder.
class TitleDataFiles : public Component {
public:
    /// Ends at once when files are stored already, and otherwise with the first download. The others go on.
    Routine CheckForFileUpdates();
    /// The bytes of the first stored file whose key contains the name.
    std::optional<std::string> GetLocalFile(std::string_view fileName) const;

    /// Each file's bytes by `FileLocalStorage::Key`.
    const OrderedMap<std::string, std::string>& StoredFiles() const { return _storedFiles; }
    bool DownloadingNewFiles() const { return _downloads > 0; }

private:
    void LoadStoredFiles();
    /// False when there is no need, or the name is refused.
    bool RequestIfNew(const FileLocalStorage& file);
    void Download(const FileLocalStorage& file, const std::string& url);
    void Store(const FileLocalStorage& file, const std::string& bytes);
    void EndDownload();

    OrderedMap<std::string, std::string> _storedFiles;
    FilesLocalStorage _fileStorage;
    int _downloads = 0;
    bool _completedCheck = false;
};

}  // namespace Halvex
