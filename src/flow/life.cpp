#include "flow/life.h"

#include "base/random.h"
#include "base/utf.h"
#include "characters/creation.h"
#include "characters/names.h"
#include "flow/ending.h"
#include "flow/name_spellings.h"
#include "flow/preset_names.h"
#include "flow/prompts.h"
#include "flow/tick.h"
#include "pending/foreknowledge.h"
#include "pending/notices.h"
#include "player/outings.h"
#include "state/history_list.h"
#include "state/past_life.h"
#include "state/preset_world.h"
#include "state/purse.h"
#include "state/recorder.h"
#include "state/reset.h"
#include "state/screens.h"
#include "state/texts.h"
#include "state/words.h"

namespace {

constexpr int startingMoney = 16'777'215;
/// The custom given name that is the player's alone.
constexpr int playersGivenName = 2;

void inheritText(const std::string& key) { dns::helps.set(key, dns::helps_past[key]); }

/// A name goes on with its entry of the name list, if it came from one.
void inheritName(const std::string& key) {
    inheritText(key);
    root::inheritListedName(key);
}

void inheritFrom(const person& past) {
    person& player = thePlayer();
    player.namef = past.namef;
    player.namel = past.namel;
    player.namefs = past.namefs;
    player.namels = past.namels;
    if (player.namefs) inheritName(keyOf("hnamef", player.namef));
    if (player.namels) inheritName(keyOf("hnamel", player.namel));
    player.face = past.face;
    inheritText("dyear0");
    inheritText("dname");
    for (int skill = 0; skill < person::skillCount; ++skill) player.sete(skill, past.e(skill, /*ispast=*/true));
}

/// Stores a typed name without the blanks around it; false when nothing else was typed.
bool storeName(std::string_view key, std::string_view typed) {
    const std::string name = typography::trimmedName(typed);
    if (!name.empty() && name != dns::helps[key]) dns::helps.set(key, name);
    return !name.empty();
}

/// A few of those who loved her with all their heart remember it.
void awakenTheDevoted() {
    for (const person& past : dns::persons_past) {
        if (past.getlove(Cast::player) < 100) continue;
        if (!chance(0.02F) || past.id == Cast::ruler || !dns::persons.contains(past.id)) continue;
        const int awakening = record(Event::awakensToPastLife, past.id);
        who(past.id).addtag(Tag::awakened, awakening);
    }
}

void restorePlacesAndStars() {
    for (int k = 0; dns::ints_past[keyOf("location", k)] >= 1; ++k)
        dns::addlocation(dns::ints_past[keyOf("location", k)]);
    const auto restore = [](const IntSet& ids, int star) {
        for (const int id : ids) {
            if (id >= 1 && dns::persons.contains(id)) who(id).setOnstar(star);
        }
    };
    restore({dns::ints_past["onlove"]}, Star::followed);
    restore(dns::onstars_past, Star::followed);
    restore(dns::onstars1_past, Star::close);
    restore(dns::onstars2_past, Star::disliked);
}

} // namespace

namespace root {

void beginLife() {
    setOnpause(true);
    ending.reset();
    openPrompt.reset();
    dns::loadPresetWorld();
    if (const person* past = dns::persons_past.find(Cast::player)) inheritFrom(*past);
    dns::ints.set("time", 1);
    dns::ints.set("dyear0", 1);
    setMoney(startingMoney);
    who(Cast::dowager).setOnstar(Star::close);
    dns::additem(0);
    for (const int place : {Outing::home, Outing::dowagerPalace, Outing::court, Outing::innerPalace})
        dns::addlocation(place);
    dns::cliveperson();
}

void beginNextLife() {
    dns::setLifenum(dns::lifenum() + 1);
    beginLife();
}

std::string otherSpelling(std::string_view typed, bool family) {
    const NameKind kind = family ? NameKind::family : thePlayer().sex() == Sex::male ? NameKind::man : NameKind::woman;
    return spellingIn(dns::sf["lan"] == "1" ? 0 : 1, typed, kind);
}

/// The other spelling of a name for the player under `key`: as it stands where the name is the one stored there, a
/// preset or listed name or one that keeps its spelling, else worked out from the name.
std::string spellingFor(const std::string& key, const std::string& name, bool family) {
    const int other = dns::sf["lan"] == "1" ? 0 : 1;
    return dns::helps[key] == name ? spellingAsItStands(other, key) : otherSpelling(name, family);
}

ChosenNames currentNames() {
    const std::string family = dns::renamel(Cast::player), given = dns::renamef(Cast::player);
    const person& player = thePlayer();
    // A name of the lists that is not yet hers under her own keys is spelt as the lists spell it.
    const std::string otherFamily =
        player.namels ? spellingFor("hnamel0", family, /*family=*/true) : otherSpelling(family, /*family=*/true);
    const std::string otherGiven = player.namefs ? spellingFor(keyOf("hnamef", playersGivenName), given, false)
                                                 : otherSpelling(given, /*family=*/false);
    return {family, given, dns::helps["dname"], dns::helps["dyear0"], otherFamily, otherGiven};
}

std::string_view confirmCharacter(const ChosenNames& names) {
    for (const std::string_view typed : {names.family, names.given, names.realm, names.era}) {
        const std::string name = typography::trimmedName(typed);
        if (typography::isMixedAndTooLong(name)) return "namemixed";
        if (typography::isTooLong(name)) return "namelong";
    }
    // An other spelling that she typed is held to the other language's lengths; one worked out for her that would not
    // fit is not kept, and the name stands there as she typed it.
    const int other = dns::sf["lan"] == "1" ? 0 : 1;
    std::string_view refusal;
    const auto spelt = [other, &refusal](const std::string& key, const std::string& typed, const std::string& name,
                                         bool isFamily) {
        const std::string given = typography::trimmedName(typed), shown = typography::trimmedName(name);
        if (!given.empty() && given != shown && refusal.empty()) refusal = typography::nameRefusalIn(other, given);
        if (!given.empty()) return given;
        const std::string worked = spellingFor(key, shown, isFamily);
        return typography::nameRefusalIn(other, worked).empty() ? worked : shown;
    };
    const std::string givenKey = keyOf("hnamef", playersGivenName);
    const std::string otherFamily = spelt("hnamel0", names.otherFamily, names.family, /*isFamily=*/true),
                      otherGiven = spelt(givenKey, names.otherGiven, names.given, /*isFamily=*/false);
    if (!refusal.empty()) return refusal;
    if (!storeName("hnamel0", names.family) || !storeName(keyOf("hnamef", playersGivenName), names.given))
        return "noname1";
    keepListedName("hnamel0");
    keepListedName(keyOf("hnamef", playersGivenName));
    keepSpelling("hnamel0", otherFamily);
    keepSpelling(keyOf("hnamef", playersGivenName), otherGiven);
    person& player = thePlayer();
    player.namefs = true;
    player.namef = playersGivenName;
    if (!storeName("dname", names.realm)) return "nonamed";
    if (!storeName("dyear0", names.era)) return "nonamer";

    const bool laterLife = dns::lifenum() > 1;
    if (laterLife) player.addtag(Tag::awakened);
    dns::savenewface(Cast::player);
    if (laterLife) awakenTheDevoted();
    restorePlacesAndStars();
    setScriptnum(0);
    dns::cliveperson();
    return {};
}

void startPlaying() {
    dns::ongame = true;
    lotexts.clear();
}

void markLifeEnded() { dns::flags.set("toend", true); }

bool lifeHasEnded() { return dns::flags["toend"]; }

void passToNextLife() {
    dns::ints_past = std::move(dns::ints);
    dns::helps_past = std::move(dns::helps);
    dns::flags_past = std::move(dns::flags);
    dns::onstars_past = std::move(dns::onstars);
    dns::onstars1_past = std::move(dns::onstars1);
    dns::onstars2_past = std::move(dns::onstars2);
    dns::persons_past = std::move(dns::persons);
    dns::allhistory_past = std::move(dns::allhistory);
    dns::settlePastLife();
    dns::varinit();
}

void forgetEverything() {
    setOnpause(true);
    dns::ongame = false;
    lotexts.clear();
    dns::varinit();
    dns::varinit_past();
    for (IntSet* stars : {&dns::onstars_past, &dns::onstars1_past, &dns::onstars2_past}) stars->clear();
    dns::sf.clear();
}

void playbgm1() {
    screens().playbgm(dns::persons.contains(Cast::dowager) && !dns::checklive(Cast::dowager) ? "bgm2" : "bgm1");
}

} // namespace root
