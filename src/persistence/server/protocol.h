// What the game and its server have agreed on: the addresses, the endpoints, the shape of the replies and the two check
// codes. docs/server.md tells the same for someone who wants to write a server.
#pragma once

#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "base/ordered.h"

namespace Endpoint {
constexpr auto signUp = "WYR.php", signIn = "MDG.php", resetPassword = "AEW.php", signOut = "KGH.php";
constexpr auto status = "BHJ.php", exchange = "SGF.php", buy = "NHY.php", useItem = "DRT.php", errorReport = "ERM.php";
} // namespace Endpoint

/// The rows of the shop. The first two are also the numbers of the items that the server keeps.
namespace Ware {
constexpr int incense = 0; ///< awakens a character to the past life
constexpr int elixir = 1; ///< cures
constexpr int giftPack = 2; ///< one of each gift
} // namespace Ware

namespace dns {
/// The price of each `Ware` in the server's currency.
inline constexpr std::array shop{3, 3, 10};
} // namespace dns

namespace server {

/// The plain answer to the account's requests. It confirms a sign-up or a password reset, and refuses a sign-in.
constexpr std::string_view plainAnswer = "13";
/// The money that one exchange brings.
constexpr int exchangedMoney = 10'000;

/// Any other reply: named whole numbers.
using Numbers = OrderedMap<std::string, int>;
/// Reads a JSON object of integers; fails on anything else.
Numbers readNumbers(std::string_view reply);

/// The most koi that an account holds: any count that the reply can carry, but none below 0.
constexpr int mostKoi = std::numeric_limits<int>::max();
/// The most of an item that an account holds: one use leaves at most 998.
constexpr int mostItems = 999;
/// A count of koi or of an item, by its name in a reply, and the most an account holds of it.
struct Count {
    std::string_view name;
    int most;
};
/// The counts of a status: the koi, then the two items that the server keeps.
constexpr std::array<Count, 3> statusCounts{{{"c0", mostKoi}, {"c1", mostItems}, {"c2", mostItems}}};
/// The same as `readNumbers`, and fails as well on a count that no account holds: below 0, or above its most. Such a
/// reply is refused whole, so that nothing of it is shown or taken.
Numbers readCounts(std::string_view reply, std::span<const Count> counts);
/// An account's status, as the status, a sign-in and a purchase answer it.
inline Numbers readStatus(std::string_view reply) { return readCounts(reply, statusCounts); }

/// The base address for the setting of the primary host. A whole address is taken as it is; no host gives none.
std::string primaryAddress(const std::string& host);
/// The same for the fallback host, on its own port; over https too.
std::string fallbackAddress(const std::string& host);
/// Whether an address is on this machine.
bool isLoopback(const std::string& address);

/// What a reply must carry to grant money or gifts to this install.
int replyCheckCode(std::string_view installId);
/// What a reply must carry for an item to take effect.
int itemUseCheckCode(std::string_view installId);

} // namespace server
