#include <gtest/gtest.h>

#include <algorithm>

#include "level/HighScore.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TestEngine.h"

namespace {

class HighScoreTest : public ::testing::Test {
  public:
    TestEngine t{TestEngine::Options{.startGame = false}};
    HighScore& scores = HighScore::getInstance();
};

TEST_F(HighScoreTest, AMissingListStartsWithLevelOneOnEasyAndNoStar) {
    PlayerPrefs::deleteKey(HighScore::key);
    const auto first = scores.getRecord("1-1", 0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->numStar, 0);
    EXPECT_FALSE(scores.getRecord("1-1", 1).has_value());
    EXPECT_EQ(PlayerPrefs::getString(HighScore::key), HighScore::defaultText);
}

TEST_F(HighScoreTest, SetRecordOverwritesOrAppendsAndStoresTheWholeList) {
    PlayerPrefs::deleteKey(HighScore::key);
    scores.setRecord("1-1", 70, 3, 0);
    scores.setRecord("1-2", 20, 1, 2);
    EXPECT_EQ(PlayerPrefs::getString(HighScore::key),
              "{\"listHighScore\":[{\"levelName\":\"1-1\",\"time\":70,\"numStar\":3,\"difficult\":0},"
              "{\"levelName\":\"1-2\",\"time\":20,\"numStar\":1,\"difficult\":2}]}");
    EXPECT_FALSE(scores.getRecord("1-2", 0).has_value());
}

TEST_F(HighScoreTest, FollowsTheStoredTextAndSurvivesATornOne) {
    scores.setRecord("1-5", 40, 2, 0);
    // Replaced underneath, as a restored backup does: the new text wins.
    PlayerPrefs::setString(HighScore::key,
                           "{\"listHighScore\":[{\"levelName\":\"2-3\",\"time\":9,\"numStar\":1,\"difficult\":1}]}");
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

} // namespace
