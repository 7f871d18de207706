#pragma once

#include "tests/support/temp_dir.hpp"
#include "tools/playtest/playtest.hpp"

#include <deque>

namespace vellmoor {

/// The whole game in a data folder of its own, played through the operations of `Playtest`:
///
///     GameFixture player({.edit = [](GameSettings& settings) { settings.totalAmount = 50; }});
///     player.tap("Spin");
///     ASSERT_TRUE(player.waitUntilIdle());
///     EXPECT_EQ(player.saved().totalAmount, 0);
///
/// A test class may also derive from it, beside `testing::Test`.
class GameFixture : public Playtest {
public:
    /// The wall clock at the first launch.
    static constexpr Seconds startTime = 1'700'000'000;
    /// A scene with nothing on it, for testing the chrome or an overlay without a board.
    static constexpr const char* emptyScene = "SceneEmpty";

    struct Options {
        /// Where every launch goes at once, with the chrome started; "SceneLoadingPage" stays there.
        std::string scene = GlobalVariable::firstBoard;
        /// Changes the first-run record that the first launch finds.
        std::function<void(GameSettings&)> edit;
        /// Or: the very text of the record's file. With neither, there is no file.
        std::optional<std::string> recordText;
        std::uint64_t seed = 1;
        std::string platformName = "Linux";
        Size size{1280, 720};
        /// Empty for the stage-art folder.
        std::string serverLink;
    };

    GameFixture();
    explicit GameFixture(Options options);
    ~GameFixture();

    /// Ends the game and launches it again on the same folder, this many seconds later.
    void restart(Seconds later = 0);
    /// Puts the player at the start of a level with these VIP points, and takes one step.
    void become(int level, VipPoints points = 1);

    [[nodiscard]] const TempDir& folder() const { return folder_; }
    /// The record in memory.
    [[nodiscard]] GameSettings& settings() const { return game().gameSettings; }
    /// The record as its file holds it.
    [[nodiscard]] GameSettings saved() const;
    /// Whether a line of `log()` contains this text.
    [[nodiscard]] bool logged(std::string_view text) const;
    /// Whether an object of this id or file name is visible.
    [[nodiscard]] bool shows(std::string_view name) const { return find(name) != nullptr; }
    /// Whether one of the visible texts says exactly this.
    [[nodiscard]] bool showsText(std::string_view text) const;
    /// The sound on a channel; empty when it is idle.
    [[nodiscard]] std::string playing(int channel) const { return game().engine.audio.playing(channel); }

    // Each steps until its condition holds; false when it still does not after `limit`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Millis limit = 60s);
    /// A board is on screen and idle.
    [[nodiscard]] bool waitUntilIdle(Millis limit = 60s);
    /// An empty name waits for the overlay to close.
    [[nodiscard]] bool waitForOverlay(std::string_view name, Millis limit = 60s);

    /// The next draws from exactly `low` to `high` give these values; all others go on from the seed.
    void scriptDraws(std::int64_t low, std::int64_t high, const std::vector<std::int64_t>& values);
    /// The next draws, of whatever range, give these values. Mind that the tournament draws as time passes.
    void scriptDraws(const std::vector<std::int64_t>& values);

private:
    /// Throws std::logic_error for a scripted value outside the range asked for.
    class Draws final : public Random {
    public:
        explicit Draws(std::uint64_t seed) : seeded_(seed) {}

        std::int64_t draw(std::int64_t low, std::int64_t high) override;

        std::map<std::pair<std::int64_t, std::int64_t>, std::deque<std::int64_t>> byRange;
        std::deque<std::int64_t> next;

    private:
        SeededRandom seeded_;
    };

    void start(Seconds now);

    Options options_;
    TempDir folder_;
    Draws draws_;
};

} // namespace vellmoor
