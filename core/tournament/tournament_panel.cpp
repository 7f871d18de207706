/*
 * Draws the tournament's two alternating views and fills them on request. The constructor creates
 * the images and labels once; later calls only update them. The visibility of running_ records
 * which view is on, and result_ lies inside waiting_, so a result can be seen only there.
 * Switching views hides any result, so showWinning() has to come after showWaiting().
 */
#include "core/tournament/tournament_panel.hpp"

#include "core/chrome/layout.hpp"
#include "core/utility_basic.hpp"

namespace vellmoor {
namespace {

namespace layout = chromeLayout;
using UtilityBasic::PrintNumber2;

constexpr Seconds lastSeconds = 10; ///< below this the count-down turns red
constexpr int medalRanks = 3;

std::string art(const std::string& file) {
    return "assets/tournament/" + file;
}

} // namespace

// Keeps a reference to `kit`, which must outlive the panel. In the body, running_ has to be set
// before createRow() is called, since the rows are built into it.
TournamentPanel::TournamentPanel(Group& parent, const UtilityImage& kit) : kit_(kit) {
    auto& group = parent.add<Group>();
    addLayer(group, "base");
    for (int i = 0; i < tournamentTotal; ++i) {
        // Files and tiers count from 1, array slots from 0.
        background_.at(i) = &addLayer(group, fmt::format("background{}", i + 1));
    }

    running_ = &group.add<Group>();
    for (int i = 0; i < tournamentTotal; ++i) {
        prizepool_.at(i) = &addLayer(*running_, fmt::format("prizepool{}", i + 1));
    }
    for (const char* name : {"backgroundFront", "frame1", "frame2", "frame3"}) {
        addLayer(*running_, name);
    }
    for (int i = 0; i < showUserTotal; ++i) {
        rows_.push_back(createRow({0, i * layout::rowPitch}));
    }
    countdown_ = &kit.createLabel(*running_, layout::countdown);
    betRange_ = &kit.createLabel(*running_, layout::betRange);
    pricePool_ = &kit.createLabel(*running_, layout::pricePool);

    waiting_ = &group.add<Group>();
    addLayer(*waiting_, "waitBackground");
    addLayer(*waiting_, "waitCircle");
    waitGoodluck_ = &addLayer(*waiting_, "waitGoodluck");
    addLayer(*waiting_, "waitText");

    result_ = &waiting_->add<Group>();
    for (const char* name : {"winFrame", "winGoodluck", "winFirst", "winSecond", "winThird", "winPrize",
                             "winRank", "winYouwin"}) {
        // The keys are the file names without extension. showWinning() looks six of them up, while
        // winFrame and winRank simply appear with the group.
        resultLayers_[name] = &addLayer(*result_, name);
    }
    winstatus_ = &kit.createLabel(*result_, layout::winstatus);
    prizestatus_ = &kit.createLabel(*result_, layout::prizestatus);
    waitCountdown_ = &kit.createLabel(*waiting_, layout::waitCountdown);

    showWaiting();
}

Image& TournamentPanel::addLayer(Group& group, const std::string& name) const {
    return kit_.createImage(group, {.file = art(name + ".png"), .location = layout::panel});
}

// The returned values follow the order of Row's fields; the three labels share a type, so a
// swapped pair would still compile. The offset is kept because fillRankRow() places the rank label
// again.
TournamentPanel::Row TournamentPanel::createRow(DesignPoint offset) const {
    const SpriteProperty icons{.file = art("icon.jpg"),
                               .width = 100,
                               .height = 100,
                               .numFrames = tournamentIconTotal,
                               .scale = kit_.design.fullScale() * (1 / 3.6)};
    Group& group = *running_;
    return {
        &kit_.createImage(group, {.file = art("backgroundUser.png"), .location = layout::row + offset}),
        &kit_.createImage(group, {.file = art("backgroundUserFrame.png"), .location = layout::row + offset}),
        &kit_.createSprite(group, layout::rowIcon + offset, icons),
        &kit_.createLabel(group, layout::rowUser.movedBy(offset)),
        &kit_.createLabel(group, layout::rowRank.movedBy(offset)),
        &kit_.createLabel(group, layout::rowWin.movedBy(offset)),
        offset};
}

void TournamentPanel::showTier(int tier) {
    for (int i = 0; i < tournamentTotal; ++i) {
        background_.at(i)->isVisible = prizepool_.at(i)->isVisible = i + 1 == tier;
    }
    const std::span<const Coins> bets = tournamentBet(tier);
    betRange_->string = PrintNumber2(bets.front()) + "-" + PrintNumber2(bets.back());
}

void TournamentPanel::showWaiting() {
    setRunning(false);
}

void TournamentPanel::showRunning() {
    setRunning(true);
}

void TournamentPanel::setRunning(bool isRunning) {
    running_->isVisible = isRunning;
    waiting_->isVisible = !isRunning;
    // Runs for both views, so neither a new round nor a new pause begins with an old result.
    hideWinning();
}

void TournamentPanel::showField(const TournamentField& field) {
    const Standing standing = field.standing();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        fillRankRow(rows_[i], standing.rows.at(i));
    }
    pricePool_->string = PrintNumber2(field.pricePool);
}

void TournamentPanel::fillRankRow(const Row& row, const RankRow& content) const {
    // Only the player's row lacks an icon. Until the player's first win, that row also goes
    // without its frame and asks for a win instead of showing a rank.
    const bool isPlayer = !content.iconId;
    const bool isUnranked = isPlayer && content.total == 0;
    row.backgroundUser->isVisible = isPlayer;
    row.backgroundUserFrame->isVisible = isPlayer && !isUnranked;
    row.userIcon->isVisible = !isPlayer;
    // The player's icon is hidden, so frame 1 merely keeps the argument valid.
    row.userIcon->setFrame(content.iconId.value_or(1));

    // The prompt has a layout of its own, so the label is placed anew each time, also on the way
    // back to a number.
    kit_.updateLabel(*row.rank, (isUnranked ? layout::rowWinToRank : layout::rowRank).movedBy(row.offset),
                     isUnranked ? "WIN TO\n  RANK" : std::to_string(content.rank));
    row.user->string = isPlayer ? "YOU" : "";
    row.win->string = PrintNumber2(content.total);
    for (Text* text : {row.user, row.rank, row.win}) {
        UtilityImage::setColor(*text, isPlayer ? GlobalVariable::RouletteRed : GlobalVariable::RouletteGrey);
    }
}

void TournamentPanel::showTimeLeft(Seconds left) {
    (running_->isVisible ? countdown_ : waitCountdown_)->string = UtilityBasic::printTime(left);
    // At 10 seconds and above the layout's colour returns, which undoes the red left by the
    // previous round.
    countdown_->color = left < lastSeconds ? GlobalVariable::RouletteRed : layout::countdown.color;
}

// Sets each layer that varies, so nothing remains from an earlier result. Rank 2 with a prize
// shows winSecond and winPrize; rank 7 with a prize shows winPrize, winYouwin and the text 7. A
// prize of 0 brings up winGoodluck and leaves the amount blank.
void TournamentPanel::showWinning(int rank, Coins prize) {
    result_->isVisible = true;
    waitGoodluck_->isVisible = false;
    resultLayers_.at("winFirst")->isVisible = rank == 1;
    resultLayers_.at("winSecond")->isVisible = rank == 2;
    resultLayers_.at("winThird")->isVisible = rank == 3;
    resultLayers_.at("winPrize")->isVisible = prize > 0;
    resultLayers_.at("winYouwin")->isVisible = prize > 0 && rank > medalRanks;
    resultLayers_.at("winGoodluck")->isVisible = prize == 0;
    winstatus_->string = rank > medalRanks ? std::to_string(rank) : "";
    prizestatus_->string = prize > 0 ? PrintNumber2(prize) : "";
}

void TournamentPanel::hideWinning() {
    result_->isVisible = false;
    waitGoodluck_->isVisible = true;
}

} // namespace vellmoor
