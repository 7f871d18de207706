/*
 * Reads and writes whole files through POSIX descriptors, each held by a File for the length of
 * one call. System call results pass through one check that turns a negative value into an
 * exception naming the path.
 */
#include "platform/services/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace vellmoor {
namespace {

namespace fs = std::filesystem;

/// An open file; every failure throws std::system_error.
class File {
public:
    File(fs::path path, int flags)
        : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, 0666)) {
        // If this throws, the destructor does not run, so close() is not given a failed
        // descriptor.
        check(descriptor_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ::close(descriptor_); }

    [[nodiscard]] std::string readAll() const {
        std::string text;
        std::array<char, 8192> buffer{};
        // A read may return less than the buffer holds; only a count of 0 means the end.
        while (const std::size_t count = check(::read(descriptor_, buffer.data(), buffer.size()))) {
            text.append(buffer.data(), count);
        }
        return text;
    }

    void writeAndSync(std::string_view text) const {
        while (!text.empty()) {
            // write() may take only part of the text, so the rest is offered again until none is
            // left.
            text.remove_prefix(check(::write(descriptor_, text.data(), text.size())));
        }
        check(::fdatasync(descriptor_));
    }

private:
    std::size_t check(ssize_t result) const {
        if (result < 0) {
            throw std::system_error(errno, std::generic_category(), path_.string());
        }
        return static_cast<std::size_t>(result);
    }

    // Declared before the descriptor because members are initialised in this order and open() uses
    // the stored path.
    fs::path path_;
    int descriptor_;
};

} // namespace

std::string readWholeFile(const fs::path& path) {
    return File(path, O_RDONLY).readAll();
}

void writeNewFile(const fs::path& path, std::string_view content) {
    File(path, O_WRONLY | O_CREAT | O_EXCL).writeAndSync(content);
}

void replaceFile(const fs::path& path, std::string_view content, const fs::path& temporary) {
    try {
        // The File is a temporary object, so the content is synced and the descriptor closed
        // before the rename. Both paths must be on one file system, or the rename fails.
        File(temporary, O_WRONLY | O_CREAT | O_TRUNC).writeAndSync(content);
        fs::rename(temporary, path);
    } catch (const std::system_error&) {
        std::error_code ignored;
        // The error code overload keeps a failed removal from replacing the exception that is
        // being passed on.
        fs::remove(temporary, ignored);
        throw;
    }
}

} // namespace vellmoor
