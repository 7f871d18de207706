#include "platform/services/json_store.hpp"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace vellmoor {
namespace {

namespace fs = std::filesystem;

/// Copying and writing a document recurse into it, so its depth must be bounded.
constexpr int maxDepth = 64;

/// An open file; every failure throws std::system_error.
class File {
public:
    File(fs::path path, int flags)
        : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, 0666)) {
        check(descriptor_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ::close(descriptor_); }

    [[nodiscard]] std::string readAll() const {
        std::string text;
        std::array<char, 8192> buffer{};
        while (const std::size_t count = check(::read(descriptor_, buffer.data(), buffer.size()))) {
            text.append(buffer.data(), count);
        }
        return text;
    }

    void writeAndSync(std::string_view text) const {
        while (!text.empty()) {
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

    fs::path path_;
    int descriptor_;
};

} // namespace

nlohmann::json JsonStore::parse(std::string_view text) {
    bool isTooDeep = false;
    const auto limitDepth = [&](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
        isTooDeep = isTooDeep || depth > maxDepth;
        return !isTooDeep;
    };
    nlohmann::json document = nlohmann::json::parse(text, limitDepth, false);
    return isTooDeep ? nlohmann::json(nlohmann::json::value_t::discarded) : document;
}

std::optional<nlohmann::json> JsonStore::load(const std::string& name) const {
    const fs::path path = directory_ / name;
    // Not following links: one that leads nowhere is a record that cannot be read, not a missing one.
    if (!fs::exists(fs::symlink_status(path))) {
        return std::nullopt;
    }
    try {
        return parse(File(path, O_RDONLY).readAll());
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("cannot read {}", error.what()));
    }
}

bool JsonStore::save(const std::string& name, const nlohmann::json& document) const {
    const fs::path temporary = directory_ / (name + ".tmp");
    try {
        File(temporary, O_WRONLY | O_CREAT | O_TRUNC).writeAndSync(document.dump(2) + '\n');
        fs::rename(temporary, directory_ / name);
        return true;
    } catch (const std::system_error& error) {
        console_.print("Could not save {}: {}", name, error.code().message());
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
}

std::string JsonStore::keepCopy(const std::string& name) const {
    for (int number = 1;; ++number) {
        std::string copy = fmt::format("{}.damaged-{}", name, number);
        if (!fs::exists(fs::symlink_status(directory_ / copy))) {
            const std::string content = File(directory_ / name, O_RDONLY).readAll();
            File(directory_ / copy, O_WRONLY | O_CREAT | O_EXCL).writeAndSync(content);
            return copy;
        }
    }
}

} // namespace vellmoor
