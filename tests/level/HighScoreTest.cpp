/*
 * Checks how level records travel between the HighScore object and the single JSON text stored in
 * PlayerPrefs. The tests delete or replace that text directly and then go through getRecord and
 * setRecord, so they cover both directions: what is stored decides what is found, and what is set
 * decides what is stored. Text that can't be used gives way to a default list, while the original
 * is kept under a numbered key.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/level/HighScore.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TestEngine.h"

namespace {

class HighScoreTest : public ::testing::Test {
  public:
    // Members are built in the order they are declared, so the engine exists before
    // HighScore::current() is called below.
    TestEngine t{TestEngine::Options{.startGame = false}};
    HighScore& scores = HighScore::current();
};

TEST_F(HighScoreTest, AMissingListStartsWithLevelOneOnEasyAndNoStar) {
    PlayerPrefs::deleteKey(HighScore::key);
    const auto first = scores.getRecord("1-1", 0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->numStar, 0);
    EXPECT_FALSE(scores.getRecord("1-1", 1).has_value());
    // The lookup alone is enough to store the default list; nothing was set here.
    EXPECT_EQ(PlayerPrefs::getString(HighScore::key), HighScore::defaultText);
}

TEST_F(HighScoreTest, SetRecordOverwritesOrAppendsAndStoresTheWholeList) {
    PlayerPrefs::deleteKey(HighScore::key);
    // The default list already holds 1-1 at difficulty 0, so this call overwrites that entry and
    // the next one appends. The stored text therefore has two entries, not three.
    scores.setRecord("1-1", 70, 3, 0);
    scores.setRecord("1-2", 20, 1, 2);
    EXPECT_EQ(PlayerPrefs::getString(HighScore::key),
              "{\"listHighScore\":[{\"levelName\":\"1-1\",\"time\":70,\"numStar\":3,\"difficult\":0},"
              "{\"levelName\":\"1-2\",\"time\":20,\"numStar\":1,\"difficult\":2}]}");
    // A record is found by name and difficulty together: 1-2 was set at 2, so asking at 0 finds
    // nothing.
    EXPECT_FALSE(scores.getRecord("1-2", 0).has_value());
}

TEST_F(HighScoreTest, FollowsTheStoredTextAndSurvivesATornOne) {
    scores.setRecord("1-5", 40, 2, 0);
    // Replaced underneath, as a restored backup does: the new text wins.
    PlayerPrefs::setString(
        HighScore::key,
        "{\"listHighScore\":[{\"levelName\":\"2-3\",\"time\":9,\"numStar\":1,\"difficult\":1}]}");
    // The 1-5 record was set through the same object, so finding it here would mean an outdated
    // copy in memory was used.
    EXPECT_FALSE(scores.getRecord("1-5", 0).has_value());
    EXPECT_EQ(scores.getRecord("2-3", 1)->time, 9);

    PlayerPrefs::setString(HighScore::key, "{\"listHighScore\":[{\"levelName\"");
    EXPECT_TRUE(scores.getRecord("1-1", 0).has_value());
    EXPECT_FALSE(scores.getRecord("2-3", 1).has_value());
    const auto& lines = t.logLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("highScore") != std::string::npos; }));
    scores.setRecord("1-1", 5, 1, 0);
    EXPECT_EQ(scores.getRecord("1-1", 0)->numStar, 1);
}

TEST_F(HighScoreTest, EveryUnusableListIsKeptAsideUnderItsOwnNumber) {
    // The middle text is complete JSON but not an object with a list, so a wrong shape is treated
    // like a torn text.
    const std::string torn[] = {"{\"listHighScore\":[{\"levelName\"", "[]", "{\"listHighScore\":["};
    for (const std::string& text : torn) {
        PlayerPrefs::setString(HighScore::key, text);
        EXPECT_TRUE(scores.getRecord("1-1", 0).has_value()) << "play goes on from the first level";
        EXPECT_EQ(PlayerPrefs::getString(HighScore::key), HighScore::defaultText);
    }
    // The first kept text takes the plain name and numbering starts at 2, so a later bad text
    // doesn't overwrite an earlier one.
    EXPECT_EQ(PlayerPrefs::getString("highScore.corrupt"), torn[0]);
    EXPECT_EQ(PlayerPrefs::getString("highScore.corrupt.2"), torn[1]);
    EXPECT_EQ(PlayerPrefs::getString("highScore.corrupt.3"), torn[2]);

    // A time no int holds is clamped, named in the log, the original kept and the list stored again.
    const std::string big =
        "{\"listHighScore\":[{\"levelName\":\"1-4\",\"time\":1e12,\"numStar\":2,\"difficult\":0}]}";
    PlayerPrefs::setString(HighScore::key, big);
    EXPECT_EQ(scores.getRecord("1-4", 0)->time, 2147483647);
    EXPECT_EQ(PlayerPrefs::getString("highScore.corrupt.4"), big);
    EXPECT_EQ(
        PlayerPrefs::getString(HighScore::key),
        "{\"listHighScore\":[{\"levelName\":\"1-4\",\"time\":2147483647,\"numStar\":2,\"difficult\":0}]}");
    const auto& lines = t.logLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("highScore: member listHighScore[0].time") != std::string::npos;
    }));
}

} // namespace
