#pragma once

#include <filesystem>
#include <string>

namespace vellmoor {

/// A new, empty folder that is deleted with the object.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    void write(const std::string& name, std::string_view content) const;
    [[nodiscard]] std::string read(const std::string& name) const;
    [[nodiscard]] bool has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
};

/// Empty when there is no such file.
[[nodiscard]] std::string readFile(const std::filesystem::path& file);

} // namespace vellmoor
