# The addresses and identifiers that belong to a build: cmake -DVELLMOOR_TERMS_URL=https://...

set(VELLMOOR_SERVER_LINK "" CACHE STRING "Base address of the stage art; empty for the folder beside the game")
set(VELLMOOR_RATE_URL "https://store.example.com/vellmoor" CACHE STRING "The game's page in the store")
set(VELLMOOR_TERMS_URL "https://www.example.com/vellmoor/terms" CACHE STRING "The terms of use")
set(VELLMOOR_PRIVACY_URL "https://www.example.com/vellmoor/privacy" CACHE STRING "The privacy policy")
set(VELLMOOR_SUPPORT_MAILBOX "support@example.com" CACHE STRING "Where players' mail goes")

set(VELLMOOR_ANALYTICS_KEY "analytics.example.com" CACHE STRING "Key of the analytics service")
set(VELLMOOR_VIDEO_AD_GAME_ID "game.video.example.com" CACHE STRING "Game id at the video ad network")
set(VELLMOOR_INTERSTITIAL_AD_APP_ID "app.interstitial.example.com"
    CACHE STRING "App id at the interstitial ad network")
set(VELLMOOR_INTERSTITIAL_AD_APP_SIGNATURE "signature.interstitial.example.com"
    CACHE STRING "App signature at the interstitial ad network")
set(VELLMOOR_REWARDED_AD_APP_ID "app.rewarded.example.com" CACHE STRING "App id at the rewarded ad network")
set(VELLMOOR_REWARDED_AD_UNIT_ID "unit.rewarded.example.com" CACHE STRING "Ad unit at the rewarded ad network")

configure_file(app/configured.cpp.in configured.cpp ESCAPE_QUOTES @ONLY)
target_sources(vellmoor_app PRIVATE ${PROJECT_BINARY_DIR}/configured.cpp)
