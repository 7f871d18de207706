/*
 * Finds which files of an image list are present and requests the others from the server. The
 * downloader's view of what is there is the only state consulted: a caller starts the downloads
 * and then asks for the share that has arrived, while the download events only feed the log.
 */
#include "lobby/utility_server.hpp"

#include <algorithm>

namespace vellmoor {

UtilityServer::UtilityServer(Downloader& downloader, std::string serverLink, const Console& console)
    : downloader_(downloader), serverLink_(std::move(serverLink)), console_(console) {}

bool UtilityServer::checkImagesExist(const ServerImageList& list) const {
    // The exact comparison holds because equal counts divide to exactly 1; 19 files of 20 give
    // 0.95.
    return checkImagesExistPercent(list) == 1;
}

double UtilityServer::checkImagesExistPercent(const ServerImageList& list) const {
    const auto present = std::count_if(list.begin(), list.end(),
                                       [this](const auto& entry) { return downloader_.has(entry.second); });
    // An empty list counts as complete, which also avoids 0/0, a NaN that would never equal 1.
    return list.empty() ? 1 : static_cast<double>(present) / static_cast<double>(list.size());
}

void UtilityServer::downloadImages(const ServerImageList& list) {
    for (const auto& [role, name] : list) {
        if (!downloader_.has(name)) {
            // The name serves both as the end of the address and as the local file that has()
            // looks for.
            downloader_.download(fmt::format("{}/{}", serverLink_, name), name,
                                 [this](const DownloadEvent& event) { onDownloadEvent(event); });
        }
    }
}

void UtilityServer::onDownloadEvent(const DownloadEvent& event) const {
    const auto [phase, transferred, estimated] = event;
    const bool isSizeKnown = estimated > 0;
    switch (phase) {
    case DownloadPhase::Began:
        console_.print("Download starting, {}",
                       isSizeKnown ? fmt::format("estimated size: {}", estimated) : "size unknown");
        break;
    case DownloadPhase::Progress:
        console_.print("Download progress: {}{}", transferred,
                       isSizeKnown ? fmt::format(" of estimated: {}", estimated) : "");
        break;
    case DownloadPhase::Ended:
        console_.print("Download complete, total bytes transferred: {}", transferred);
        break;
    case DownloadPhase::Failed:
        console_.print("Network error!");
        break;
    }
}

} // namespace vellmoor
