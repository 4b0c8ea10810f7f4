// What the game and its server have agreed on: the addresses, the endpoints, the shape of the replies and the two check
// codes. docs/server.md tells the same for someone who wants to write a server.
#pragma once

#include <array>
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
