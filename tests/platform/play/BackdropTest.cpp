// Backdrops: the table of the chapters' layers is refused, naming the file, when it could not be drawn;
// layers scroll by the camera times their factor and tiling layers wrap; a level shows its chapter's.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "model/holder/DataHolder.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Backdrop.h"
#include "platform/render/BackdropTable.h"
#include "platform/store/ContentLoader.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// Sets up a small art folder holding the two pictures the tables refer to, so that a missing
// picture can be told from a present one.
class BackdropTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        art_ = fs::path(::testing::TempDir()) / ("backdrop-art-" + std::to_string(getpid()));
        fs::create_directories(art_ / "backdrop" / "1");
        for (const char* name : {"sky", "hills"})
            std::ofstream(art_ / "backdrop" / "1" / (std::string(name) + ".svg")) << "<svg/>";
    }
    void TearDown() override { fs::remove_all(art_); }

    // The error of a one-chapter table whose second layer is `layer`, or "" when it is accepted.
    std::string errorOf(const std::string& backdrops, int chapters = 1) {
        BackdropTable table;
        try {
            // Errors arise in two stages: reading rejects broken JSON and members of the wrong
            // type, and the check then rejects values that are well formed but cannot be drawn.
            // Both get the same file name for their messages. Another kind of exception is not
            // caught and fails the test.
            readContent(table, backdrops, "assets/data/Backdrops.json");
            table.check(chapters, art_, "assets/data/Backdrops.json");
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
    // Puts a sound sky layer in front of the one under test, so errors about that layer point to
    // layers[1]. The argument is the whole JSON object, braces included.
    static std::string withLayer(const std::string& layer, int chapter = 1) {
        return R"({"backdrops":[{"chapter":)" + std::to_string(chapter) +
               R"(,"layers":[{"art":"backdrop/1/sky","factor":0,"top":0,"height":520,"tiles":false},)" +
               layer + "]}]}";
    }

    fs::path art_;
};

TEST_F(BackdropTableTest, RefusesWhatCouldNotBeDrawnNamingTheFile) {
    // Has neither braces nor a factor, so each case can add its own.
    const std::string hills = R"("art":"backdrop/1/hills","top":300,"height":220,"width":1280)";
    struct Case {
        const char* what;
        std::string table;
        int chapters;
        const char* error; // a part of the message; "" when accepted
    };
    // The factor's range includes both ends: 0 for the sky and 1 are accepted, 1.5 and -0.1 are
    // not. Chapters are checked in both directions, so a backdrop for chapter 3 in a game of two
    // is refused, and so is a second chapter left without one.
    const Case cases[] = {
        {"a sound table", withLayer("{" + hills + R"(,"factor":0.3})"), 1, ""},
        {"factor 1 moves with the world", withLayer("{" + hills + R"(,"factor":1})"), 1, ""},
        {"a missing picture", withLayer(R"({"art":"backdrop/1/trees","factor":0.3})"), 1,
         "layers[1]: its picture"},
        {"a name leaving the art folder", withLayer(R"({"art":"../secret","factor":0.3})"), 1,
         "is not a picture's name"},
        {"a factor above 1", withLayer("{" + hills + R"(,"factor":1.5})"), 1, "factor 1.5"},
        {"a negative factor", withLayer("{" + hills + R"(,"factor":-0.1})"), 1, "outside 0..1"},
        {"a layer off the canvas", withLayer(R"({"art":"backdrop/1/hills","top":800})"), 1, "on the canvas"},
        {"a factor that is not a number", withLayer(R"({"art":"backdrop/1/hills","factor":"fast"})"), 1,
         "member backdrops[0].layers[1].factor"},
        {"an unknown chapter", withLayer("{" + hills + "}", 3), 2, "chapter 3 is not one of the game's"},
        {"a chapter without one", withLayer("{" + hills + "}"), 2, "chapter 2 has no backdrop"},
        {"no layers", R"({"backdrops":[{"chapter":1,"layers":[]}]})", 1, "1 to 8 layers"},
        {"broken JSON", R"({"backdrops":[)", 1, "Backdrops.json"},
    };
    for (const Case& c : cases) {
        const std::string error = errorOf(c.table, c.chapters);
        // Accepted tables need a branch of their own, because a search for an empty string
        // succeeds in any message and would hide an error.
        if (std::string(c.error).empty()) {
            EXPECT_EQ(error, "") << c.what;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
            // Searching backwards from position 0 can match only at the start, so the message has
            // to begin with the file name.
            EXPECT_EQ(error.rfind("assets/data/Backdrops.json", 0), 0u) << c.what << ": " << error;
        }
    }
}

TEST(BackdropTest, LayersScrollByTheirFactorAndTilesWrap) {
    struct Case {
        float factor;
        bool tiles;
        float width;
        float cameraX;
        float scroll, first; // canvas pixels
    };
    // The scroll is camera * factor * 64. A tiling layer starts at minus the remainder of scroll
    // by width: 21 units give 1344, and 1344 - 1280 = 64 puts the first copy at -64. For a camera
    // at -1 the scroll is -64; a first copy at +64 would leave a gap at the left edge, so it
    // starts one width earlier, at 64 - 1024 = -960.
    const Case cases[] = {
        {0.0f, false, 1280.0f, 25.0f, 0.0f, 0.0f},     // the sky stays
        {1.0f, true, 1024.0f, 2.0f, 128.0f, -128.0f},  // moves with the world, 64 px a unit
        {0.5f, true, 1024.0f, 2.0f, 64.0f, -64.0f},    // half as far
        {1.0f, true, 1280.0f, 20.0f, 1280.0f, 0.0f},   // a whole tile on: the copies start over
        {1.0f, true, 1280.0f, 21.0f, 1344.0f, -64.0f}, // and wrap
        {1.0f, true, 1024.0f, -1.0f, -64.0f, -960.0f}, // left of the start a copy still covers the left edge
        {0.25f, false, 1280.0f, 4.0f, 64.0f, -64.0f},  // a single picture slides off
    };
    for (const Case& c : cases) {
        BackdropLayer layer;
        layer.factor = c.factor;
        layer.tiles = c.tiles;
        layer.width = c.width;
        const float scroll = Backdrop::scroll(layer, c.cameraX, 64.0f);
        EXPECT_FLOAT_EQ(scroll, c.scroll) << c.factor << " at " << c.cameraX;
        // Takes the scroll computed above, so an error in the scroll would show up in both checks.
        EXPECT_FLOAT_EQ(Backdrop::firstCopy(layer, scroll), c.first) << c.factor << " at " << c.cameraX;
    }
}

TEST(BackdropTest, TheShippedTableLoadsAndEachChapterLooksItsOwn) {
    BackdropTable table;
    ASSERT_NO_THROW(table.load(2, Resources::root() / "art"));
    // These two checks abort the test when they fail, since the pointers are used further down.
    ASSERT_NE(table.of(1), nullptr);
    ASSERT_NE(table.of(2), nullptr);
    // A chapter without a backdrop gives null and no error.
    EXPECT_EQ(table.of(3), nullptr);
    for (const ChapterBackdrop& b : table.backdrops) {
        EXPECT_GE(b.layers.size(), 3u);
        // A factor of 0 makes the scroll 0 wherever the camera is.
        EXPECT_EQ(b.layers.front().factor, 0.0f) << "the sky stays behind everything";
    }
    // Compares only the first layers, so the chapters may share other pictures.
    EXPECT_NE(table.of(1)->layers[0].art, table.of(2)->layers[0].art);
}

TEST(BackdropTest, ALevelShowsItsChaptersBackdrop) {
    for (int map : {1, 2}) {
        // A new engine for each map, so the second level does not build on what the first one left
        // running.
        TestEngine t;
        t.advance(0.5f);
        PlayerPrefs::setInt("theFirstGamePlay", 1);
        // Map and level are chosen before the load, because the backdrop shown depends on them.
        DataHolder::setSelectedMap(map);
        DataHolder::setSelectedLevel(1);
        SceneManager::loadScene("GamePlay");
        t.advance(0.5f);
        const Backdrop* backdrop = Backdrop::current();
        // Stops the test on null, since the pointer is used right after.
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(backdrop->id(), "chapter-" + std::to_string(map));
        // The expected number comes from the loaded table, so adding a layer to a chapter does not
        // break the test.
        EXPECT_EQ(backdrop->layers().size(), DataHolder::current()->backdrops().of(map)->layers.size());
    }
}

} // namespace
