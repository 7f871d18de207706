/*
 * Checks pure helpers against fixed values: number and clock texts, the ladder of bets, weighted
 * picks and the lists of stage art. The picks take their randomness through the Random interface,
 * so a scripted draw makes each outcome exact. The art lists are checked across all stages at
 * once, since their file names must not clash.
 */
#include "core/utility_basic.hpp"

#include "core/global_variable.hpp"
#include "core/server_image.hpp"

#include <gtest/gtest.h>

#include <set>

namespace vellmoor {
namespace {

using namespace UtilityBasic;

// Returns the scripted value whatever range is asked for, so a test can also feed in a draw beyond
// the weights' sum.
class FixedDraw final : public Random {
public:
    explicit FixedDraw(int value) : value_(value) {}
    std::int64_t draw(std::int64_t, std::int64_t) override { return value_; }

private:
    int value_;
};

TEST(NumberTexts, EachFormTurnsShortAtItsOwnThreshold) {
    struct Case {
        double x;
        const char* texts[4];
    };
    // The four texts belong to PrintNumber, PrintNumber2, PrintNumber22 and PrintNumber3, in that
    // order. The unit is chosen before rounding, hence 1000.0K for 999,999, and T is the largest,
    // hence 2000.0T. The tie 1.25 is exact in binary and goes to the even digit, 1.2.
    for (const auto& [x, texts] : std::initializer_list<Case>{
             {0, {"0", "0", "0", "0"}},
             {99.99, {"99.99", "99.99", "99.99", "99.99"}},
             {1250, {"1.2K", "1,250", "1,250", "1,250"}},
             {1350, {"1.4K", "1,350", "1,350", "1,350"}},
             {-1500, {"-1.5K", "-1,500", "-1,500", "-1,500"}},
             {999'999, {"1000.0K", "999,999", "999,999", "999,999"}},
             {1'000'000, {"1.0M", "1.0M", "1,000,000", "1,000,000"}},
             {10'000'000, {"10.0M", "10.0M", "10.0M", "10,000,000"}},
             {9'999'999'999, {"10.0B", "10.0B", "10.0B", "9,999,999,999"}},
             {10'000'000'000, {"10.0B", "10.0B", "10.0B", "10.0B"}},
             {2e15, {"2000.0T", "2000.0T", "2000.0T", "2000.0T"}},
         }) {
        EXPECT_EQ(PrintNumber(x), texts[0]);
        EXPECT_EQ(PrintNumber2(x), texts[1]);
        EXPECT_EQ(PrintNumber22(x), texts[2]);
        EXPECT_EQ(PrintNumber3(x), texts[3]);
    }
}

TEST(NumberTexts, SeparatorsSpareTheSignAndTheDecimalsAndNeverMeetAnExponent) {
    EXPECT_EQ(comma(-123), "-123");
    EXPECT_EQ(comma(-1234567), "-1,234,567");
    EXPECT_EQ(comma(1234.5678), "1,234.5678");
    // This multiple of 16 fits a double exactly, so all its digits can be expected although it
    // lies beyond 2 to the 53rd.
    EXPECT_EQ(comma(123'456'789'012'345'600.0), "123,456,789,012,345,600");
}

TEST(NumberTexts, ClockTextsDoNotCapTheHours) {
    EXPECT_EQ(printTime(9), "00:00:09");
    EXPECT_EQ(printTime(3725), "01:02:05");
    EXPECT_EQ(printTime(360'000), "100:00:00");
}

TEST(BetLadder, StepsOneRungAndStopsAtItsEnds) {
    EXPECT_EQ(increaseLineMultiplier(100), 500);
    EXPECT_EQ(increaseLineMultiplier(5'000'000'000), 5'000'000'000);
    EXPECT_EQ(decreaseLineMultiplier(1000), 500);
    EXPECT_EQ(decreaseLineMultiplier(50), 50);
    // The result is the highest rung that the amount covers, or 0 below the lowest: 4999 falls
    // back to 1000.
    EXPECT_EQ(calculateMaxBet(49), 0);
    EXPECT_EQ(calculateMaxBet(1000), 1000);
    EXPECT_EQ(calculateMaxBet(4999), 1000);
}

TEST(RandomPicks, FollowTheirWeights) {
    constexpr std::array weights{10, 0, 30};
    // Positions count from 1 and the weights add up: 10 still belongs to the first, 11 to 40 to
    // the third, and the zero weight is passed over. A draw of 41, beyond the sum, falls back to
    // position 1.
    for (const auto& [draw, position] : {std::pair{10, 1}, {11, 3}, {40, 3}, {41, 1}}) {
        FixedDraw random(draw);
        EXPECT_EQ(skewedRandom(weights, random), position) << draw;
    }
    // The picks fit the draw divided by ten and rounded down: 9 gives index 0, while 10 and 19
    // both give 1.
    for (const auto& [draw, pick] : {std::pair{9, 'a'}, {10, 'b'}, {19, 'b'}}) {
        FixedDraw random(draw);
        EXPECT_EQ(randomSelectFromArray<char>({'a', 'b'}, random), pick) << draw;
        EXPECT_EQ(randomSelectFromArray<char>({}, random), std::nullopt);
    }
}

TEST(ServerImage, ServerStagesListTheirOwnFilesAndPackagedOnesNone) {
    std::set<std::string> files;
    for (const StageRecord& stage : GlobalVariable::stageOrder) {
        const ServerImageList& list = ServerImage::of(stage.name);
        EXPECT_EQ(list.empty(), !stage.isServerStage) << stage.name;
        // Downloads are stored by bare file name, so a name shared by two stages would make one
        // stage's art pass for the other's; insert reports such a repeat.
        for (const auto& [role, file] : list) {
            EXPECT_TRUE(files.insert(file).second) << file;
        }
    }
    EXPECT_EQ(files.size(), 136 + 7 * 3);
    EXPECT_EQ(ServerImage::of("SceneBoardDudAzavu").at("light8"), "dudAzavuLightRight.png");
}

} // namespace
} // namespace vellmoor
