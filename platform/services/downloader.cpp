/*
 * Runs transfers side by side and turns their results into files and events from a single frame
 * callback. That callback exists only while the list has entries: the first download starts it and
 * the removal of the last one stops it. Each step reports progress for all transfers and then
 * stores at most one finished body.
 */
#include "platform/services/downloader.hpp"

#include "platform/services/files.hpp"

#include <algorithm>
#include <fstream>

namespace vellmoor {
namespace {

namespace fs = std::filesystem;

/// Files are stored one at a time, so one temporary name serves them all.
constexpr const char* temporaryName = "download.tmp";

} // namespace

Downloader::Downloader(Scheduler& scheduler, fs::path directory, BodyCheck check, TransferLimits limits)
    : directory_(std::move(directory)), check_(std::move(check)), limits_(limits), scope_(scheduler) {
    std::error_code ignored;
    fs::remove(directory_ / temporaryName, ignored);
}

Downloader::~Downloader() {
    // All first, so that they stop side by side.
    for (const Download& download : downloads_) {
        download.transfer->abandon();
    }
}

void Downloader::download(const std::string& url, const std::string& name, Listener listener) {
    if (std::any_of(downloads_.begin(), downloads_.end(),
                    [&](const Download& download) { return download.name == name; })) {
        return;
    }
    // Must be asked before the new entry goes in, or the callback would never be started.
    if (isIdle()) {
        scope_.onFrame([this] { update(); });
    }
    downloads_.push_back({name, url.starts_with("file:"), std::move(listener),
                          std::make_unique<Transfer>(url, limits_, check_)});
}

bool Downloader::has(const std::string& name) const {
    std::error_code ignored;
    // Opening the file is what tests that it can be read; its type alone would not show that.
    return fs::is_regular_file(directory_ / name, ignored) && std::ifstream(directory_ / name).is_open();
}

void Downloader::awaitTransfers() const {
    using Clock = std::chrono::steady_clock;
    // All waits count from one start, so they overlap instead of adding up: three server downloads
    // together hold the caller for about one frameTime, not three.
    const Clock::time_point start = Clock::now();
    for (const Download& download : downloads_) {
        const Millis patience = download.isLocal ? Millis{limits_.stall} : frameTime;
        download.transfer->waitUntil(start + std::chrono::ceil<Clock::duration>(patience));
    }
}

void Downloader::update() {
    // One file a step: storing waits for the disk, and a stage's worth at once would stall the game.
    const auto done = std::find_if(downloads_.begin(), downloads_.end(),
                                   [](const Download& download) { return download.transfer->isDone(); });
    const bool isOneDone = done != downloads_.end();
    std::for_each(downloads_.begin(), downloads_.end(), reportProgress);
    if (!isOneDone) {
        return;
    }
    // The entry goes, and the frame callback with it if the list is now empty, before the listener
    // runs. The listener may then ask for the same name again, and a callback started by that
    // request is not cancelled here.
    const Download download = std::move(*done);
    downloads_.erase(done);
    if (isIdle()) {
        scope_.cancelAll();
    }
    download.listener({store(download) ? DownloadPhase::Ended : DownloadPhase::Failed, download.bytesReported,
                       download.transfer->bytesEstimated()});
}

void Downloader::reportProgress(Download& download) {
    const std::int64_t bytes = download.transfer->bytesTransferred();
    const std::int64_t estimate = download.transfer->bytesEstimated();
    // Byte counts of 0, 500, 500 and 900 on successive steps give Began and Progress 500, then
    // nothing, then Progress 900. A transfer that never moves a byte gets its final event alone.
    if (bytes == download.bytesReported) {
        return;
    }
    if (download.bytesReported == 0) {
        download.listener({DownloadPhase::Began, 0, estimate});
    }
    download.bytesReported = bytes;
    download.listener({DownloadPhase::Progress, bytes, estimate});
}

bool Downloader::store(const Download& download) const {
    const std::optional<std::string> body = download.transfer->takeBody();
    if (!body) {
        return false;
    }
    try {
        replaceFile(directory_ / download.name, *body, directory_ / temporaryName);
        // Reached only once the file is in place, so a listener that hears Ended can open it.
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace vellmoor
