// Frames drawn with SDL's software renderer into a 1280x720 surface: no display needed.
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "app/frontend/FramePainter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/FigureRenderer.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIBuilder.h"
#include "support/TestEngine.h"

namespace {

struct Pixel {
    int r, g, b;
};

class FrameTest : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite. The driver must be in the environment before
    // SDL_Init, which is when SDL picks its video driver.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }

    // Each test gets its own surface, so no pixels carry over from another test. The software
    // renderer draws into that surface, which therefore has to exist first.
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }

    void TearDown() override {
        // Torn down in reverse order of creation: the painter uses the renderer, and the renderer
        // draws into the surface. The null checks cover a SetUp that stopped halfway.
        painter_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    void paint() {
        // The painter is made at the first call and then kept, so sprites cached by one paint()
        // serve the next in the same test. The cache and survey tests depend on this.
        if (!painter_) {
            painter_ = std::make_unique<FramePainter>(renderer_);
            ASSERT_TRUE(painter_->loadFont());
        }
        painter_->paint();
        // SDL may queue drawing commands; presenting flushes them into the surface, so at() reads
        // a finished frame only after this.
        SDL_RenderPresent(renderer_);
    }

    // Reads one pixel of the surface, dropping fractions of the coordinates. They must lie within
    // 1280 by 720, as nothing here clamps them.
    Pixel at(float x, float y) const {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        // The pitch counts bytes, so the row is found with a byte pointer before it is read as
        // 32-bit pixels.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch;
        const Uint32 v = reinterpret_cast<const Uint32*>(row)[px];
        Uint8 r, g, b;
        SDL_GetRGB(v, surface_->format, &r, &g, &b);
        return {r, g, b};
    }

    // Walks the area in whole-pixel steps and leaves out its far edges, so a 20 by 50 box tests
    // 1000 pixels. The test is a plain function pointer, so a lambda passed here cannot capture
    // anything.
    int count(const Rect& area, bool (*test)(Pixel)) const {
        int n = 0;
        for (float y = area.y; y < area.yMax(); y += 1)
            for (float x = area.x; x < area.xMax(); x += 1)
                if (test(at(x, y))) ++n;
        return n;
    }

    void save(const std::string& name) const {
        const std::string path = ::testing::TempDir() + name;
        SDL_SaveBMP(surface_, path.c_str());
    }

    // A missing object is recorded as a failure and yields an empty box, so the caller runs on
    // instead of dereferencing null. The object must carry a Graphic.
    static Rect rectOf(const std::string& object) {
        GameObject* obj = SceneManager::findByName(object);
        if (!obj) ADD_FAILURE() << object << " is not in the scene";
        return obj ? obj->getComponent<Graphic>()->rect() : Rect{};
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FramePainter> painter_;
};

// Blue has to be bright and also lead red by more than 40, which keeps greys and white out. Green
// is not compared, so a light blue such as (100, 180, 230) passes.
bool bluish(Pixel p) {
    return p.b > 120 && p.b > p.r + 40;
}
bool reddish(Pixel p) {
    return p.r > 120 && p.r > p.g + 50 && p.r > p.b + 50;
}
bool whiteish(Pixel p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}
// The limit on blue is what separates gold from white: (240, 190, 60) passes, (255, 255, 255) does
// not.
bool golden(Pixel p) {
    return p.r > 200 && p.g > 140 && p.b < 110;
}

TEST_F(FrameTest, TheMainMenuShowsItsButtonsLabelsAndCounters) {
    TestEngine t; // the main menu is open
    paint();
    save("talvorin-main-menu.bmp");

    std::set<Uint32> colours;
    // Every seventh pixel each way gives 183 by 103 samples, enough to tell a drawn menu from a
    // blank frame without reading all 921600 pixels.
    for (int y = 0; y < 720; y += 7)
        for (int x = 0; x < 1280; x += 7) {
            const Pixel p = at(static_cast<float>(x), static_cast<float>(y));
            colours.insert(static_cast<Uint32>(p.r << 16 | p.g << 8 | p.b));
        }
    EXPECT_GT(colours.size(), 50u) << "the frame is (nearly) one colour";

    // The Play button: a blue face, its white label in the middle, the backdrop around it.
    const Rect play = rectOf("PlayButton");
    ASSERT_GT(play.width, 0.0f);
    EXPECT_TRUE(bluish(at(play.x + 14, play.yMax() - 16)));
    EXPECT_FALSE(bluish(at(play.x - 20, play.center().y)));
    // The middle 40 % of the button's width and half its height, where the centred label is
    // expected.
    const Rect label{play.x + play.width * 0.3f, play.y + play.height * 0.25f, play.width * 0.4f,
                     play.height * 0.5f};
    EXPECT_GT(count(label, whiteish), 40) << "no label drawn on the Play button";
    EXPECT_EQ(count({play.x + 4, play.yMax() - 24, 30, 16}, whiteish), 0) << "text outside the label's place";

    // The gold counter's icon is a gold coin.
    EXPECT_GT(count(rectOf("GoldIcon"), golden), 100);
}

// One fill setting with a point to find coloured and one to find bare. The fractions run from the
// top left with y downwards, so a vertical fill of 0.3 covers 0.85 but not 0.4. A negative x in
// filled means that there is no coloured point to look for.
struct FillCase {
    const char* name;
    Image::FillMethod method;
    float amount;
    Vec2 filled;   // fractions of the image's box that must show its colour
    Vec2 unfilled; // and that must not
};

TEST_F(FrameTest, FillAmountShowsPartOfAnImage) {
    // The radial cases fix the direction too: going clockwise from the top, a quarter covers the
    // upper right, and three quarters leave only the upper left bare.
    const FillCase cases[] = {
        {"horizontal half", Image::FillMethod::Horizontal, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {"vertical from the bottom", Image::FillMethod::Vertical, 0.3f, {0.5f, 0.85f}, {0.5f, 0.4f}},
        {"radial quarter from 12 o'clock",
         Image::FillMethod::Radial360,
         0.25f,
         {0.75f, 0.25f},
         {0.25f, 0.75f}},
        {"radial three quarters", Image::FillMethod::Radial360, 0.75f, {0.25f, 0.75f}, {0.25f, 0.25f}},
        {"nothing", Image::FillMethod::Horizontal, 0.0f, {-1, -1}, {0.1f, 0.5f}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t(TestEngine::Options{.startGame = false});
        Canvas& canvas = UIBuilder::canvas("C");
        Image& img =
            UIBuilder::image(canvas, "Bar", RectTransformData::at(100, 100, 200, 200), "", Color::red());
        img.setFillMethod(c.method);
        img.setFillAmount(c.amount);
        paint();
        const Rect b = img.rect();
        if (c.filled.x >= 0) {
            EXPECT_TRUE(reddish(at(b.x + b.width * c.filled.x, b.y + b.height * c.filled.y)));
        }
        EXPECT_FALSE(reddish(at(b.x + b.width * c.unfilled.x, b.y + b.height * c.unfilled.y)));
        // The next case starts with a new painter, so nothing cached for this fill can show up
        // there. It also goes before this case's engine does.
        painter_.reset();
    }
}

TEST_F(FrameTest, TheWorldIsSeenThroughTheRenderCameraWithEachFigureInItsOwnColours) {
    TestEngine t(TestEngine::Options{.startGame = false});
    SceneManager::createObject("View").addComponent<RenderCamera>().setViewPosition({10.0f, 2.0f, -10.0f});
    GameObject& floor = SceneManager::createObject("Floor");
    // One unit high and centred on y -0.5, the floor has its top at y 0, where the figures' feet
    // are placed.
    floor.transform().setLocalPosition({10.0f, -0.5f, 0.0f});
    auto& floorArt = floor.addComponent<SpriteRenderer>();
    floorArt.setSprite("world/floor");
    floorArt.setBox({40.0f, 1.0f, 0.0f});
    // The figure sits on a child, as in a level; names and tags play no part.
    auto figure = [](const std::string& art, Vec3 at, float height) {
        GameObject& root = SceneManager::createObject("Someone");
        root.transform().setLocalPosition(at);
        GameObject& visual = SceneManager::createObject("visual", &root);
        visual.addComponent<SkeletonAnimation>(art).play("idle", true);
        auto& f = visual.addComponent<FigureRenderer>();
        f.setSprite(art);
        f.setHeight(height);
    };
    // The figures stand 4 units apart, which is 256 pixels, so the boxes sampled below do not
    // overlap.
    figure("hero", {10.0f, 0.0f, 0.0f}, 2.2f);
    figure("orc", {14.0f, 0.0f, 0.0f}, 2.0f);
    t.engine().stepFixed();
    paint();
    save("talvorin-world.bmp");

    // 64 pixels a unit, y up: the camera's point (10, 2) is the canvas centre, so the floor's top (y 0)
    // is 128 pixels below it and the figures stand on it.
    const Pixel ground = at(200, 360 + 128 + 4);
    // The sample lies 4 pixels below the floor's top edge, and at x 200 it is well to the left of
    // the hero at 640.
    EXPECT_GT(ground.g, ground.b) << "no grass on the floor's top";
    const Rect heroBody{640 - 10, 360 + 128 - 100, 20, 50};
    EXPECT_GT(count(heroBody, bluish), 150) << "the hero is not drawn blue where it stands";
    // The orc is drawn from its own green parts, and none of them strays over to the hero.
    const auto orcGreen = [](Pixel p) { return p.g > 120 && p.g > p.r + 20 && p.g > p.b + 40; };
    const Rect orcBody{640 + 4 * 64 - 30, 360 + 128 - 110, 60, 100};
    EXPECT_GT(count(orcBody, orcGreen), 150) << "the orc is not drawn in its green where it stands";
    // The box spans the hero from y 328 to 478 and ends 10 pixels above the floor's top at 488, so
    // the floor's own green is not counted.
    EXPECT_EQ(count({640 - 30, 360 + 128 - 160, 60, 150}, orcGreen), 0);
}

// Drawn from cached textures, a frame looks as it did drawn shape by shape; only edges may move by a pixel.
TEST_F(FrameTest, CachedFramesLookLikeDirectlyDrawnOnes) {
    TestEngine t;
    paint(); // the first sighting of every sprite is drawn directly
    // The pixels are copied row by row, because the second paint() overwrites the surface they
    // came from.
    std::vector<Pixel> direct;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x)
            direct.push_back(at(static_cast<float>(x), static_cast<float>(y)));
    paint();
    // Without this check, two directly drawn frames would match each other and the comparison
    // would prove nothing about the textures.
    EXPECT_GT(painter_->sprites().textureCount(), 10u) << "the second frame was not drawn from textures";
    int differing = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            const Pixel a = direct[static_cast<std::size_t>(y * 1280 + x)];
            const Pixel b = at(static_cast<float>(x), static_cast<float>(y));
            // A pixel differs once any channel is off by more than 24, which lets slight blending
            // differences pass.
            if (std::abs(a.r - b.r) > 24 || std::abs(a.g - b.g) > 24 || std::abs(a.b - b.b) > 24) ++differing;
        }
    // At most 1 % of the frame may differ, so the count has to stay below 9216 pixels.
    EXPECT_LT(differing, 1280 * 720 / 100) << "cached frames look different";
}

// A frame is painted only when something changed: the same menu surveys the same, a changed widget not.
TEST_F(FrameTest, TheSurveyOfAFrameChangesOnlyWithWhatItShows) {
    TestEngine t;
    paint();
    paint();
    // The reference is taken after two paints, when sprites drawn directly at first sight have had
    // their second frame. The engine is not advanced in this test, so a fingerprint that changes
    // with nothing touched is a failure.
    const FramePainter::Survey idle = painter_->survey();
    EXPECT_FALSE(idle.moving) << "the menu has no world that moves";
    EXPECT_EQ(painter_->survey().fingerprint, idle.fingerprint);
    paint();
    EXPECT_EQ(painter_->survey().fingerprint, idle.fingerprint) << "painting changed what is shown";

    GameObject* icon = SceneManager::findByName("GoldIcon");
    ASSERT_NE(icon, nullptr);
    icon->getComponent<Image>()->setColor({1, 0, 0, 1});
    // No paint() comes between the recolouring and this survey, so the survey has to read the
    // scene itself and not the last frame drawn.
    EXPECT_NE(painter_->survey().fingerprint, idle.fingerprint) << "a recoloured icon went unseen";
}

} // namespace
