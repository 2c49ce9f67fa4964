/*
 * Runs the helper's request queue against a real HTTP server on a free local port. The server
 * answers on its own thread, while callbacks note their answers as text when the test runs frames,
 * so the order of the notes is the order of the answers. Time-outs follow game time, which a test
 * can stop or run forward.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "support/TestServices.h"

using testing::ElementsAre;

namespace {

class HttpQueueTest : public testing::Test {
protected:
    HttpQueueTest() {
        server.Get("/count", [this](const auto&, auto& reply) { reply.body = std::to_string(++served); });
        server.Get("/prose", [](const auto&, auto& reply) { reply.body = "not JSON"; });
        server.Get("/stall", [this](const auto&, auto&) { released.wait(); });
        server.Get("/api/v1/location/get-country",
                   [](const auto&, auto& reply) { reply.body = R"({"country":"de"})"; });
        server.Post("/echo", [](const auto& request, auto& reply) {
            reply.body = Json(request.get_header_value("X-Game") + ' ' + request.body).Dump();
        });
        host = "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // The stalled handler has to be let go first, or the server's thread could not finish. The
    // listener is declared last, so it is joined before the server and the promise are destroyed.
    ~HttpQueueTest() override {
        release.set_value();
        server.stop();
    }

    VL_AppHelper::NetCallback Note() {
        return [this](bool ok, const Json& answer) { answers.push_back((ok ? "" : "failed ") + answer.Dump()); };
    }
    // Game time stands still, so a slow machine cannot time a request out.
    void AwaitAnswers(size_t count) {
        SetTimeScale(0);
        for (int turn = 0; turn < 60'000 && answers.size() < count; ++turn) {
            app.game.RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    TempDir cloud, data;
    TestServices app{DeviceKind::Desktop, data, cloud};
    VL_AppHelper& helper = app.Start();
    std::vector<std::string> answers;
    std::atomic<int> served = 0;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    std::string host;
    std::jthread listener;
};

TEST_F(HttpQueueTest, ServesEachRequestOnceAndInOrder) {
    helper.Settings->Url_Api = host;
    helper.CheckCountryIP();
    helper.NetRequestUrl(host + "/count", std::nullopt, Note());
    helper.NetRequestUrl("", std::nullopt, Note());
    helper.NetRequestUrl(host + "/missing", std::nullopt, Note());
    helper.NetRequestRetry(true);
    helper.NetRequestUrl("http://" + host + "/echo", {{"X-Game", "tovrin"}}, HttpFields{{"b", "1&2 3"}, {"a", "é"}},
                         Note());
    helper.NetRequestUrl(host + "/count", std::nullopt, {});
    helper.NetRequestUrl(host + "/prose", std::nullopt, Note());
    helper.NetRequestUrl(host + "/count", std::nullopt, Note());
    // Six requests carry a callback but five answers come: the empty address is dropped without
    // one. The count without a callback is still served as the second, so the last reads 3. The
    // text that is not JSON arrives as a success with null.
    AwaitAnswers(5);
    EXPECT_THAT(answers, ElementsAre("1", R"(failed "HTTP 404")", R"("tovrin b=1%262%203&a=%C3%A9")", "null", "3"));
    EXPECT_TRUE(helper.IsEU_GDPR());
}

TEST_F(HttpQueueTest, ASilentServerTimesOutAndHoldsTheRestBackUntilThen) {
    helper.NetRequestUrl(host + "/stall", std::nullopt, Note());
    helper.NetRequestUrl(host + "/count", std::nullopt, Note());
    helper.NetRequestRetry(true);
    // Just short of thirty seconds nothing is answered, and the count has not even reached the
    // server; the next 0.2 seconds cross the limit and free the queue.
    app.game.RunSeconds(29.9f);
    EXPECT_THAT(answers, ElementsAre());
    EXPECT_EQ(served, 0);
    app.game.RunSeconds(0.2f);
    AwaitAnswers(2);
    EXPECT_THAT(answers, ElementsAre(R"(failed "NETWORK_TIMEOUT")", "1"));
}

}  // namespace
