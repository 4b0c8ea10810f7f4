// A real HTTP server on this machine, for tests. It answers while frames run.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/server/http.h"

class LoopbackServer {
public:
    enum class Kind { plain, untrustedTls };

    /// A request that has come in.
    struct Request {
        std::string target; ///< the path with its query
        Form form;
        /// The value of the first field of this name.
        std::optional<std::string> field(std::string_view name) const;
    };
    struct Answer {
        std::string body;
        int status = 200;
        std::string header; ///< one more line
    };

    /// Listens on a free port. For TLS it makes itself a certificate with `openssl`.
    explicit LoopbackServer(Kind kind = Kind::plain);
    ~LoopbackServer();

    /// Its base address, ending in "/game1/".
    std::string address() const;
    /// Stops listening, so that connections are refused.
    void close();

    /// What it answers; nothing leaves the request hanging.
    std::function<std::optional<Answer>(const Request&)> answer = [](const Request&) { return Answer{"ok"}; };
    std::vector<Request> requests;

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};
