#include "persistence/server/client.h"

#include <random>

#include "base/log.h"
#include "flow/tick.h"
#include "persistence/saves.h"
#include "persistence/server/protocol.h"
#include "state/cipher.h"
#include "state/screens.h"
#include "state/texts.h"

namespace {

using server::Credentials;
using typography::literal;

constexpr float waitingLimit = 20, backgroundLimit = 30;

server::Connection connection;
bool onFallback = false;

bool mentions(const std::string& text, std::string_view word) { return text.find(word) != std::string::npos; }

/// Not from the game's own generator, since a request must not change the course of a life.
std::string cacheBreaker() {
    std::random_device source;
    return "?v=" + std::to_string(std::uniform_real_distribution<float>()(source));
}

struct Request {
    std::string endpoint;
    root::postfunc func;
    std::string data;
    Credentials account;
    bool nowait;

    bool isReport() const { return endpoint == Endpoint::errorReport; }
    bool namesAccount() const {
        return !account.username.empty() || !account.digest.empty() || endpoint == Endpoint::resetPassword;
    }

    std::string url() const {
        const std::string& base = onFallback && !namesAccount() ? connection.fallback : connection.primary;
        return base + endpoint + (nowait ? cacheBreaker() : "");
    }

    Form form() const {
        Form fields{{"uuid", root::_uuid}};
        if (nowait) fields.emplace_back("pw", account.digest);
        fields.insert(fields.end(), {{"username", account.username},
                                     {"pw", account.digest},
                                     {"version", connection.version},
                                     {"plan", connection.plan}});
        if (!data.empty()) fields.emplace_back("data", data);
        return fields;
    }
};

/// Posts a request and waits for its end, or aborts it at its time limit (`forcetimeout`).
Routine transfer(const Request& request, const std::string& url, HttpResult& result) {
    // Every form carries the install id, which keys the saves, and most an account: none goes out in the clear.
    if (!url.starts_with("https://") && !server::isLoopback(url)) {
        result = {false, request.namesAccount() ? "An account needs an https address" : "Only https is spoken"};
        co_return;
    }
    const double limit = request.nowait ? backgroundLimit : waitingLimit;
    const std::unique_ptr<HttpExchange> exchange = connection.http->post(url, request.form(), limit);
    const double deadline = routines::now() + limit;
    std::optional<HttpResult> ended;
    while (!(ended = exchange->result()) && routines::now() < deadline) co_await nextFrame();
    result = ended.value_or(HttpResult{false, "Request timeout"});
}

/// What may be said of a reply in the log or an error report: never its text, which may carry anything.
std::string describe(const Request& request, const std::string& reply) {
    return keyOf(request.endpoint, "_", reply.size(), "_bytes");
}

/// Deals with the two replies that any request can get, and hands every other to the caller.
void getpost1(const Request& request, const std::string& reply) {
    try {
        if (reply.size() > 2 && reply.starts_with("22")) {
            connection.forgetAccount();
            screens().showtip(dns::af["wrongpw6"]);
        } else if (reply.empty() || mentions(reply, "html")) {
            if (!mentions(reply, "timeout")) root::posterr("noreply_" + describe(request, reply));
            if (request.nowait) return;
            screens().showtip(dns::af["helpneterror"]);
            connection.showInErrorLog("error1");
        } else if (request.func) {
            request.func(reply);
        }
    } catch (const std::exception& error) {
        noteFailure("server reply", error);
        root::posterr("post1_" + describe(request, reply));
        // What the player asked for did not happen, and they are told so.
        if (!request.nowait) screens().showtip(dns::af["badreply"]);
    }
}

/// Moves the rest of the run to the fallback address after a failure that it may avoid. Tells whether it did.
bool fallBack(const Request& request, const std::string& error) {
    if (onFallback || connection.fallback.empty() || request.namesAccount()) return false;
    if (!request.nowait && connection.plan != "android") return false;
    return onFallback = mentions(error, "SSL") || mentions(error, "Unknown");
}

Routine send(Request request);

void recover(const Request& request, const std::string& url, const std::string& error) {
    const bool again = fallBack(request, error);
    if (request.isReport()) return;
    if (!mentions(error, "timeout")) root::posterr(url + error);
    if (again) {
        send(request);
    } else {
        screens().showtip(dns::af["helpneterror"] + "\n\n" +
                          typography::join(url + literal(request.nowait ? "错误代码" : ".错误代码"), error));
    }
}

Routine send(Request request) {
    if (!request.nowait) co_await nextFrame();
    if (!root::checknet()) co_return screens().showtip(literal("未能连接到网络"));
    const std::string url = request.url();
    if (request.nowait) {
        root::waittime0(backgroundLimit, root::al5);
    } else {
        root::showwaiticon();
        traceLine(url);
    }
    HttpResult result;
    co_await transfer(request, url, result);
    if (result.succeeded && result.text.size() > longestReply) result = {false, "The reply is too long"};
    if (!request.nowait) {
        root::al5();
        traceLine(result.succeeded ? "rere_" + describe(request, result.text) : "error_" + result.text);
    }
    if (!result.succeeded) co_return recover(request, url, result.text);
    if (request.isReport()) co_return;
    if (request.nowait) traceLine(url);
    getpost1(request, result.text);
}

Credentials accountInForce() { return {root::_username, root::_pw}; }

} // namespace

namespace server {

void connect(Connection newConnection) {
    connection = std::move(newConnection);
    onFallback = false;
}

bool required() {
    if (connection.primary.empty()) screens().showtip(dns::af["helpneterror"]);
    return !connection.primary.empty();
}

std::string withoutLocalPaths(std::string text) {
    constexpr std::string_view standIn = "…";
    // The known folders go first: their names may hold blanks, and they may be glued to a word.
    for (const std::string& folder : connection.localFolders) {
        if (folder.size() < 2) continue;
        for (std::size_t at; (at = text.find(folder)) != std::string::npos;) text.replace(at, folder.size(), standIn);
    }
    constexpr std::string_view openers = " \n\"'[(", closers = " \n\"'])";
    for (std::size_t at = 0; (at = text.find('/', at)) != std::string::npos; ++at) {
        const bool beginsPath = at == 0 || openers.find(text[at - 1]) != std::string::npos ||
                                std::string_view(text).substr(0, at).ends_with("file:");
        if (!beginsPath) continue;
        const std::size_t lastSlash = text.rfind('/', text.find_first_of(closers, at));
        if (lastSlash > at) text.replace(at, lastSlash - at, standIn);
    }
    return text;
}

} // namespace server

namespace root {

Routine getpost(std::string endpoint, postfunc func, std::string data, std::optional<Credentials> onTrial) {
    if (!server::required()) return {};
    return send(
        {std::move(endpoint), std::move(func), std::move(data), onTrial.value_or(accountInForce()), /*nowait=*/false});
}

Routine getpostnowait(std::string endpoint, postfunc func, std::string data) {
    if (connection.primary.empty()) return {};
    return send({std::move(endpoint), std::move(func), std::move(data), accountInForce(), /*nowait=*/true});
}

void posterr(const std::string& text) {
    logLine("posterr" + text);
    getpostnowait(Endpoint::errorReport, nullptr, server::withoutLocalPaths(text));
}

bool checknet() {
    const bool reachable = server::isLoopback(connection.primary) || connection.http->reachable();
    traceLine(reachable ? "network" : "no network");
    if (!reachable) al5();
    return reachable;
}

void showwaiticon() {
    setOnpause(true);
    traceLine("showwaiticon");
    connection.showWaitIcon(true);
}

void al5() { connection.showWaitIcon(false); }

Routine waitdiswaiticon() { return waittime0(10, al5); }

Routine waittime0(float time, std::function<void()> func) {
    co_await seconds(time);
    func();
}

} // namespace root
