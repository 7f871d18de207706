/*
 * Runs one curl GET on a thread that the constructor starts, while the owner polls the counters
 * and finally takes the body. The handle's fixed options are set before the thread exists;
 * perform() then adds the callbacks, which feed append() and watch the abandon flag. While the
 * transfer runs, the two threads meet in atomics and the future, and the body stays with the
 * worker until the future hands it over.
 */
#include "platform/services/transfer.hpp"

#include <curl/curl.h>

namespace vellmoor {
namespace {

constexpr long maxRedirects = 5;
/// A transfer of fewer bytes a second than this has stalled.
constexpr long stallSpeed = 100;
constexpr long httpOk = 200;
/// The status of a file address, which has none.
constexpr long noStatus = 0;

void configure(CURL* curl, const std::string& url, const TransferLimits& limits) {
    // libcurl copies the string, so the address need not outlive the constructor.
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "file,http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Without this, libcurl may use signals for its timeouts, which does not suit a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(limits.time.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.stall.count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stall.count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, stallSpeed);
}

} // namespace

// The handle is made here, on the game's thread, since the first one initialises the library.
Transfer::Transfer(const std::string& url, const TransferLimits& limits, BodyCheck check)
    : curl_(curl_easy_init(), curl_easy_cleanup), sizeLimit_(limits.size) {
    configure(curl_.get(), url, limits);
    // Started last, when every member that the thread uses is ready.
    result_ = std::async(std::launch::async, [this, check = std::move(check)] {
        return perform() && check(body_) ? std::optional(std::move(body_)) : std::nullopt;
    });
}

Transfer::~Transfer() {
    // The future's destructor then blocks until the thread ends; without the flag that could take
    // as long as the time limit.
    abandon();
}

bool Transfer::waitUntil(std::chrono::steady_clock::time_point deadline) const {
    return result_.wait_until(deadline) == std::future_status::ready;
}

bool Transfer::perform() {
    const curl_write_callback onBytes = [](char* bytes, std::size_t, std::size_t count, void* self) {
        // Taking fewer bytes than were offered makes libcurl fail the transfer, so a body over the
        // limit ends as no body.
        return static_cast<Transfer*>(self)->append({bytes, count}) ? count : 0;
    };
    // Called at least once a second, also while nothing arrives.
    const curl_xferinfo_callback shouldStop = [](void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(self)->isAbandoned_ ? 1 : 0;
    };
    CURL* curl = curl_.get();
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, shouldStop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (curl_easy_perform(curl) != CURLE_OK) {
        return false;
    }
    long status = noStatus;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // FAILONERROR stops statuses from 400 up; this also turns away others such as 204.
    return status == httpOk || status == noStatus;
}

bool Transfer::append(std::string_view bytes) {
    // Checked before appending, so the body never grows past the limit; exactly the limit is still
    // accepted.
    if (body_.size() + bytes.size() > sizeLimit_) {
        return false;
    }
    curl_off_t length = 0;
    curl_easy_getinfo(curl_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    bytesEstimated_ = length;
    bytesTransferred_ = static_cast<std::int64_t>(body_.append(bytes).size());
    return true;
}

} // namespace vellmoor
