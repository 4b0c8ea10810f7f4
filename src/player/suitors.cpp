#include "player/suitors.h"

#include "characters/marriage.h"
#include "characters/status.h"
#include "characters/titles.h"
#include "families/heads.h"
#include "families/wealth.h"
#include "flow/prompts.h"
#include "offices/holders.h"
#include "offices/petitions.h"
#include "offices/throne.h"
#include "player/encounter.h"
#include "state/calendar.h"
#include "state/tables.h"
#include "state/texts.h"

namespace {

using typography::join;

/// Puts a question that starts with the title and name of `asker`.
void ask(int prompt, person& asker, const std::string& question) {
    root::showyn(prompt, {rejobints(asker), Segment::name(asker.id), question});
}

/// As `ask`, for the prompts whose answer goes to the stored suitor.
void askAsSuitor(int prompt, person& suitor, std::string_view questionKey) {
    dns::ints.set("suitor", suitor.id);
    ask(prompt, suitor, textOf(questionKey));
}

/// Whether the ruler's story has made him want the player for himself, and he is wholly devoted.
bool rulerWantsPlayer() { return dns::iskinginlove() && regardOf(who(dns::kingid())) >= 100; }

bool elderSonProposes() {
    if (dns::checklive(Cast::dowager)) return false;
    person& suitor = who(Cast::elderSon);
    if (!canmarry(suitor) || !canmarry(thePlayer()) || tjobl(suitor) > 6 ||
        !dns::flags[StoryMark::chancellorsClanPurged] || regardOf(suitor) < 0 || suitor.has(Flag::hasProposed) ||
        dns::eday < 5) {
        return false;
    }
    suitor.addflag(Flag::hasProposed);
    askAsSuitor(Prompt::proposal, suitor, "eventp20");
    return true;
}

/// From March of `year`, someone who has risen abroad sends for the player, unless a loving ruler forbids it.
bool proposeFromAbroad(person& suitor, int year, std::string_view doneFlag, int prompt) {
    if (suitor.getlove(Cast::player) < 100 || !dns::aftertime(year, 3) || !canmarry(thePlayer()) || !canmarry(suitor) ||
        dns::eday < 5) {
        return false;
    }
    dns::flags.set(doneFlag, true);
    if (rulerWantsPlayer()) {
        record(Event::rulerRefusesForeignMatch, titled(suitor), dns::kingid());
        return true;
    }
    suitor.addflag(Flag::hasProposed);
    const std::string dynasty = join(dns::helps["dname"], textOf("dname0"));
    ask(prompt, suitor, join(textOf("eventp50"), dynasty, textOf("eventp51"), dynasty, textOf("eventp52")));
    return true;
}

bool foreignKingProposes() {
    return !dns::flags[StoryMark::foreignKingProposed] && who(Cast::hostagePrince).job() == Office::firstRealmKing &&
           proposeFromAbroad(who(Cast::hostagePrince), 16, StoryMark::foreignKingProposed, Prompt::leaveWithKing);
}

bool youngGeneralProposes() {
    return dns::flags[StoryMark::youngGeneralSeizedRealm] && !dns::flags[StoryMark::youngGeneralProposed] &&
           who(Cast::youngGeneral).hjob == Office::secondRealmRegent &&
           proposeFromAbroad(who(Cast::youngGeneral), 17, StoryMark::youngGeneralProposed, Prompt::leaveWithGeneral);
}

/// In the first months of the war with his father, the hostage prince asks the player to flee with him.
bool hostagePrinceAsksToFlee() {
    if (dns::etime != DayPart::evening || !dns::flags[StoryMark::northernWarOver] ||
        dns::flags[StoryMark::princeAskedPlayerToFlee] ||
        dns::time() - dns::ints[StoryMark::northernWarEndedAt] > 269) {
        return false;
    }
    person& prince = who(Cast::hostagePrince);
    if (!lovesPlayer(prince) || !inCapital(prince) || prince.pjob != Office::firstRealmHostage) return false;
    dns::flags.set(StoryMark::princeAskedPlayerToFlee, true);
    ask(Prompt::princeCoup, prince, textOf("eventp40"));
    return true;
}

/// Whether a ruler who loves the player himself, and has the power to, turns her suitors away.
bool rulerTurnsSuitorsAway(int realRuler) {
    return realRuler == dns::kingid() && thePlayer().eff < rulerInfluence() && rulerWantsPlayer();
}

void takeRulersRefusal(person& suitor) {
    addlo(suitor, dns::kingid(), -5, mild);
    suitor.addflag(Flag::refusedThisYear);
}

void proposeInPerson(person& suitor, int realRuler) {
    if (rulerTurnsSuitorsAway(realRuler)) {
        record(Event::rulerRefusesSuitor, titled(suitor));
        return takeRulersRefusal(suitor);
    }
    dns::ints.set("suitor", suitor.id);
    root::showyn(Prompt::proposalThroughRuler,
                 {rejobints(suitor), Segment::name(suitor.id), join(textOf("eventp70"), rejobints(who(realRuler))),
                  Segment::name(realRuler), textOf("eventp71")});
}

void proposeThroughFamily(person& suitor, person& head, int realRuler) {
    if (rulerTurnsSuitorsAway(realRuler)) {
        record(Event::rulerForbidsSuit, titled(head), titled(suitor));
        return takeRulersRefusal(suitor);
    }
    dns::ints.set("suitor", suitor.id);
    root::showyn(Prompt::proposalThroughFamily,
                 {rejobints(head), Segment::name(head.id), join(textOf("eventp110"), rejobints(who(realRuler))),
                  Segment::name(realRuler), join(textOf("eventp111"), rejobints(suitor)), Segment::name(suitor.id),
                  textOf("eventp112")});
}

/// The head of the family loves the player too, or dislikes her. The two quarrel over it only once.
bool quarrelWithHead(person& suitor, person& head, bool headIsRival) {
    if (suitor.has(Flag::warnedOffPlayer)) return false;
    const int quarrel =
        record(headIsRival ? Event::rivalsWithFamilyHead : Event::familyHeadOpposesSuit, titled(suitor), titled(head));
    if (headIsRival) suitor.blacknum += 30;
    addlo0(suitor, head.id, headIsRival ? -100 : -10, mild);
    suitor.addflag(Flag::warnedOffPlayer);
    if (headIsRival) dns::check10apply0(Offence::breachOfPromise, suitor.id, quarrel);
    return true;
}

/// A suitor of good family seeks the player's hand.
bool proposeMarriage(person& suitor) {
    if (suitor.id == Cast::elderSon && !isofficer(suitor)) return false;
    if (ismarried(thePlayer(), /*withpre=*/true)) return false;
    if (suitor.cha() == 1 && !chance(0.7F)) return false;
    const int realRuler = dns::getkingdomboss();
    person& head = who(dns::getboss(suitor.id));
    if (head.id == suitor.id || head.id == realRuler) {
        proposeInPerson(suitor, realRuler);
        return true;
    }
    const bool headIsRival = head.getlove(Cast::player) >= 71;
    if (headIsRival || regardOf(head) < 0) return quarrelWithHead(suitor, head, headIsRival);
    proposeThroughFamily(suitor, head, realRuler);
    return true;
}

/// Whether `p` has no fortune to lose by entering the player's household, and has not been refused before.
bool couldBeFavourite(const person& p) {
    return regardOf(p) >= 1 && !oneOf(p.job(), {Office::eunuch, Office::favourite}) && !p.has(Flag::refusedAsLover) &&
           !contains(dns::cantmid1, p.id) && !dns::checkrich1(p.id);
}

bool askToBeFavourite(person& suitor) {
    if (!couldBeFavourite(suitor)) return false;
    askAsSuitor(Prompt::lover, suitor, "eventp30");
    return true;
}

/// Until the player has been married, only the bold dare to ask for her company in secret.
bool askToBeCompanion(person& suitor) {
    if (suitor.has(Flag::playersLover) || suitor.has(Flag::refusedAsCompanion) || dns::etime != DayPart::evening) {
        return false;
    }
    const bool bold = suitor.cha() == 1 && !oneOf(suitor.job(), {Office::eunuch, Office::monk, Office::abbot});
    if (!dns::flags["didmarried"] && !bold) return false;
    if (suitor.job() == Office::eunuch) {
        askAsSuitor(Prompt::eunuchCompanion, suitor, "eventp100");
    } else {
        askAsSuitor(Prompt::companion, suitor, "eventp80");
    }
    return true;
}

/// Whether `p` can offer the player neither a marriage nor open service.
bool canOnlyLoveInSecret(const person& p) {
    return isfori(p, /*withpos=*/false) || ismarried(p, /*withpre=*/true) ||
           oneOf(p.job(), {Office::outcast, Office::bondservant, Office::convict, Office::palaceDoctor, Office::eunuch,
                           Office::monk, Office::merchant, Office::captive, Office::tavernKeeper, Office::abbot,
                           Office::musicHouseMaster, Office::curioDealer, Office::firstRebelLeader, Office::firstRebel,
                           Office::secondRebelLeader, Office::secondRebel, Office::ruler});
}

/// Whether `id` is an adult at hand in the capital, and out of mourning.
bool isFreeToCourt(int id) {
    return isFree(id) && isAdult(id) && inCapital(who(id)) && who(id).mourning0 < dns::time();
}

bool admirerSpeaks(int id) {
    if (!isFreeToCourt(id) || !checkcanlove(who(id), Cast::player) || id == dns::kingid() || !chance(0.1F))
        return false;
    person& suitor = who(id);
    if (!canOnlyLoveInSecret(suitor)) {
        const bool eligible = isofficerfami(suitor) && !isjian(suitor) && canpropose(suitor);
        if (eligible ? proposeMarriage(suitor) : askToBeFavourite(suitor)) return true;
    }
    return askToBeCompanion(suitor);
}

/// The well-wishers of no fortune who might be hoping for more.
Ints possibleSecretAdmirers() {
    Ints hopeful;
    for (const auto& [id, loyalty] : thePlayer().reloyalty) {
        if (loyalty < 1 || !isFreeToCourt(id)) continue;
        const person& p = who(id);
        if (!p.has(Tag::plain) && p.job() != Office::servant && !isdefo(p) && !ismarried(p, /*withpre=*/true) &&
            couldBeFavourite(p) && checkcanlovewithage(p, Cast::player)) {
            hopeful.push_back(id);
        }
    }
    return hopeful;
}

bool secretAdmirerSpeaks(const Ints& hopeful) {
    for (const int id : hopeful) {
        if (!chance(0.0001F) || !oneOf(findlove(who(id), /*notleave=*/false), {-1, Cast::player})) continue;
        askAsSuitor(Prompt::secretAdmirer, who(id), "eventp30");
        return true;
    }
    return false;
}

} // namespace

bool hearStorySuitor() {
    return isAdult(thePlayer()) &&
           (elderSonProposes() || foreignKingProposes() || youngGeneralProposes() || hostagePrinceAsksToFlee());
}

bool hearSuitor() {
    if (!chance(0.1F) || dns::eday == 1 || !isAdult(thePlayer())) return false;
    // The more admirers she has, the more chances a secret one gets.
    const Ints hopeful = possibleSecretAdmirers();
    for (const auto& [id, love] : thePlayer().relove) {
        if ((love >= 70 && admirerSpeaks(id)) || secretAdmirerSpeaks(hopeful)) return true;
    }
    return false;
}

bool hearDisappointedAdmirer() {
    for (const auto& entry : thePlayer().relove) {
        if (!isFree(entry.first) || !who(entry.first).has(Flag::disappointedAdmirer)) continue;
        person& admirer = who(entry.first);
        admirer.removeflag(Flag::disappointedAdmirer);
        if (!lovesPlayer(admirer) || !inCapital(admirer)) continue;
        if (admirer.didwife.contains(Cast::player)) {
            record(Event::formerPartnerLamentsMatch, titled(admirer), admirer.cha(), thePlayer().par());
        } else {
            record(Event::admirerLamentsMatch, titled(admirer), admirer.cha(), admirer.has(Flag::playersLover));
        }
        return true;
    }
    return false;
}

bool hearRulersSuit() {
    const person* ruler = dns::persons.find(dns::kingid());
    if (!ruler || !ruler->has(Flag::devoted) || !bothAdults(*ruler, Cast::player) ||
        ruler->onstartime >= dns::time() - 100 || dns::flags[StoryMark::rulersLoveAnswered] || regardOf(*ruler) < 100 ||
        !chance(0.1F) || dns::eday < 5 || !dns::flags["didmarried"]) {
        return false;
    }
    root::showyn(Prompt::rulerSuit, {textOf("job", Office::ruler), Segment::name(ruler->id), textOf("eventp00")});
    return true;
}
