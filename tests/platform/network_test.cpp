#include <gmock/gmock.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/network.h"
#include "platform/testing/robot.h"
#include "support/child_process.h"

namespace {

/// What a server sends: a head, then a piece again and again (each after a pause), as long as the other side reads,
/// up to a bound of bytes and of time, so that it stops by itself.
struct Reply {
    std::string head;
    std::string piece;
    int pauseMs = 0;
};

/// A server on 127.0.0.1 that answers every request with one reply. It counts the connections and what it could send.
class ScriptedServer {
public:
    explicit ScriptedServer(Reply reply) : reply_(std::move(reply)), listening_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(listening_, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::listen(listening_, 4), 0);
        ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            for (int client; (client = ::accept(listening_, nullptr, nullptr)) >= 0;) serve(client);
        });
    }
    ~ScriptedServer() {
        ::shutdown(listening_, SHUT_RDWR);
        thread_.join();
        ::close(listening_);
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/game1/"; }
    long long sent() const { return sent_; }
    int connections() const { return connections_; }

    static constexpr long long bound = 1LL << 30;
    static constexpr auto longest = std::chrono::seconds(20);

private:
    void serve(int client) {
        ++connections_;
        timeval patience{5, 0};
        ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        // What is not a request of ours (a greeting in TLS) is answered after a second all the same.
        timeval briefly{1, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &briefly, sizeof briefly);
        std::string request;
        char bytes[4096];
        while (request.find("\r\n\r\n") == request.npos) {
            const ssize_t got = ::recv(client, bytes, sizeof bytes, 0);
            if (got <= 0) break;
            request.append(bytes, got);
        }
        const auto put = [&](const std::string& text) {
            if (text.empty()) return true;
            const ssize_t done = ::send(client, text.data(), text.size(), MSG_NOSIGNAL);
            if (done > 0) sent_ += done;
            return done > 0;
        };
        const auto began = std::chrono::steady_clock::now();
        if (put(reply_.head) && !reply_.piece.empty()) {
            while (sent_ < bound && std::chrono::steady_clock::now() - began < longest && put(reply_.piece))
                std::this_thread::sleep_for(std::chrono::milliseconds(reply_.pauseMs));
        }
        ::close(client);
    }

    Reply reply_;
    int listening_;
    int port_ = 0;
    std::atomic<long long> sent_ = 0;
    std::atomic<int> connections_ = 0;
    std::thread thread_;
};

const std::string noLength = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

/// Waits for the request's end as the game does, once a frame, while the frame itself holds the thread.
std::optional<HttpResult> outcomeOf(HttpExchange& exchange, double seconds, int frameMs = 5) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::optional<HttpResult> result;
    while (!(result = exchange.result()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(frameMs));
    return result;
}

class Network : public testing::Test {
protected:
    void SetUp() override { robot::open(); }
    void TearDown() override { robot::close(); }
};

// A reply with no length is cut off as its bytes come, however long the game's frames hold the main thread: the game
// holds little past the bound. The other side can send more before the cut reaches it, into the buffers of the system
// and of Qt's own network thread, which drains them, the more so on a busy machine; never without end.
TEST_F(Network, AReplyWithNoLengthIsCutOffAsItComes) {
    for (const int frameMs : {5, 100}) {
        SCOPED_TRACE(std::to_string(frameMs) + " ms a frame");
        ScriptedServer server({noLength, std::string(1 << 16, '7')});
        // The peak begins anew from what the game holds now.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = statusKilobytes("VmRSS");
        const auto exchange = platform::http().post(server.address() + "status", {{"a", "1"}}, 30);
        const std::optional<HttpResult> result = outcomeOf(*exchange, 40, frameMs);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->succeeded);
        EXPECT_EQ(result->text, "The reply is too long");
        EXPECT_LT(statusKilobytes("VmHWM") - before, 16'000) << "kilobytes taken";
        EXPECT_LT(server.sent(), 512 << 20) << "bytes sent before the game stopped reading";
        RecordProperty("sent_at_" + std::to_string(frameMs) + "ms", std::to_string(server.sent()));
    }
}

// A request that the game gives up is aborted where it runs, even before it has begun there.
TEST_F(Network, ARequestGivenUpIsAborted) {
    ScriptedServer server({noLength, std::string(1 << 16, '7')});
    platform::http().post(server.address() + "status", {{"a", "1"}}, 30).reset();
    robot::wait(0.5);
    EXPECT_LT(server.sent(), 8 << 20);
}

// Whatever a server sends, a reply ends within its time and holds little: the bytes are counted off the wire with the
// head and the framing, and the connection is closed at the limit.
TEST_F(Network, NoReplyTakesMemoryOrTimeWithoutEnd) {
    const std::string kilobyte(1024, 'x');
    std::string garbage(1024, '\0');
    for (std::size_t at = 0; at < garbage.size(); ++at) garbage[at] = char(at * 37 % 251);
    const struct {
        const char* what;
        Reply reply;
        const char* error;
    } cases[] = {
        {"endless chunks of a byte", {chunked, "1\r\nx\r\n"}, "The reply is too long"},
        {"endless chunks of a kilobyte", {chunked, "400\r\n" + kilobyte + "\r\n"}, "The reply is too long"},
        {"endless headers", {"HTTP/1.1 200 OK\r\n", "X-Filler: 1\r\n"}, "The reply is too long"},
        {"one endless header line", {"HTTP/1.1 200 OK\r\nX-Filler: ", kilobyte}, "The reply is too long"},
        {"a huge chunk size", {chunked + "FFFFFFFFFFFFFFFF\r\n", kilobyte}, "The reply is too long"},
        {"a huge length",
         {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n", kilobyte},
         "The reply is too long"},
        {"a drip", {"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n", "x", 50}, "Request timeout"},
        {"a drip of headers", {"HTTP/1.1 200 OK\r\n", "X", 50}, "Request timeout"},
        {"garbage", {"", garbage}, "Unknown error"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        ScriptedServer server(one.reply);
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = statusKilobytes("VmRSS");
        const auto began = std::chrono::steady_clock::now();
        const auto exchange = platform::http().post(server.address() + "status", {{"a", "1"}}, 2);
        const std::optional<HttpResult> result = outcomeOf(*exchange, 10);
        if (!result) {
            ADD_FAILURE() << "the request did not end";
            continue;
        }
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(4));
        EXPECT_FALSE(result->succeeded);
        EXPECT_EQ(result->text, one.error);
        EXPECT_LT(statusKilobytes("VmHWM") - before, 16'000) << "kilobytes taken";
        // Once the connection is closed the server's next send fails: it has sent what the system's buffers hold.
        robot::wait(0.3);
        const long long sent = server.sent();
        robot::wait(0.3);
        EXPECT_EQ(server.sent(), sent) << "the server is still being read";
        EXPECT_LT(sent, 32 << 20);
    }
}

// A redirection is a failure and is not followed; sound replies, with a length or in chunks, are read whole.
TEST_F(Network, ARedirectionFailsAndSoundRepliesAreRead) {
    const struct {
        const char* what;
        Reply reply;
        HttpResult expected;
    } cases[] = {
        {"a redirection",
         {"HTTP/1.1 302 Found\r\nLocation: /game1/elsewhere\r\nContent-Length: 0\r\n\r\n"},
         {false, "HTTP 302"}},
        {"a length", {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n13"}, {true, "13"}},
        {"chunks", {chunked + "1\r\n1\r\n1;x=y\r\n3\r\n0\r\n\r\n"}, {true, "13"}},
        {"no length", {noLength + "{\"c0\": 1}"}, {true, "{\"c0\": 1}"}},
        {"the longest", {noLength + std::string(longestReply, '1')}, {true, std::string(longestReply, '1')}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        ScriptedServer server(one.reply);
        const auto exchange = platform::http().post(server.address() + "status", {{"a", "1"}}, 5);
        const std::optional<HttpResult> result = outcomeOf(*exchange, 10);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->succeeded, one.expected.succeeded);
        EXPECT_EQ(result->text, one.expected.text);
        robot::wait(0.2);
        EXPECT_EQ(server.connections(), 1);
    }
}

// An https address is spoken to in TLS alone: a server that answers in the clear is no server of the game's.
TEST_F(Network, AnHttpsAddressWantsTls) {
    ScriptedServer server({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n13"});
    std::string address = server.address();
    address.replace(0, 4, "https");
    const auto exchange = platform::http().post(address + "status", {{"a", "1"}}, 5);
    const std::optional<HttpResult> result = outcomeOf(*exchange, 10);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->succeeded);
    EXPECT_THAT(result->text, testing::HasSubstr("SSL"));
}

} // namespace
