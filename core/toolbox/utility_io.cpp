/*
 * Reads settings text into a JSON tree. The text is cut into lines, each non-blank line becomes a
 * path of names and a value, and only when the whole text has been parsed are the entries written
 * into the tree. Errors travel as std::runtime_error, with the line number added for a faulty
 * line, and leave the caller's tree as it was.
 */
#include "core/toolbox/utility_io.hpp"

#include <fmt/format.h>

#include <charconv>
#include <fstream>

namespace vellmoor::UtilityIO {
namespace {

namespace fs = std::filesystem;

// The error text in `loadObject` spells this limit out, so the two must change together.
constexpr std::size_t maxPathLength = 4;

// Blank text gives an empty view: the first search is capped at the size, and the second finds
// nothing, where npos + 1 wraps to 0. Removing "\r" lets files with Windows line ends parse.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

double parseNumber(std::string_view text) {
    text = trimmed(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text, so "12px" fails. The finite check is needed because
    // from_chars also accepts "inf" and "nan".
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

nlohmann::json parseValue(std::string_view text) {
    if (text.starts_with('"')) {
        std::string unquoted(text);
        // Inner quotes go too, and a closing one is not required.
        std::erase(unquoted, '"');
        return unquoted;
    }
    if (!text.starts_with('{')) {
        return parseNumber(text);
    }
    if (!text.ends_with('}')) {
        throw std::runtime_error("the list has no closing brace");
    }
    nlohmann::json list = nlohmann::json::array();
    // "{}" gives an empty list, while "{1,}" fails because the piece after the comma is not a
    // number.
    if (const std::string_view items = trimmed(text.substr(1, text.size() - 2)); !items.empty()) {
        for (const std::string& item : split(items, ',')) {
            list.push_back(parseNumber(item));
        }
    }
    return list;
}

Entry parseLine(std::string_view line) {
    // Only the first "=" divides the line, so a quoted value may contain more. "a#b = 3" gives the
    // path a, b and the value 3.
    const std::vector<std::string> sides = splitSingle(line, '=');
    if (sides.size() < 2) {
        throw std::runtime_error("there is no \"=\"");
    }
    return {split(trimmed(sides[0]), '#'), parseValue(trimmed(sides[1]))};
}

} // namespace

// Empty pieces are kept: "a##b" gives three, and empty text gives one. `loadObject` relies on this
// to reject paths with a missing name.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::vector<std::string> splitSingle(std::string_view text, char separator) {
    const std::size_t cut = text.find(separator);
    if (cut == std::string_view::npos) {
        return {std::string(text)};
    }
    return {std::string(text.substr(0, cut)), std::string(text.substr(cut + 1))};
}

std::vector<Entry> parse(std::string_view text) {
    std::vector<Entry> entries;
    int number = 0;
    for (const std::string& line : split(text, '\n')) {
        ++number;
        try {
            if (!trimmed(line).empty()) {
                entries.push_back(parseLine(line));
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    return entries;
}

void loadObject(const std::vector<Entry>& entries, nlohmann::json& tree) {
    // Working on a copy means that a bad entry leaves `tree` without half of the changes.
    nlohmann::json changed = tree;
    for (const auto& [path, value] : entries) {
        const std::string key = fmt::format("{}", fmt::join(path, "#"));
        if (path.empty() || path.size() > maxPathLength || std::count(path.begin(), path.end(), "") > 0) {
            throw std::runtime_error(fmt::format("\"{}\" is not a path of one to four names", key));
        }
        nlohmann::json* node = &changed;
        for (const std::string& name : path) {
            // A null node becomes an object when it is indexed, so missing levels appear by
            // themselves. After "a#b = 1", the path "a#b#c" fails, but in the reverse order the
            // number replaces the object at b.
            if (!node->is_null() && !node->is_object()) {
                throw std::runtime_error(fmt::format("\"{}\" leads through a value", key));
            }
            node = &(*node)[name];
        }
        *node = value;
    }
    tree = std::move(changed);
}

void readFile(const fs::path& resources, const fs::path& fileName, nlohmann::json& tree) {
    // Resolving links and ".." before the comparison matters, as does the joined path: an absolute
    // `fileName` replaces the resources folder altogether and is caught by the same check.
    const fs::path file = fs::weakly_canonical(resources / fileName);
    const fs::path within = file.lexically_relative(fs::weakly_canonical(resources));
    if (within.empty() || *within.begin() == "..") {
        throw std::runtime_error(fmt::format("{} lies outside the resources", fileName.string()));
    }
    std::ifstream stream(file, std::ios::binary);
    if (!fs::is_regular_file(file) || !stream) {
        throw std::runtime_error(fmt::format("cannot read {}", fileName.string()));
    }
    loadObject(parse(std::string(std::istreambuf_iterator<char>(stream), {})), tree);
}

} // namespace vellmoor::UtilityIO
