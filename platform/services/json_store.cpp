/*
 * Keeps JSON documents as files, leaving the disk work to the whole-file functions and adding the
 * parsing, error reports and backup names. Loading tells apart a missing file, unreadable bytes
 * and bad JSON, so that a caller can start afresh, stop or keep a copy.
 */
#include "platform/services/json_store.hpp"

#include "platform/services/files.hpp"

#include <nlohmann/json.hpp>

#include <system_error>

namespace vellmoor {
namespace {

namespace fs = std::filesystem;

/// Copying and writing a document recurse into it, so its depth must be bounded.
constexpr int maxDepth = 64;

} // namespace

nlohmann::json JsonStore::parse(std::string_view text) {
    bool isTooDeep = false;
    const auto limitDepth = [&](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
        // Once set, the flag stays set and the parser drops what follows. It is needed besides the
        // return value, since dropping only the deep parts could leave a document that looks
        // valid.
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
        return parse(readWholeFile(path));
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("cannot read {}", error.what()));
    }
}

bool JsonStore::save(const std::string& name, const nlohmann::json& document) const {
    try {
        // The temporary file lies in the same directory, so the rename does not cross file
        // systems.
        replaceFile(directory_ / name, document.dump(2) + '\n', directory_ / (name + ".tmp"));
        return true;
    } catch (const std::system_error& error) {
        console_.print("Could not save {}: {}", name, error.code().message());
        return false;
    }
}

std::string JsonStore::keepCopy(const std::string& name) const {
    for (int number = 1;; ++number) {
        std::string copy = fmt::format("{}.damaged-{}", name, number);
        // Takes the first free number: with damaged-1 and damaged-2 present, the copy becomes
        // damaged-3. A link that leads nowhere counts as taken.
        if (!fs::exists(fs::symlink_status(directory_ / copy))) {
            // The source is read before the copy is created, so an unreadable source leaves no
            // empty copy behind.
            writeNewFile(directory_ / copy, readWholeFile(directory_ / name));
            return copy;
        }
    }
}

} // namespace vellmoor
