// The client of the game's server. Every exchange is a posted form and a plain reply. What the player asks for stops
// time and waits under an icon; error reports and the status after a load go in the background. Without a host nothing
// is ever sent, and whatever names an account travels only to the primary address, and never in the clear.
#pragma once

#include <functional>
#include <string>

#include "base/routine.h"
#include "persistence/server/http.h"

namespace server {

/// An account's e-mail address and the digest of its password.
struct Credentials {
    std::string username; ///< The account's e-mail address.
    std::string digest; ///< The digest of its password.
};

/// What the client works with in one run of the program.
struct Connection {
    Http* http = nullptr;
    /// The base addresses (`myurl`, `myurl1`), or empty. A run moves to the fallback after a failure it may avoid.
    std::string primary, fallback;
    std::string version; ///< of the game
    std::string plan; ///< the kind of device: "android", "ios" or "pc"
    std::vector<std::string> localFolders; ///< never named in an error report
    std::function<void(bool shown)> showWaitIcon;
    std::function<void(const std::string& text)> showInErrorLog;
    std::function<void()> forgetAccount; ///< the server does not know the credentials
};

/// Starts on the primary address.
void connect(Connection connection);
/// Tells whether a host is set. If none is, it also tells the player.
bool required();
/// A text without the paths of this machine.
std::string withoutLocalPaths(std::string text);

} // namespace server

namespace root {

/// Takes a reply that is neither a server's error nor a refusal of the credentials. Its failure is only reported.
using postfunc = std::function<void(const std::string& reply)>;

/// Sends a request and waits for it, leaving time stopped. It carries the account in force, or the one `onTrial`.
Routine getpost(std::string endpoint, postfunc func, std::string data = {},
                std::optional<server::Credentials> onTrial = {});
/// Sends a request in the background.
Routine getpostnowait(std::string endpoint, postfunc func, std::string data = {});
/// Sends an error report and returns at once.
void posterr(const std::string& text);

/// Whether there is a network on which to reach the server. If not, the wait icon is hidden.
bool checknet();
/// Stops time and shows the wait icon.
void showwaiticon();
/// Hides the wait icon. Time stays stopped.
void al5();
/// Hides the wait icon after ten seconds.
Routine waitdiswaiticon();
/// Runs an action after so many seconds.
Routine waittime0(float time, std::function<void()> func);

} // namespace root
