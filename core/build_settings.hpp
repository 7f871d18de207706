#pragma once

#include <string>

namespace vellmoor {

/// The addresses and identifiers that belong to a build.
struct BuildSettings {
    std::string serverLink; ///< base address of the stage art, without a trailing slash
    std::string rateURL;
    std::string termsURL;
    std::string privacyURL;
    std::string supportMailbox;

    std::string analyticsKey;
    std::string videoAdGameId;
    std::string interstitialAdAppId;
    std::string interstitialAdAppSignature;
    std::string rewardedAdAppId;
    std::string rewardedAdUnitId;
};

} // namespace vellmoor
