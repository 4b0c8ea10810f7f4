// Grown guests in love, and falling in love.
#include "parties/incidents.h"
#include "state/tables.h"

namespace parties {
namespace {

/// How a note fares when its bearer is stopped.
constexpr int noteIsRead = 0, servantKeepsSilent = 1;

/// Courting at a party is for the grown: nobody under eighteen sends a note or shows love there.
bool isFreeToCourt(const person& p) {
    return !p.has(Flag::partyPaired) && p.job() != Office::monk && !isRuler(p.par()) && isAdult(p);
}

/// The suitor and the beloved of a plan, when the love still holds.
std::optional<std::pair<person&, person&>> stillInLove(const Plan& plan, int belovedCell) {
    const auto pair = pairAtHand(plan, 6, belovedCell);
    if (!pair) return std::nullopt;
    const auto& [suitor, beloved] = *pair;
    if (!isFreeToCourt(suitor) || ismonk(suitor) || !isAdult(beloved) || !loves(suitor, beloved.id) ||
        suitor.getloyalty(beloved.id) < 1)
        return std::nullopt;
    return pair;
}

bool wouldBetray(const person& finder, const person& servant, const person& sender) {
    // All three conditions must hold. A servant with a loyalty of 41 towards the sender is enough
    // to keep the note from being read, whoever finds it.
    return finder.age() <= 26 && finder.getloyalty(sender.id) <= 0 && servant.getloyalty(sender.id) <= 40;
}

void noteSent(Party& party, person& sender) {
    // mayCourt takes this flag as having courted, so the sender of a foretold note neither sends
    // another nor shows love openly in the free draw.
    sender.addflag(Flag::partyGossip);
    ++party.tally.notes;
}

/// Who sends a foretold note, to whom, and by which servant.
struct Note {
    person& sender;
    person& beloved;
    int servant;
};

/// The note of a plan, when the love still holds and the sender has a servant to carry it.
std::optional<Note> noteStillSent(const Plan& plan) {
    const auto pair = stillInLove(plan, 12);
    if (!pair) return std::nullopt;
    // The bearer is whoever serves the sender now, not a servant named in the plan. Without one
    // the note is not sent and the plan stays unclosed.
    const int servant = servantOf(pair->first);
    if (servant == -1) return std::nullopt;
    return Note{pair->first, pair->second, servant};
}

void foretoldInterception(Party& party, const Plan& plan) {
    const int finder = plan[14];
    const auto note = noteStillSent(plan);
    if (!note) return;
    auto& [sender, beloved, servant] = *note;
    const int offset = plan.close();
    // If either the sender or the servant is awakened, the interception is averted: the plan is
    // closed all the same, but the event recorded is that of a note carried.
    if (isAwakened(sender) || isAwakened(who(servant))) {
        record(Event::servantCarriesNote, titled(sender), party.occasion(), servant, titled(beloved), 0, finder);
    } else {
        // isGuest comes first, so who(finder) is reached only for an id that belongs to a guest.
        const bool read = isGuest(finder) && finder != servant && finder != beloved.id &&
                          wouldBetray(who(finder), who(servant), sender);
        record(Event::noteIntercepted + offset, titled(sender), party.occasion(), servant, titled(beloved),
               read ? noteIsRead : servantKeepsSilent, finder);
    }
    noteSent(party, sender);
}

void foretoldNote(Party& party, const Plan& plan) {
    const auto note = noteStillSent(plan);
    if (!note) return;
    auto& [sender, beloved, servant] = *note;
    noteSent(party, sender);
    record(Event::servantCarriesNote, titled(sender), party.occasion(), servant, titled(beloved), 0, 0);
}

void courtOpenly(Party& party, int offset, person& suitor, person& beloved) {
    // Besides stopping a second courtship in mayCourt, this flag keeps a man out of the drawn
    // shielding in menShieldTheirBeloved while it is set.
    suitor.addflag(Flag::partyAdmired);
    ++party.tally.courtings;
    record(Event::showsLoveOpenly + offset, titled(suitor), party.occasion(), titled(beloved));
}

/// The living person loved most, and more than just in love with; -1 for none.
int dearestOf(const person& p) {
    int dearest = -1, most = 70;
    for (const auto& [id, love] : p.love) {
        // The limit starts at 70 and must be exceeded, so a love of 70 is passed over and 71
        // counts. Of two equal loves the one met first is kept.
        if (love <= most || !who(id).live) continue;
        dearest = id;
        most = love;
    }
    return dearest;
}

void maySendNote(Party& party, person& sender, person& beloved) {
    if (party.tally.notes > 4 || beloved.id == sender.par()) return;
    const int servantId = servantOf(sender);
    if (!isPresent(servantId) || !chance(0.1F)) return;
    // The finder is drawn from the whole guest list and may turn out to be the sender or the
    // beloved, which is why both are ruled out below.
    const person &servant = who(servantId), &finder = who(dns::partyp.anyone());
    // Being forewarned takes an awakened sender and a servant who is not awakened. It rules out
    // both outcomes of an interception, so the note is then carried.
    const bool forewarned = isAwakened(sender) && !isAwakened(servant);
    const bool read = finder.age() >= 10 && finder.id != beloved.id && finder.id != sender.id &&
                      wouldBetray(finder, servant, sender) && !forewarned;
    // A note that is not read can still be stopped, with the servant keeping silent, and loyalty
    // makes this likelier. At 75 it happens when draw() is below 0.5; at 0 or less this part
    // cannot succeed unless draw() is negative.
    if (read || (draw() * 150 < static_cast<float>(servant.getloyalty(sender.id)) && !forewarned)) {
        record(Event::noteIntercepted, titled(sender), party.occasion(), servant.id, titled(beloved),
               read ? noteIsRead : servantKeepsSilent, finder.id);
    } else {
        record(Event::servantCarriesNote, titled(sender), party.occasion(), servant.id, titled(beloved), 0);
    }
    noteSent(party, sender);
}

/// A foretold love at first sight needs a free heart, and someone it could go to.
bool couldStillFall(const person& guest, const person& other) {
    return isFreeToCourt(guest) && !ismonk(guest) && guest.age() <= 46 && findlove(guest, /*notleave=*/false) == -1 &&
           !other.has(Flag::partyPaired) && checkcanlovewithage(guest, other.id);
}

bool fallsFor(const person& guest, const person& other) {
    return checkfallin(guest, other.id) && checkcoverlove(guest, other.id);
}

} // namespace

void foretoldCourtship(Party& party) {
    for (const Plan& plan : duePlans(Event::noteIntercepted)) foretoldInterception(party, plan);
    for (const Plan& plan : duePlans(Event::servantCarriesNote)) foretoldNote(party, plan);
    for (const Plan& plan : duePlans(Event::showsLoveOpenly)) {
        if (const auto pair = stillInLove(plan, 11)) courtOpenly(party, plan.close(), pair->first, pair->second);
    }
}

void mayCourt(Party& party, person& guest) {
    // This is a lambda and not a stored value because it is asked twice. The second time it sees
    // the flag that maySendNote may have set, so a guest does not send a note and show love openly
    // in the same call.
    const auto hasCourted = [&] { return guest.has(Flag::partyAdmired) || guest.has(Flag::partyGossip); };
    if (!isFreeToCourt(guest) || hasCourted()) return;
    const int beloved = dearestOf(guest);
    if (!isPresent(beloved) || !isAdult(beloved)) return;
    // A spouse can be the one loved most. maySendNote turns a spouse away, but love may still be
    // shown openly to one below.
    maySendNote(party, guest, who(beloved));
    if (guest.cha() != 0 && !guest.has(Tag::aloof) && !hasCourted() && party.tally.courtings <= 4 && chance(0.1F))
        courtOpenly(party, 0, guest, who(beloved));
}

void foretoldCrushes(Party& party) {
    for (const Plan& plan : duePlans(Event::fallsForGuest)) {
        // The cells run the other way round from the courtship plans: the beloved is in cell 6 and
        // the admirer in cell 11, matching the order in which the event is recorded.
        const auto pair = pairAtHand(plan, 11, 6);
        if (!pair) continue;
        auto& [admirer, beloved] = *pair;
        if (!couldStillFall(admirer, beloved) || isjian(beloved) || admirer.getloyalty(beloved.id) < 0) continue;
        if (contains(dns::onlyyou, admirer.id) && !beloved.isPlayer()) continue;
        const int offset = plan.close();
        // mayFallForGuest passes over an admirer with this flag. isOutOfHarmsWay reads it too, so
        // while it is set he is not hurt as a bystander in an attack.
        admirer.addflag(Flag::partySmitten);
        ++party.tally.crushes;
        record(Event::fallsForGuest + offset, titled(beloved), party.occasion(), titled(admirer));
    }
}

void mayFallForGuest(Party& party, person& guest) {
    // Only the grown fall in love at a party, from eighteen.
    if (guest.has(Flag::partySmitten) || !aged(guest, person::adultAge, 46) || party.tally.crushes > 5) return;
    if (guest.mourning0 != 0 || findlove(guest, /*notleave=*/false) != -1 || !chance(0.05F)) return;
    Ints glimpsed;
    // The player gets her own chance of being seen, 0.05 with forty guests. The cast matters: in
    // whole numbers 2 / 40 would be 0.
    if (dns::withhid && chance(2 / static_cast<float>(dns::partyp.count()))) glimpsed.push_back(player);
    // push_back keeps repeats, unlike addOnce, so a guest drawn twice is also weighed twice.
    for (int i = 0; i < 4; ++i) glimpsed.push_back(dns::partyp.anyone());
    person* beloved = firstOf(glimpsed, [&](const person& p) {
        return !isjian(p) && !p.has(Flag::partyPaired) && guest.getloyalty(p.id) >= 0 && fallsFor(guest, p) &&
               chance(0.5F);
    });
    if (!beloved) return;
    record(Event::fallsForGuest, titled(*beloved), party.occasion(), titled(guest));
    ++party.tally.crushes;
}

void foretoldEntertainerCrushes(Party& party) {
    for (const Plan& plan : duePlans(Event::smittenWithEntertainer)) {
        const auto pair = pairAtHand(plan, 6, 11);
        if (!pair) continue;
        auto& [guest, entertainer] = *pair;
        if (!couldStillFall(guest, entertainer) || !isjian(entertainer, /*onlysinger=*/true) ||
            guest.getloyalty(entertainer.id) != 0)
            continue;
        const int offset = plan.close();
        guest.addflag(Flag::partyJealous);
        // The tally is read in two places: any crush at all stops mayFallForEntertainer, and more
        // than four stop the last round of drawn shielding in menShieldTheirBeloved.
        ++party.tally.entertainerCrushes;
        record(Event::smittenWithEntertainer + offset, titled(guest), party.occasion(), entertainer.job(),
               entertainer.id);
    }
}

void mayFallForEntertainer(Party& party, person& guest) {
    if (guest.has(Flag::partyJealous) || guest.has(Flag::partyPaired) || party.tally.entertainerCrushes > 0) return;
    if (guest.mourning0 != 0 || !isAdult(guest) || !chance(0.01F)) return;
    // The offices are tried in this order and the first match returns, so a singer is considered
    // only when no musician was chosen, and a dancer only after both.
    for (const int office : {Office::musician, Office::singer, Office::dancer}) {
        const person* entertainer = firstOf(dns::jobp(office), [&](const person& p) {
            return isGuest(p.id) && chance(0.3F) && guest.getloyalty(p.id) == 0 && fallsFor(guest, p);
        });
        if (!entertainer) continue;
        record(Event::smittenWithEntertainer, titled(guest), party.occasion(), entertainer->job(), entertainer->id);
        ++party.tally.entertainerCrushes;
        return;
    }
}

} // namespace parties
