// What a party is remembered for: the guest who shone, the object an infant picked, the finest of the young.
#include "characters/marriage.h"
#include "parties/incidents.h"

namespace parties {
namespace {

/// The best so far at some skill.
struct Best {
    person* guest = nullptr;
    int experience = 0;
};

// A guest must beat `best` outright, so of equals the one earlier in the guest list wins, and a
// `best` passed in comes back unchanged when nobody exceeds it. With the default start, a guest
// whose experience is 0 is not chosen and the answer may hold a null guest.
Best bestGuestAt(int skill, Best best = {}) {
    for (const int id : dns::partyp) {
        person& guest = who(id);
        if (guest.e(skill) > best.experience && guest.age() < 37 && !isTakenUp(guest) && guest.job() != Office::servant)
            best = {&guest, guest.e(skill)};
    }
    return best;
}

/// The player wins a tie.
person* bestOrPlayer(int skill) {
    // The player is taken off the guest list when the party opens, so the search alone does not
    // weigh her. If no guest qualifies, the experience to match is 0 and a player with 0 is still
    // chosen.
    const Best best = bestGuestAt(skill);
    return dns::withhid && thePlayer().e(skill) >= best.experience ? &thePlayer() : best.guest;
}

bool looksOn(const person& guest, const person& star) {
    return !guest.has(Flag::partyPaired) && !isTakenUp(guest) && guest.age() >= 6 && guest.id != star.id &&
           !(isAwakened(guest) && guest.getloyalty(star.id) >= 70);
}

bool couldBeSmitten(const person& guest, const person& star) {
    return aged(guest, person::adultAge, 45) && guest.job() != Office::monk && checkfallin0(guest, star.id);
}

// Works in two passes that share the counters: foretold reactions are replayed first, then chance
// adds more. The limit of five binds only the second pass, but the replays count towards it: after
// three foretold smitten guests, chance can add two.
void starIsAdmired(const Party& party, person& star) {
    int smitten = 0, admiring = 0;
    const auto fall = [&](person& guest, int loyalty, int love) {
        ++smitten;
        record(Event::smittenByStarGuest, titled(guest), titled(star), party.kind, loyalty, love);
    };
    const auto admire = [&](person& guest) {
        ++admiring;
        record(Event::admiresStarGuest, titled(guest), titled(star), party.kind);
    };
    for (const int id : dns::partyp) {
        person& guest = who(id);
        if (!looksOn(guest, star)) continue;
        std::optional<Plan> plan;
        // The assignment inside the condition matters: a guest who could be smitten but has no
        // such plan falls through to the search for plain admiration, and `plan` afterwards tells
        // whether either search found one.
        if (couldBeSmitten(guest, star) &&
            (plan = lastPlanFor(eventList(Event::smittenByStarGuest, 0, id, 0, star.id, 0, 0, 0)))) {
            plan->close();
            // A plan holds the event's values four cells further on than `eventList` lays them
            // out: loyalty is value 6 there and cell 10 here, love 7 and 11.
            fall(guest, (*plan)[10], (*plan)[11]);
        } else if ((plan = lastPlanFor(eventList(Event::admiresStarGuest, 0, id, 0, star.id, 0)))) {
            plan->close();
            admire(guest);
        }
        // Keeps the second pass from letting the same guest react twice.
        if (plan) guest.addflag(Flag::partyChosen);
    }
    for (const int id : dns::partyp) {
        person& guest = who(id);
        if (party.foretold || !looksOn(guest, star) || guest.has(Flag::partyChosen)) continue;
        // The two outcomes exclude each other: a guest who could be smitten but fails a check or
        // the draw is not then offered plain admiration.
        if (!couldBeSmitten(guest, star)) {
            if (admiring < 5 && chance(0.05F)) admire(guest);
        } else if (smitten < 5 && checkcoverlove(guest, star.id) && checkfallin(guest, star.id) && chance(0.05F)) {
            // Drawn in separate statements because C++ leaves the order in which the arguments of
            // one call are evaluated open, and the two ranges would then take their random numbers
            // in no fixed order.
            const int loyalty = drawInt(50, 90);
            const int love = drawInt(10, 35);
            fall(guest, loyalty, love);
        }
    }
    unflagGuests(Flag::partyChosen);
}

void honour(person& star, Titled presider) {
    star.addPre(+2);
    if (dns::checklive(presider.id)) addlo(who(presider.id), star.id, +6);
}

/// A way to shine: its event, how the player's notice names the art, and whether she gets to know the star.
struct Feat {
    int event, art;
    bool meetsPlayer;
};
constexpr Feat riding{Event::shinesAtRiding, 0, true}, letters{Event::shinesInLetters, 1, true},
    strategy{Event::shinesInStrategy, 2, false};

void shine(const Party& party, person* star, const Feat& feat) {
    const Titled presider = currentPresider();
    // The host gives the prizes at his own party; he does not win them.
    if (!star || star->id == presider.id) return;
    // Settled before anything is recorded: the player has to be there and must not be the star
    // herself, or she would get a notice about her own success.
    const bool watched = dns::withhid && !star->isPlayer();
    honour(*star, presider);
    // Riding is the feat of four kinds of party, so its record has to carry the kind. The other
    // two feats belong to one kind each, and their records leave it out.
    if (feat.event == riding.event) {
        record(feat.event, titled(*star), party.kind, presider);
    } else {
        record(feat.event, titled(*star), presider);
    }
    // The player's notice has no parent: a fixed number there would name some unrelated record.
    if (watched) record(Event::witnessesGuestShine, titled(*star), party.kind, presider, feat.art);
    if (watched && feat.meetsPlayer) {
        star->addflag(Flag::metPlayer);
        addlo(*star, player, +3);
    }
    starIsAdmired(party, *star);
}

person* bestPoet() {
    const PlayerMingles mingling;
    return bestGuestAt(Skill::literature).guest;
}

void matchVersesWithGuestOfHonour(const Party& party) {
    person& honoured = who(party.second());
    person* star = isTakenUp(honoured) ? nullptr : bestPoet();
    // When the guest of honour is the best poet, the contest is dropped; the second best is not
    // put in that place.
    if (!star || star == &honoured) return;
    const bool watched = dns::withhid && !star->isPlayer();
    const Titled presider = currentPresider();
    honour(*star, presider);
    // These come on top of what `honour` has just given, and they go both ways between the two
    // poets.
    addlo(honoured, star->id, +10);
    addlo(*star, honoured.id, +10);
    record(Event::shinesBesideGuestOfHonour, titled(*star), honoured.id, presider.id);
    if (watched) // No parent, as for the notice above.
        record(Event::witnessesContestOfVerse, titled(*star), titled(honoured),
               thePlayer().skill(Skill::literature) < 3);
    starIsAdmired(party, *star);
}

void infantPicks(int infant) {
    // Drawn even when a plan then replaces it, so a foretold pick uses up a random number just as
    // a free one does.
    int object = drawInt(2, 8);
    if (const auto plan = lastPlanFor(eventList(Event::firstBirthdayPick, 0, infant, 0))) {
        object = (*plan)[7];
        plan->close();
    }
    record(Event::firstBirthdayPick, titled(infant), object);
}

/// The unmarried young of one sex, the most accomplished first.
Ints ranking(const Ints& candidates, int sex, std::array<int, 4> skills) {
    std::vector<std::pair<int, float>> scores;
    for (const int id : candidates) {
        if (!dns::checklive(id)) continue;
        const person& p = who(id);
        if (p.sex() != sex || ismarried(p, /*withpre=*/false) || isjian(p) || !aged(p, 16, 26)) continue;
        float levels = 0;
        for (const int skill : skills) levels += p.skill(skill);
        const float looks = p.has(Tag::beautiful) ? 1.3F : p.has(Tag::plain) ? 0.7F : 1.0F;
        // One skill level weighs as much as 1000 points of `eff`. Levels adding up to 20 with an
        // `eff` of 1000 give 500 + 25 = 525, which becomes 682.5 for the beautiful and 367.5 for
        // the plain.
        scores.emplace_back(id, (levels * 25 + static_cast<float>(p.eff) * 0.025F) * looks);
    }
    // The stable sort leaves equal scores in the order of `candidates`, so the same list ranks the
    // same way each time.
    std::ranges::stable_sort(scores, std::greater{}, &std::pair<int, float>::second);
    Ints ranked;
    for (const auto& score : scores) ranked.push_back(score.first);
    return ranked;
}

} // namespace

void servantJoinsArmy(Party& party) {
    if (party.second() != Cast::commander || !dns::checklive(Cast::futureGeneral)) return;
    person& servant = who(Cast::futureGeneral);
    if (servant.pos == Place::capital && servant.job() == Office::servant &&
        who(Cast::commander).getloyalty(servant.id) >= -29)
        record(Event::servantJoinsArmy, titled(Cast::commander), party.occasion(), titled(servant));
}

void mainMoment(Party& party) {
    switch (party.kind) {
    case PartyKind::flowerViewing:
    case PartyKind::wedding:
    case PartyKind::jubilee:
    case PartyKind::victory: {
        // The player's own riding is the mark to beat: if she has 10, a guest with 10 leaves her
        // the winner and one with 11 takes her place.
        const Best toBeat = dns::withhid ? Best{&thePlayer(), thePlayer().e(Skill::riding)} : Best{};
        return shine(party, bestGuestAt(Skill::riding, toBeat).guest, riding);
    }
    case PartyKind::poetry: return shine(party, bestOrPlayer(Skill::strategy), strategy);
    case PartyKind::revel: return shine(party, bestOrPlayer(Skill::literature), letters);
    case PartyKind::welcome: return matchVersesWithGuestOfHonour(party);
    case PartyKind::firstBirthday: return infantPicks(party.second());
    default: return;
    }
}

void rankYoungGuests(Party&) {
    // The player is talked of whether she comes or not.
    Ints withPlayer = dns::partyp.ids();
    // Done on a copy, so the guest list itself does not gain her. She still has to pass the same
    // tests of age and marriage in `ranking`.
    withPlayer.addOnce(player);
    const Ints women =
        ranking(withPlayer, Sex::female, {Skill::music, Skill::calligraphy, Skill::literature, Skill::dance});
    const Ints men = ranking(dns::partyp.ids(), Sex::male,
                             {Skill::literature, Skill::martialArts, Skill::intrigue, Skill::strategy});
    // Four of each are named, but only out of at least six. The check also guarantees that
    // `first(4)` below has enough elements to take.
    if (women.count() < 6 || men.count() < 6) return;
    Ints list{Event::youngGuestsRanked};
    for (const Ints* ranked : {&women, &men}) {
        for (const int id : IntSpan(*ranked).first(4)) appendArgument(list, titled(id));
    }
    dns::addhistory(list);
}

} // namespace parties
