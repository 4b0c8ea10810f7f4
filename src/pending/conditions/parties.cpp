// When the past life's events come again: incidents at parties. The party itself acts them out, so nothing is written here.
#include "characters/influence.h"
#include "pending/conditions/subjects.h"
#include "pending/conditions/terms.h"
#include "state/tables.h"

namespace planned {
namespace {

/// Whether a guest would pick on a lesser one who does not see it coming.
bool picksOn(int taunter, int victim) {
    return together(taunter, victim) && !awake(victim) && loyalty(taunter, victim) < 0 && eff(victim) < eff(taunter);
}

/// The player takes no side in a scene of which she is a part herself.
void blockForPlayerHerself(Plan& plan, std::initializer_list<int> cast) {
    if (contains(cast, player)) plan.block();
}

/// Whether the loser of a contest remembers it, and so stays out of it.
bool loserIsAwake(int one, int other, int winner) { return awake(winner == other ? one : other); }

/// Whether a guest has a servant at hand to carry a note, and for a love note someone to pine for.
bool sendsNote(int sender, int beloved, int outcome) {
    return together(sender, beloved) && (outcome != 0 || love(sender, beloved) > 49) && servantOf(sender) != -1;
}

/// A guest is struck by the star of a party.
void struckByStarGuest(Plan& plan) {
    const int admirer = plan[6], guest = plan[8];
    plan.block();
    if (!together(admirer, guest) || awake(admirer)) plan.cancel();
}

/// A guest taunts another, and a third steps in.
void tauntAnswered(Plan& plan) {
    const int taunter = plan[6], victim = plan[11];
    if (!picksOn(taunter, victim) || awake(taunter)) plan.cancel();
}

/// A guest taunts another.
void tauntsGuest(Plan& plan) {
    const int taunter = plan[6], victim = plan[11];
    if (!picksOn(taunter, victim)) plan.cancel();
}

/// Two guests are caught alone together.
void coupleCaught(Plan& plan) {
    const int one = plan[6], other = plan[8];
    plan.block();
    if (!together(one, other) || !inLove(other, one) || awake(one, other)) plan.cancel();
}

/// Two lovers slip away from a party.
void partyTryst(Plan& plan) {
    const int man = plan[6], woman = plan[8];
    if (!together(man, woman) || !inLove(woman, man) || loyalty(man, woman) < 70 || wedTo(man, woman) ||
        wedTo(woman, man))
        plan.cancel();
}

/// A guest takes out a grudge on another's servant.
void strikesRivalsServant(Plan& plan) {
    const int guest = plan[6], rival = plan[11];
    if (!together(guest, rival) || loyalty(rival, guest) >= 0 || servantOf(rival) == -1 || awake(guest)) plan.cancel();
}

/// A servant carries a guest's note to the beloved.
void servantCarriesNote(Plan& plan) {
    const int sender = plan[6], beloved = plan[12], outcome = plan[13];
    if (!sendsNote(sender, beloved, outcome)) plan.cancel();
}

/// A servant is caught carrying a guest's note to the beloved.
void noteIntercepted(Plan& plan) {
    const int sender = plan[6], beloved = plan[12], outcome = plan[13];
    if (!sendsNote(sender, beloved, outcome) || awake(sender, beloved)) plan.cancel();
}

/// A guest helps a poor scholar at a party.
void helpsPoorGuest(Plan& plan) {
    const int helper = plan[6], scholar = plan[11];
    if (!together(helper, scholar) || job(scholar) != Office::none || dns::checkrich1(scholar) ||
        loyalty(helper, scholar) < 0 || loyalty(scholar, helper) < 0)
        plan.cancel();
}

/// A couple go to the festival together.
void coupleAtFestival(Plan& plan) {
    const int one = plan[6], other = plan[8];
    if (!live(one, other) || !atHome(one, other) || partner(one) != other) plan.cancel();
}

/// Courts the beloved at the festival.
void courtsAtFestival(Plan& plan) {
    const int suitor = plan[6], beloved = plan[8];
    if (suitor != player && beloved != player) plan.block();
    if (!live(suitor, beloved) || !atHome(suitor, beloved) || has(suitor, Flag::betrothalContested) ||
        has(beloved, Flag::betrothalContested))
        return plan.cancel();
    const bool fated = (suitor == Cast::secondMaidLover && beloved == Cast::secondMaid) ||
                       (suitor == Cast::firstMaidLover && beloved == Cast::firstMaid);
    if (!inLove(suitor, beloved) && !fated) plan.cancel();
}

/// Keeps the beloved company at an outing.
void strollsWithBeloved(Plan& plan) {
    const int suitor = plan[6], beloved = plan[11];
    blockForPlayerHerself(plan, {suitor, beloved});
    if (!together(suitor, beloved) || has(suitor, Flag::betrothalContested) || has(beloved, Flag::betrothalContested) ||
        !inLove(suitor, beloved))
        plan.cancel();
}

/// Openly pays court to the beloved at a party.
void showsLoveOpenly(Plan& plan) {
    const int suitor = plan[6], beloved = plan[11];
    blockForPlayerHerself(plan, {suitor, beloved});
    if (!together(suitor, beloved) || !inLove(suitor, beloved)) plan.cancel();
}

/// A servant secretly writes the young master's poem.
void servantWritesPoem(Plan& plan) {
    const int master = plan[6];
    if (!live(master)) return plan.cancel();
    const int servant = servantOf(master);
    if (servant == -1 || who(master).skill(Skill::literature) > 2 || !betterAt(Skill::literature, servant, master))
        plan.cancel();
}

/// A guest falls in love at first sight.
void fallsForGuest(Plan& plan) {
    const int beloved = plan[6], admirer = plan[11];
    blockForPlayerHerself(plan, {beloved, admirer});
    if (!together(beloved, admirer) || loyalty(admirer, beloved) < 0 || lowborn(beloved) || awake(admirer))
        return plan.cancel();
    if (beloved != player && contains(dns::onlyyou, admirer)) plan.cancel();
}

/// A guest's gift delights the hosts.
void givesFineGift(Plan& plan) {
    const int guest = plan[6];
    if (!live(guest) || lowborn(guest)) plan.cancel();
}

/// Two young guests compete at arms.
void youthsCompete(Plan& plan) {
    const int one = plan[6], other = plan[8], winner = plan[10];
    blockForPlayerHerself(plan, {one, other});
    if (!together(one, other) || loserIsAwake(one, other, winner)) plan.cancel();
}

/// Two rivals compete at a party.
void rivalsCompete(Plan& plan) {
    const int one = plan[6], other = plan[11], winner = plan[12];
    blockForPlayerHerself(plan, {one, other});
    if (!together(one, other) || loserIsAwake(one, other, winner)) return plan.cancel();
    const int beloved = belovedOf(one);
    if (beloved == -1 || !inLove(beloved, other)) plan.cancel();
}

/// A guest's manners win praise or scorn.
void mannersJudged(Plan& plan) {
    const int guest = plan[6];
    if (!live(guest) || bahu(who(guest))) plan.cancel();
}

/// A woman of the palace meets her lover during a feast.
void palaceFeastAffair(Plan& plan) {
    const int woman = plan[6], lover = plan[8];
    if (!liveConsorts(woman) || !live(lover) || !inLove(woman, lover) || !wealthy(lover)) plan.cancel();
}

/// Two friends enjoy a talk at a party.
void friendsTalkAtParty(Plan& plan) {
    const int one = plan[6], other = plan[8];
    blockForPlayerHerself(plan, {one, other});
    if (!together(one, other) || loyalty(one, other) <= 0) plan.cancel();
}

/// Shields the beloved during an attack at a party.
void shieldsBeloved(Plan& plan) {
    const int protector = plan[6];
    const int beloved = live(protector) ? belovedOf(protector) : -1;
    blockForPlayerHerself(plan, {protector, beloved});
    if (!together(protector, beloved)) plan.cancel();
}

/// Two guests of an age bicker.
void peersBicker(Plan& plan) {
    const int one = plan[6], other = plan[8];
    blockForPlayerHerself(plan, {one, other});
    if (!together(one, other) || loyalty(one, other) <= 0 || awake(one, other)) plan.cancel();
}

/// Makes a new acquaintance at a party.
void meetsStranger(Plan& plan) {
    const int guest = plan[6], stranger = plan[11];
    blockForPlayerHerself(plan, {guest, stranger});
    if (!together(guest, stranger) || loyalty(guest, stranger) != 0 || loyalty(stranger, guest) < -29) plan.cancel();
}

/// A guest introduces one friend to another.
void introducesFriend(Plan& plan) {
    const int introducer = plan[6], companion = plan[11], newcomer = plan[13];
    blockForPlayerHerself(plan, {introducer, companion, newcomer});
    if (!together(introducer, companion) || !together(introducer, newcomer)) return plan.cancel();
    if (loyalty(companion, newcomer) != 0 || loyalty(companion, introducer) <= 0 || loyalty(introducer, newcomer) <= 0)
        plan.cancel();
}

/// Two enemies quarrel at a party.
void rivalsQuarrel(Plan& plan) {
    const int one = plan[6], other = plan[11];
    if (!together(one, other) || loyalty(one, other) >= 0 || awake(other)) plan.cancel();
}

/// Falls in love at a party.
void smittenAtParty(Plan& plan) {
    const int guest = plan[6], beloved = plan[11];
    plan.block();
    if (!together(guest, beloved) || loyalty(guest, beloved) < 0 || awake(guest)) plan.cancel();
}

/// Two guests are drawn together; for adults only when one had set their heart on the other.
void drawnTogetherAtParty(Plan& plan) {
    const int guest = plan[6], other = plan[8];
    if (!live(guest, other) || !atHome(guest, other)) plan.cancel();
}

/// An admirer comes to a party for the player's sake.
void admirerComesToParty(Plan& plan) {
    const int admirer = plan[6];
    if (!live(admirer) || !atHome(admirer) || !inLove(admirer, player)) plan.cancel();
}

constexpr Condition conditions[] = {
    {Event::smittenByStarGuest, struckByStarGuest},
    {Event::admiresStarGuest, struckByStarGuest},
    {Event::tauntAnswered, tauntAnswered},
    {Event::tauntsGuest, tauntsGuest},
    {Event::coupleCaught, coupleCaught},
    {Event::partyTryst, partyTryst},
    {Event::strikesRivalsServant, strikesRivalsServant},
    {Event::servantCarriesNote, servantCarriesNote},
    {Event::noteIntercepted, noteIntercepted},
    {Event::helpsPoorGuest, helpsPoorGuest},
    {Event::coupleAtFestival, coupleAtFestival},
    {Event::courtsAtFestival, courtsAtFestival},
    {Event::strollsWithBeloved, strollsWithBeloved},
    {Event::showsLoveOpenly, showsLoveOpenly},
    {Event::servantWritesPoem, servantWritesPoem},
    {Event::fallsForGuest, fallsForGuest},
    {Event::givesFineGift, givesFineGift},
    {Event::youthsCompete, youthsCompete},
    {Event::rivalsCompete, rivalsCompete},
    {Event::mannersJudged, mannersJudged},
    {Event::palaceFeastAffair, palaceFeastAffair},
    {Event::friendsTalkAtParty, friendsTalkAtParty},
    {Event::shieldsBeloved, shieldsBeloved},
    {Event::peersBicker, peersBicker},
    {Event::meetsStranger, meetsStranger},
    {Event::introducesFriend, introducesFriend},
    {Event::rivalsQuarrel, rivalsQuarrel},
    {Event::smittenAtParty, smittenAtParty},
    {Event::drawnTogetherAtParty, drawnTogetherAtParty},
    {Event::admirerComesToParty, admirerComesToParty},
};

} // namespace

Conditions partiesConditions() { return conditions; }

} // namespace planned
