#pragma once

#include <filesystem>

namespace vellmoor {

/// Claims a data folder for one running game, so that two never overwrite one record. The claim ends with
/// the object or the process, however that dies.
class DataFolderLock {
public:
    /// Creates the folder if need be. Throws std::runtime_error when it is claimed or cannot be written.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor_;
};

} // namespace vellmoor
