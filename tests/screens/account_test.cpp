// The account and the shop, by real clicks against a real server on this machine.
#include "screen_fixture.h"

#include <functional>
#include <thread>

#include "base/log.h"
#include "base/resources.h"
#include "flow/tick.h"
#include "persistence/saves.h"
#include "persistence/server/client.h"
#include "platform/system.h"
#include "platform/testing/loopback_server.h"
#include "player/gifts.h"
#include "screens/account/account.h"
#include "screens/account/items.h"
#include "screens/panels.h"
#include "screens/shell/top_bar.h"
#include "state/cipher.h"
#include "state/persons.h"
#include "state/purse.h"
#include "state/screens.h"
#include "state/texts.h"

using namespace root;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

namespace {

// The form accepts a letter outside ASCII in an address but refuses the plus sign, so these two
// differ in that one character.
constexpr auto badEmail = "李+wei@example.org", validEmail = "李.wei@example.org";
// The form is given `password`, while `digest` is what the account keeps and sends as "pw". Any
// place where the digest must not turn up is searched for this text.
constexpr auto password = "password", digest = "5f933566e6a228758725650790720349";

// Plays the game against a scripted server in the same process. A test puts its replies into
// `answers`, works the screens, and then reads what the server received from `host->requests` or
// sentTo().
class Account : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        playToMainScreen();
        host = std::make_unique<LoopbackServer>();
        // Takes the script's name out of the path: "/game1/" is 7 characters long, so
        // "/game1/BHJ.php?v=1" gives "BHJ.php". An endpoint without an entry gets an empty
        // optional here, which leaves the request unanswered; the test of silence builds on that.
        host->answer = [this](const LoopbackServer::Request& request) { return answers[request.target.substr(7, 7)]; };
        answers[Endpoint::errorReport] = {"ok"};
        // The server is made and named only once the main screen is up, so its list of requests
        // holds nothing from the start of the game.
        useHosts(host->address());
        robot::click(screen()["bottom/bts/bt4"]);
        formerLog = setLogSink([this](std::string_view line) { log += line; });
    }
    // Puts the former sink back first, because the one from SetUp() writes into this object. The
    // check then covers each test of the fixture: whatever it did, the digest must not have
    // reached the log.
    void TearDown() override {
        setLogSink(formerLog);
        EXPECT_THAT(log, Not(HasSubstr(digest)));
        ScreenTest::TearDown();
    }

    static void useHosts(const std::string& primary, const std::string& fallback = "") {
        platform::setPreference("host", primary);
        platform::setPreference("fallbackhost", fallback);
        connectServer();
    }
    /// Runs frames slowly enough for the network to keep up with the game's time limits.
    static bool until(const std::function<bool()>& condition) {
        return robot::waitUntil([&] {
            // The condition is tried before the sleep, so one that already holds costs no time.
            // Callers have to check the result, which is how a wait that ran out shows.
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return false;
        });
    }
    /// Waits until no request holds the screen, and no save that followed it.
    static void settle() {
        // Two rounds, because the end of one request may start another. The two frames at the head
        // of a round give the icon time to appear before its absence is taken for the end.
        for (int request = 0; request < 2; ++request) {
            robot::frames(2);
            ASSERT_TRUE(until([] { return !canvas2().find("waiticon"); }));
        }
        robot::waitUntil([] { return !onsave1; });
    }
    // For buttons that send something. A test that wants to look at the game while the request is
    // still open uses robot::click() instead.
    static void press(const Node& button) {
        robot::click(button);
        settle();
    }
    static void sayYes() { press(this1()["yesorno/Image/yesbt"]); }
    static Node setting(std::string_view path) { return screen()["config/content/bg0"][path]; }
    /// Fills in a dialog's fields, confirms, and gives the tip that follows.
    static std::string submit(const std::string& dialog, const std::vector<std::string>& fields) {
        // A dialog that is still open from the last attempt is used again with its contents.
        // Passing fewer fields than it has therefore keeps the rest: `submit("signup",
        // {validEmail})` confirms with the passwords typed before. Fields count from 1 on the
        // screen, so the first one is "text1".
        if (!this1().find(dialog)) robot::click(setting(dialog == "signup" ? "bt0" : "bt2"));
        for (int field = 0; field < std::ssize(fields); ++field)
            robot::type(this1()[keyOf(dialog, "/Image/text", field + 1, "/InputField")], fields[field]);
        press(this1()[dialog]["Image/yesbt"]);
        return takeTip();
    }
    // Leaves the account with 3 koi and with 1 and 2 in `drugs`. The assertion inside returns from
    // this helper only, so a caller goes on after a failure.
    void signIn() {
        answers[Endpoint::signIn] = {R"({"c0":3,"c1":1,"c2":2})"};
        ASSERT_EQ(submit("signin", {validEmail, password}), dns::af["signin5"]);
    }
    // Gives a filtered copy in the order of arrival; requests that come in later do not show in
    // it, so a test that waits must call it again.
    std::vector<LoopbackServer::Request> sentTo(std::string_view endpoint) const {
        std::vector<LoopbackServer::Request> sent = host->requests;
        std::erase_if(sent, [endpoint](const auto& request) { return request.target.substr(7, 7) != endpoint; });
        return sent;
    }

    std::unique_ptr<LoopbackServer> host;
    // Keyed by script name, as "WYR.php". An empty optional means that no answer is sent.
    std::map<std::string, std::optional<LoopbackServer::Answer>> answers;
    std::string log;
    LogSink formerLog;
};

/// For what reads the same in either language.
using Server = Account;

TEST_P(Account, SigningUpChecksTheInputThenKeepsTheAccountUntilSigningOut) {
    // Each row holds the address, the password and its repetition, and the rows fix the order of
    // the checks. Passwords that differ are told first, even with an empty address; then an empty
    // address, then an empty password, and last an address of the wrong form. A final label of
    // five letters counts as wrong form too.
    const std::vector<std::pair<std::vector<std::string>, const char*>> faults{
        {{"", "a", "b"}, "wrongpw1"},
        {{"", "a", "a"}, "wrongpw2"},
        {{badEmail, "", ""}, "wrongpw3"},
        {{badEmail, "a", "a"}, "wrongpw4"},
        {{"a@example.abcde", "a", "a"}, "wrongpw4"}};
    for (const auto& [fields, tip] : faults) EXPECT_EQ(submit("signup", fields), dns::af[tip]);
    // Input that the form refuses must not cost a request.
    EXPECT_TRUE(host->requests.empty());

    answers[Endpoint::signUp] = {"12"};
    // An address with a bracketed IP number passes the form, so this attempt does reach the server
    // and is turned down there by "12". Nothing of it may be kept.
    EXPECT_EQ(submit("signup", {"a@[10.0.0.1]", password, password}), dns::af["wrongpw5"]);
    EXPECT_EQ(_username + _pw, "");
    shot("signup");
    answers[Endpoint::signUp] = {"13"};
    // Only the address is typed anew; both passwords are still in the open dialog.
    EXPECT_EQ(submit("signup", {validEmail}), dns::af["signup5"]);
    EXPECT_EQ(host->requests.back().target, "/game1/WYR.php");
    // ElementsAre fixes the order of the fields as well as their values. The address goes out as
    // typed, the password only as its digest.
    EXPECT_THAT(host->requests.back().form,
                ElementsAre(Pair("uuid", _uuid), Pair("username", validEmail), Pair("pw", digest),
                            Pair("version", platform::version()), Pair("plan", "pc")));
    EXPECT_EQ(setting("text0/Text").text(), validEmail);
    EXPECT_FALSE(this1().find("signup") || setting("bt0").shown());
    EXPECT_EQ(std::filesystem::status(platform::configFolder() / "preferences.json").permissions(),
              std::filesystem::perms(0600));

    // The game lives in a folder of its own, where no key store serves it: nothing secret outlives the program, the
    // settings say so, and the next start asks what the install holds without an account.
    EXPECT_EQ(setting("text1").text(), dns::af["nokeystore"]);
    EXPECT_TRUE(setting("text1").shown());
    press(screen()["config/content/bg4/savebt"]);
    answers[Endpoint::status] = {R"({"c0":7,"c2":1})"};
    restart();
    // The 7 koi can only come from the status reply, so this waits for the request that the start
    // sends by itself.
    ASSERT_TRUE(until([] { return fish() == 7 && screen()["top"].shown(); }));
    EXPECT_THAT(host->requests.back().target, StartsWith("/game1/BHJ.php?v="));
    // The form carries "pw" twice, and both must be empty now. The last two fields have to be
    // present, whatever they hold.
    EXPECT_THAT(host->requests.back().form, ElementsAre(Pair("uuid", _uuid), Pair("pw", ""), Pair("username", ""),
                                                        Pair("pw", ""), testing::_, testing::_));
    EXPECT_THAT(readFile((platform::configFolder() / "preferences.json").string()), Not(HasSubstr(digest)));
    robot::click(screen()["bottom/bts/bt4"]);
    signIn();

    // Signing out goes through although this reply is no status, so it does not hang on what the
    // server says.
    answers[Endpoint::signOut] = {"whatever"};
    robot::click(screen()["bottom/bts/bt4"]);
    robot::click(setting("bt1"));
    sayYes();
    EXPECT_EQ(setting("text0/Text").text(), _uuid);
    EXPECT_EQ(platform::preference("username") + platform::preference("pw") + _pw, "");
    // Signing in had set these to 3 and 2; a sum of 0 shows both cleared with one check.
    EXPECT_EQ(fish() + drugs[1], 0);
}

TEST_P(Account, OnlyAStatusSignsInAndAnyOtherEndKeepsTheFormerAccount) {
    signIn();
    EXPECT_EQ(screen()["top/fish/Text"].text(), "3");
    // The first row is a proper refusal. The next three can be read as an answer but hold no valid
    // status: a bare number, a count given as a string, and a count out of range. An empty body
    // and a page of HTML count as network trouble. The last two fail by their HTTP status although
    // the body is "{}", and the redirect is reported rather than followed.
    const std::vector<std::pair<std::optional<LoopbackServer::Answer>, std::string>> ends{
        {{{"13"}}, dns::af["wrongpw6"]},
        {{{"22"}}, dns::af["badreply"]},
        {{{R"({"c0":"9"})"}}, dns::af["badreply"]},
        {{{R"({"c0":-2147483648,"c1":1,"c2":2})"}}, dns::af["badreply"]},
        {{{""}}, dns::af["helpneterror"]},
        {{{"<html>"}}, dns::af["helpneterror"]},
        {{{"{}", 500}}, "HTTP 500"},
        {{{"{}", 307, "Location: /game1/ERM.php"}}, "HTTP 307"}};
    for (const auto& [answer, tip] : ends) {
        answers[Endpoint::signIn] = answer;
        EXPECT_THAT(submit("signin", {"other@example.org", "guess"}), HasSubstr(tip));
        EXPECT_EQ(_username + _pw + platform::preference("username"), std::string(validEmail) + digest + validEmail);
    }
    EXPECT_EQ(fish(), 3);
    // One for each of the three rows that end in "badreply".
    EXPECT_EQ(swallowedFailures().at("server reply"), 3);
    clearSwallowedFailures();
    // Of the eight ends only the plain refusal "13" sends no report, which leaves 7. They arrive
    // after the tips, hence the wait. The first belongs to the reply "22", whose length is the 2
    // bytes that it names.
    ASSERT_TRUE(until([this] { return sentTo(Endpoint::errorReport).size() == 7; }));
    // A report tells what came back, never what it said.
    EXPECT_EQ(sentTo(Endpoint::errorReport)[0].field("data").value(), "post1_MDG.php_2_bytes");
    canvas2()["errtext"].text("");
    shot("signin");

    answers[Endpoint::resetPassword] = {"13"};
    robot::type(this1()["signin/Image/text1/InputField"], "");
    press(this1()["signin/Image/bt0"]);
    EXPECT_EQ(takeTip(), dns::af["changepw1"]);
    EXPECT_EQ(sentTo(Endpoint::resetPassword).at(0).field("data"), validEmail);

    // The tip is the same as for "13", but this reply also ends the account that was signed in:
    // its name and digest go, and the sign-up button takes the place of the sign-out button.
    answers[Endpoint::signIn] = {"221"};
    EXPECT_EQ(submit("signin", {validEmail, password}), dns::af["wrongpw6"]);
    EXPECT_EQ(_username + _pw + platform::preference("pw"), "");
    EXPECT_TRUE(setting("bt0").shown() && !setting("bt1").shown());
}

TEST_P(Account, TheShopSellsWhatTheKoiCoverAndGrantsGiftsOnlyWithTheCheckCode) {
    answers[Endpoint::status] = {R"({"c0":3,"c1":0,"c2":5})"};
    // Time runs before the shop opens, so the onpause() at the end of the test shows that it was
    // stopped on the way.
    setOnpause(false);
    press(screen()["top/fish/Text/addbt"]);
    shot("shop");
    // The number of a ware is both the number of its button and the "data" that is sent. The first
    // click only brings up the question; sayYes() sends the purchase and waits for it.
    const auto buy = [this](int ware, const std::string& reply) {
        answers[Endpoint::buy] = {reply};
        robot::click(this1()[keyOf("shop/rect/content/bt", ware)]);
        sayYes();
    };
    // The 3 koi do not cover the pack, so it is refused without a request. The check further down,
    // that the first purchase sent has data "0", the incense, proves it.
    buy(Ware::giftPack, "{}");
    EXPECT_EQ(takeTip(), dns::af["nore6"]);
    // A reply that is no answer says so, whether it cannot be read or is far too long to be one.
    buy(Ware::incense, R"({"c0":)");
    EXPECT_EQ(takeTip(), dns::af["badreply"]);
    EXPECT_EQ(swallowedFailures().at("server reply"), 1);
    clearSwallowedFailures();
    // A row of digits could pass for a number, so it is the length alone that makes this reply
    // fail.
    buy(Ware::incense, std::string(100'000, '7'));
    EXPECT_THAT(takeTip(), HasSubstr("too long"));
    EXPECT_EQ(fish(), 3);
    buy(Ware::incense, R"({"c0":20,"c1":41})");
    EXPECT_THAT(this1()["shop/rect/content/bt0/text0"].text(), HasSubstr("41"));
    // The reply had no "c2", and the second count keeps the 5 of the status before.
    EXPECT_THAT(drugs, ElementsAre(41, 5));
    EXPECT_EQ(sentTo(Endpoint::buy).at(0).field("data"), "0");

    const int code = server::replyCheckCode(_uuid);
    // With a code that is off by one the gift is withheld. The same gift with the right code then
    // raises the count of item 35 from 0 to 1; as that reply names no "c0", no koi are left after
    // it.
    buy(Ware::giftPack, keyOf(R"({"c0":10,"c":2,"t":)", code + 1, "}"));
    EXPECT_EQ(itemCount(35), 0);
    buy(Ware::giftPack, keyOf(R"({"c":2,"t":)", code, "}"));
    EXPECT_EQ(itemCount(35), 1);
    EXPECT_EQ(fish(), 0);
    robot::click(this1()["shop/enterbt"]);
    EXPECT_TRUE(onpause() && !this1().find("shop"));
}

// Escape closes the sign-up and sign-in dialogs and the shop as their back and close buttons do, and asks nothing.
TEST_P(Account, EscapeClosesTheDialogsAndTheShop) {
    answers[Endpoint::status] = {R"({"c0":3,"c1":0,"c2":5})"};
    // The shop is opened with press(), since it appears only after the status reply; the two
    // dialogs need no request.
    const struct {
        std::function<void()> open;
        const char* name;
    } screens[] = {
        {[] { robot::click(setting("bt0")); }, "signup"},
        {[] { robot::click(setting("bt2")); }, "signin"},
        {[] { press(screen()["top/fish/Text/addbt"]); }, "shop"},
    };
    for (const auto& [open, name] : screens) {
        open();
        ASSERT_TRUE(this1().find(name)) << name;
        robot::back();
        EXPECT_FALSE(this1().find(name)) << name;
        EXPECT_FALSE(this1().find("yesorno")) << "over " << name;
    }
    // With nothing left to close, the same key does bring up the question. This shows that its
    // absence in the loop was not for want of a working key.
    robot::back();
    EXPECT_THAT(this1()["yesorno/Image/Text"].text(), testing::StartsWith(dns::af["askquit"]));
}

TEST_P(Server, AnExchangePaysOnlyWithTheCheckCodeAndIsSaved) {
    const int before = money(), code = server::replyCheckCode(_uuid);
    const auto exchange = [this](const std::string& reply) {
        answers[Endpoint::exchange] = {reply};
        robot::click(screen()["top/money/Text/addbt"]);
        sayYes();
    };
    // The first reply has a false code, as flipping the lowest bit changes any number; the second
    // has the right code but no "c1". Neither pays. The koi still become 4 with the first, because
    // "c1" holds them here and is taken over even so, and the second leaves them alone.
    for (const std::string& refusal : {keyOf(R"({"c1":4,"c0":)", code ^ 1, "}"), keyOf(R"({"c0":)", code, "}")}) {
        exchange(refusal);
        EXPECT_EQ(takeTip(), dns::af["helpuseitemverror"]);
        EXPECT_EQ(fish(), 4);
        EXPECT_EQ(money(), before);
    }
    exchange(keyOf(R"({"c1":-2147483648,"c0":)", code, "}"));
    EXPECT_EQ(takeTip(), dns::af["badreply"]) << "koi that no account holds, with the right code";
    EXPECT_EQ(fish(), 4);
    EXPECT_EQ(money(), before);
    EXPECT_EQ(swallowedFailures().at("server reply"), 1);
    clearSwallowedFailures();
    exchange(keyOf(R"({"c1":3,"c0":)", code, "}"));
    // sayYes() has waited for the save to end, so the restart reads a finished one. Money that was
    // only in memory would be missing afterwards.
    restart();
    ASSERT_TRUE(robot::waitUntil([] { return screen()["top"].shown(); }));
    EXPECT_EQ(money(), before + 10'000);
}

TEST_P(Account, AnItemWorksOnWhomItWasMeantForAndOnlyIfTheServerAgrees) {
    person &patient = who(thePlayer().mo), &bystander = who(Cast::informant);
    // Both are lame, so that a cure of the wrong one would show.
    for (person* p : {&patient, &bystander}) p->mark(Tag::lame);
    const int code = server::itemUseCheckCode(_uuid);
    // Uses the item on the patient and turns to the bystander's page while the reply is still on
    // its way. The effect must follow the person from the moment of use, not the page that is open
    // when the reply comes.
    const auto use = [&](int item, int left, int checkCode) {
        answers[Endpoint::useItem] = {keyOf(R"({"t":)", item, R"(,"b":)", left, R"(,"k":)", checkCode, "}")};
        showinfo(patient.id, false);
        itemnum = item;
        al1();
        showinfo(bystander.id, false);
        settle();
    };
    answers[Endpoint::status] = {R"({"c0":0,"c2":0})"};
    // With none of the item in stock the game asks instead of using it, and yes leads to the shop,
    // which is closed again here.
    use(Ware::elixir, 0, code);
    EXPECT_THAT(this1()["yesorno/Image/Text"].text(), HasSubstr(dns::af["NHE1"]));
    sayYes();
    robot::click(this1()["shop/enterbt"]);

    answers[Endpoint::status] = {R"({"c1":1,"c2":3})"};
    // Two replies that must change nothing: the first has a false code, the second a right one but
    // claims that 5 are left of 3. After one use only 2 is believable, as in the next call.
    use(Ware::elixir, 2, code ^ 1);
    use(Ware::elixir, 5, code);
    EXPECT_TRUE(patient.has(Tag::lame));
    EXPECT_THAT(drugs, ElementsAre(1, 3)) << "a reply that is no true one costs no item";
    use(Ware::elixir, 2, code);
    EXPECT_THAT(takeTip(), HasSubstr(dns::af["aTt12"]));
    EXPECT_TRUE(!patient.has(Tag::lame) && bystander.has(Tag::lame));
    use(Ware::incense, 0, code);
    EXPECT_THAT(takeTip(), HasSubstr(dns::af["aTt01"]));
    EXPECT_TRUE(patient.has(Tag::awakened));
    EXPECT_EQ(infoid, bystander.id);
    EXPECT_THAT(drugs, ElementsAre(0, 2));
}

TEST_P(Server, ACountThatNoAccountHoldsIsARefusedReply) {
    answers[Endpoint::status] = {R"({"c0":5,"c1":2,"c2":3})"};
    requestStatus();
    ASSERT_TRUE(until([] { return fish() == 5; }));
    // Each reply has one count out of range. The 6 koi in the last two are valid by themselves,
    // yet must not be taken over either: a reply is accepted whole or not at all.
    for (const char* reply : {R"({"c0":-2147483648})", R"({"c0":6,"c1":1000})", R"({"c0":6,"c2":-1})"}) {
        answers[Endpoint::status] = {reply};
        // The status after a load goes unseen, as any reply that cannot be read does; the shop waits for it, and says
        // that nothing came of it.
        const std::size_t reports = sentTo(Endpoint::errorReport).size();
        requestStatus();
        ASSERT_TRUE(until([&] { return sentTo(Endpoint::errorReport).size() > reports; })) << reply;
        press(screen()["top/fish/Text/addbt"]);
        EXPECT_EQ(takeTip(), dns::af["badreply"]) << reply;
        EXPECT_FALSE(this1().find("shop")) << reply;
    }
    EXPECT_EQ(screen()["top/fish/Text"].text(), "5");
    EXPECT_THAT(drugs, ElementsAre(2, 3));
    // Three replies, each read twice: once for requestStatus() and once for the shop.
    EXPECT_EQ(swallowedFailures().at("server reply"), 6);
    clearSwallowedFailures();
}

TEST_P(Server, SilenceAndRefusalEndInATipWithTimeStopped) {
    setOnpause(false);
    // A plain click, because press() would wait for the icon to go away, and this test looks at it
    // while it is there. No status answer is set, so the request stays open.
    robot::click(screen()["top/fish/Text/addbt"]);
    ASSERT_TRUE(until([this] { return !host->requests.empty(); }));
    shot("waiting");
    robot::wait(10);
    EXPECT_TRUE(canvas2().find("waiticon"));
    // The request is still waiting after 10 and given up by 20, so the time limit lies between the
    // two.
    robot::wait(10);
    EXPECT_THAT(takeTip(), HasSubstr("timeout"));
    EXPECT_TRUE(onpause() && !canvas2().find("waiticon"));
    EXPECT_THAT(log, Not(HasSubstr("posterr")));

    // A closed server refuses the connection, where before it accepted it and kept silent.
    host->close();
    press(screen()["top/fish/Text/addbt"]);
    shot("network-error");
    EXPECT_THAT(takeTip(), HasSubstr("Cannot connect"));
    EXPECT_FALSE(this1().find("shop"));
}

// The first host fails its TLS check and the second works. A status without an account may move on
// to the second; whatever carries an address or a digest must fail in place with the SSL message.
TEST_P(Server, AnUntrustedCertificateMovesOnlyAnonymousRequestsToTheFallback) {
    LoopbackServer impostor(LoopbackServer::Kind::untrustedTls);
    useHosts(impostor.address(), host->address());
    answers[Endpoint::status] = {R"({"c0":5})"};
    requestStatus();
    ASSERT_TRUE(until([] { return fish() == 5; }));

    EXPECT_THAT(submit("signin", {validEmail, password}), HasSubstr("SSL"));
    press(this1()["signin/Image/bt0"]);
    EXPECT_THAT(takeTip(), HasSubstr("SSL"));
    // Set by hand, since no sign-in can succeed here. The same status request that went through
    // above now belongs to an account and must stay off the fallback.
    _username = validEmail;
    _pw = digest;
    requestStatus();
    ASSERT_TRUE(until([] { return bool(this1().find("tip")); }));
    EXPECT_THAT(takeTip(), HasSubstr("SSL"));

    EXPECT_TRUE(impostor.requests.empty());
    for (const auto& request : host->requests)
        for (const auto& [name, value] : request.form)
            EXPECT_TRUE(value != validEmail && value != digest) << request.target;
}

TEST_P(Server, AnErrorReportNamesNoLocalFolder) {
    // The data folder and the folders before other local files shrink to "…", also within a file:
    // address, while a web address stays whole. The signs "&", "=" and "+" check that the text
    // survives its encoding as a form.
    screens().posterr("load" + dataFolder +
                      "/1/a.sa: a&b=c+d; \"/home/wei/x.sa\" file:///home/wei/ui/a.qml https://example.org/a/b");
    ASSERT_TRUE(until([this] { return !host->requests.empty(); }));
    EXPECT_EQ(host->requests[0].field("data"),
              "load…/1/a.sa: a&b=c+d; \"…/x.sa\" file:…/a.qml https://example.org/a/b");
}

TEST_P(Server, WithoutAHostNothingIsSentAndButtonsSaySoAtOnce) {
    // A fallback alone does not count as a host: the server behind it must receive nothing.
    useHosts("", host->address());
    setOnpause(false);
    screens().posterr("anything");
    requestStatus();
    EXPECT_FALSE(this1().find("tip"));
    // The tip is read right after the click without settle(), so it has to be there at once. The
    // requests above, which no button asked for, fail without one.
    for (const Node& button : {setting("bt0"), setting("bt2"), screen()["top/fish/Text/addbt"]}) {
        robot::click(button);
        EXPECT_EQ(takeTip(), dns::af["helpneterror"]);
    }
    EXPECT_TRUE(!onpause() && host->requests.empty());
}

IN_BOTH_LANGUAGES(Account);
// The parameter is the language, and 1 is English; one run is enough here.
INSTANTIATE_TEST_SUITE_P(, Server, testing::Values(1));

} // namespace
