#include <gmock/gmock.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/network.h"
#include "platform/testing/robot.h"
#include "support/child_process.h"

namespace {

/// A server on 127.0.0.1 that answers one request with a body that never ends and tells no length, as long as the
/// other side reads, up to a bound. It counts what it could send.
class EndlessServer {
public:
    EndlessServer() : listening_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(listening_, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::listen(listening_, 1), 0);
        ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~EndlessServer() {
        ::shutdown(listening_, SHUT_RDWR);
        thread_.join();
        ::close(listening_);
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/game1/"; }
    long long sent() const { return sent_; }

    static constexpr long long bound = 1LL << 30;

private:
    void serve() {
        const int client = ::accept(listening_, nullptr, nullptr);
        if (client < 0) return;
        timeval patience{5, 0};
        ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        std::string request;
        char bytes[4096];
        while (request.find("\r\n\r\n") == request.npos) {
            const ssize_t got = ::recv(client, bytes, sizeof bytes, 0);
            if (got <= 0) break;
            request.append(bytes, got);
        }
        const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
        ::send(client, head.data(), head.size(), MSG_NOSIGNAL);
        const std::string body(1 << 16, '7');
        while (sent_ < bound) {
            const ssize_t put = ::send(client, body.data(), body.size(), MSG_NOSIGNAL);
            if (put <= 0) break;
            sent_ += put;
        }
        ::close(client);
    }

    int listening_;
    int port_ = 0;
    std::atomic<long long> sent_ = 0;
    std::thread thread_;
};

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
        EndlessServer server;
        // The peak begins anew from what the game holds now.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = statusKilobytes("VmRSS");
        const auto exchange = platform::http().post(server.address() + "status", {{"a", "1"}});
        std::optional<HttpResult> result;
        // As the game asks, once a frame, while the frame itself holds the thread.
        EXPECT_TRUE(robot::waitUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(frameMs));
                return (result = exchange->result()).has_value();
            },
            40));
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
    EndlessServer server;
    platform::http().post(server.address() + "status", {{"a", "1"}}).reset();
    robot::wait(0.5);
    EXPECT_LT(server.sent(), 8 << 20);
}

} // namespace
