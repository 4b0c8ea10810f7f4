// The inner palace.
#include <climits>
#include <cstdint>

#include "characters/love.h"
#include "daily/checks/checks.h"
#include "families/households.h"
#include "offices/holders.h"
#include "parties/conception.h"
#include "state/reset.h"

namespace daily {
namespace {

// Picks the day's event for the ruler's wives, other consorts, palace maids, guards, eunuchs and
// court artists. The functions at the end are the entry points, and each passes with Outcome::goOn
// when the person is not of its kind. They draw a roll or a chance and call helpers that look for
// a rival, friend, maid or palace man. A helper that finds nobody suitable usually answers goOn,
// and callers that compare with Outcome::done then try the next idea on the same roll. Meetings
// with palace men share one kept list, rebuilt when the office holders change.
int palaceMaidOf(const person& mistress, int minimumLoyalty = INT_MIN) {
    return firstWho(mistress.employee, [&](int id) {
        // It is the mistress's feeling for the maid that counts, not the maid's for her. The
        // default of INT_MIN lets any feeling pass.
        return atHand(id) && who(id).job() == Office::palaceMaid && mistress.getloyalty(id) >= minimumLoyalty;
    });
}

/// The only men whom the women of the palace see: its physicians, then its guards, with each one's first place among
/// them. Every maid and consort asks for them on her day, so they are kept while the holder sets stand as they were.
struct PalaceMen {
    // The value of dns::holdersRevision() for which the list was built; a different value means
    // that it is out of date.
    std::uint64_t holders = 0;
    // Needed beside the revision, since holders starts at 0 and an unbuilt list would otherwise
    // pass for a current one if the revision were 0 as well.
    bool made = false;
    Ints ids;
    IntMap place;
};

// Gives a reference to the kept list, not a copy. A later call after a change of office holders
// rebuilds that same object, so the reference should not be held across such a change.
const PalaceMen& palaceMen() {
    static dns::WorldCache<PalaceMen> kept;
    PalaceMen& men = kept.value;
    if (men.made && men.holders == dns::holdersRevision()) return men;
    men.ids = dns::holdersOf(Office::palaceDoctor);
    men.ids.append(dns::jobp(Office::palaceGuard));
    // The ids are assigned afresh above, but places are only added, so old ones would survive and
    // block the new ones unless cleared.
    men.place.clear();
    for (int index = 0; index < std::ssize(men.ids); ++index) {
        // A man listed twice keeps his earlier place, where a walk through ids would meet him
        // first. With doctors 7 and 9 and guards 9 and 4, ids is 7, 9, 9, 4; man 9 keeps place 1
        // and man 4 gets place 3.
        if (!men.place.contains(men.ids[index])) men.place.add(men.ids[index], index);
    }
    men.holders = dns::holdersRevision();
    men.made = true;
    return men;
}

/// The palace man whom `woman` trusts most, as `mostTrusted` finds him. She knows far fewer men than a large court's
/// palace holds, or far more than a small one's: the shorter of her feelings and the men is walked, to one answer,
/// since the first in the men's order wins among equals and `test` draws nothing.
template <class Test>
int mostTrustedPalaceMan(const person& woman, Test test) {
    const PalaceMen& men = palaceMen();
    // With 40 palace men, a woman with 60 feelings has the men walked, and one with 12 has her
    // feelings walked. The player goes through mostTrusted whatever the sizes.
    if (woman.isPlayer() || woman.loyalty.size() >= std::ssize(men.ids)) return mostTrusted(woman, men.ids, test);
    int best = -1, bestLoyalty = 0, bestPlace = 0;
    woman.loyalty.forEach([&](const std::pair<int, int>& feeling) {
        const auto [id, loyalty] = feeling;
        // Feelings of 0 or less do not count as trust, so the answer stays -1 for a woman who
        // trusts none of these men.
        if (loyalty < bestLoyalty || loyalty <= 0 || id == woman.id) return;
        const int* place = men.place.find(id);
        // A null place means that the person she knows is not a palace man. Among equals the
        // smaller place wins whatever order her feelings come in: at 50 each, the man at place 1
        // replaces the man at place 3. The test runs last, after the cheap lookups.
        if (!place || (loyalty == bestLoyalty && *place > bestPlace) || !test(id)) return;
        best = id;
        bestLoyalty = loyalty;
        bestPlace = *place;
    });
    return best;
}

// The office is drawn first, half and half, so numbers do not matter: a lone doctor is picked as
// often as all the guards together. The result can be -1 and is not filtered for being free or at
// hand.
int anyPalaceMan() { return dns::randomjobp(chance(0.5F) ? Office::palaceDoctor : Office::palaceGuard); }

bool loveEachOther(const person& one, const person& other) {
    // Love is kept separately for each side, so both directions have to reach 70.
    return one.getlove(other.id) >= 70 && other.getlove(one.id) >= 70;
}

Outcome meetInSecret(Day& day, person& lover) {
    return endWith(Event::palaceTryst, titled(day.self), titled(lover), dns::checkpregran(day.self, lover));
}

Outcome courtRuler(Day& day) {
    // Drawn ahead of the test on cha(), so the draw is used up even when the answer is going to be
    // 2.
    const bool dances = chance(0.5F);
    return endWith(Event::consortCourtsRuler, titled(day.self), dns::kingid(), day.self.cha() == 3 ? 2 : int{dances});
}

Outcome pullRankOn(Day& day, person& rival) {
    // A smaller tjobl is a higher rank, so an equal or lower consort cannot pull rank.
    if (tjobl(day.self) >= tjobl(rival)) return Outcome::goOn;
    // A lead of 100 in eff allows open humiliation: 350 against 250 is enough, while 349 falls
    // through to punishing the rival's maid.
    if (day.self.eff >= rival.eff + 100)
        return endWith(asLivedBy(rival, Event::consortHumiliatesRival), titled(day.self), titled(rival), drawInt(0, 3));
    const int maid = palaceMaidOf(rival);
    return maid == -1
               ? Outcome::goOn
               : endWith(asLivedBy(rival, Event::consortPunishesRivalsMaid), titled(day.self), titled(rival), maid);
}

Outcome poison(Day& day, person& rival) {
    const int senior = gethigherhougong(day.self);
    int degree = drawInt(0, 8);
    // Degrees of 6 and more need a senior consort to be part of the affair. Without one they are
    // lowered to 5, so the event does not receive a high degree together with a senior of -1.
    if (senior == -1 && degree >= 6) degree = 5;
    const bool losesMemory = chance(0.05F);
    return endWith(asLivedBy(rival, Event::consortPoisonsRival), titled(day.self), titled(rival), degree, losesMemory,
                   senior);
}

Outcome bribePhysicianOf(Day& day, person& rival) {
    // The physician must prefer the plotter to the victim and not be devoted to the victim.
    // Feelings of 40 and 30 will do, but 80 and 75 will not, since 75 is over the limit of 70.
    const auto canBeBought = [&](int id) {
        return isFree(id) && who(id).getloyalty(day.id) > who(id).getloyalty(rival.id) &&
               who(id).getloyalty(rival.id) < 70;
    };
    const int physician =
        bestWho(dns::jobp(Office::palaceDoctor), canBeBought, -1, [&](int id) { return who(id).getloyalty(day.id); });
    return physician == -1 ? Outcome::goOn
                           : endWith(asLivedBy(rival, Event::consortBribesPhysician), titled(day.self), physician,
                                     titled(rival), drawInt(0, 2));
}

Outcome mayPlotAgainstRival(Day& day) {
    if (day.self.blacknum < 30) return Outcome::goOn;
    // Each disliked, free wife is taken with one half, in the order of the list. Of three such
    // wives the first is chosen with 0.5, the second with 0.25 and the third with 0.125, and
    // otherwise there is no plot.
    const int id = firstWho(dns::getallwife(/*checkleave=*/true),
                            [&](int wife) { return day.self.getloyalty(wife) < 0 && isFree(wife) && chance(0.5F); });
    if (id == -1) return Outcome::goOn;
    person& rival = who(id);
    const float roll = draw();
    // If rank gives her no hold, the same roll is still below 0.4 and the plot turns to poison.
    if (roll < 0.1F && pullRankOn(day, rival) == Outcome::done) return Outcome::done;
    if (roll < 0.4F) return poison(day, rival);
    // A search that finds no physician to bribe is returned as goOn, without a turn to slander.
    // The caller may then go on to its own next step.
    if (roll < 0.8F) return bribePhysicianOf(day, rival);
    return endWith(asLivedBy(rival, Event::consortSlandersRival), titled(day.self), titled(rival), drawInt(0, 5));
}

Outcome consortMeetsPalaceMan(Day& day) {
    person& self = day.self;
    // He must be at hand and trusted above 0; only when there is no such man does chance name one.
    int id = mostTrustedPalaceMan(self, atHand);
    if (id == -1) id = anyPalaceMan();
    if (id == -1) return Outcome::done;
    person& man = who(id);
    // Every way this meeting can go is a flirtation or worse, so it happens only between adults.
    if (!bothAdults(self, man)) return Outcome::goOn;
    // Here the man does the admiring, and only one who does not dislike the player. Since this
    // comes before the test for mutual love, even a loved man may end the meeting this way.
    if (loyaltyToPlayer(man) >= 0 && chance(0.3F))
        return endWith(Event::palaceManAdmires, titled(man), titled(self), checkfallin(man, day.id));
    if (loveEachOther(self, man)) return meetInSecret(day, man);
    const Sparks sparks = sparksBetween(self, man);
    // A guard is met in the garden without exception, a doctor half the time. The draw is made for
    // both.
    const bool inGarden = chance(0.5F) || man.job() == Office::palaceGuard;
    return endWith(Event::palaceEncounter, titled(self), titled(man), inGarden ? 0 : 1, sparks.first, sparks.second);
}

Outcome chatsWithMaid(Day& day) {
    if (!ishougong(day.self, /*onlywife=*/true)) return Outcome::goOn;
    // The maid must not be disliked by her mistress, a limit that pullRankOn does not set when it
    // looks for a rival's maid.
    const int maid = palaceMaidOf(day.self, /*minimumLoyalty=*/0);
    return maid == -1 ? Outcome::goOn : endWith(Event::consortChatsWithMaid, titled(day.self), maid, drawInt(0, 3));
}

Outcome keepsFriendCompany(Day& day) {
    // The friendship has to hold both ways: the day's consort trusts the other most, and the other
    // feels at least 1 for her.
    const int id = mostTrusted(day.self, dns::getallhougong(),
                               [&](int other) { return atHand(other) && who(other).getloyalty(day.id) >= 1; });
    if (id == -1) return idle(day);
    // The smaller tjobl is the higher rank: a friend at 3 is senior to a consort at 5. At equal
    // rank the consort whose day it is counts as the senior.
    const bool friendIsSenior = tjobl(who(id)) < tjobl(day.self);
    person& senior = friendIsSenior ? who(id) : day.self;
    person& junior = friendIsSenior ? day.self : who(id);
    // The senior is named unless she dislikes the player, in which case the junior is named
    // without a test of her own feelings.
    const int openToPlayer = loyaltyToPlayer(senior) < 0 ? junior.id : senior.id;
    const int hobby = junior.hobby0();
    // The junior's hobby decides the scene. One of these six gives kind 0 with the hobby passed
    // along; any other gives a kind drawn from 1 up and a hobby of 0.
    if (oneOf(hobby, {Skill::music, Skill::literature, Skill::dance, Skill::wine, Skill::painting, Skill::cooking})) {
        return endWith(Event::consortsKeepCompany, titled(senior), titled(junior), 0, hobby, openToPlayer);
    }
    return endWith(Event::consortsKeepCompany, titled(senior), titled(junior), drawInt(1, 4), 0, openToPlayer);
}

/// The mother, sisters and nieces who may call on a consort.
Ints visitorsFromHome(const person& consort) {
    Ints visitors;
    // Being free is enough here, while the others must also pass the tests of place and feeling in
    // mayCall.
    if (isFree(consort.mo)) visitors.push_back(consort.mo);
    // The siblings are read from who(consort.fa), so the search has to stop here when there is no
    // such person.
    if (consort.fa == -1) return visitors;
    const auto mayCall = [&](int id) {
        if (!isFree(id)) return false;
        const person& p = who(id);
        return p.sex() == Sex::female && p.pos == Place::capital && !inPalace(p) && !isjian(p) &&
               consort.getloyalty(id) >= 1 && p.getloyalty(consort.id) >= 0;
    };
    for (const int sibling : who(consort.fa).cds) {
        // The consort's own children are not her family from home, and no family visit brings them.
        if (sibling == consort.id) continue;
        if (mayCall(sibling)) visitors.push_back(sibling);
        // The sibling's children are tested whether or not the sibling may call, which is how a
        // brother's daughters come to be invited although he is not.
        visitors.append(allWho(who(sibling).cds, mayCall));
    }
    return visitors;
}

Outcome thinksOfHome(Day& day) {
    const Ints visitors = visitorsFromHome(day.self);
    // The list is tested before pick chooses from it. With nobody to call, the consort misses home
    // without a draw; otherwise it is an even chance.
    return !visitors.empty() && chance(0.5F)
               ? endWith(Event::consortReceivesKin, titled(day.self), titled(pick(visitors)))
               : endWith(Event::consortMissesHome, titled(day.self));
}

Outcome mayBetrayMistress(Day& day) {
    person& self = day.self;
    const int mistress = self.master;
    if (!atHand(mistress) || mistress == Cast::dowager || self.getloyalty(mistress) >= 0 || !chance(0.05F))
        return Outcome::goOn;
    // The betrayal needs someone whom findlove can name for the mistress; without that the maid
    // keeps quiet.
    if (self.has(Tag::awakened) || findlove(who(mistress)) == -1) return Outcome::goOn;
    const auto isHerEnemy = [&](int wife) { return isFree(wife) && who(wife).getloyalty(mistress) < 0; };
    // The bar is the maid's feeling for her own mistress instead of the default. If that is -20, a
    // rival she holds at -5 can still be chosen, because she dislikes her less.
    const int rival = mostTrusted(self, dns::getallwife(/*checkleave=*/false), isHerEnemy, self.getloyalty(mistress));
    return rival == -1 ? Outcome::goOn
                       : endWith(Event::maidBetraysMistress, titled(self), titled(rival), titled(mistress));
}

Outcome maidMeetsPalaceMan(Day& day) {
    person& self = day.self;
    if (oneOf(day.id, {Cast::firstMaid, Cast::secondMaid})) return Outcome::goOn;
    // Trust must not be one-sided: a man who dislikes the maid is passed over, a test the
    // consort's meeting does not make.
    const int trusted =
        mostTrustedPalaceMan(self, [&](int man) { return atHand(man) && who(man).getloyalty(day.id) >= 0; });
    const int id = trusted != -1 ? trusted : anyPalaceMan();
    // Each way this meeting can go is a flirtation or worse, so a servant meets a palace man only between adults.
    if (!isFree(id) || !bothAdults(self, id)) return Outcome::goOn;
    person& man = who(id);
    // Lovers have a tryst in three cases of ten; in the rest they go on through the same steps as
    // other pairs.
    if (loveEachOther(self, man) && chance(0.3F)) return meetInSecret(day, man);
    // Only a man found through her trust can lead to a flirtation. One named by anyPalaceMan goes
    // on to the steps below.
    if (trusted != -1 && self.getloyalty(id) >= 50) {
        const Sparks sparks = sparksBetween(self, man);
        return endWith(Event::palaceFlirtation, titled(self), titled(man), sparks.first, sparks.second);
    }
    if (chance(0.3F)) return endWith(Event::palaceManAdmires, titled(self), titled(man), checkfallin(self, id));
    const Sparks sparks = sparksBetween(self, man);
    return endWith(Event::palaceEncounter, titled(self), titled(man), 2, sparks.first, sparks.second);
}

Outcome waitOnMistress(Day& day, bool blunders) {
    int mistress = day.self.master;
    // A maid without a free mistress waits on the empress one time in ten, or on the dowager
    // consort if there is no empress. The office may be vacant or its holder not free, so the
    // result is tested again below.
    if (!isFree(mistress) && chance(0.1F)) {
        mistress = dns::rejobp(Office::empress);
        if (mistress == -1) mistress = dns::rejobp(Office::dowagerConsort);
    }
    if (!isFree(mistress)) return Outcome::goOn;
    // An awakened maid does not blunder: what would have been a scolding becomes a reward.
    return blunders && !day.self.has(Tag::awakened) ? endWith(Event::maidScolded, titled(day.self), titled(mistress))
                                                    : endWith(Event::maidRewarded, titled(mistress), titled(day.self));
}

Outcome mayBullyRivalsMaid(Day& day) {
    person& self = day.self;
    // She acts on her mistress's quarrels, so she must be attached to her mistress by at least 1.
    if (!atHand(self.master) || self.getloyalty(self.master) < 1) return Outcome::goOn;
    const person& mistress = who(self.master);
    // The rival is someone the mistress dislikes and surpasses in eff. Each such wife gets a
    // separate draw of 0.1.
    const int rival = firstWho(dns::getallwife(/*checkleave=*/false), [&](int wife) {
        return isFree(wife) && wife != day.id && mistress.getloyalty(wife) < 0 && who(wife).eff < mistress.eff &&
               chance(0.1F);
    });
    if (rival == -1) return Outcome::goOn;
    const int victim = firstWho(who(rival).employee, [&](int id) {
        return isFree(id) && who(id).job() == Office::palaceMaid && self.getloyalty(id) < 10 &&
               !who(id).has(Tag::awakened);
    });
    return victim == -1 ? Outcome::goOn : endWith(Event::maidBulliesMaid, titled(self), titled(rival), victim);
}

Outcome gossips(Day& day) {
    const auto isFriendly = [&](int id) { return atHand(id) && id != day.id && who(id).getloyalty(day.id) >= 0; };
    // The lower bar of -1 lets a maid toward whom she feels 0 be chosen. If none is found she
    // idles, so this step ends the day in either case.
    const int other = mostTrusted(day.self, dns::jobp(Office::palaceMaid), isFriendly, -1);
    return other == -1 ? idle(day) : endWith(Event::maidsGossip, titled(day.self), titled(other), drawInt(0, 3));
}

} // namespace

Outcome rulersWifeSchemes(Day& day) {
    person& self = day.self;
    // The test for -1 stands on its own so that an unmarried person would not match if
    // dns::kingid() were -1 too.
    if (self.par() == -1 || self.par() != dns::kingid()) return Outcome::goOn;
    // One roll is compared with rising limits, so a step that fails hands over to the next. At
    // 0.05 a wife with blacknum 20 does not brood; she courts the ruler if she can, cannot plot,
    // and then tries a palace man and a chat with her maid. From 0.6 up nothing happens here.
    const float roll = draw();
    const bool knowsBetter = self.has(Tag::awakened);
    if (self.blacknum >= 90 && roll < 0.1F && !knowsBetter) return endWith(Event::consortBroods, titled(self));
    // Seeking the ruler's favour is courtship, which only a grown wife does.
    if (roll < 0.2F && self.getloyalty(self.par()) >= 1 && !knowsBetter && bothAdults(self, self.par()))
        return courtRuler(day);
    if (roll < 0.3F && mayPlotAgainstRival(day) == Outcome::done) return Outcome::done;
    if (roll < 0.4F && consortMeetsPalaceMan(day) == Outcome::done) return Outcome::done;
    return roll < 0.6F ? chatsWithMaid(day) : Outcome::goOn;
}

Outcome consortsDay(Day& day) {
    if (!ishougong(day.self)) return Outcome::goOn;
    // No draw is made: a pregnancy that shows ends this way on the consort's day, before any
    // company or visit is considered.
    if (showsPregnancy(day.self)) return endWith(Event::palaceMiscarriage, titled(day.self));
    return chance(0.5F) ? keepsFriendCompany(day) : thinksOfHome(day);
}

Outcome palaceMaidsDay(Day& day) {
    if (day.self.job() != Office::palaceMaid) return Outcome::goOn;
    if (showsPregnancy(day.self)) return endWith(Event::palaceMiscarriage, titled(day.self));
    // Betrayal is tried before the even chance of an idle day, so idleness does not reduce it.
    if (mayBetrayMistress(day) == Outcome::done) return Outcome::done;
    if (!chance(0.5F)) return idle(day);
    const float roll = draw();
    if (roll < 0.5F && maidMeetsPalaceMan(day) == Outcome::done) return Outcome::done;
    // The roll is below 0.5 here only if the meeting above came to nothing, and then she blunders.
    // At 0.3 a failed meeting leads to a scolding, at 0.6 she is rewarded, at 0.75 she may bully a
    // maid, and at 0.9 she gossips.
    if (roll < 0.7F && waitOnMistress(day, /*blunders=*/roll < 0.5F) == Outcome::done) return Outcome::done;
    if (roll < 0.8F && mayBullyRivalsMaid(day) == Outcome::done) return Outcome::done;
    return gossips(day);
}

Outcome guardsDay(Day& day) {
    return day.self.job() == Office::palaceGuard && chance(0.05F)
               ? endWith(Event::guardOnDuty, titled(day.self), day.self.cha())
               : Outcome::goOn;
}

Outcome eunuchRests(Day& day) { return day.self.job() == Office::eunuch ? idle(day) : Outcome::goOn; }

Outcome courtArtistsDay(Day& day) {
    person& self = day.self;
    if (!oneOf(self.job(), {Office::hanlinZitherMaster, Office::hanlinDanceMaster})) return Outcome::goOn;
    // The consorts are fetched only one time in a hundred; the empty list otherwise skips the
    // block. With the second draw below, a performance has a chance of 0.01 * 0.01 = 0.0001 at
    // most.
    const Ints consorts = chance(0.01F) ? dns::getallhougong() : Ints();
    if (!consorts.empty()) {
        person& consort = who(pick(consorts));
        const int art = self.job() == Office::hanlinZitherMaster ? Skill::music : Skill::dance;
        if (consort.getloyalty(day.id) >= 0 && self.skill(art) >= 6 && chance(0.01F))
            return endWith(Event::artistServesConsort, titled(consort), self.job(), day.id);
    }
    // An artist with no beloved, or already married to that person, has nothing to pine for.
    if (day.beloved == -1 || (isWed(self) && self.par() == day.beloved)) return Outcome::goOn;
    return endWith(Event::artistPinesForLove, self.job(), day.id);
}

} // namespace daily
