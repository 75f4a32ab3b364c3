/*
 * Checks how NetworkAble::callAPI() and timeOut() report to their caller, using a real server, no
 * usable server, and a transport answered by hand. call() records the callbacks in heard, and
 * stepping the engine is what delivers them. An answer with any of the tested statuses goes to the
 * success list, while no answer at all goes to the fail list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/online/NetworkAble.h"
#include "online/HeldHttpClient.h"
#include "online/OnlineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "support/TestEngine.h"

namespace {

class Caller : public NetworkAble {};

struct Heard {
    std::vector<std::string> success, fail;
    int timedOut = 0;
};

class NetworkAbleTest : public ::testing::Test {
  public:
    // Declared before caller, because members are built in this order and the object needs the
    // engine.
    TestEngine t{TestEngine::Options{.startGame = false}};
    Caller& caller = SceneManager::createObject("Caller").addComponent<Caller>();
    Heard heard;

    void call(const std::string& url, const FormFields& form) {
        caller.callAPI(
            url, form, [this](const std::string& s) { heard.success.push_back(s); },
            [this](const std::string& s) { heard.fail.push_back(s); });
    }
    bool logged(const std::string& line) {
        const auto& lines = t.logLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(NetworkAbleTest, AnswersReachTheCallerOnTheMainThreadWhateverTheirStatus) {
    OnlineSetup online;
    call(online.server.url() + "/v1/register", {{"device_id", std::string(32, 'c')}});
    // Still open right after the call: no frame has run yet that could deliver an answer.
    EXPECT_FALSE(caller.isRequestDone());
    ASSERT_TRUE(OnlineSetup::pollUntil(t.engine(), [this] { return caller.isRequestDone(); }));
    ASSERT_EQ(heard.success.size(), 1u);
    EXPECT_NE(heard.success[0].find("\"token\""), std::string::npos);

    // A refusal is an answer too: the caller judges its text.
    call(online.server.url() + "/v1/restore", {{"token", "nobody"}, {"game_id", "talvorin"}});
    ASSERT_TRUE(OnlineSetup::pollUntil(t.engine(), [this] { return caller.isRequestDone(); }));
    ASSERT_EQ(heard.success.size(), 2u);
    EXPECT_EQ(heard.success[1], "unknown token");
    EXPECT_TRUE(heard.fail.empty());
}

TEST_F(NetworkAbleTest, NoAnswerAtAllIsTheErrorPath) {
    const struct {
        const char* what;
        bool realTransport;
        std::string url;
    } cases[] = {
        {"nothing installed", false, "http://127.0.0.1:8787/v1/register"},
        {"nobody listening", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases share one fixture, so the results of the first are cleared.
        heard = {};
        std::unique_ptr<OnlineSetup> online;
        std::string url = c.url;
        if (c.realTransport) {
            online = std::make_unique<OnlineSetup>();
            if (url.empty()) {
                // Lives just long enough to yield a port; after this block nobody listens there.
                BackupServer gone;
                url = gone.url() + "/v1/register";
            }
        }
        call(url, {});
        ASSERT_TRUE(OnlineSetup::pollUntil(t.engine(), [this] { return caller.isRequestDone(); }));
        EXPECT_TRUE(heard.success.empty());
        EXPECT_EQ(heard.fail, std::vector<std::string>{"Error"});
        EXPECT_TRUE(logged("error"));
    }
}

TEST_F(NetworkAbleTest, TheTimeOutFiresAfterTenSecondsAndDropsTheLateAnswer) {
    auto held = std::make_unique<HeldHttpClient>();
    // Http takes ownership of the client, so this pointer is valid until the install(nullptr) at
    // the end.
    HeldHttpClient* client = held.get();
    Http::install(std::move(held));
    call("http://127.0.0.1:8787/v1/backup", {{"a", "1"}, {"b", "2"}});
    caller.timeOut([this] { ++heard.timedOut; });
    ASSERT_EQ(client->sent().size(), 1u);
    EXPECT_EQ(client->sent()[0].request.form, (FormFields{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(client->sent()[0].request.method, HttpRequest::Method::Post);
    EXPECT_LE(client->sent()[0].request.timeoutMillis, NetworkAble::transportTimeoutMillis);
    // 9.9 s is just short of the limit, and 0.2 s more makes 10.1 s.
    t.advance(9.9f);
    EXPECT_EQ(heard.timedOut, 0);
    t.advance(0.2f);
    EXPECT_EQ(heard.timedOut, 1);
    EXPECT_TRUE(caller.isRequestDone());
    // The answer comes after the time-out and is polled in the next frame, yet must not reach the
    // success callback.
    client->answer(0, 200, "success");
    t.engine().stepFixed();
    EXPECT_TRUE(heard.success.empty());

    // An answer in time: the watch stays quiet.
    call("http://127.0.0.1:8787/v1/backup", {});
    caller.timeOut([this] { ++heard.timedOut; });
    // Index 1, since the answered first request keeps its place in the list.
    client->answer(1, 200, "success");
    // Runs past the ten seconds, so a watch that was still active would raise timedOut to 2.
    t.advance(11.0f);
    EXPECT_EQ(heard.success, std::vector<std::string>{"success"});
    EXPECT_EQ(heard.timedOut, 1);
    Http::install(nullptr);
}

} // namespace
