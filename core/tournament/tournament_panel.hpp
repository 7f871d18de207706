#pragma once

#include "core/drawing/utility_image.hpp"
#include "core/tournament/tournament_field.hpp"

namespace vellmoor {

/// The panel at the left edge: the wait for a round, the running round's leaderboard, and its result.
class TournamentPanel {
public:
    TournamentPanel(Group& parent, const UtilityImage& kit);

    void showTier(int tier);
    void showWaiting();
    void showRunning();
    void showField(const TournamentField& field);
    /// The time to the running round's end, or else to the next one's start.
    void showTimeLeft(Seconds left);

    /// Covers the waiting panel with the result of a round.
    void showWinning(int rank, Coins prize);
    void hideWinning();

private:
    struct Row {
        Image* backgroundUser;
        Image* backgroundUserFrame;
        Sprite* userIcon;
        Text* user;
        Text* rank;
        Text* win;
        DesignPoint offset;
    };

    Image& addLayer(Group& group, const std::string& name) const;
    [[nodiscard]] Row createRow(DesignPoint offset) const;
    void fillRankRow(const Row& row, const RankRow& content) const;
    void setRunning(bool isRunning);

    const UtilityImage& kit_;
    Group* running_;
    Group* waiting_;
    Group* result_;
    std::array<Image*, tournamentTotal> background_{};
    std::array<Image*, tournamentTotal> prizepool_{};
    std::vector<Row> rows_;
    UtilityImage::ImagesByName resultLayers_;
    Image* waitGoodluck_;
    Text* countdown_;
    Text* waitCountdown_;
    Text* winstatus_;
    Text* prizestatus_;
    Text* betRange_;
    Text* pricePool_;
};

} // namespace vellmoor
