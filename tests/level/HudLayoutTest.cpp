#include <vector>

#include "level/ControllerFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "play/hero/ButtonTimeCountDown.h"
#include "play/level/SkillBar.h"
#include "ui/result/GameResult.h"

namespace {

std::vector<Rect> skillRects(GameManager& gm) {
    std::vector<Rect> rects;
    for (ButtonTimeCountDown* b : gm.skillBar().parts().btnTimeCountDowns)
        rects.push_back(b->gameObject().getComponent<RectTransform>()->rect());
    return rects;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

} // namespace

// Without the touch buttons the skills leave the field: a row along the bottom edge, under the ground
// line (the figures stand on it at y 490), none over another; a touch brings the arc back.
TEST_F(ControllerFixture, SkillButtonsLineUpUnderTheGroundWithoutTheTouchButtons) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    Input::setLastDevice(InputDevice::Touch);
    t->advance(1.0f / 60.0f);
    const std::vector<Rect> arc = skillRects(gm);
    for (InputDevice device : {InputDevice::Keyboard, InputDevice::Pad}) {
        SCOPED_TRACE(static_cast<int>(device));
        Input::setLastDevice(device);
        t->advance(1.0f / 60.0f);
        const std::vector<Rect> row = skillRects(gm);
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_GE(row[i].y, 500.0f) << i;
            EXPECT_LE(row[i].yMax(), 720.0f) << i;
            EXPECT_LE(row[i].xMax(), 1280.0f) << i;
            for (std::size_t j = i + 1; j < row.size(); ++j)
                EXPECT_FALSE(overlap(row[i], row[j])) << i << " and " << j;
        }
    }
    Input::setLastDevice(InputDevice::Touch);
    t->advance(1.0f / 60.0f);
    const std::vector<Rect> back = skillRects(gm);
    for (std::size_t i = 0; i < arc.size(); ++i) {
        EXPECT_FLOAT_EQ(back[i].x, arc[i].x) << i;
        EXPECT_FLOAT_EQ(back[i].y, arc[i].y) << i;
    }
}

// The reward strip's arrows show only when there are more tiles than the strip holds: none after a loss
// with nothing picked up, both after a win that brought four kinds of material home.
TEST_F(ControllerFixture, TheRewardArrowsShowOnlyForMoreTilesThanTheStripHolds) {
    writeLevel(1, turns(2, 2, 2));
    struct Case {
        int materialKinds;
        bool arrows;
    };
    for (const Case c : {Case{0, false}, Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.materialKinds);
        GameManager& gm = play(1, 6);
        for (int code = 1; code <= c.materialKinds; ++code)
            run().addMaterial(code, 1);
        gm.gameLose();
        t->advance(20.0f);
        GameResult* result = GameResult::current();
        ASSERT_TRUE(result->parts().popup->activeSelf());
        EXPECT_EQ(result->tiles().parts().scrollParent->transform().childCount(),
                  static_cast<std::size_t>(c.materialKinds));
        EXPECT_EQ(result->tiles().parts().dragLeft->activeSelf(), c.arrows);
        EXPECT_EQ(result->tiles().parts().dragRight->activeSelf(), c.arrows);
    }
}
