// What cannot be shown against a server on this machine: other hosts, other devices, and no network.
#include "persistence/server/client.h"

#include <gmock/gmock.h>

#include "persistence/saves.h"
#include "persistence/server/protocol.h"
#include "state/screens.h"
#include "state/texts.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Fails every request for its certificate.
class ServerClient : public testing::Test, public Http, public Screens {
protected:
    // The fixture plays the screens itself: with root0 pointing here, a tip shown during a test
    // ends up in `tips`.
    void SetUp() override {
        dns::init();
        dns::root0 = this;
    }
    // These are globals that outlive the test. Routines are stopped before root0 is cleared, so
    // none is left to step into a fixture that is gone, and the account is emptied so that the
    // next test starts without one.
    void TearDown() override {
        routines::stopAll();
        dns::root0 = nullptr;
        root::_username = root::_pw = "";
    }

    // May be called again within a test: later requests then go by the new hosts and plan.
    void connect(const std::string& host, const std::string& plan = "pc", const std::string& fallback = "b.test") {
        server::connect({.http = this,
                         .primary = server::primaryAddress(host),
                         .fallback = server::fallbackAddress(fallback),
                         .plan = plan,
                         .showWaitIcon = [this](bool shown) { waitIconShown = shown; }});
    }
    // Five steps of 0.1 make half a second. That is enough for a request and its repeat, because
    // the exchanges here have their result at the first poll.
    static void ask() {
        root::getpost(Endpoint::status, nullptr);
        for (int frame = 0; frame < 5; ++frame) routines::step(0.1);
    }

    struct Failed : HttpExchange {
        std::optional<HttpResult> result() override { return HttpResult{false, "SSL"}; }
    };
    bool reachable() override { return online; }
    std::unique_ptr<HttpExchange> post(const std::string& url, const Form&, double) override {
        // Error reports get the same failing exchange but are not recorded, so `urls` holds just
        // the requests that a test asked for.
        if (url.find(Endpoint::errorReport) == std::string::npos) urls.push_back(url);
        return std::make_unique<Failed>();
    }
    void showtip(const std::string& text) override { tips.push_back(text); }

    bool online = true, waitIconShown = false;
    std::vector<std::string> urls, tips;
};

TEST_F(ServerClient, OnAndroidAWaitingRequestIsRepeatedOnceOnTheFallback) {
    connect("a.test", "android");
    ask();
    EXPECT_THAT(urls, ElementsAre("https://a.test:14433/game1/BHJ.php", "https://b.test:14430/game1/BHJ.php"));
    // Two requests failed, yet the player is told once.
    EXPECT_EQ(tips.size(), 1U);

    urls.clear();
    connect("a.test");
    ask();
    EXPECT_THAT(urls, ElementsAre("https://a.test:14433/game1/BHJ.php"));
}

// Every form carries the install id, which also keys the saves: with or without an account, on the primary host or
// on the fallback after a failure of TLS, nothing goes out in the clear.
TEST_F(ServerClient, NothingThatNamesThePlayerLeavesTheMachineInTheClear) {
    for (const char* username : {"wei@example.org", ""}) {
        root::_username = username;
        for (const char* host : {"http://a.test", "http://127.0.0.1.a.test", "http://localhost:1@a.test"}) {
            urls.clear();
            connect(host, "android", "http://b.test");
            ask();
            EXPECT_THAT(urls, IsEmpty()) << host;
            EXPECT_THAT(tips.back(), HasSubstr("https"));
        }
        urls.clear();
        connect("a.test", "android", "http://b.test");
        ask();
        EXPECT_THAT(urls, ElementsAre("https://a.test:14433/game1/BHJ.php")) << "not on to a plain fallback";
    }
}

TEST_F(ServerClient, WithoutANetworkThereIsOnlyATip) {
    // No post is made at all, so neither the primary nor the fallback appears in `urls`.
    online = false;
    connect("a.test");
    ask();
    EXPECT_THAT(urls, IsEmpty());
    EXPECT_THAT(tips, ElementsAre(typography::literal("未能连接到网络")));
}

TEST_F(ServerClient, TheWaitIconIsHiddenTenSecondsAfterItsTimerStarts) {
    connect("a.test");
    root::showwaiticon();
    root::waitdiswaiticon();
    // 9.9 seconds leave the icon up; 0.2 more make 10.1 and pass the limit of ten.
    routines::step(9.9);
    EXPECT_TRUE(waitIconShown);
    routines::step(0.2);
    EXPECT_FALSE(waitIconShown);
}

TEST(StatusReplies, ACountThatNoAccountHoldsRefusesTheReply) {
    // Each reply breaks one bound: c0 and c2 are negative, and c1 is 1000 where 999 is the most
    // accepted below.
    for (const char* refused : {R"({"c0":-2147483648})", R"({"c0":3,"c1":1000})", R"({"c2":-1})"})
        EXPECT_THROW(server::readStatus(refused), Failure) << refused;
    EXPECT_EQ(server::readStatus(R"({"c0":2147483647,"c1":999,"c2":0})").get("c0"), 2'147'483'647);
    EXPECT_TRUE(server::readStatus("{}").empty()) << "a count left out is the handler's to read";
    EXPECT_EQ(server::readStatus(R"({"c0":1,"t":-5})").get("t"), -5) << "a check code is no count";
}

TEST(CheckCodes, AreTheDocumentedOnes) {
    constexpr auto installId = "00000000-0000-4000-8000-000000000000";
    EXPECT_EQ(server::replyCheckCode(installId), 6);
    EXPECT_EQ(server::itemUseCheckCode(installId), 193);
}

} // namespace
