/*
 * Checks the alpha that each named light pattern gives an object, step by step. Jumping patterns
 * are compared with strings of beats, fading ones with sample points of their cycle. The last two
 * tests pin down unknown names: addLightEffect leaves the object as it was, whereas addLayerLight
 * leaves the layer hidden.
 */
#include "lobby/menu/utility_menu_light.hpp"
#include "tests/platform/engine_test.hpp"

namespace vellmoor {
namespace {

class MenuLight : public EngineTest {
protected:
    DisplayObject& light(std::string_view pattern) {
        auto& object = engine.root.add<Group>();
        // None of the patterns tested here is expected to show 0.25, so this value reveals whether
        // an effect has touched the object.
        object.alpha = 0.25;
        UtilityMenuLight::addLightEffect(scope, object, pattern);
        return object;
    }
};

TEST_F(MenuLight, JumpingPatternsKeepTheirBeatForAHundredCycles) {
    constexpr int stepsPerBeat = 9;
    const std::map<char, double> alphas{{' ', 0}, {'-', 0.5}, {'+', 0.9}, {'#', 1}};
    // Each character of a beat string stands for one alpha, held for nine steps. In "##-" steps 0
    // to 17 show 1, steps 18 to 26 show 0.5, and step 27 starts over.
    const std::map<std::string_view, std::string_view> beatsByPattern{
        {"normal", "##-"},
        {"inverse", "-- "},
        {"delay12", "-##-##-#-#"},
        {"delay22", "--#--#-#-#"},
        {"delay13", "-###-###-#-#"},
        {"delay23", "--##--##-#-#"},
        {"delay33", "---#---#-#-#"},
        {"delay14", "-####-####-#-#"},
        {"delay24", "--###--###-#-#"},
        {"delay34", "---##---##-#-#"},
        {"delay44", "----#----#-#-#"},
        {"alter12", "#-"},
        {"alter22", "-#"},
        {"color13", "++    "},
        {"color23", "  ++  "},
        {"color33", "    ++"},
    };
    for (const auto& [pattern, beats] : beatsByPattern) {
        DisplayObject& object = light(pattern);
        // The check comes before the step, so the first alpha must be set as soon as the effect is
        // added. Exact comparison over a hundred cycles exposes a beat that slips by even one
        // step.
        for (std::size_t frame = 0; frame < 100 * beats.size() * stepsPerBeat; ++frame) {
            ASSERT_EQ(object.alpha, alphas.at(beats[frame / stepsPerBeat % beats.size()]))
                << pattern << " at step " << frame;
            step();
        }
        object.removeSelf();
    }
}

TEST_F(MenuLight, FadingPatternsRiseHoldAndFall) {
    struct Case {
        const char* pattern;
        int cycle;                   ///< steps
        std::map<int, double> alpha; ///< by step of the cycle
    };
    // At step 27 both colour fades are five eighths through: color12 has 0.9 * 3/8 = 0.3375 left,
    // and color22 has reached 0.625. The slow pattern climbs from 0.5 to 1 in 45 steps, which
    // gives 0.7 at step 18.
    for (const Case& each : {
             Case{"slow", 90, {{0, 0.5}, {18, 0.7}, {45, 1}, {81, 0.6}}},
             Case{"color12", 72, {{0, 0.9}, {18, 0.9}, {27, 0.3375}, {33, 0}, {57, 0}, {63, 0.3375}}},
             Case{"color22", 72, {{0, 0}, {18, 0}, {27, 0.625}, {33, 1}, {57, 1}, {63, 0.625}}},
         }) {
        const DisplayObject& object = light(each.pattern);
        for (int frame = 0; frame < 3 * each.cycle; ++frame) {
            if (const auto expected = each.alpha.find(frame % each.cycle); expected != each.alpha.end()) {
                EXPECT_NEAR(object.alpha, expected->second, 1e-6) << each.pattern << " at step " << frame;
            }
            step();
        }
    }
}

TEST_F(MenuLight, AnUnknownNameLeavesTheObjectAlone) {
    EXPECT_EQ(light("delay15").alpha, 0.25);
    // The unchanged alpha alone would not rule out an effect that starts later, so no transition
    // may be waiting either.
    EXPECT_EQ(engine.scheduler.pending().transitions, 0);
}

TEST_F(MenuLight, ALayerStartsHiddenAndStaysSoUnderAnUnknownName) {
    // Names are case-sensitive, so "Normal" is unknown. After 30 steps "inverse" is three steps
    // into its second 27-step cycle, back on a beat of 0.5.
    const std::map<std::string_view, double> alphaAfterASecond{
        {"delay15", 0}, {"Normal", 0}, {"inverse", 0.5}};
    for (const auto& [pattern, alpha] : alphaAfterASecond) {
        auto& layer = engine.root.add<Group>();
        UtilityMenuLight::addLayerLight(scope, layer, pattern);
        step(30);
        EXPECT_EQ(layer.alpha, alpha) << pattern;
        layer.removeSelf();
    }
}

} // namespace
} // namespace vellmoor
