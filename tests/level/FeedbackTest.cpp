/*
 * Exercises what the player sees in answer to play: enemies turning to the hero, the marks a blow
 * leaves, the camera's view, the go sign, the combo text and the layout of the level screen. The
 * first tests set up single objects on the enemies fixture and drive them directly; the later ones
 * write a level, play it through the controller and look up the pieces it made. Effects are timed
 * against the test clock, so blows struck without an advance in between are still showing
 * together.
 */
#include <functional>
#include <string>
#include <vector>

#include "enemies/EnemiesFixture.h"
#include "level/ControllerFixture.h"
#include "platform/render/HealthBar.h"
#include "platform/render/HitFlash.h"
#include "platform/render/Sparks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "play/run/LevelSignals.h"
#include "play/world/CameraFollow.h"
#include "play/world/NumberDisplay.h"
#include "play/world/ScoreEffect.h"
#include "ui/hud/GoSign.h"
#include "ui/hud/UIHeroInfo.h"

namespace {

using FeedbackEnemies = EnemiesFixture;

// Whether the figure faces +x (turned by the enemy's turn rotation).
bool facesRight(const Enemy& e) {
    // The turn is about the y axis: a zero rotation is the look to the left, so a y other than
    // zero counts as right.
    return e.animations()->rotation().y != 0.0f;
}

// The enemy stands at 3, so a hero at 0 is on its left and one at 6 on its right. In six of the
// seven cases it starts out looking the wrong way; the third, a BANDIT already looking left at a
// hero at 0, guards against a blind flip at each attack.
TEST_F(FeedbackEnemies, AnAttackStartsFacingTheHeroWhicheverWayTheEnemyLooked) {
    struct Case {
        const char* code; // plain, own attack choice, own combo count
        float heroX;
        bool lookedRight;
    };
    const std::vector<Case> cases = {
        {"BANDIT", 0.0f, true},    {"BANDIT", 6.0f, false},    {"BANDIT", 0.0f, false},
        {"AUTOMATON", 0.0f, true}, {"AUTOMATON", 6.0f, false}, {"WARLORD", 0.0f, true},
        {"WARLORD", 6.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " hero at " + std::to_string(c.heroX));
        placeHero(c.heroX);
        Enemy& e = make(c.code, 3.0f);
        e.animations()->setRotation(c.lookedRight ? e.turnRotation() : Vec3::zero());
        e.attack();
        EXPECT_EQ(facesRight(e), c.heroX > 3.0f);
        // Taken out of play before the next case, since the enemies share one scene and the hero
        // is moved for each of them.
        e.setDead(true);
        e.gameObject().setActive(false);
    }
}

TEST_F(FeedbackEnemies, EachHitFloatsItsDamageFlashesAndShowsTheHealthLeft) {
    Sparks& sparks = SceneManager::createObject("Sparks").addComponent<Sparks>();
    placeHero(0.0f);
    Enemy& e = spawn("BANDIT", 3.0f);
    e.setHp(100);
    // With no defence the number shown can be worked out from the blow alone, and 100 health makes
    // the bar's fraction read as a percentage.
    e.setDefence(0);
    HealthBar* bar = e.gameObject().getComponent<HealthBar>();
    ASSERT_NE(bar, nullptr);
    bar->reset(100, false);
    EXPECT_FALSE(bar->shown()) << "an unhurt foe shows no bar";
    struct Case {
        double roll; // below heroOneHit is a heavy blow, shown in red
        int blow;
        int shown;
        bool red;
    };
    // The third blow is heavy and counts half as much again, 20 becoming 30. Health therefore goes
    // 100, 90, 83, 53 and the bar must read 0.90, 0.83 and 0.53.
    const std::vector<Case> hits = {{50, 10, 10, false}, {50, 7, 7, false}, {0, 20, 30, true}};
    int hp = 100;
    std::vector<const NumberDisplay*> used;
    for (const Case& c : hits) {
        SCOPED_TRACE(c.blow);
        // The roll has to be queued before the hit, which draws it to choose between a plain and a
        // heavy blow.
        Random::forceNext({c.roll});
        e.hit(c.blow);
        hp -= c.shown;
        // Plain and heavy blows float their numbers from separate effects; txtSave gives the
        // number the chosen one put up for this blow.
        const ScoreEffect* effect = c.red ? e.oneHitEffect() : e.hitEffect();
        const NumberDisplay* n = effect->txtSave();
        ASSERT_NE(n, nullptr);
        EXPECT_TRUE(n->gameObject().activeSelf());
        EXPECT_EQ(n->shownText(), std::to_string(c.shown));
        // Red is told by a weak green part, so the check does not depend on the exact shade.
        EXPECT_EQ(n->tint().g < 0.5f, c.red);
        for (const NumberDisplay* before : used)
            EXPECT_NE(before, n) << "a quick hit reuses a number still up";
        used.push_back(n);
        EXPECT_FLOAT_EQ(e.gameObject().getComponent<HitFlash>()->strength(), 1.0f);
        EXPECT_TRUE(bar->shown());
        EXPECT_FLOAT_EQ(bar->fraction(), static_cast<float>(hp) / 100.0f);
        // No time passes inside the loop, so earlier bursts are still alive and their count keeps
        // step with the blows.
        EXPECT_EQ(sparks.bursts().size(), used.size()) << "one burst of sparks a blow";
    }
    t.advance(HitFlash::duration + 0.05f);
    EXPECT_FLOAT_EQ(e.gameObject().getComponent<HitFlash>()->strength(), 0.0f);
    t.advance(1.0f);
    EXPECT_TRUE(sparks.bursts().empty()) << "sparks die out";
    for (const NumberDisplay* n : used)
        EXPECT_FALSE(n->gameObject().activeSelf()) << "numbers go after their time";
    // 53 health is left at this point, so a plain blow of 1000 kills.
    Random::forceNext({50});
    e.hit(1000);
    EXPECT_TRUE(e.isDead());
    EXPECT_FALSE(bar->shown()) << "the fallen keep no bar";
}

// The view may stand apart from the camera's own position. With the hero close, both agree; with
// the camera at 2 and the hero at -5, the view shifts left until the hero is exactly the clearance
// away, and the third case mirrors this on the right. The last case puts the hero right on the
// limit, where no shift is due yet.
TEST_F(FeedbackEnemies, ThePictureKeepsTheHeroClearOfTheScreenCorners) {
    GameObject& camObj = SceneManager::createObject("cam");
    CameraFollow& cam = camObj.addComponent<CameraFollow>();
    GameObject& target = SceneManager::createObject("target");
    CameraFollow::Parts parts;
    parts.target = &target.transform();
    cam.wire(parts);
    struct Case {
        float cameraX, heroX, viewX;
    };
    const float r = CameraFollow::heroClearance;
    const std::vector<Case> cases = {
        {2.0f, 2.0f, 2.0f}, {2.0f, -5.0f, -5.0f + r}, {14.5f, 22.0f, 22.0f - r}, {14.5f, 14.5f + r, 14.5f}};
    for (const Case& c : cases) {
        camObj.transform().setPosition({c.cameraX, 2.0f, -10.0f});
        target.transform().setPosition({c.heroX, 0.0f, 0.0f});
        EXPECT_FLOAT_EQ(cam.viewPosition().x, c.viewX) << c.heroX;
        EXPECT_FLOAT_EQ(camObj.transform().position().x, c.cameraX) << "the camera's own point stays";
    }
}

TEST_F(FeedbackEnemies, GoSignFollowsTheLevelsAnnouncements) {
    GoSign& sign = GoSign::build(UIBuilder::canvas("hud").gameObject());
    LevelSignals& level = LevelSignals::get();
    struct Step {
        const char* what;
        std::function<void()> announce;
        bool shown;
    };
    // The order matters, because each step builds on the state the earlier ones left. A defeat
    // hides the sign without forgetting that the way is open, so continuing brings it back; the
    // start of a turn closes the way, so continuing after the second defeat leaves it hidden.
    const std::vector<Step> steps = {
        {"way opened", [&] { level.wayOpened.emit(); }, true},
        {"lost", [&] { level.levelEnded.emit(false, 2.0f); }, false},
        {"continued with the way open", [&] { level.levelContinued.emit(); }, true},
        {"next turn", [&] { level.turnStarted.emit(2); }, false},
        {"lost again", [&] { level.levelEnded.emit(false, 2.0f); }, false},
        {"continued in the fight", [&] { level.levelContinued.emit(); }, false},
    };
    for (const Step& s : steps) {
        s.announce();
        EXPECT_EQ(sign.shown(), s.shown) << s.what;
    }
}

using FeedbackLevel = ControllerFixture;

TEST_F(FeedbackLevel, GoSignShowsWhileTheWayOnIsOpenAndHidesWhenTheNextTurnStarts) {
    writeLevel(1, turns(2, 2, 2));
    GameManager& gm = play(1, 6);
    GoSign* sign = SceneManager::findObjectOfType<GoSign>();
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->shown()) << "the opening points the way to the first turn";
    gm.startGame();
    EXPECT_FALSE(sign->shown());
    // One enemy left standing: the turn is not over yet.
    for (int guard = 0; guard < 50 && gm.enemiesPlaying().size() + gm.enemiesTurn1().size() > 1; ++guard) {
        // With nobody in the fight yet, time has to pass before there is someone to kill. The
        // guard of 50 rounds keeps a stalled level from hanging the test.
        if (gm.enemiesPlaying().empty()) {
            t->advance(1.0f);
            continue;
        }
        killOne(gm);
    }
    EXPECT_FALSE(sign->shown());
    clearTurn(gm);
    EXPECT_TRUE(sign->shown()) << "the last kill of a turn opens the way";
    // Walking on is replaced by placing the hero far enough to the right for the second turn to
    // start.
    gm.parts().hero->transform().setPosition({33.5f, -0.3f, 0.0f});
    t->advance(0.1f);
    ASSERT_EQ(gm.numGame(), 2);
    EXPECT_FALSE(sign->shown());
}

TEST_F(FeedbackLevel, ComboTextFadesAfterTheLastHitWhileTheCountGoesOn) {
    writeLevel(1, turns(2, 2, 2));
    play(1, 6);
    UIHeroInfo* info = UIHeroInfo::current();
    ASSERT_NE(info, nullptr);
    Text* txt = info->parts().txtCombo;
    info->comboCount();
    info->comboCount();
    struct Step {
        float after; // seconds since the last hit
        const char* text;
        float alphaMin, alphaMax;
    };
    const float show = UIHeroInfo::comboShowTime, fade = UIHeroInfo::comboFadeTime;
    // The times count from the last hit, not from the previous step. Halfway through the fade the
    // alpha should be near 0.5, hence the wide band; once the fade is over the text is emptied and
    // its alpha is back at 1, ready for the next hit.
    const std::vector<Step> steps = {{show - 0.1f, "2 Hit!", 1.0f, 1.0f},
                                     {show + fade * 0.5f, "2 Hit!", 0.3f, 0.7f},
                                     {show + fade + 0.1f, "", 1.0f, 1.0f}};
    float now = 0.0f;
    for (const Step& s : steps) {
        // Advances by the difference only, since the clock already stands at the previous step's
        // time.
        t->advance(s.after - now);
        now = s.after;
        EXPECT_EQ(txt->text(), s.text) << s.after;
        EXPECT_GE(txt->color().a, s.alphaMin - 0.02f) << s.after;
        EXPECT_LE(txt->color().a, s.alphaMax + 0.02f) << s.after;
    }
    info->comboCount();
    EXPECT_EQ(txt->text(), "3 Hit!") << "the count goes on until the hero is hit";
    EXPECT_FLOAT_EQ(txt->color().a, 1.0f);
}

TEST_F(FeedbackLevel, LevelScreenPiecesDoNotCoverEachOther) {
    writeLevel(1, turns(2, 2, 2));
    play(1, 6);
    auto box = [](const char* name) {
        GameObject* obj = SceneManager::findByName(name, true);
        // A missing piece is recorded as a failure and the check goes on with an empty rectangle;
        // an ASSERT cannot be used in a lambda that returns a value.
        EXPECT_NE(obj, nullptr) << name;
        return obj ? RectTransform::rectOf(*obj) : Rect{};
    };
    // The comparisons are strict, so pieces that merely share an edge are apart: spans 0 to 10 and
    // 10 to 20 fail on 10 < 10.
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    const std::vector<std::pair<const char*, const char*>> apart = {
        {"heroPanel", "mapTurn"},    {"heroPanel", "BossInfo"},    {"heroPanel", "txtTime"},
        {"heroPanel", "bonusIcons"}, {"heroPanel", "txtCombo"},    {"bonusIcons", "txtCombo"},
        {"goSign", "btnSkillPet"},   {"goSign", "btnPowerUp"},     {"goSign", "btnSkillBeam"},
        {"goSign", "btnPause"},      {"goSign", "btnSpecialGift"},
    };
    for (const auto& [a, b] : apart)
        EXPECT_FALSE(overlap(box(a), box(b))) << a << " covers " << b;
}

} // namespace
