#include "screens/account/account.h"

#include "base/resources.h"
#include "persistence/saves.h"
#include "persistence/server/client.h"
#include "platform/key_store.h"
#include "platform/network.h"
#include "platform/system.h"
#include "screens/account/items.h"
#include "screens/account/shop.h"
#include "screens/dialogs.h"
#include "screens/shell/top_bar.h"
#include "screens/widgets.h"
#include "state/cipher.h"
#include "state/texts.h"

namespace root {
namespace {

using server::Credentials;

constexpr auto emailField = "Image/text1/InputField", passwordField = "Image/text2/InputField",
               repeatField = "Image/text3/InputField";

void setAccount(const Credentials& account) {
    _username = account.username;
    _pw = account.digest;
    platform::setSecret("pw", _pw);
    platform::setPreference("username", _username);
    refreshAccount();
}

void forgetHoldings() {
    setFish(0);
    drugs = {};
}

void showWaitIcon(bool shown) {
    canvas2().find("waiticon").destroy();
    if (shown) canvas2().add("ui/waiticon");
}

bool isEmailAddress(const std::string& text) {
    const std::string word = R"(\p{L}\p{Mn}\p{Mc}\p{Nd}\p{Pc}\-)";
    return platform::matchesWhole(
        "[" + word + R"(.]+@(\[([0-9]{1,3}\.){3}|([)" + word + R"(]+\.)+)([a-zA-Z]{2,4}|[0-9]{1,3})\]?)", text);
}

/// What the player has typed, the password as its digest (`pw1`), or nothing after a tip that says what is wrong
/// with it.
std::optional<Credentials> readCredentials(const Node& dialog) {
    const std::string email = dialog[emailField].text(), password = dialog[passwordField].text();
    const char* fault = email.empty()            ? "wrongpw2"
                        : password.empty()       ? "wrongpw3"
                        : !isEmailAddress(email) ? "wrongpw4"
                                                 : nullptr;
    if (!fault) return Credentials{email, dns::Md5Sum(password)};
    showtip(dns::af[fault]);
    return std::nullopt;
}

/// The account changes only once the server accepts it, so a refusal leaves the one before in place and nothing needs
/// to be put back (`ousername`, `opw`).
void welcome(const Credentials& account, const Node& dialog, std::string_view tip) {
    setAccount(account);
    showtip(dns::af[tip]);
    dialog.destroy();
}

/// Asks for a new account (`re3`), which the answer confirms or refuses (`re31`).
void entersignup(const Node& dialog) {
    if (dialog[passwordField].text() != dialog[repeatField].text()) {
        for (const char* field : {passwordField, repeatField}) dialog[field].text("");
        return showtip(dns::af["wrongpw1"]);
    }
    const std::optional<Credentials> account = readCredentials(dialog);
    if (!account) return;
    const auto answered = [dialog, account](const std::string& reply) {
        if (reply != server::plainAnswer) return showtip(dns::af["wrongpw5"]);
        welcome(*account, dialog, "signup5");
    };
    getpost(Endpoint::signUp, answered, "", account);
}

/// Signs in (`re4`); the answer refuses or tells what the account holds (`re41`).
void entersignin(const Node& dialog) {
    const std::optional<Credentials> account = readCredentials(dialog);
    if (!account) return;
    const auto answered = [dialog, account](const std::string& reply) {
        if (reply == server::plainAnswer) return showtip(dns::af["wrongpw6"]);
        // A reply that is not one fails here, and the client tells the player.
        const server::Numbers status = server::readStatus(reply);
        welcome(*account, dialog, "signin5");
        re110(status);
    };
    getpost(Endpoint::signIn, answered, "", account);
}

/// Asks for a mail to reset the password (`re5`), and says whether it went (`re51`).
void resetPassword(const Node& dialog) {
    const std::string typed = dialog[emailField].text(), email = typed.empty() ? _username : typed;
    if (email.empty()) return showtip(dns::af["wrongpw2"]);
    getpost(
        Endpoint::resetPassword,
        [](const std::string& reply) { showtip(dns::af[reply == server::plainAnswer ? "changepw1" : "changepw"]); },
        email);
}

/// Opens the sign-up or sign-in dialog; its back button closes it (`dissignup`, `dissignin`).
Node openDialog(const std::string& name, void (*enter)(const Node&)) {
    const Node dialog = this1().replace("ui/" + name, name);
    label(dialog["Image"], {{"text0", name + "0"}, {"text1", "signup1"}, {"text2", "signup2"}});
    onPress(dialog["Image/yesbt"], dns::af["enterbt"], [dialog, enter] { enter(dialog); });
    onBack(dialog, dialog["Image/nobt"], dns::af["backbt"], [dialog] { dialog.destroy(); });
    return dialog;
}

} // namespace

void connectServer() {
    server::connect({
        .http = &platform::http(),
        .primary = server::primaryAddress(platform::preference("host")),
        .fallback = server::fallbackAddress(platform::preference("fallbackhost")),
        .version = platform::version(),
        .plan = platform::deviceKind(),
        .localFolders = {platform::dataFolder(), platform::configFolder(), resources::folder()},
        .showWaitIcon = showWaitIcon,
        .showInErrorLog = showerr0,
        .forgetAccount = [] { setAccount({}); },
    });
    _username = platform::preference("username");
    _pw = _username.empty() ? "" : platform::secret("pw");
    if (_pw.empty()) _username.clear(); // the key store stayed locked
    forgetHoldings();
}

void showsignup() {
    if (!server::required()) return;
    const Node dialog = openDialog("signup", entersignup);
    label(dialog, {{"Image/text3", "signup3"}});
    bindLink(dialog["Image/bt0"], dns::af["signup4"], platform::preference("signupurl"));
}

void showsignin() {
    if (!server::required()) return;
    const Node dialog = openDialog("signin", entersignin);
    onPress(dialog["Image/bt0"], dns::af["signin4"], [dialog] { resetPassword(dialog); });
}

void re2() {
    getpost(Endpoint::signOut, [](const std::string&) {
        setAccount({});
        forgetHoldings();
    });
}

void refreshAccount() {
    const Node block = screen().find("config/content/bg0");
    if (!block) return;
    const bool signedIn = !_username.empty();
    block["text0/Text"].text(signedIn ? _username : _uuid);
    // Without a key store the password's digest lives only as long as the program.
    block["text1"].show(!platform::keepsSecrets()).text(dns::af["nokeystore"]);
    block["bt0"].show(!signedIn);
    block["bt1"].show(signedIn);
}

void requestStatus() {
    getpostnowait(Endpoint::status, [](const std::string& reply) { re110(server::readStatus(reply)); });
}

void re110(const server::Numbers& status) {
    setFish(status.get("c0"));
    drugs[Ware::incense] = status.get("c1", drugs[Ware::incense]);
    drugs[Ware::elixir] = status.get("c2", drugs[Ware::elixir]);
    refreshdrug();
}

} // namespace root
