// What the server's client needs of the machine: a way to post a form. The platform supplies it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The fields of a form, in the order in which they are sent. A name may come twice.
using Form = std::vector<std::pair<std::string, std::string>>;

/// The longest reply taken. The server's replies are a few numbers; anything longer is no reply of the game's server,
/// and is cut off before it can fill the memory.
constexpr std::size_t longestReply = 64 * 1024;

/// How a request ended.
struct HttpResult {
    bool succeeded = false;
    /// The reply, or what went wrong: with "SSL" in it for a failure of TLS, "Unknown" for one that has no better name,
    /// and "timeout" when the other side was too slow.
    std::string text;
};

/// A request under way. Destroying it aborts it.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;
    /// Nothing until the request has ended.
    virtual std::optional<HttpResult> result() = 0;
};

class Http {
public:
    virtual ~Http() = default;
    /// Whether the machine is on any network. It contacts nobody.
    virtual bool reachable() = 0;
    /// Begins to post a form. Certificates are verified and redirections are not followed. The request ends with
    /// "Request timeout" once `seconds` have passed, whatever the other side is sending.
    virtual std::unique_ptr<HttpExchange> post(const std::string& url, const Form& form, double seconds) = 0;
};
