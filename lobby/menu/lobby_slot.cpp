/*
 * Runs one place on a lobby page, from showing a stage's icon to opening the stage. Badges and
 * download bar are built once and then shown or hidden, while the icon pictures are created by
 * show and removed by clear. A released touch passes through tryOpenStage, which ignores a locked
 * stage, opens a ready one, or starts a download that a per-frame watcher follows. The code behind
 * touches, downloads and the board record reads stage_ without checking it, so it may run only
 * between show and clear.
 */
#include "lobby/menu/lobby_slot.hpp"

#include "lobby/menu/card.hpp"
#include "lobby/menu/stage_icon.hpp"
#include "lobby/menu/utility_menu_light.hpp"
#include "lobby/utility_server.hpp"

#include <utility>

namespace vellmoor {
namespace {

namespace layout = menuLayout;

// Lower limit for the bar's fill, so that a download at 0 still shows 1% of the width and the
// scale does not become zero.
constexpr double leastFill = 0.01;

std::string art(const std::string& name) {
    return layout::folder + name + ".png";
}

} // namespace

// The slot gets its own group inside the shared icon layer, so clear can empty it without touching
// the neighbours' icons.
LobbySlot::LobbySlot(Game& game, UtilityServer& server, Group& iconLayer, Group& badgeLayer,
                     DesignPoint place)
    : game_(game), server_(server), place_(place), icon_(iconLayer.add<Group>()),
      scope_(game.engine.scheduler) {
    createBadges(badgeLayer);
    createDownloadBar(badgeLayer);
}

void LobbySlot::createBadges(Group& badgeLayer) {
    // Badges start hidden because the slot has no stage yet; updateBadges decides which to show.
    const auto badge = [&](const std::string& name) {
        return &game_.image.createImage(
            badgeLayer,
            {.file = art(name), .location = place_, .scale = cardScale(game_.design), .isVisible = false});
    };
    lock_ = badge("lock");
    playNow_ = badge("download/playnow");
    playNowDownload_ = badge("download/playnowDownload");
    unlockText_ = &game_.image.createText(badgeLayer,
                                          {.fontSize = 10,
                                           .location = onCard(game_.design, place_, {0, layout::unlockTextY}),
                                           .maxWidth = cardWidth(game_.design, layout::unlockTextWidth)});
}

void LobbySlot::createDownloadBar(Group& badgeLayer) {
    // Half of the 108-unit canvas left of the card's centre. Pictures and label are left-aligned
    // here, so scaling the fill makes it grow to the right from a fixed edge.
    const DesignPoint leftEnd =
        onCard(game_.design, place_, {-layout::downloadBarSize.width / 2, layout::downloadBarY});
    downloadBar_ = &badgeLayer.add<Group>();
    // Alpha on the group hides or shows the three pictures and the label together.
    downloadBar_->alpha = 0;
    const UtilityImage::Images parts = game_.image.createImageMulti(
        *downloadBar_,
        {art("download/downloadBarBackground"), art("download/downloadBar"),
         art("download/downloadBarFrame")},
        {.location = leftEnd, .scale = cardScale(game_.design), .align = Align::Left});
    // The index follows the file order above: background, fill, frame. Reordering that list would
    // make the progress code stretch the wrong picture.
    downloadFill_ = parts[1];
    game_.image.createText(*downloadBar_, {.string = "     DOWNLOADING...",
                                           .fontSize = 8.5,
                                           .location = leftEnd,
                                           .align = Align::Left,
                                           .maxWidth = cardWidth(game_.design, layout::downloadLabelWidth)});
}

void LobbySlot::show(const StageRecord& stage) {
    // Keeps a pointer to the caller's record, which must therefore stay in place until clear.
    stage_ = &stage;
    // try_emplace reports an insertion only when the board had no record, so the save happens the
    // first time a board is shown and not on each page turn.
    if (game_.gameSettings.boards.try_emplace(std::string(stage.name)).second) {
        game_.record.save();
    }
    const StageIcon& icon = StageIcon::of(stage.name);
    ImageProperty property{.file = icon.cardFile(), .location = place_, .scale = cardScale(game_.design)};
    game_.image.createImage(icon_, property).onTouch([this](const TouchEvent& event) {
        onIconTouch(event.phase);
    });
    for (int layer = 1; layer <= icon.iconImageTotal(); ++layer) {
        property.file = icon.layerFile(layer);
        Image& image = game_.image.createImage(icon_, property);
        // An empty light name marks the steady artwork, which gets no blinking.
        if (const std::string_view light = icon.iconLightType(layer); !light.empty()) {
            UtilityMenuLight::addLayerLight(scope_, image, light);
        }
    }
    unlockText_->string = UtilityBonus::getUnlockString(stage);
}

// Leaves stage_ set, so badges and touches keep working on the icon that remains.
void LobbySlot::stop() {
    scope_.cancelTag(UtilityMenuLight::lightTag);
    hideDownloadBar();
}

void LobbySlot::clear() {
    // Must come first: the lights work on the images about to be removed, and the download watcher
    // reads stage_, which becomes null below.
    stop();
    icon_.removeChildren();
    unlockText_->string.clear();
    stage_ = nullptr;
}

void LobbySlot::updateBadges() {
    const bool isLocked = stage_ != nullptr && !isUnlocked();
    // The null test comes first, so an empty slot neither looks up a record nor reads stage_
    // further down. An unlocked board that has been opened shows no badge.
    const bool isNew = stage_ != nullptr && !isLocked && !boardRecord().hasOpened;
    lock_->isVisible = isLocked;
    unlockText_->isVisible = isLocked;
    playNow_->isVisible = isNew && !stage_->isServerStage;
    playNowDownload_->isVisible = isNew && stage_->isServerStage;
}

// Returns a reference into the settings, so writing through it changes the player's record. Needs
// a stage on show.
BoardRecord& LobbySlot::boardRecord() const {
    return game_.gameSettings.boards[std::string(stage_->name)];
}

bool LobbySlot::isUnlocked() const {
    // Either the bonus rules or the unlock flag in the board's own record is enough.
    return game_.bonus.isUnlocked(*stage_) || boardRecord().unlock;
}

void LobbySlot::onIconTouch(TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        game_.console.print("{} icon pressed.", stage_->name);
    } else if (phase == TouchPhase::Ended) {
        game_.console.print("{} icon released.", stage_->name);
        tryOpenStage();
    }
}

void LobbySlot::tryOpenStage() {
    if (!isUnlocked()) {
        return;
    }
    if (stage_->isServerStage) {
        game_.console.print("check file {}", stage_->name);
        // Checked on each tap, so finishing a download does not open the stage by itself; the
        // player taps again.
        if (!server_.checkImagesExist(ServerImage::of(stage_->name))) {
            game_.console.print("{} start to download file", stage_->name);
            startStageDownload();
            return;
        }
        game_.console.print("{} file already downloaded. Open stage", stage_->name);
    }
    openStage();
}

void LobbySlot::openStage() {
    game_.analytics.logOpenStage(stage_->name);
    game_.scenes.gotoScene(std::string(stage_->name), {SceneEffect::Fade, 100ms});
    // exchange sets the flag and returns its old value, so the record is saved only on the first
    // opening.
    if (!std::exchange(boardRecord().hasOpened, true)) {
        game_.record.save();
    }
}

void LobbySlot::startStageDownload() {
    server_.downloadImages(ServerImage::of(stage_->name));
    downloadBar_->alpha = 1;
    // A further tap during the download comes through here again; the old watcher is cancelled
    // before a new one takes its place.
    watcher_.cancel();
    watcher_ = scope_.onFrame([this] { watchStageDownload(); });
    // Sets the fill without waiting for a frame. It follows the assignment to watcher_, so if the
    // images are already complete, hideDownloadBar cancels the new watcher.
    watchStageDownload();
}

void LobbySlot::watchStageDownload() {
    const double fraction = server_.checkImagesExistPercent(ServerImage::of(stage_->name));
    if (fraction < 1) {
        // At a fraction of 0.25 the fill gets a quarter of the card's horizontal scale. That scale
        // must stay in the product, or the fill would not match its frame.
        downloadFill_->xScale = std::max(leastFill, fraction) * cardScale(game_.design).x;
    } else {
        hideDownloadBar();
    }
}

void LobbySlot::hideDownloadBar() {
    watcher_.cancel();
    downloadBar_->alpha = 0;
}

} // namespace vellmoor
