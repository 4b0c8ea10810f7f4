// An assassin strikes at one of the mightiest guests. In the panic men show whom they care for, and bystanders are hurt.
#include "families/recognition.h"
#include "families/standing.h"
#include "parties/incidents.h"
#include "parties/mishaps.h"
#include "state/tables.h"

namespace parties {
namespace {

/// What becomes of a bystander: one more than the like harm of an accident, or death.
namespace Harm {
constexpr int wounded = 1, maimed = 2, lamed = 3, scarred = 4, missing = 5, killed = 6;
}

/// An attack that has been recorded.
struct Attack {
    person& target;
    int number;
};

/// The ruler, the first ladies of the palace and the two mightiest officials, as far as they are free at the party.
Ints likelyTargets() {
    Ints targets;
    for (int office = Office::empressDowager; office <= Office::nobleConsort; ++office) {
        for (const int id : dns::jobp(office)) targets.addOnce(id);
    }
    // While fewer than two officials count as mighty, only those there are can be struck at; the party goes on.
    for (int rank = 0; rank < std::min(dns::powerp.count(), 2); ++rank) targets.addOnce(dns::powerp[rank]);
    std::erase_if(targets, [](int id) { return !dns::checklive(id) || !isGuest(id) || isTakenUp(who(id)); });
    return targets;
}

const person* drawInstigator(const person& target, int youngest) {
    return firstOf(atMost(target.reloyalty, -30), [&](const person& p) {
        return p.id != target.id && !isRuler(p.id) && dns::checklive(p.id) && p.age() >= youngest && chance(0.2F) &&
               p.pos <= Place::lastProvince;
    });
}

/// Nothing when there is no attack, or when someone who knew of it has thwarted it.
std::optional<Attack> strike(const Party& party) {
    const Ints targets = likelyTargets();
    for (const int id : targets) {
        const auto plan = lastPlanFor(eventList(Event::assassinStrikes, 0, id, party.occasion(), 0), /*inparty=*/true);
        const person* instigator = plan ? drawInstigator(who(id), 0) : nullptr;
        if (!instigator) continue;
        int offset = plan->close();
        if (isAwakened(who(id))) offset = Band::awakened;
        const int number = record(Event::assassinStrikes + offset, titled(id), party.occasion(), instigator->id);
        if (offset != 0) return std::nullopt;
        return Attack{who(id), number};
    }
    if (party.foretold) return std::nullopt;
    for (const int id : targets) {
        if (const person* instigator = chance(0.08F) ? drawInstigator(who(id), 16) : nullptr)
            return Attack{who(id), record(Event::assassinStrikes, titled(id), party.occasion(), instigator->id)};
    }
    return std::nullopt;
}

void shield(const Attack& attack, int offset, Titled protector, int beloved) {
    recordUnder(attack.number, Event::shieldsBeloved + offset, protector, titled(attack.target), titled(beloved));
}

void playerShields(const Attack& attack) {
    if (!dns::withhid || thePlayer().skill(Skill::riding) < 5) return;
    Ints dear{dns::onlove()};
    dear.append(dns::onstars1);
    if (const person* shielded = firstOf(dear, [](const person& p) { return isGuest(p.id) && bothAdults(p, player); }))
        shield(attack, 0, princess, shielded->id);
}

/// The beloved of a man, if she is at the party; else -1.
int belovedAtHand(const person& guest) {
    const int beloved = guest.sex() == Sex::male ? findlove(guest) : -1;
    return isPresent(beloved) && bothAdults(guest, beloved) ? beloved : -1;
}

bool hasFondPartnerBeside(const person& man, int beloved) {
    return man.par() != beloved && isGuest(man.par()) && who(man.par()).getlove(man.id) >= 50;
}

void leavePartner(const Attack& attack, person& man, int beloved) {
    recordUnder(attack.number, Event::shieldsBelovedOverPartner, titled(man), titled(attack.target), titled(beloved),
                man.waitm > 0, man.par());
}

/// Answers how many did.
int foretoldShielding(const Attack& attack) {
    int count = 0;
    for (const int id : dns::partyp) {
        const int beloved = belovedAtHand(who(id));
        if (beloved == -1) continue;
        auto plan = lastPlanFor(eventList(Event::shieldsBelovedOverPartner, 0, id, 0, 0, 0));
        if (!plan) plan = lastPlanFor(eventList(Event::shieldsBeloved, 0, id, 0, 0, 0));
        if (!plan) continue;
        if (hasFondPartnerBeside(who(id), beloved)) {
            leavePartner(attack, who(id), beloved);
        } else {
            shield(attack, plan->close(), titled(id), beloved);
        }
        ++count;
    }
    return count;
}

void menShieldTheirBeloved(const Party& party, const Attack& attack) {
    const int foretold = foretoldShielding(attack);
    if (party.foretold) return;
    const auto belovedOf = [](int id) { return who(id).has(Flag::partyAdmired) ? -1 : belovedAtHand(who(id)); };
    if (foretold <= 4) {
        for (const int id : dns::partyp) {
            const int beloved = belovedOf(id);
            if (beloved != -1 && hasFondPartnerBeside(who(id), beloved) && chance(0.5F))
                leavePartner(attack, who(id), beloved);
        }
    }
    if (party.tally.entertainerCrushes > 4) return;
    for (const int id : dns::partyp) {
        if (const int beloved = belovedOf(id); beloved != -1 && chance(0.05F)) shield(attack, 0, titled(id), beloved);
    }
}

bool hasOnlyOneLife(person& p) {
    return p.beforleaveid == -1 && p.beforlostmemoryid == -1 && p.beforlostid == -1 && p.nid == -1 && !isdidsave(p);
}

bool isOutOfHarmsWay(const person& guest) { return guest.has(Flag::partySmitten) || isAwakened(guest); }

/// Who treats a bystander: the offset of the event's type, and the level of medicine for which a physician is sought.
struct Care {
    int offset = 0, level = 0;
};

/// The player tends those close to her, or sends for the physician when it is beyond her.
Care careFor(const person& guest, int level) {
    if (!dns::withhid || guest.onstar() < Star::close) return {};
    return {thePlayer().skill(Skill::medicine) >= static_cast<float>(level) ? Band::withPlayer : 0, level};
}

void hurt(const Attack& attack, person& guest, int harm, Care care) {
    recordUnder(attack.number, Event::hurtInAttack + care.offset, titled(guest), titled(attack.target), harm,
                physicianFor(guest.id, care.level));
}

/// The level of medicine that a foretold harm asks of whoever tends it. A past life may have written a harm of 9, which
/// no bystander draws now: it asks the highest level, while a foretold death asks none.
int medicineForForetoldHarm(int harm) { return harm == 9 ? 8 : medicineForMishap(harm - 1); }

/// Answers how many came to harm.
int foretoldCasualties(const Attack& attack) {
    int count = 0;
    for (const int id : dns::partyp) {
        person& guest = who(id);
        const auto plan =
            isOutOfHarmsWay(guest) ? std::nullopt : lastPlanFor(eventList(Event::hurtInAttack, 0, id, 0, 0, 0));
        if (!plan) continue;
        int harm = (*plan)[9];
        if (const int helper = dns::gettag22fami(id, 1); helper != -1) {
            recordUnder(attack.number, awakened(Event::hurtInAttack), titled(guest), titled(attack.target), harm, -1,
                        helper);
            continue;
        }
        if (harm == Harm::missing && !hasOnlyOneLife(guest)) harm = Harm::wounded;
        const bool accepted = (*plan)[PendingCell::state] == Pending::accepted;
        const Care care = accepted ? Care{Band::withPlayer, 0} : careFor(guest, medicineForForetoldHarm(harm));
        plan->close();
        hurt(attack, guest, harm, care);
        guest.addflag(Flag::partyMishap);
        ++count;
    }
    return count;
}

int drawHarm(const person& target, person& guest) {
    const float luck = draw();
    // No bystander is killed or carried off while the one struck at is someone the story still needs; nor is a
    // bystander who is himself such a person, since his death would end a storyline just as surely.
    const bool spared = contains(dns::cantdead, target.id) || contains(dns::cantdead, guest.id);
    if (luck < 0.8F) return Harm::wounded;
    if (luck < 0.82F) return spared ? Harm::wounded : Harm::killed;
    if (luck < 0.84F && !target.has(Tag::maimedHand)) return Harm::maimed;
    if (luck < 0.86F && !target.has(Tag::lame)) return Harm::lamed;
    if (luck < 0.88F && !target.has(Tag::scarred)) return Harm::scarred;
    return hasOnlyOneLife(guest) && !spared ? Harm::missing : Harm::wounded;
}

void bystandersAreHurt(const Party& party, const Attack& attack) {
    Ints guarded{attack.target.id, player, Cast::protector, dns::kingid()};
    // With the throne empty there is no ruler to guard, and once the protector is gone from the world there is none to
    // flag either: the attack still runs its course for the others, rather than ending the party with a failed lookup.
    std::erase_if(guarded, [](int id) { return !dns::persons.contains(id); });
    for (const int id : guarded) who(id).addflag(Flag::partySmitten);
    if (foretoldCasualties(attack) <= 4 && !party.foretold) {
        for (const int id : dns::partyp) {
            person& guest = who(id);
            if (isOutOfHarmsWay(guest) || guest.has(Flag::partyMishap) || !chance(0.05F)) continue;
            const int harm = drawHarm(attack.target, guest);
            hurt(attack, guest, harm, careFor(guest, harm == Harm::killed ? 8 : medicineForMishap(harm - 1)));
        }
    }
    for (const int id : guarded) who(id).removeflag(Flag::partyMishap);
    unflagGuests(Flag::partyAdmired, Flag::partyFortune);
}

} // namespace

void assassinStrikes(Party& party) {
    if (party.kind == PartyKind::hunt && isAwakened(who(party.presider.id))) return;
    const std::optional<Attack> attack = strike(party);
    if (!attack) return;
    playerShields(*attack);
    menShieldTheirBeloved(party, *attack);
    bystandersAreHurt(party, *attack);
}

} // namespace parties
