/*
 * Works the backup screen by pressing its buttons and checks the panel it shows, the player's
 * record and the copy stored under PlayerData. A press starts a request through the real transport
 * to the server in online, which answers on its own threads while pollUntil() steps frames. The
 * tests steer that server with fixed answers, forgotten tokens and held restores, and read its
 * counters. Tests that expect a restored record save first, since the server has nothing to return
 * before that.
 */
#include <sys/stat.h>

#include "model/online/CloudAccount.h"
#include "online/OnlineFixture.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/MenuFixture.h"
#include "ui/backup/BackupData.h"

namespace {

// The backup screen, opened from the settings, against the test's server.
class BackupScreenTest : public MenuTest {
  public:
    // Built after the MenuTest base and before SetUp() runs, so server address and transport are
    // in place when the screen opens. It is destroyed before the base.
    OnlineSetup online;

    void SetUp() override {
        open("SettingsButton");
        ASSERT_TRUE(press("Setting/CloudBackup"));
        ASSERT_TRUE(shown("Setting/Backup"));
        ASSERT_FALSE(shown("Setting/Backup/StatusHolder"));
    }
    BackupData& screen() { return find<BackupData>("Setting/Backup"); }
    // Presses a button and waits for every request it started to be answered.
    void pressAndWait(const std::string& path) {
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on
        // with its own checks.
        ASSERT_TRUE(find<Button>(path).click()) << path;
        ASSERT_TRUE(OnlineSetup::pollUntil(t.engine(), [this] { return !screen().isWorking(); })) << path;
    }
    std::string status() { return text("Setting/Backup/StatusHolder/Panel/Status"); }
    bool failedShown() {
        return status() == BackupData::failedText && shown("Setting/Backup/StatusHolder/Panel/TryAgain") &&
               shown("Setting/Backup/StatusHolder/Panel/Cancel") &&
               !shown("Setting/Backup/StatusHolder/Panel/OK");
    }
    // The parameter hides the text() helper inside this function; status() still reaches it. The
    // comparison is by content, since status() returns a std::string.
    bool doneShown(const char* text) {
        return status() == text && shown("Setting/Backup/StatusHolder/Panel/OK") &&
               !shown("Setting/Backup/StatusHolder/Panel/TryAgain") &&
               !shown("Setting/Backup/StatusHolder/Panel/Cancel");
    }
    // Reads the gold from the raw stored text, so it shows what was written and not what player()
    // holds in memory. The 7 skips the characters of "gold": with its quotes and colon, and stoi
    // stops at the first non-digit; -1 means the key is absent.
    int storedGold() {
        const std::string stored = PlayerPrefs::getString("PlayerData");
        const auto at = stored.find("\"gold\":");
        return at == std::string::npos ? -1 : std::stoi(stored.substr(at + 7));
    }
};

TEST_F(BackupScreenTest, SaveThenLoadBringsTheRecordBackAndKeepsTheTokenSecret) {
    player().addGold(5000 - player().gold());
    const int ruby = player().ruby();
    pressAndWait("Setting/Backup/SaveToCloud");
    EXPECT_TRUE(doneShown(BackupData::saveSuccessText));
    press("Setting/Backup/StatusHolder/Panel/OK");
    EXPECT_FALSE(shown("Setting/Backup/StatusHolder"));

    // Moves the record away from the saved one, to 1000 gold and 7 more ruby, so that the load has
    // something to undo.
    ASSERT_TRUE(player().spendGold(4000).ok());
    player().addRuby(7);
    pressAndWait("Setting/Backup/LoadFromCloud");
    EXPECT_TRUE(doneShown(BackupData::loadSuccessText));
    EXPECT_EQ(player().gold(), 5000);
    EXPECT_EQ(player().ruby(), ruby);
    EXPECT_EQ(storedGold(), 5000);
    // One registration for both actions: the load reuses the token that the save obtained.
    EXPECT_EQ(online.server.registers, 1);

    // The token: in its own owner-only file, never in the stored settings or the log.
    const std::string token = CloudAccount::token();
    ASSERT_TRUE(CloudAccount::isValidToken(token));
    struct stat st {};
    ASSERT_EQ(::stat(CloudAccount::fileIn(online.dataDir).c_str(), &st), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    for (const auto& [key, value] : PlayerPrefs::entries())
        EXPECT_EQ(value.stringValue.find(token), std::string::npos) << key;
    for (const std::string& line : t.logLines())
        EXPECT_EQ(line.find(token), std::string::npos) << line;
}

TEST_F(BackupScreenTest, AnswersThatAreNoSuccessShowTheFailureAndChangeNothing) {
    pressAndWait("Setting/Backup/SaveToCloud"); // something stored to restore
    // An empty optional leaves the server to its normal reply, so each case bends just one of the
    // two answers. The save answered "ok" fails although its status is a success, because the text
    // is not the expected result. The oversized body is one byte beyond the transport's limit.
    const struct {
        const char* what;
        std::optional<std::string> backupAnswer;
        std::optional<std::string> restoreAnswer;
        const char* button;
    } cases[] = {
        {"a save answered ok", "ok", std::nullopt, "SaveToCloud"},
        {"restore text that is no JSON", std::nullopt, "<html>oops</html>", "LoadFromCloud"},
        {"restore text that is no object", std::nullopt, "[1,2]", "LoadFromCloud"},
        {"restore text of another record", std::nullopt, R"({"listHighScore":[]})", "LoadFromCloud"},
        {"restore text with gold of the wrong type", std::nullopt,
         R"({"gold":"lots","ruby":1,"energy":1,"level":1})", "LoadFromCloud"},
        {"restore text larger than any answer of the server", std::nullopt,
         std::string(CurlHttpClient::maxBodyBytes + 1, ' '), "LoadFromCloud"},
        {"restore text with gold out of range", std::nullopt,
         R"({"gold":99999999999,"ruby":1,"energy":1,"level":1})", "LoadFromCloud"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        online.server.setBackupAnswer(c.backupAnswer);
        online.server.setRestoreAnswer(c.restoreAnswer);
        const std::string before = player().toJson();
        pressAndWait(std::string("Setting/Backup/") + c.button);
        EXPECT_TRUE(failedShown());
        EXPECT_EQ(player().toJson(), before);
        // The stored copy is compared too, as a rejected record must not reach the settings even
        // for a moment that outlasts the request.
        EXPECT_EQ(PlayerPrefs::getString("PlayerData"), before);
        press("Setting/Backup/StatusHolder/Panel/Cancel");
        EXPECT_FALSE(shown("Setting/Backup/StatusHolder"));
    }
}

// The same TryAgain button has to repeat a save the first time and a load the second. The server
// counts a call before it answers, so the failed save and its retry make 2 backups.
TEST_F(BackupScreenTest, TryAgainRepeatsTheActionThatFailed) {
    online.server.setBackupAnswer("ok");
    pressAndWait("Setting/Backup/SaveToCloud");
    ASSERT_TRUE(failedShown());
    online.server.setBackupAnswer(std::nullopt);
    pressAndWait("Setting/Backup/StatusHolder/Panel/TryAgain");
    EXPECT_TRUE(doneShown(BackupData::saveSuccessText));
    EXPECT_EQ(online.server.backups, 2);

    // Nothing stored under another game id: 404, then the retry restores what was saved.
    OnlineSettings::setGameId("another-game");
    pressAndWait("Setting/Backup/LoadFromCloud");
    ASSERT_TRUE(failedShown());
    OnlineSettings::setGameId(OnlineSettings::defaultGameId);
    pressAndWait("Setting/Backup/StatusHolder/Panel/TryAgain");
    EXPECT_TRUE(doneShown(BackupData::loadSuccessText));
}

TEST_F(BackupScreenTest, AForgottenTokenRegistersAgainOnce) {
    pressAndWait("Setting/Backup/SaveToCloud");
    const std::string first = CloudAccount::token();
    // The client still holds its old token, which the server now refuses with 401. The save can
    // then succeed only with a newly registered token, hence the second registration.
    online.server.forgetTokens();
    pressAndWait("Setting/Backup/SaveToCloud");
    EXPECT_TRUE(doneShown(BackupData::saveSuccessText));
    EXPECT_EQ(online.server.registers, 2);
    EXPECT_NE(CloudAccount::token(), first);
}

TEST_F(BackupScreenTest, WithoutAServerEveryActionFailsGracefully) {
    {
        // A port that was free a moment ago: nobody answers there.
        BackupServer gone;
        // The address outlives the server, which is destroyed at the end of this block and closes
        // its port.
        OnlineSettings::setServer(gone.url());
    }
    for (const char* button : {"SaveToCloud", "LoadFromCloud"}) {
        SCOPED_TRACE(button);
        const std::string before = player().toJson();
        pressAndWait(std::string("Setting/Backup/") + button);
        EXPECT_TRUE(failedShown());
        EXPECT_EQ(player().toJson(), before);
        press("Setting/Backup/StatusHolder/Panel/Cancel");
    }
    // Registration was never answered, so no token may have been kept.
    EXPECT_TRUE(CloudAccount::token().empty());
}

TEST_F(BackupScreenTest, ASilentServerTimesOutAndItsLateAnswerIsDropped) {
    pressAndWait("Setting/Backup/SaveToCloud");
    press("Setting/Backup/StatusHolder/Panel/OK");
    online.server.holdRestores();
    // Makes the record differ from the saved one; if the late answer were taken, the comparison
    // with before would fail.
    player().addGold(123);
    const std::string before = player().toJson();
    ASSERT_TRUE(find<Button>("Setting/Backup/LoadFromCloud").click());
    // Waits until the request has reached the server, which counts a restore before holding it.
    // Game time stands still meanwhile, so the steps below end 0.5 s before and 0.5 s after the
    // time-out.
    ASSERT_TRUE(OnlineSetup::pollUntil(t.engine(), [this] { return online.server.restores == 1; }));
    EXPECT_TRUE(screen().isWorking());
    EXPECT_EQ(status(), BackupData::workingText);
    t.advance(NetworkAble::timeOutSeconds - 0.5f);
    EXPECT_TRUE(screen().isWorking());
    t.advance(1.0f);
    EXPECT_FALSE(screen().isWorking());
    EXPECT_TRUE(failedShown());
    // The server answers at last, with the older record: nobody takes it.
    online.server.release();
    // Nothing pending means the late answer has passed through the transport, so the checks below
    // do not run too early.
    ASSERT_TRUE(OnlineSetup::pollUntil(t.engine(), &OnlineSetup::settled));
    EXPECT_EQ(player().toJson(), before);
    EXPECT_TRUE(failedShown());
}

TEST_F(BackupScreenTest, AnAnswerAfterTheScreenIsGoneReachesNobody) {
    pressAndWait("Setting/Backup/SaveToCloud");
    online.server.holdRestores();
    player().addGold(321);
    const std::string before = player().toJson();
    ASSERT_TRUE(find<Button>("Setting/Backup/LoadFromCloud").click());
    ASSERT_TRUE(OnlineSetup::pollUntil(t.engine(), [this] { return online.server.restores == 1; }));
    // The scene changes while the answer is still held. Releasing it earlier could let it arrive
    // while the screen exists, and the test would prove nothing.
    SceneManager::loadScene("MainMenu");
    t.engine().stepFixed();
    online.server.release();
    ASSERT_TRUE(OnlineSetup::pollUntil(t.engine(), &OnlineSetup::settled));
    EXPECT_EQ(player().toJson(), before);
}

} // namespace
