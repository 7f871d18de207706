/*
 * Drives timers, transitions, frame listeners, sounds and sprites by hand, one step at a time, and
 * compares what happened with the expected order or value. A step is 1000 / 30, about 33.3 ms, so
 * three steps are 100 ms; nearly all numbers here follow from that. Several things can fall due
 * within one step, and much of the checking concerns their order and what callbacks may cancel,
 * add or destroy while it runs.
 */
#include "platform/engine/frame_pacer.hpp"
#include "tests/platform/engine_test.hpp"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Timers = EngineTest;

TEST_F(Timers, FireInDueOrderAndThenInTheOrderMade) {
    scope.after(30ms, note("late"));
    scope.after(10.5ms, note("second"));
    scope.after(10.5ms, note("third"));
    scope.after(10.25ms, note("first"));
    // Due just after the 33.3 ms of the single step, so it must not appear.
    scope.after(34ms, note("next step"));
    step();
    EXPECT_THAT(events, ElementsAre("first", "second", "third", "late"));
}

TEST_F(Timers, AShortRepeatKeepsItsRate) {
    int endless = 0;
    int counted = 0;
    scope.every(20ms, [&] { ++endless; });
    scope.every(
        20ms, [&] { ++counted; }, 7);
    step(30);
    // Thirty steps are 1000 ms and 1000 / 20 is 50. Some steps must therefore fire the timer
    // twice; once a step would give 30.
    EXPECT_EQ(endless, 50);
    EXPECT_EQ(counted, 7);
}

TEST_F(Timers, NeverFireInTheStepThatMadeOrResumedThem) {
    Handle paused = scope.after(0ms, note("resumed"));
    paused.pause();
    scope.after(0ms, [&] {
        scope.after(0ms, note("made"));
        paused.resume();
    });
    step();
    EXPECT_THAT(events, IsEmpty());
    step();
    // The resumed timer comes first although `resume` is called after the other was made.
    EXPECT_THAT(events, ElementsAre("resumed", "made"));
}

TEST_F(Timers, PausesKeepTheTimeLeftAndDoNotNest) {
    Handle timer = scope.after(300ms, note("fired"));
    step(3);
    // Three steps use 100 of the 300 ms. A second pause much later still reports 200.
    EXPECT_DOUBLE_EQ(timer.pause().count(), 200);
    step(30);
    EXPECT_DOUBLE_EQ(timer.pause().count(), 200);
    timer.resume();
    step(5);
    // One resume is enough after two pauses, and another on a running timer changes nothing: five
    // steps leave about 33 ms, and the sixth fires it.
    timer.resume();
    EXPECT_THAT(events, IsEmpty());
    step();
    EXPECT_THAT(events, ElementsAre("fired"));
}

TEST_F(Timers, ASpentHandleIsInert) {
    Handle timer = scope.after(10ms, note("fired"));
    step();
    EXPECT_EQ(timer.pause(), 0ms);
    timer.resume();
    timer.cancel();
    step(3);
    EXPECT_FALSE(timer.isPending());
    EXPECT_THAT(events, ElementsAre("fired"));
}

TEST_F(Timers, ACallbackMayCancelItselfAndWhatIsDueAfterIt) {
    Handle self;
    Handle other;
    // The captured string is read after the timer cancelled itself, so cancelling must not destroy
    // a callback that is still running. Forty characters are long enough to need memory of their
    // own in common string implementations.
    self = scope.every(5ms, [&, word = std::string(40, 'x')] {
        self.cancel();
        other.cancel();
        events.push_back(word.substr(38));
    });
    other = scope.after(6ms, note("other"));
    step(2);
    EXPECT_THAT(events, ElementsAre("xx"));
}

TEST_F(Timers, EndWithTheirScopeAsDoTransitionsAndListeners) {
    auto inner = std::make_unique<Scope>(engine.scheduler);
    // Destroys the scope from inside one of its own callbacks. What else it held is dropped in
    // that same step, while the outer timer due later still fires.
    inner->after(1ms, [&] { inner.reset(); });
    Handle timer = inner->after(2ms, note("timer"));
    inner->transition(engine.root, {.onComplete = note("transition")});
    inner->onFrame(note("listener"));
    scope.after(3ms, note("outer"));
    step();
    // The handle outlives its scope, and using it must not bring the timer back.
    timer.resume();
    EXPECT_THAT(events, ElementsAre("outer"));
    const Scheduler::Counts left = engine.scheduler.pending();
    EXPECT_EQ(left.timers + left.transitions + left.listeners, 0U);
}

using FrameListeners = EngineTest;

TEST_F(FrameListeners, RunInTheOrderAddedAndMayChangeTheList) {
    Handle first;
    Handle third;
    first = scope.onFrame([&] {
        events.emplace_back("first");
        first.cancel();
        third.cancel();
        scope.onFrame(note("added"));
    });
    scope.onFrame(note("second"));
    third = scope.onFrame(note("third"));
    step(2);
    // A cancelled listener is skipped even in the step that cancels it, and one added during a
    // step first runs in the next.
    EXPECT_THAT(events, ElementsAre("first", "second", "second", "added"));
}

class Transitions : public EngineTest {
protected:
    Group& object = engine.root.add<Group>();
};

TEST_F(Transitions, MoveLinearlyFromTheValueFoundWhenTheDelayEnds) {
    scope.transition(object, {.delay = 100ms, .time = 200ms, .x = 100});
    step(2);
    // Set after 67 ms, before the delay ends, so the movement starts from 40. Six steps in, half
    // of it is done: 40 + 60 / 2 = 70.
    object.x = 40;
    step(4);
    EXPECT_NEAR(object.x, 70, 1e-9);
    step(3);
    EXPECT_EQ(object.x, 100);
}

TEST_F(Transitions, EasedOnesRunAheadAndStillEndExactly) {
    scope.transition(object, {.time = 200ms, .x = 100, .easing = Easing::OutQuad});
    scope.transition(object, {.time = 200ms, .y = 100, .easing = Easing::OutExpo});
    step(3);
    // At half time the first easing gives 1 - 0.5 * 0.5 = 0.75 and the second 1 - 1 / 32 =
    // 0.96875. The second formula stops at about 0.999, so the end value has to be set outright.
    EXPECT_NEAR(object.x, 75, 1e-9);
    EXPECT_NEAR(object.y, 96.875, 1e-9);
    step(3);
    EXPECT_EQ(object.y, 100);
}

TEST_F(Transitions, CompleteInCreationOrderEvenWithoutLengthOrProperty) {
    scope.transition(object, {.time = 30ms, .x = 1, .onComplete = note("long")});
    scope.transition(object, {.time = 5ms, .onComplete = note("no property")});
    scope.transition(object, {.x = 2, .onComplete = note("no length")});
    step();
    // All three end within the first step, so creation order decides, not length. The later write
    // also wins for x.
    EXPECT_THAT(events, ElementsAre("long", "no property", "no length"));
    EXPECT_EQ(object.x, 2);
}

TEST_F(Transitions, ChainedCyclesDoNotDriftAndEmptyOnesDoNotHang) {
    int cycles = 0;
    Callback cycle = [&] {
        ++cycles;
        scope.transition(object, {.time = 70ms, .onComplete = cycle});
    };
    Callback empty = [&] { scope.transition(object, {.onComplete = empty}); };
    cycle();
    empty();
    step(210);
    // 210 steps are 7000 ms, or 100 cycles of 70 ms, plus the first call. Without carrying over
    // the unused part of a step, each cycle would take three steps and there would be about 71.
    EXPECT_EQ(cycles, 101);
}

TEST_F(Transitions, CancellingATagFreesItsDelayedOnesAndSparesOtherScopes) {
    Scope other(engine.scheduler);
    scope.transition(object, {.time = 200ms, .x = 60, .tag = "light"});
    scope.transition(object, {.delay = 500ms, .alpha = 0, .tag = "light"});
    other.transition(object, {.time = 200ms, .y = 60, .tag = "light"});
    step();
    scope.cancelTag("light");
    EXPECT_EQ(engine.scheduler.pending().transitions, 1U);
    step(30);
    // One step of six moves x by 60 / 6 = 10, where cancelling leaves it. The other scope's
    // transition with the same tag runs to its end.
    EXPECT_NEAR(object.x, 10, 1e-9);
    EXPECT_EQ(object.alpha, 1);
    EXPECT_EQ(object.y, 60);
}

TEST_F(Transitions, EndWithTheirObject) {
    // Removing the object inside its own callback also takes the child, whose transition was due
    // in the same step and must not report.
    scope.transition(object, {.time = 10ms, .onComplete = [&] { object.removeSelf(); }});
    scope.transition(object.add<Group>(), {.time = 20ms, .x = 5, .onComplete = note("child")});
    step();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(engine.scheduler.pending().transitions, 0U);
}

TEST(FramePacer, KeepsThirtyStepsASecondAndCatchesUpOnlyALittleAfterAStall) {
    FramePacer pacer;
    int steps = 0;
    for (Millis now{}; now < 1000ms; now += 7ms) {
        steps += pacer.takeSteps(now);
    }
    // The first call gives a step at once, and 994 ms, the last time asked, hold 29 more. At 1070
    // ms the total is 33, hence 3.
    EXPECT_EQ(steps, 30);
    EXPECT_EQ(pacer.takeSteps(1070ms), 3);
    // The long gap is capped at 5 steps and the rest is forgotten, so 30 ms later nothing is due
    // and at 40 ms one step is.
    EXPECT_EQ(pacer.takeSteps(60s), 5);
    EXPECT_EQ(pacer.takeSteps(60'030ms), 0);
    EXPECT_EQ(pacer.takeSteps(60'040ms), 1);
}

using AudioChannels = EngineTest;

TEST_F(AudioChannels, PlayForTheSoundsLengthAndItsRepeatsAndKeepTheirVolume) {
    Audio& audio = engine.audio;
    audio.setVolume(1, 0.25);
    audio.play("once", 1);
    audio.play("thrice", 2, 2);
    audio.play("always", 3, Audio::loopForever);
    step(2);
    EXPECT_EQ(audio.playing(1), "once");
    step(6);
    // After eight steps, 267 ms, the 100 ms sound is over. Two repeats make 300 ms, so channel 2
    // lasts until the ninth step.
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_TRUE(audio.isPlaying(2));
    step();
    EXPECT_FALSE(audio.isPlaying(2));
    EXPECT_TRUE(audio.isPlaying(3));
    audio.stopAll();
    EXPECT_FALSE(audio.isPlaying(3));
    EXPECT_EQ(audio.volume(1), 0.25);
}

using Sprites = EngineTest;

TEST_F(Sprites, PlayTheirSequenceAndRestOnItsLastFrame) {
    auto& sprite = engine.root.add<Sprite>(
        engine.resources, engine.clock, ImageSheet{{"sheet.png"}, {25, 20}},
        std::vector<SpriteSequence>{{.name = "run", .frames = {2, 7}, .time = 200ms, .loopCount = 2},
                                    {.name = "wave", .frames = {4, 5}}});
    sprite.play();
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i, step(3)) {
        frames.push_back(sprite.frame());
    }
    // Two frames share 200 ms, so each lasts three steps. After two rounds the sprite stays on 7.
    EXPECT_THAT(frames, ElementsAre(2, 7, 2, 7, 7, 7));
    // The 100 by 40 sheet holds four frames of 25 by 20 in a row, so frame 7 is third in the
    // second row.
    EXPECT_EQ(sprite.sourceRect(), (Rect{50, 20, 25, 20}));

    sprite.setSequence("wave");
    sprite.setSequence("unknown");
    step();
    // Choosing a sequence shows its first frame without playing it, and an unknown name leaves the
    // current one.
    EXPECT_EQ(sprite.frame(), 4);
    sprite.play();
    step(3);
    EXPECT_EQ(sprite.frame(), 5);
}

} // namespace
} // namespace vellmoor
