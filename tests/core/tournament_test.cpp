/*
 * Plays tournament rounds over an empty scene and checks ranking, prize and result through the
 * texts and images on show. The fixture waits until a round is running, so its tests all begin
 * inside one. A round lasts 300 seconds, its result is gone 20 seconds later, and the next round
 * is running 30 seconds after the end.
 */
#include "tests/support/game_fixture.hpp"

#include <gmock/gmock.h>

namespace vellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(TournamentStanding, RowsSurroundThePlayerWhoLosesEveryTie) {
    TournamentField field;
    int icon = 0;
    for (const double total : {30.0, 10.0, 30.0, 10.0, 50.5}) {
        field.opponents.push_back({.winTotal = total, .iconId = ++icon});
    }
    const auto rowsWith = [&](Coins total) {
        field.userTotalWin = total;
        return field.standing().rows;
    };
    // Three rows show, beginning two ranks above the player but not before rank 1. Among equal
    // opponents the later entry stands first.
    EXPECT_THAT(rowsWith(0), ElementsAre(RankRow{4, 10, 4}, RankRow{5, 10, 2}, RankRow{6, 0}));
    EXPECT_THAT(rowsWith(30), ElementsAre(RankRow{2, 30, 3}, RankRow{3, 30, 1}, RankRow{4, 30}));
    EXPECT_THAT(rowsWith(31), ElementsAre(RankRow{1, 51, 5}, RankRow{2, 31}, RankRow{3, 30, 3}));
    // Ranking uses the exact totals and only the display is rounded: 51 beats 50.5, although both
    // read 51.
    EXPECT_THAT(rowsWith(51), ElementsAre(RankRow{1, 51}, RankRow{2, 51, 5}, RankRow{3, 30, 3}));
}

class Tournament : public testing::Test, public GameFixture {
protected:
    Tournament() : GameFixture({.scene = emptyScene}) {}

    void SetUp() override {
        tournament.updateUserWin(999'999); // Between rounds, so it counts for nothing.
        ASSERT_TRUE(waitUntil([this] { return tournament.isRunning(); }, 8s));
    }

    void skip(Seconds time) {
        // The clock leaps in one go and a single step follows, so whatever fell due in between
        // must be caught up there.
        jumpClock(time);
        step();
    }

    // The GameFixture base is constructed before this member, so game() can be called to bind the
    // reference.
    UtilityTournament& tournament = game().tournament;
};

TEST_F(Tournament, ARoundRunsFiveMinutesAndPaysTwoPercentOfTheTotal) {
    step();
    EXPECT_THAT(texts(), IsSupersetOf({"00:05:00", "50-1,000", "98", "99", "YOU", "WIN TO\n  RANK"}));
    tournament.updateUserWin(1'000'025);
    wait(299s);
    EXPECT_EQ(saved().totalAmount, 2000);
    wait(1s);
    // Two percent of 1,000,025 is 20,000.5, paid as 20,001 on top of the 2,000 already held.
    EXPECT_EQ(saved().totalAmount, 22'001);
    EXPECT_THAT(texts(), IsSupersetOf({"20,001", "00:00:30"}));
    EXPECT_TRUE(shows("winFirst.png"));
    wait(20s);
    EXPECT_FALSE(shows("winFrame.png"));
    wait(10s);
    EXPECT_TRUE(tournament.isRunning());
}

TEST_F(Tournament, OpponentsOutrunASmallTotalAndThatPaysNothing) {
    tournament.updateUserWin(100);
    wait(300s);
    EXPECT_THAT(texts(), Contains("100"));
    EXPECT_TRUE(shows("winGoodluck.png"));
    EXPECT_EQ(settings().totalAmount, 2000);
}

TEST_F(Tournament, OnlyTheTierInWhichTheRoundEndsCounts) {
    tournament.updateUserWin(1'000'000);
    tournament.checkTournament(5'000'000'000);
    EXPECT_THAT(texts(), IsSupersetOf({"50.0M-5.0B", "WIN TO\n  RANK"}));
    tournament.checkTournament(1000);
    EXPECT_THAT(texts(), Contains("1.0M"));
    // The first tier still holds its million, but the round now ends in a tier where nothing was
    // won, so nothing is paid.
    tournament.checkTournament(5000);
    skip(300);
    EXPECT_EQ(settings().totalAmount, 2000);
    EXPECT_FALSE(shows("winFrame.png"));
}

TEST_F(Tournament, AfterASuspensionTheOldResultNeverCoversTheNextRounds) {
    tournament.updateUserWin(1'000'000);
    skip(300);
    wait(15s);
    skip(30);
    EXPECT_FALSE(shows("winFrame.png"));

    // Nor does the old result's timer cut the next result short.
    tournament.updateUserWin(1'000'000);
    skip(300);
    // The first result had used 15 of its 20 seconds, so a timer left alive would fire within
    // these ten.
    wait(10s);
    EXPECT_TRUE(shows("winFrame.png"));
}

} // namespace
} // namespace vellmoor
