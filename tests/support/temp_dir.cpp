/*
 * Makes a uniquely named folder, reads and writes whole files in it, and removes it with its
 * contents at the end.
 */
#include "tests/support/temp_dir.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vellmoor {

namespace fs = std::filesystem;

TempDir::TempDir() {
    // In memory where there is such a place: the game syncs its record to disk after every change.
    for (const fs::path& parent : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
        std::string name = parent / "vellmoor-XXXXXX";
        std::error_code ignored;
        // Shared memory needs over 512 MB free. If the query fails, `available` is the largest
        // value, and mkdtemp decides.
        const bool hasRoom = parent != "/dev/shm" || fs::space(parent, ignored).available > 512'000'000;
        // Replaces the X's in `name` in place, so `name` is the real path afterwards.
        if (hasRoom && ::mkdtemp(name.data()) != nullptr) {
            path_ = name;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing from the
    // destructor.
    fs::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, std::string_view content) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << content;
}

std::string TempDir::read(const std::string& name) const {
    return readFile(path_ / name);
}

std::string readFile(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

} // namespace vellmoor
