// Art: every sprite name the content and the screens use has a drawing, art files read, and a broken
// file falls back instead of failing the frame.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/frontend/ArtCatalogue.h"
#include "app/frontend/BackdropPainter.h"
#include "app/frontend/FigureRig.h"
#include "app/frontend/NineSlice.h"
#include "app/frontend/RigPainter.h"
#include "app/frontend/SpritePainter.h"
#include "app/frontend/SvgArt.h"
#include "model/holder/DataHolder.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Backdrop.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "support/TestEngine.h"
#include "ui/levelmap/SelectLevel.h"
#include "ui/treasure/ChestRewardCell.h"

namespace fs = std::filesystem;

namespace {

bool namesArt(const std::string& key) {
    std::string k;
    for (char ch : key)
        k += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return k.find("icon") != std::string::npos || k.find("avatar") != std::string::npos ||
           k.find("sprite") != std::string::npos;
}

void collectJson(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_array()) {
        for (const auto& v : j)
            collectJson(v, out);
    } else if (j.is_object()) {
        for (const auto& [key, v] : j.items()) {
            if (v.is_string() && namesArt(key) && v.get<std::string>().find('/') != std::string::npos)
                out.insert(v.get<std::string>());
            else
                collectJson(v, out);
        }
    }
}

// Sprite names in the authored content: data tables, enemies, levels.
std::set<std::string> contentNames() {
    std::set<std::string> names;
    for (const char* folder : {"data", "enemies", "GameData"})
        for (const auto& entry : fs::recursive_directory_iterator(Resources::root() / folder))
            if (entry.path().extension() == ".json") {
                std::ifstream in(entry.path());
                collectJson(nlohmann::json::parse(in, nullptr, false), names);
            }
    return names;
}

void collectImages(std::set<std::string>& out) {
    for (const Image* image : SceneManager::findObjectsOfType<Image>(true))
        if (!image->sprite().empty()) out.insert(image->sprite());
    // Pictures a screen switches to later: the level map's chapters and difficulties, the chest rewards'.
    if (const SelectLevel* map = SceneManager::findObjectOfType<SelectLevel>(true)) {
        const SelectLevel::Parts& parts = map->parts();
        out.insert(parts.chapterSprites.begin(), parts.chapterSprites.end());
        out.insert(parts.difficultSprites.begin(), parts.difficultSprites.end());
        for (const Chapter& chapter : parts.chapters)
            out.insert({chapter.lightLineSprite(), chapter.darkLineSprite()});
    }
    for (const std::string& name : ChestRewardCell::bgItemSprites())
        out.insert(name);
}

// Sprite names the screens show: every image of the menu and of a level (hidden ones too).
std::set<std::string> screenNames() {
    std::set<std::string> names;
    TestEngine t;
    t.advance(0.5f);
    collectImages(names);
    PlayerPrefs::setInt("theFirstGamePlay", 1);
    DataHolder::setSelectedMap(1);
    DataHolder::setSelectedLevel(1);
    SceneManager::loadScene("GamePlay");
    t.advance(3.0f);
    collectImages(names);
    return names;
}

std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names)
        s += (s.empty() ? "" : " ") + n;
    return s;
}

// Every name comes from an art file; the built-in drawings are only the fallback for a broken one.
// In-level drops keep their built-in sparkle.
bool needsFile(const std::string& name) {
    return name != "item/drop";
}

TEST(ArtCoverageTest, EveryNameTheContentAndScreensUseHasArt) {
    const ArtCatalogue art(ArtCatalogue::defaultRoot());
    std::set<std::string> names = contentNames();
    const std::set<std::string> shown = screenNames();
    ASSERT_GT(shown.size(), 30u) << "the scenes showed too few images to be a real walk";
    names.insert(shown.begin(), shown.end());

    std::vector<std::string> missing, builtInOnly, shouldBeFiles;
    for (const std::string& name : names) {
        const ArtCatalogue::Source source = art.sourceOf(name);
        if (source == ArtCatalogue::Source::None) missing.push_back(name);
        if (source == ArtCatalogue::Source::BuiltIn) builtInOnly.push_back(name);
        if (source != ArtCatalogue::Source::File && needsFile(name)) shouldBeFiles.push_back(name);
    }
    EXPECT_EQ(joined(missing), "") << "sprite names without any art";
    EXPECT_EQ(joined(shouldBeFiles), "") << "sprite names still drawn by the built-in drawings";
    std::printf("art: %zu names, %zu from the built-in drawings: %s\n", names.size(), builtInOnly.size(),
                joined(builtInOnly).c_str());
}

TEST(ArtCoverageTest, EveryArtFileReadsAndDrawsSomething) {
    const ArtCatalogue art(ArtCatalogue::defaultRoot());
    const std::vector<std::string> files = art.fileNames();
    ASSERT_GT(files.size(), 50u);
    for (const std::string& name : files) {
        const auto path = SvgArt::fileFor(ArtCatalogue::defaultRoot(), name);
        ASSERT_TRUE(path) << name;
        SDL_RWops* rw = SDL_RWFromFile(path->string().c_str(), "rb");
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, 64, 64) : nullptr;
        if (rw) SDL_RWclose(rw);
        ASSERT_NE(s, nullptr) << name << ": " << SDL_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        int opaque = 0;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                opaque += static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] > 128;
        EXPECT_GT(opaque, rgba->w * rgba->h / 8) << name << " draws almost nothing";
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
    }
}

// Every figure of the game is a rig: a parts file whose every part lies on a bone of the figure's skeleton
// and is drawn from an art file of the figure's own.
TEST(ArtCoverageTest, EveryFigureHasARigOnItsOwnBones) {
    const fs::path root = ArtCatalogue::defaultRoot();
    std::vector<std::string> problems;
    int figures = 0;
    for (const auto& entry : fs::directory_iterator(Resources::root() / "animations")) {
        if (entry.path().extension() != ".json") continue;
        const std::string figure = entry.path().stem().string();
        ++figures;
        const auto skeleton = SkeletonData::load(figure);
        if (!fs::is_regular_file(FigureRig::fileOf(root, figure))) {
            problems.push_back(figure + ": no rig");
            continue;
        }
        const FigureRig rig = FigureRig::load(root, figure);
        std::set<std::string> bones;
        for (const FigureRig::Part& part : rig.parts()) {
            if (skeleton->boneIndex(part.bone) < 0)
                problems.push_back(figure + ": " + part.name + " on no bone");
            if (!SvgArt::fileFor(root, part.art))
                problems.push_back(figure + ": " + part.art + " has no file");
            if (part.art.rfind("rig/" + figure + "/", 0) != 0)
                problems.push_back(figure + ": " + part.art + " is not the figure's own");
            bones.insert(part.bone);
        }
        if (rig.parts().size() < 8u || bones.size() < 6u) problems.push_back(figure + ": too few parts");
    }
    EXPECT_EQ(figures, 19);
    EXPECT_EQ(joined(problems), "");
}

TEST(ArtCoverageTest, BrokenRigFilesNameTheMember) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "not a JSON object"},
        {R"({"parts": []})", "member parts"},
        {R"({"parts": [{"art": "rig/a/head", "pivot": [0, 0], "size": [1, 1]}]})", "parts[0].bone"},
        {R"({"parts": [{"art": "rig/a/head", "bone": "head", "pivot": [0], "size": [1, 1]}]})",
         "parts[0].pivot"},
        {R"({"parts": [{"art": "rig/a/head", "bone": "head", "pivot": [0, 0], "size": [0, 1]}]})",
         "parts[0].size must be above 0"},
    };
    for (const auto& [text, member] : cases) {
        try {
            FigureRig::fromJson(nlohmann::ordered_json::parse(text), "a.json");
            ADD_FAILURE() << text;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(member), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("a.json: ", 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(FigureRig::load(ArtCatalogue::defaultRoot(), "../rigs/hero"), ContentError);
}

// A software renderer on a small surface, with an art folder of its own.
class SvgArtTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        // A folder of its own: ctest runs this fixture's cases side by side.
        root_ = fs::path(::testing::TempDir()) /
                ("art-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "icon");
        write("icon/red", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                          R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
        write("icon/broken", "this is not a picture");
        Log::setSink([this](Log::Level, const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        Log::setSink({});
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        SDL_Quit();
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / (name + ".svg")) << text;
    }
    SDL_Color centre() { return pixel(32, 32); }
    SDL_Color pixel(int x, int y) {
        SDL_RenderPresent(renderer_);
        const Uint32 v = static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
        SDL_Color c;
        SDL_GetRGB(v, surface_->format, &c.r, &c.g, &c.b);
        return c;
    }
    void clear() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    fs::path root_;
    std::vector<std::string> lines_;
};

TEST_F(SvgArtTest, DrawsFilesTintedAndLeavesTheRestToTheFallback) {
    struct Case {
        const char* sprite;
        bool drawn;
        Color tint;
        int red, green; // the centre pixel afterwards
    };
    const Case cases[] = {
        {"icon/red", true, Color::white(), 255, 0},
        {"icon/RED", true, Color::white(), 255, 0},      // upper-case names share the lower-case file
        {"icon/red", true, {0.5f, 1, 1, 1}, 128, 0},     // tinted like the built-in drawings
        {"icon/red-BLUE", true, Color::white(), 255, 0}, // a rarity of a piece uses the piece's file
        {"icon/missing", false, Color::white(), 0, 0},
        {"icon/broken", false, Color::white(), 0, 0},
        {"../art-test/icon/red", false, Color::white(), 0, 0}, // names never leave the art folder
    };
    SvgArt art(renderer_, root_);
    for (const Case& c : cases) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        EXPECT_EQ(art.draw(c.sprite, {8, 8, 48, 48}, c.tint), c.drawn) << c.sprite;
        const SDL_Color px = centre();
        EXPECT_NEAR(px.r, c.red, 2) << c.sprite;
        EXPECT_EQ(px.g, c.green) << c.sprite;
    }
    // The broken file is named once, however often it is asked for.
    EXPECT_FALSE(art.draw("icon/broken", {0, 0, 20, 20}, Color::white()));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("broken.svg"), std::string::npos) << lines_[0];
    EXPECT_FALSE(art.has("icon/broken"));
}

TEST(NineSliceTest, CornersKeepTheirSizeAndShrinkOnlyToFit) {
    const NineSlice slice{12, 12, 12, 12};
    struct Case {
        Rect box;
        float k;     // the corners' scale
        Rect middle; // where the picture's middle goes
    };
    const Case cases[] = {
        {{0, 0, 200, 100}, 1.0f, {12, 12, 176, 76}},
        {{10, 20, 24, 60}, 1.0f, {22, 32, 0, 36}}, // exactly its corners wide: no middle column
        {{0, 0, 12, 100}, 0.5f, {6, 6, 0, 88}},    // narrower than its corners: they shrink
    };
    for (const Case& c : cases) {
        const float k = slice.fit(c.box);
        EXPECT_FLOAT_EQ(k, c.k);
        int count = 0;
        const auto pieces = slice.pieces(48, 48, c.box, k, count);
        EXPECT_EQ(count, c.middle.width > 0 ? 9 : 6);
        EXPECT_FLOAT_EQ(pieces[0].target.width, 12 * k) << "a corner keeps its size";
        EXPECT_FLOAT_EQ(pieces[0].source.width, 12);
        float area = 0;
        for (int i = 0; i < count; ++i)
            area += pieces[static_cast<std::size_t>(i)].target.width *
                    pieces[static_cast<std::size_t>(i)].target.height;
        EXPECT_FLOAT_EQ(area, c.box.width * c.box.height) << "the pieces cover the box once";
        if (c.middle.width > 0) {
            EXPECT_EQ(pieces[4].target, c.middle);
        }
    }
    NineSlice parsed;
    EXPECT_TRUE(NineSlice::parse("10 8 10 14", parsed));
    EXPECT_FLOAT_EQ(parsed.bottom, 14);
    EXPECT_TRUE(NineSlice::parse("9", parsed));
    EXPECT_FLOAT_EQ(parsed.right, 9);
    EXPECT_FALSE(NineSlice::parse("10 x", parsed));
    EXPECT_FALSE(NineSlice::parse("1 2 -3 4", parsed));
}

TEST_F(SvgArtTest, AFrameStretchesItsMiddleAndATonedFileTakesTheTintAsItsColour) {
    // A frame: red corners and edges, a green middle; insets of 10 in a 30-unit view box.
    write("icon/frame",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 30" data-slice="10 10 10 10">)"
          R"(<rect width="30" height="30" fill="#ff0000"/><rect x="10" y="10" width="10" height="10")"
          R"( fill="#00ff00"/></svg>)");
    // A toned panel: its face is the tone, its rim twice as bright.
    write("icon/panel", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 30" data-slice="4")"
                        R"( data-tone="#404040"><rect width="30" height="30" fill="#808080"/>)"
                        R"(<rect x="4" y="4" width="22" height="22" fill="#404040"/></svg>)");
    SvgArt art(renderer_, root_);
    clear();
    ASSERT_TRUE(art.draw("icon/frame", {4, 4, 56, 56}, Color::white()));
    EXPECT_EQ(pixel(32, 32).g, 255) << "the middle stretches over the box";
    EXPECT_EQ(pixel(20, 32).g, 255);
    EXPECT_EQ(pixel(8, 8).r, 255) << "a corner stays 10 pixels";
    EXPECT_EQ(pixel(55, 55).r, 255);
    EXPECT_EQ(pixel(12, 32).r, 255) << "an edge keeps its width";

    struct Case {
        const char* what;
        Color tint;
        int face[3], rim[3];
    };
    const Case cases[] = {
        {"untinted, as authored", Color::white(), {64, 64, 64}, {128, 128, 128}},
        {"tinted with its tone, as authored", {0.251f, 0.251f, 0.251f, 1}, {64, 64, 64}, {128, 128, 128}},
        // The rim, a third of the way from the tone to white, stays a third of the way from the tint.
        {"tinted, the tint is its face and the rim keeps its shade",
         {0.5f, 0.25f, 0, 1},
         {128, 64, 0},
         {170, 128, 85}},
    };
    for (const Case& c : cases) {
        clear();
        ASSERT_TRUE(art.draw("icon/panel", {0, 0, 64, 64}, c.tint)) << c.what;
        const SDL_Color face = pixel(32, 32), rim = pixel(1, 32);
        EXPECT_NEAR(face.r, c.face[0], 2) << c.what;
        EXPECT_NEAR(face.g, c.face[1], 2) << c.what;
        EXPECT_NEAR(face.b, c.face[2], 2) << c.what;
        EXPECT_NEAR(rim.r, c.rim[0], 2) << c.what;
        EXPECT_NEAR(rim.g, c.rim[1], 2) << c.what;
        EXPECT_NEAR(rim.b, c.rim[2], 2) << c.what;
    }
    // Only colour values change, never an id that looks like one.
    EXPECT_EQ(
        SvgArt::recoloured(R"(<g id="a"><rect fill="#404040" style="stroke:#202020"/><use href="#abcdef"/>)",
                           {0.25f, 0.25f, 0.25f, 1}, {0.5f, 0.5f, 0.5f, 1}),
        R"(<g id="a"><rect fill="#808080" style="stroke:#404040"/><use href="#abcdef"/>)");
    // Insets that leave no middle make no frame.
    EXPECT_FALSE(SvgArt::styleOf(R"(<svg viewBox="0 0 20 20" data-slice="10">)").slice);
    EXPECT_TRUE(SvgArt::styleOf(R"(<svg viewBox="0 0 30 20" data-slice="10 5 10 5">)").slice);
}

TEST_F(SvgArtTest, ABackdropsLayersScrollByTheirFactorAndRepeat) {
    fs::create_directories(root_ / "backdrop");
    // A still sky, red then green; a near layer moving with the world, blue on its left quarter.
    write("backdrop/sky",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><rect width="32")"
          R"( height="64" fill="#ff0000"/><rect x="32" width="32" height="64" fill="#00ff00"/></svg>)");
    write("backdrop/near", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 32">)"
                           R"(<rect width="16" height="32" fill="#0000ff"/></svg>)");
    BackdropLayer sky{"backdrop/sky", 0.0f, 0, 64, 64, true};
    BackdropLayer near{"backdrop/near", 1.0f, 32, 32, 64, true};
    Backdrop backdrop;
    backdrop.show("test", {sky, near});
    BackdropPainter painter(renderer_, root_);
    struct Case {
        float cameraX; // world units, 64 canvas pixels each
        int x, y;
        int rgb[3];
    };
    const Case cases[] = {
        {0.0f, 8, 8, {255, 0, 0}},     {0.0f, 40, 8, {0, 255, 0}},
        {0.0f, 8, 40, {0, 0, 255}},    {0.0f, 40, 40, {0, 255, 0}}, // the sky shows through the near layer
        {0.25f, 8, 40, {255, 0, 0}},   // a quarter unit on, the blue has moved 16 pixels left, off the canvas
        {0.25f, 52, 40, {0, 0, 255}},  // and the next copy brings it in from the right
        {0.25f, 40, 8, {0, 255, 0}},   // the sky has not moved
        {-0.25f, 24, 40, {0, 0, 255}}, // going back it moves right
    };
    for (const Case& c : cases) {
        clear();
        ASSERT_TRUE(painter.paint(backdrop, c.cameraX));
        const SDL_Color px = pixel(c.x, c.y);
        EXPECT_EQ(px.r, c.rgb[0]) << c.cameraX << " at " << c.x << "," << c.y;
        EXPECT_EQ(px.g, c.rgb[1]) << c.cameraX << " at " << c.x << "," << c.y;
        EXPECT_EQ(px.b, c.rgb[2]) << c.cameraX << " at " << c.x << "," << c.y;
    }
    EXPECT_EQ(painter.stripCount(), 2u) << "each layer rasterised once";
    // A layer whose picture is missing is left out; with none left there is nothing to draw.
    Backdrop lost;
    lost.show("lost", {BackdropLayer{"backdrop/none", 0.0f, 0, 64, 64, true}});
    EXPECT_FALSE(painter.paint(lost, 0.0f));
}

TEST_F(SvgArtTest, AnImageInAnAnimatorStateUsesThatStatesPicture) {
    TestEngine t;
    SpritePainter painter(renderer_, nullptr);
    GameObject& obj = SceneManager::createObject("Stars");
    const Image& image = obj.addComponent<Image>("result/stars");
    Animator& animator = obj.addComponent<Animator>(
        std::vector<Animator::State>{{"idle", 0.0f, false}, {"twoStar", 1.0f, false}});
    t.advance(0.1f);
    EXPECT_EQ(painter.spriteOf(image), "result/stars"); // no picture of its own for idle
    animator.play("twoStar");
    EXPECT_EQ(painter.spriteOf(image), "result/stars/twoStar");
}

// A figure is drawn from its parts where its rig says, facing either way; without a rig, as its bones.
TEST_F(SvgArtTest, AFigureIsDrawnFromItsPartsOrElseItsBones) {
    fs::create_directories(root_ / "rigs");
    fs::create_directories(root_ / "rig" / "block");
    std::ofstream(root_ / "rigs" / "block.json")
        << R"({"parts": [{"art": "rig/block/body", "bone": "body", "pivot": [0.5, 1], "size": [0.4, 0.8]}]})";
    write("rig/block/body", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 20">)"
                            R"(<rect width="10" height="20" fill="#00ff00"/></svg>)");
    // One bone standing up from the feet; the clip lays it down forward.
    const SkeletonData skeleton = SkeletonData::fromJson(nlohmann::ordered_json::parse(R"({
      "skeleton": {"bones": [{"name": "body", "length": 0.8, "angle": 90}]},
      "clips": {"fall": {"length": 1, "keys": [{"time": 0}, {"time": 1, "bones": {"body": -90}}]}}})"),
                                                         "block.json");
    RigPainter painter(renderer_, root_);
    auto green = [&](int x, int y) {
        SDL_RenderPresent(renderer_);
        const Uint32 v = static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
        SDL_Color c;
        SDL_GetRGB(v, surface_->format, &c.r, &c.g, &c.b);
        return c.g > 200 && c.r < 60;
    };
    struct Case {
        float time, facing;
        int x, y;       // a pixel the part must cover
        int offX, offY; // and one it must not
    };
    const Case cases[] = {
        {0.0f, 1.0f, 32, 40, 50, 56},  // upright above the feet at (32, 60)
        {1.0f, 1.0f, 50, 56, 32, 30},  // fallen forward, to the right
        {1.0f, -1.0f, 14, 56, 50, 56}, // facing left it falls to the left
    };
    for (const Case& c : cases) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        painter.draw({"block", &skeleton, "fall", c.time, {32, 60}, 50, c.facing});
        EXPECT_TRUE(green(c.x, c.y)) << c.time << " " << c.facing;
        EXPECT_FALSE(green(c.offX, c.offY)) << c.time << " " << c.facing;
    }
    EXPECT_EQ(painter.textureCount(), 1u) << "one size, one picture";
    // No rig: the bones alone, in the plain colour.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    painter.draw({"nobody", &skeleton, "fall", 0.0f, {32, 60}, 50, 1.0f});
    EXPECT_FALSE(green(32, 40));
    EXPECT_NE(centre().b, 0) << "the bare bones are drawn";
}

} // namespace
