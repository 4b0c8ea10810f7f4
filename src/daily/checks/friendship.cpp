// Acquaintances, friends and rivals.
#include <algorithm>

#include "characters/love.h"
#include "characters/loyalty.h"
#include "characters/pregnancy.h"
#include "daily/checks/checks.h"
#include "families/heads.h"
#include "offices/holders.h"

namespace daily {
namespace {

/// Those with few ties go out more.
bool goesOut(const person& p) { return chance(0.01F) || (chance(0.03F) && p.loyalty.size() < 5); }

bool areOnSpeakingTerms(const person& one, const person& other) {
    return one.getloyalty(other.id) >= -29 && other.getloyalty(one.id) >= -29;
}

/// How a first meeting strikes the one whose day it is, as the records code it.
namespace Impression {
constexpr int friendly = 0, smitten = 1, oneSided = 2;
}

Outcome helpStranger(Day& day, person& other, int place, Sparks sparks) {
    const auto meeting = [&](int impression) {
        return endWith(Event::comesToStrangersAid, titled(day.self), place, titled(other), impression, sparks.second);
    };
    if (sparks.first) return meeting(Impression::smitten);
    if (chance(0.3F)) return meeting(Impression::friendly);
    return chance(0.3F) ? meeting(Impression::oneSided) : Outcome::goOn;
}

/// Two strangers who take to each other, or one who greatly admires the other: a meeting between grown-ups, since
/// between a grown-up and a child it would read as courting the child.
Outcome meetStranger(Day& day, person& other, int place, Sparks sparks) {
    if (!bothAdults(day.self, other) || findlove(day.self, /*notleave=*/false) != -1) return Outcome::goOn;
    const int impression = sparks.first   ? Impression::smitten
                           : chance(0.5F) ? Impression::friendly
                                          : Impression::oneSided;
    return endWith(Event::chanceAcquaintance, titled(day.self), place, titled(other), impression,
                   sparks.second && impression != Impression::oneSided);
}

bool isFitToFight(const person& p) {
    return p.age() >= 10 && p.sex() == Sex::male && !p.has(Tag::sick) && !p.has(Tag::frail);
}

bool isOfPlayingAge(const person& p) { return inRange(p.age(), 5, 36); }

/// Free, nearby, outside the palace, and not the player if she shuns `p`.
bool canBeMet(const person& p, int id) {
    return freeNear(p, id) && !inPalace(who(id)) && (id != Cast::player || p.onstar() != Star::disliked);
}

/// Whom a character spends the time with: mostly someone loved, else a friend by the strength of the friendship.
int chooseCompanion(const Day& day) {
    const person& self = day.self;
    const Ints loved =
        allWho(day.lovedOnes, [&](int id) { return canBeMet(self, id) && areOnSpeakingTerms(self, who(id)); });
    if (!loved.empty() && chance(0.8F)) return pick(loved);

    const bool hasEyesOnlyForPlayer = loveOfPlayer(self) >= 70 && !self.has(Tag::fickle);
    return firstFelt(self.loyalty, [&](int id, int loyalty) {
        if (loyalty < 1 || !canBeMet(self, id) || id == dns::kingid()) return false;
        const person& other = who(id);
        if (other.getloyalty(day.id) < 1 || !isOfPlayingAge(other)) return false;
        int weight = other.sex() == self.sex() ? loyalty / 2 : hasEyesOnlyForPlayer ? 0 : loyalty / 4;
        if (day.closeFamily.contains(id)) weight = 0;
        return percentChance(weight) || (id == Cast::trueRescuer && self.beforlostmemoryid == Cast::marshalSon);
    });
}

Outcome visitSickFriend(Day& day, person& patient) {
    const bool nurses = chance(0.1F) && (day.self.getlove(patient.id) >= 70 || day.self.getloyalty(patient.id) >= 70);
    return endWith(nurses ? Event::visitsSickbed : Event::callsOnSickFriend, titled(day.self), titled(patient),
                   isDearToPlayer(patient));
}

/// A hobby of both that two can pursue together, or -1. Wine is for grown-ups, as in every lesson.
int sharedPastime(const person& one, const person& other) {
    return firstWho(std::array{one.hobby0(), one.hobby1}, [&](int hobby) {
        if (hobby == Skill::wine && !bothAdults(one, other)) return false;
        return !oneOf(hobby, {Skill::divination, Skill::intrigue}) && oneOf(hobby, {other.hobby0(), other.hobby1});
    });
}

/// One of eighteen everyday scenes; a stroll stands in for any that the two cannot have.
int drawScene(const person& p, const person& other) {
    constexpr int lessons = 0, stroll = 1, view = 4, chatter = 8, kickball = 9, riverside = 10, oneUmbrella = 14,
                  burntCakes = 15, plainCooking = 16, fineCooking = 17;
    int scene = drawInt(0, 16);
    if (scene == lessons) return p.age() < 16 && (atHand(p.ma) || isstudent(p, /*with180=*/true)) ? lessons : stroll;
    // Two under one umbrella, or after dark on the city tower over the lamps of the town or setting lanterns afloat
    // on the river, read as a couple, so those are for grown people; by day the view and the river are a hill and
    // kites, fit for anyone. With someone under 18 in the pair they stroll, or after dark play in the courtyard.
    const bool adults = bothAdults(p, other);
    if (scene == oneUmbrella && !adults) return stroll;
    if ((scene == view || scene == riverside) && isEvening() && !adults) scene = kickball;
    if (scene == chatter && p.has(Tag::mute)) scene = kickball;
    if (scene == kickball && (p.has(Tag::pregnant) || checkpreg(other, /*c20=*/true, /*c3=*/false))) return stroll;
    if (scene != burntCakes) return scene;
    if (p.skill(Skill::cooking) >= 7 && p.e(Skill::cooking) > other.e(Skill::cooking)) return fineCooking;
    return p.skill(Skill::cooking) >= 3 ? plainCooking : burntCakes;
}

/// Keeps those of `ids` who are free and old enough to be talked to or about, in their order.
IntSpan available(int* ids, std::size_t count) {
    std::size_t kept = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const int id = ids[index];
        ids[kept] = id;
        kept += dns::persons.isFreeToTalk(id);
    }
    return IntSpan(ids, kept);
}

/// The close friends and the foes of `p`, as `p`'s loyalty lists them. Valid until the next call.
struct Circle {
    IntSpan friends; ///< only those who are free and old enough
    FeltList foes; ///< all of them: most days no foe is talked about, so they are sorted out only when one is
};

Circle circleOf(const person& p) {
    static std::vector<int> friends;
    friends.clear();
    for (const Felt& felt : friendsOf(p)) {
        if (felt.feeling >= 50) friends.push_back(felt.id);
    }
    return {available(friends.data(), friends.size()), foesOf(p)};
}

/// Those of the foes who are free and old enough to be talked about, in their order. Valid until the next call.
IntSpan availableFoes(const FeltList& foes) {
    static std::vector<int> ids;
    ids.clear();
    for (const Felt& felt : foes) ids.push_back(felt.id);
    return available(ids.data(), ids.size());
}

} // namespace

Outcome wealthyYouthsMayMeet(Day& day) {
    person& self = day.self;
    const auto isInSociety = [](const person& p) { return !ismonk(p) && isWealthy(p.id); };
    if (neighboursOf(self).count() < 3 || !inRange(self.age(), 16, 35) || isForeign(self) || !isInSociety(self) ||
        !goesOut(self))
        return Outcome::goOn;
    person& other = who(pick(neighboursOf(self)));
    if (other.id == day.id || !freeNear(self, other.id) || other.isPlayer() || !isInSociety(other) ||
        other.age() < 10 || !areOnSpeakingTerms(self, other))
        return Outcome::goOn;

    const Sparks sparks = sparksBetween(self, other);
    const int scene = drawInt(0, 12);
    if (scene == 0)
        return endWith(Event::helpedInMishap, titled(self), drawInt(3, 5), titled(other), sparks.first, sparks.second);
    if (self.getloyalty(other.id) != 0) return Outcome::goOn;
    return scene <= 4 ? helpStranger(day, other, scene + 3, sparks) : meetStranger(day, other, scene - 2, sparks);
}

Outcome mayFindKindredSpirit(Day& day) {
    person& self = day.self;
    if (!inRange(self.age(), 16, 35) || !goesOut(self)) return Outcome::goOn;
    const int id = firstWho(neighboursOf(self), [&](int stranger) {
        if (!isFree(stranger) || who(stranger).age() < 16 || oneOf(stranger, {Cast::player, day.id}) ||
            self.getloyalty(stranger) != 0)
            return false;
        return !oneOf(hassamehobby(self, stranger), {-1, Skill::intrigue}) && chance(0.05F);
    });
    if (id == -1) return Outcome::goOn;
    person& other = who(id);
    const int hobby = hassamehobby(self, id);
    if (hobby == other.hobby0()) {
        other.addflag(Flag::firstHobbyKnown);
    } else if (hobby == other.hobby1) {
        other.addflag(Flag::secondHobbyKnown);
    }
    return endWith(Event::findsKindredSpirit, titled(self), titled(other), hobby);
}

Outcome mayBrawl(Day& day) {
    person& self = day.self;
    if (self.cha() != 2 || day.id == Cast::hiddenSon || !chance(0.1F) || self.age() >= 36 || !isFitToFight(self))
        return Outcome::goOn;
    const int rival = firstFelt(foesOf(self), [&](int id, int loyalty) {
        if (loyalty >= -10 || !freeNear(self, id) || isRulerOrPlayer(id) || ageGap(self, who(id)) > 5 ||
            !isFitToFight(who(id)) || !chance(0.1F))
            return false;
        const int head = dns::getboss(id);
        return head != -1 && tjobl(self) < tjobl(who(head));
    });
    if (rival == -1) return Outcome::goOn;
    const bool loses = self.e(Skill::riding) < who(rival).e(Skill::riding) && !self.has(Tag::awakened);
    return endWith(Event::youthsBrawl, titled(self), titled(rival), loses, day.id);
}

Outcome mayMeetFriend(Day& day) {
    person& self = day.self;
    if (self.job() < 0 || self.has(Tag::sick) || !isOfPlayingAge(self) || isWed(self) || !chance(0.5F))
        return Outcome::goOn;
    const int id = chooseCompanion(day);
    if (id == -1) return Outcome::goOn;
    person& other = who(id);
    if (other.has(Tag::sick)) return visitSickFriend(day, other);

    const Sparks sparks = sparksBetween(self, other);
    const int hobby = sharedPastime(self, other);
    if (hobby != -1 && chance(0.3F))
        return endWith(Event::sharedPastime, titled(self), titled(other), hobby, sparks.first, sparks.second);
    if (ageGap(self, other) > 10) return Outcome::goOn;
    return endWith(Event::everydayMeeting, titled(self), titled(other), drawScene(self, other), sparks.first,
                   sparks.second);
}

Outcome swaysFriend(Day& day) {
    person& self = day.self;
    if (self.age() < 6 || oneOf(self.job(), {Office::firstRealmOfficer, Office::secondRealmOfficer}))
        return Outcome::goOn;
    const Circle circle = circleOf(self);
    const IntSpan friends = circle.friends;
    if (friends.empty()) return Outcome::goOn;
    const bool anyFoe = firstFelt(circle.foes, [](int foe, int) { return dns::persons.isFreeToTalk(foe); }) != -1;
    const bool praises = !anyFoe || chance(0.5F);
    person& listener = who(pick(friends));
    const int subject = pick(praises ? friends : availableFoes(circle.foes));

    const int trust = listener.getloyalty(day.id);
    const int opinion = listener.getloyalty(subject);
    if (trust <= opinion) return Outcome::goOn;
    const bool byLetter = listener.pos != self.pos || inPalace(listener) != inPalace(self);
    if (praises) {
        if (listener.id == subject || opinion >= self.getloyalty(subject) || trust < 50) return Outcome::goOn;
        return endWith(Event::speaksUpForFriend, titled(self), titled(listener), titled(subject), byLetter);
    }
    if (opinion <= self.getloyalty(subject)) return Outcome::goOn;
    addlo(listener, subject, -3, {.canheat = false});
    return endWith(Event::speaksIllOfFoe, titled(self), titled(listener), titled(subject), byLetter);
}

} // namespace daily
