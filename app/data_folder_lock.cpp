#include "app/data_folder_lock.hpp"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace vellmoor {
namespace {

namespace fs = std::filesystem;

int openLockFile(const fs::path& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (!failure) {
        // The lock file may be writable in a folder that is not.
        const int descriptor = ::access(folder.c_str(), W_OK) == 0
                                   ? ::open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)
                                   : -1;
        if (descriptor >= 0) {
            return descriptor;
        }
        failure.assign(errno, std::generic_category());
    }
    throw std::runtime_error(
        fmt::format("cannot write to the data folder {}: {}", folder.string(), failure.message()));
}

} // namespace

DataFolderLock::DataFolderLock(const fs::path& folder) : descriptor_(openLockFile(folder)) {
    // A file system that knows no locks is no reason not to play.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw std::runtime_error(
            fmt::format("another copy of the game is already using {}", folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    ::close(descriptor_);
}

} // namespace vellmoor
