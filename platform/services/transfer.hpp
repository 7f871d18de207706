#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace vellmoor {

/// What a transfer may cost before it is given up.
struct TransferLimits {
    std::size_t size = 16 << 20; ///< bytes
    std::chrono::seconds stall{15};
    std::chrono::seconds time{300};
};

/// Tells whether a complete body is what was asked for. It is called on a background thread.
using BodyCheck = std::function<bool(std::string_view body)>;

/// One GET of a file, HTTP or HTTPS address into memory, on a thread of its own. Redirects are followed to
/// HTTP and HTTPS only.
class Transfer {
public:
    Transfer(const std::string& url, const TransferLimits& limits, BodyCheck check);
    /// Gives up a running transfer, and waits the moment it takes to stop.
    ~Transfer();

    /// Gives up without waiting.
    void abandon() { isAbandoned_ = true; }

    [[nodiscard]] std::int64_t bytesTransferred() const { return bytesTransferred_; }
    /// 0 or less while the size is unknown.
    [[nodiscard]] std::int64_t bytesEstimated() const { return bytesEstimated_; }
    [[nodiscard]] bool isDone() const { return waitUntil({}); }
    /// True when it is done by then.
    bool waitUntil(std::chrono::steady_clock::time_point deadline) const;
    /// Once, when it is done: the body of a successful, complete response that passed the check.
    [[nodiscard]] std::optional<std::string> takeBody() { return result_.get(); }

private:
    [[nodiscard]] bool perform();
    [[nodiscard]] bool append(std::string_view bytes);

    std::unique_ptr<void, void (*)(void*)> curl_;
    std::size_t sizeLimit_;
    std::string body_;
    std::atomic<std::int64_t> bytesTransferred_ = 0;
    std::atomic<std::int64_t> bytesEstimated_ = 0;
    std::atomic<bool> isAbandoned_ = false;
    /// Last, so that the thread has ended before anything it uses goes.
    std::future<std::optional<std::string>> result_;
};

} // namespace vellmoor
