/*
 * Builds the base addresses to which the client appends endpoint names, tells which may go without
 * https, reads replies as named integers and derives check codes from the install id.
 */
#include "persistence/server/protocol.h"

#include <regex>

#include "base/json.h"
#include "state/cipher.h"

namespace server {
namespace {

// A bare "example.org" becomes scheme, host, port and "/game1/"; a host with "://" keeps its own
// port and path and gains at most the closing slash.
std::string baseAddress(const std::string& host, const char* scheme, const char* port) {
    if (host.empty()) return {};
    if (host.find("://") == std::string::npos) return scheme + host + port + "/game1/";
    return host.ends_with('/') ? host : host + '/';
}

// Two hex digits give 0 to 255, so "ff" yields 255; the purpose makes each use hash a different
// text.
int firstDigestByte(std::string_view purpose, std::string_view installId) {
    return std::stoi(dns::md5get(std::string(purpose).append(installId)).substr(0, 2), nullptr, 16);
}

} // namespace

Numbers readNumbers(std::string_view reply) { return json::read<Numbers>(reply); }

Numbers readCounts(std::string_view reply, std::span<const Count> counts) {
    Numbers numbers = readNumbers(reply);
    for (const auto& [name, most] : counts) {
        // A missing count reads as 0 and passes; for c1, 999 passes and 1000 fails.
        const int count = numbers.get(name, 0);
        if (count < 0 || count > most) fail("a count that no account holds: " + std::string(name));
    }
    return numbers;
}

std::string primaryAddress(const std::string& host) { return baseAddress(host, "https://", ":14433"); }

// Every request carries the install id, which also keys the saves' cipher, so the fallback host is spoken to over
// TLS as well.
std::string fallbackAddress(const std::string& host) { return baseAddress(host, "https://", ":14430"); }

bool isLoopback(const std::string& address) {
    // The slash required after host and port keeps longer names that merely begin with "localhost"
    // from matching.
    static const std::regex loopback(R"(^https?://(localhost|127(\.[0-9]{1,3}){3}|\[::1\])(:[0-9]+)?/)");
    return std::regex_search(address, loopback);
}

int replyCheckCode(std::string_view installId) { return firstDigestByte("reply:", installId); }

int itemUseCheckCode(std::string_view installId) { return firstDigestByte("item:", installId); }

} // namespace server
