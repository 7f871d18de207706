#pragma once

#include "core/server_image.hpp"
#include "platform/engine/console.hpp"
#include "platform/services/downloader.hpp"

namespace vellmoor {

/// Fetches a board's art from the server into the documents directory. Callers learn of its progress only by
/// asking which files are there.
class UtilityServer {
public:
    /// `serverLink` is the base address of the files.
    UtilityServer(Downloader& downloader, std::string serverLink, const Console& console);

    [[nodiscard]] bool checkImagesExist(const ServerImageList& list) const;
    /// The share of the files that are there, from 0 to 1.
    [[nodiscard]] double checkImagesExistPercent(const ServerImageList& list) const;
    /// Asks for every file that is neither there nor on its way. A failure is only logged.
    void downloadImages(const ServerImageList& list);

private:
    void onDownloadEvent(const DownloadEvent& event) const;

    Downloader& downloader_;
    std::string serverLink_;
    const Console& console_;
};

} // namespace vellmoor
