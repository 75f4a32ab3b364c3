// The render contract seen from a level: whatever the game puts in the world carries a renderer whose
// art id the front-end can draw.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/frontend/ArtCatalogue.h"
#include "model/holder/DataHolder.h"
#include "model/items/GetItemById.h"
#include "model/items/MainItemsDefine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/FigureRenderer.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "play/enemies/Enemy.h"
#include "play/hero/Hero.h"
#include "play/level/GameManager.h"
#include "play/pickups/Coin.h"
#include "play/pickups/ItemsDrop.h"
#include "play/pickups/ListCoins.h"
#include "play/pickups/MaterialItems.h"
#include "play/pickups/RubyEat.h"
#include "support/TestEngine.h"
#include "ui/autopilot/AutoPilot.h"

namespace {

// The renderer that draws an object: on it or on a child.
const SpriteRenderer* rendererOf(const GameObject& obj) {
    // The first visible renderer wins, and null means that nothing of the object is drawn, which
    // the coin test below relies on.
    for (const SpriteRenderer* s : obj.getComponentsInChildren<SpriteRenderer>())
        if (s->visible()) return s;
    return nullptr;
}

// Opens a real level for each test and leaves the controller in gm with the fight already started.
class RenderContractTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // 1 marks the first play as done, so the level opens without the tutorial.
        PlayerPrefs::setInt("theFirstGamePlay", 1);
        AutoPilot::openLevel(2, 20, 2);
        t.advance(3.0f); // the opening
        gm = GameManager::current();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use gm
        // without checking it again.
        ASSERT_NE(gm, nullptr);
        gm->startGame();
    }

    // Figures name their figure file; everything else a sprite or a built-in drawing.
    void expectDrawable(const SpriteRenderer* s, const std::string& what) const {
        // This assertion leaves only the helper; the calling test goes on to its next object.
        ASSERT_NE(s, nullptr) << what << " carries no visible renderer";
        EXPECT_FALSE(s->sprite().empty()) << what;
        // The renderer's type picks the lookup. A figure has to resolve to a figure file exactly,
        // while a plain sprite passes with any source except None.
        if (dynamic_cast<const FigureRenderer*>(s)) {
            EXPECT_EQ(ArtCatalogue::sourceOfFigure(s->sprite()), ArtCatalogue::Source::Figure)
                << what << ": " << s->sprite();
        } else {
            EXPECT_NE(art.sourceOf(s->sprite()), ArtCatalogue::Source::None) << what << ": " << s->sprite();
        }
    }

    TestEngine t;
    GameManager* gm = nullptr;
    const ArtCatalogue art{ArtCatalogue::defaultRoot()};
};

TEST_F(RenderContractTest, EveryFighterAndPickupInTheLevelCarriesARendererTheArtKnows) {
    // Foes of every turn in play, a boss among them, and each kind of pickup on the ground.
    for (int turn = 1; turn <= 3; ++turn)
        for (int i = 0; i < 3; ++i)
            if (Enemy* e = gm->takeLastQueued(turn)) {
                // The foe is made active and reset before it joins the fight. A turn with fewer
                // than three queued foes gives null and is skipped, so at most 3 x 3 = 9 are
                // added.
                e->gameObject().setActive(true);
                e->resetObjStart();
                gm->putInPlay(*e);
            }
    Hero* hero = gm->parts().hero;
    ASSERT_NE(hero, nullptr);
    const Vec3 at = hero->transform().position();
    for (Coin* coin : ListCoins::current()->coins())
        coin->showCoin(at + Vec3{4, 1, 0}); // clear of the hero, who would take them
    // Ruby, scroll and material follow at 5, 6 and 7 units from the hero, beyond the coins at 4,
    // so they too still lie there when they are checked.
    gm->parts()._rubies.front()->onReady(at.x + 5.0f);
    const DataHolder& holder = *DataHolder::current();
    gm->parts()._itemsDrop.front()->onShow(holder.mainItemsDefine()->scrollItems.front().code, at.x + 6.0f);
    gm->parts()._materials.front()->onShow(GetItemById::table().begin()->first, 2, at.x + 7.0f);
    t.advance(0.2f);

    // Without this floor the loop below would pass on an empty list.
    ASSERT_GE(gm->enemiesPlaying().size(), 3u);
    for (const Enemy* e : gm->enemiesPlaying())
        expectDrawable(rendererOf(e->gameObject()), "enemy " + e->code());
    expectDrawable(rendererOf(hero->gameObject()), "the hero");
    EXPECT_EQ(rendererOf(hero->gameObject())->sortingOrder(), 1) << "the hero stands in front of its foes";
    for (const Coin* coin : ListCoins::current()->coins())
        expectDrawable(rendererOf(coin->gameObject()), "a coin");
    expectDrawable(rendererOf(gm->parts()._rubies.front()->gameObject()), "a ruby");
    expectDrawable(rendererOf(gm->parts()._itemsDrop.front()->gameObject()), "a scroll drop");
    expectDrawable(rendererOf(gm->parts()._materials.front()->gameObject()), "a material");

    // Skill effects and everything else with a box, hidden or not, name art that exists.
    for (const SpriteRenderer* s : SceneManager::findObjectsOfType<SpriteRenderer>(true)) {
        // Renderers without a width or a sprite name have no art to look up. Figures are left out
        // because their ids belong to the other lookup.
        if (s->size().x > 0 && !s->sprite().empty() && !dynamic_cast<const FigureRenderer*>(s)) {
            EXPECT_NE(art.sourceOf(s->sprite()), ArtCatalogue::Source::None) << s->sprite();
        }
    }

    // The level's camera is the render camera, looking near the hero.
    const RenderCamera* cam = RenderCamera::current();
    ASSERT_NE(cam, nullptr);
    // The hero's position was read before the pickups were laid out; the camera may stand up to 6
    // units to either side of it.
    EXPECT_NEAR(cam->viewPosition().x, at.x, 6.0f);
}

TEST_F(RenderContractTest, APickedUpCoinIsNoLongerDrawnAndABossIsDressedAsOne) {
    Coin* coin = ListCoins::current()->coins().front();
    const Vec3 at = gm->parts().hero->transform().position();
    coin->showCoin(at + Vec3{3, 1, 0});
    t.advance(0.1f);
    // The coin must be seen drawn first, or the null after the pickup would prove nothing.
    ASSERT_NE(rendererOf(coin->gameObject()), nullptr);
    // The trigger is called by hand with the hero's own collider, so no walking or physics step is
    // needed for the pickup.
    coin->onTriggerEnter2D(*gm->parts().hero->gameObject().getComponent<Collider2D>());
    EXPECT_EQ(rendererOf(coin->gameObject()), nullptr) << "a taken coin still drawn";

    Enemy* e = gm->takeLastQueued(1);
    ASSERT_NE(e, nullptr);
    // The foe is still queued and not yet activated here, so the search has to include inactive
    // objects.
    const auto* look = e->gameObject().getComponentInChildren<FigureRenderer>(true);
    ASSERT_NE(look, nullptr);
    // Read before the foe joins as a boss, this is the base for both checks below.
    const float height = look->height();
    e->joinLevel(gm->parts().hero, true, nullptr);
    e->gameObject().setActive(true);
    e->resetObjStart();
    // A boss stands 15% taller: a height of 2 would become 2.3. The size is checked after the
    // reset, which follows joining.
    EXPECT_NEAR(look->height(), height * 1.15f, 1e-4f);
    // The same object now joins as an ordinary foe and must return to the measured height, neither
    // keeping the factor nor multiplying it again.
    e->joinLevel(gm->parts().hero, false, nullptr);
    e->resetObjStart();
    EXPECT_NEAR(look->height(), height, 1e-4f) << "a boss's look stays on a foe used again";
}

TEST_F(RenderContractTest, TheLevelsCameraShakesThePictureAsItsShakeStatesSay) {
    RenderCamera* cam = RenderCamera::current();
    ASSERT_NE(cam, nullptr);
    gm->camAni(0.0f, "cameraIdle"); // not a shake
    // One fixed step gives the idle state its chance to act before the strength is read.
    t.engine().stepFixed();
    EXPECT_EQ(cam->shakeStrength(), 0.0f);
    gm->camAni(0.2f, "cameraVibrate4");
    // The delay is 0.2 s: at 0.1 s the picture is still, at 0.25 s it shakes, and by 0.85 s it
    // must have stopped.
    t.advance(0.1f);
    EXPECT_EQ(cam->shakeStrength(), 0.0f) << "shaking before its delay";
    t.advance(0.15f);
    EXPECT_GT(cam->shakeStrength(), 0.1f);
    t.advance(0.6f);
    EXPECT_EQ(cam->shakeStrength(), 0.0f) << "still shaking after its time";
    // The compared positions must be equal, so no remainder of the shake may stay on the camera.
    EXPECT_EQ(cam->seenFrom(), cam->viewPosition());
}

} // namespace
