#pragma once

#include "platform/engine/scheduler.hpp"
#include "platform/services/transfer.hpp"

#include <filesystem>
#include <list>

namespace vellmoor {

enum class DownloadPhase { Began, Progress, Ended, Failed };

struct DownloadEvent {
    DownloadPhase phase;
    std::int64_t bytesTransferred = 0;
    std::int64_t bytesEstimated = 0; ///< 0 or less when the size is unknown
};

/// Fetches files into one directory in the background. Files appear, and events arrive, only within a logic
/// step. A file that appears is whole and has passed the check; a failed download leaves nothing behind.
class Downloader {
public:
    using Listener = std::function<void(const DownloadEvent&)>;

    /// Clears away what a run that was killed while it stored a file has left in the directory.
    Downloader(Scheduler& scheduler, std::filesystem::path directory, BodyCheck check,
               TransferLimits limits = {});
    /// Gives up what is still on its way.
    ~Downloader();

    /// Does nothing when a file of this name is on its way already. The last event is `Ended` or `Failed`.
    void download(const std::string& url, const std::string& name, Listener listener);

    /// Whether the directory holds a readable file of this name.
    [[nodiscard]] bool has(const std::string& name) const;
    [[nodiscard]] bool isIdle() const { return downloads_.empty(); }

    /// For a driver whose steps take no real time, to call before each. It waits for local files to the end,
    /// so that runs repeat exactly, and for a server no longer than a step lasts in the real game.
    void awaitTransfers() const;

private:
    struct Download {
        std::string name;
        bool isLocal;
        Listener listener;
        std::unique_ptr<Transfer> transfer;
        std::int64_t bytesReported = 0;
    };

    void update();
    static void reportProgress(Download& download);
    [[nodiscard]] bool store(const Download& download) const;

    std::filesystem::path directory_;
    BodyCheck check_;
    TransferLimits limits_;
    std::list<Download> downloads_;
    Scope scope_;
};

} // namespace vellmoor
