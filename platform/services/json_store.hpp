#pragma once

#include "platform/engine/console.hpp"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace vellmoor {

/// Named JSON files in the app's own storage. A save is atomic and durable: whenever the process is killed
/// or the disk fills up, the file holds either the old or the new document, whole.
class JsonStore {
public:
    JsonStore(std::filesystem::path directory, const Console& console)
        : directory_(std::move(directory)), console_(console) {}

    /// Nothing when there is no such file, and a discarded value (`is_discarded()`) when it is not JSON.
    /// Throws std::runtime_error when the file exists but cannot be read.
    [[nodiscard]] std::optional<nlohmann::json> load(const std::string& name) const;
    /// False, with a line on the console, when the file could not be written.
    bool save(const std::string& name, const nlohmann::json& document) const;
    /// Copies the file to a name that is not yet taken and gives that name. Throws when it cannot.
    [[nodiscard]] std::string keepCopy(const std::string& name) const;

    /// The parser behind `load`: a discarded value for malformed or absurdly nested text.
    [[nodiscard]] static nlohmann::json parse(std::string_view text);

private:
    std::filesystem::path directory_;
    const Console& console_;
};

} // namespace vellmoor
