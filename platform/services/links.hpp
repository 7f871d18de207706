#pragma once

#include "platform/engine/console.hpp"

#include <string_view>

namespace vellmoor {

/// Opens addresses outside the app: web pages and mails, and nothing else.
class Links {
public:
    /// Hands an address to the system, never through a shell; false when that failed.
    using Opener = std::function<bool(const std::string& url)>;

    Links(Opener opener, const Console& console) : opener_(std::move(opener)), console_(console) {}

    /// Refuses, with a line on the console, every scheme but http, https and mailto.
    void openUrl(const std::string& url) const;

private:
    Opener opener_;
    const Console& console_;
};

/// Escapes everything but letters, digits and "-._~", for use inside an address.
[[nodiscard]] std::string percentEncode(std::string_view text);

} // namespace vellmoor
