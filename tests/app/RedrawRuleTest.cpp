/*
 * Gives RedrawRule a series of frames and checks which ones it paints: those with input, with a
 * moving world or with a changed picture, and an unchanged one now and then.
 */
#include "app/frontend/RedrawRule.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

struct Step {
    // The three values are, in order, input, a moving world and a number that stands for the
    // picture.
    RedrawRule::Frame frame;
    bool painted;
};

struct RedrawCase {
    const char* name;
    std::vector<Step> steps;
};

TEST(RedrawRule, PaintsOnlyWhatChanged) {
    const RedrawCase cases[] = {
        {"the first frame is painted, the same picture again is not",
         {{{false, false, 7}, true}, {{false, false, 7}, false}, {{false, false, 7}, false}}},
        {"a changed picture is painted once",
         {{{false, false, 7}, true}, {{false, false, 8}, true}, {{false, false, 8}, false}}},
        {"input paints though nothing else changed",
         {{{false, false, 7}, true}, {{true, false, 7}, true}, {{false, false, 7}, false}}},
        {"a moving world paints every frame",
         {{{false, true, 7}, true}, {{false, true, 7}, true}, {{false, false, 7}, false}}},
    };
    for (const RedrawCase& c : cases) {
        // The rule remembers the last picture, so each case needs a new one.
        RedrawRule rule;
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(rule.shouldPaint(c.steps[i].frame), c.steps[i].painted) << c.name << ", frame " << i;
    }
}

TEST(RedrawRule, AnIdlePictureIsStillPaintedOnceInAWhile) {
    RedrawRule rule;
    ASSERT_TRUE(rule.shouldPaint({false, false, 1}));
    int painted = 0;
    // Were maxSkipped 4, these 12 unchanged frames would bring 3 paints.
    for (int i = 0; i < RedrawRule::maxSkipped * 3; ++i)
        painted += rule.shouldPaint({false, false, 1}) ? 1 : 0;
    EXPECT_EQ(painted, 3);
}

} // namespace
