/*
 * Filters addresses by their scheme before they reach the opener, and escapes text byte by byte
 * for use inside them.
 */
#include "platform/services/links.hpp"

#include <cctype>

namespace vellmoor {

void Links::openUrl(const std::string& url) const {
    // The comparison is case-sensitive and runs first, so a refused address never gets to the
    // opener.
    if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("mailto:")) {
        console_.print("Refused to open {}", url);
    } else if (opener_(url)) {
        console_.print("Opened {}", url);
    } else {
        console_.print("Could not open {}", url);
    }
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view safeMarks = "-._~";
    std::string encoded;
    for (const char c : text) {
        // The character functions need a non-negative value, and char may be signed. Bytes from
        // 0x80 up are always escaped, so a UTF-8 "é" becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x80 && std::isalnum(byte) != 0) || safeMarks.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

} // namespace vellmoor
