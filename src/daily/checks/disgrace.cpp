// Outcasts, convicts and their families.
#include "characters/loyalty.h"
#include "daily/checks/checks.h"
#include "families/kin_circles.h"
#include "offices/holders.h"

namespace daily {
namespace {

/// An escape leads to the next province, and from the last one, or from abroad, to the capital.
Outcome escapes(Day& day) {
    person& self = day.self;
    if (self.pos < Place::lastProvince) return endWith(Event::wandersOn, titled(self), self.pos + 1);
    self.pos = Place::capital;
    return endWith(Event::wandersOn, titled(self), Place::capital);
}

Outcome mayBePitied(Day& day) {
    // One neighbour is picked, and if that one is unfit the turn goes on without a second try. A
    // loyalty of 0 is enough to pity, -1 is not.
    const int id = pick(neighboursOf(day.self));
    if (!isFree(id) || who(id).getloyalty(day.id) < 0 || who(id).job() < 0) return Outcome::goOn;
    return endWith(Event::pitiesOutcast, titled(id), titled(day.self));
}

Outcome friendOrFoeMayRemember(Day& day) {
    person& self = day.self;
    // A foe at -30 or lower must live nearby and gets a 30% chance, while a friend at 70 or higher
    // may live anywhere but must hold office and gets 10%. A loyalty between the two, such as 0,
    // is passed over without a draw.
    const int id = firstFelt(self.reloyalty, [&](int other, int loyalty) {
        if (loyalty <= -30) return other != dns::kingid() && freeNear(self, other) && chance(0.3F);
        return loyalty >= 70 && isFree(other) && holdsOffice(who(other)) && chance(0.1F);
    });
    if (id == -1) return Outcome::goOn;
    // The search gives back only an id, so the loyalty is read again to tell the two cases apart.
    // Whoever was found stands at 70 or above or at -30 or below, so below 70 means a foe.
    if (self.reloyalty.at(id) >= 70)
        return endWith(Event::pleadsForBenefactor, titled(id), titled(self), self.eff >= 300);
    return self.has(Tag::awakened) ? Outcome::goOn : endWith(Event::humiliatesOutcast, titled(id), titled(self));
}

/// A partner stands by for love, unless a much mightier parent forbids it.
bool standsBy(const person& partner, int disgraced) {
    // With a partner's eff of 100, a parent at 300 forbids and one at 299 does not. A parent who
    // is not at hand has no say.
    const auto forbids = [&](int parent) { return atHand(parent) && who(parent).eff - partner.eff >= 200; };
    return partner.getlove(disgraced) >= 70 && !forbids(partner.fa) && !forbids(partner.mo);
}

/// The news of someone's fall going round the family, nearest kin first.
class FamilyShame {
public:
    explicit FamilyShame(person& fallen)
        : fallen_(fallen), male_(fallen.sex() == Sex::male), clan_(dns::getfami3(fallen.id)) {
        clan_.remove(fallen.id);
    }

    void spread() {
        // The nearer kin must come first: these steps fill told_, which tellClan reads to leave
        // out people already dealt with.
        tellPartner();
        tellChildren();
        // The siblings hear through one parent: the father if the fallen shares his name,
        // otherwise the mother. With no father recorded, throughFather is false and the mother's
        // children are told.
        const bool throughFather = fallen_.fa != -1 && tellFather();
        if (fallen_.mo != -1) {
            tellParent(fallen_.mo);
            if (!throughFather) tellSiblings(fallen_.mo);
        }
        tellClan();
    }

private:
    static bool isInGoodStanding(int id) { return atHand(id) && who(id).job() >= 0 && !isrebel(who(id)); }
    // Parents, siblings and clan are judged by pjob, the partner and children by job.
    static bool hasRankToLose(int id) { return atHand(id) && who(id).pjob >= 0 && !isrebel(who(id)); }

    // The prestige is a change and is passed as a negative number. It is applied before the event
    // is recorded, so titled(id) is read after the loss.
    void shame(int id, int relation, float prestige) {
        who(id).addPre(prestige);
        record(Event::shamedByKinsFall, relation, fallen_.id, fallen_.job(), titled(id));
    }

    void tellPartner() {
        const int partner = fallen_.par();
        if (!atHand(partner)) return;
        // Noted even if the partner is not in good standing and gets no event, so that tellClan
        // does not come back to them.
        told_.push_back(partner);
        if (isInGoodStanding(partner))
            record(Event::partnerFacesDisgrace, fallen_.id, titled(partner), isEngaged(fallen_) ? 2 : 3,
                   standsBy(who(partner), fallen_.id));
    }

    void tellChildren() {
        told_.append(fallen_.cds);
        for (const int child : fallen_.cds.items()) {
            if (isInGoodStanding(child)) shame(child, male_ ? Relation::father : Relation::mother, -20);
        }
    }

    /// Father and mother alike hear that their son or daughter has fallen: the notice names that relation for both.
    void tellParent(int parent) {
        told_.push_back(parent);
        if (hasRankToLose(parent)) shame(parent, male_ ? Relation::son : Relation::daughter, -10);
    }

    /// True when the fallen bears the father's name, so that the siblings hear of it through him.
    bool tellFather() {
        const person& father = who(fallen_.fa);
        tellParent(father.id);
        if (father.namel != fallen_.namel || father.namels != fallen_.namels) return false;
        tellSiblings(father.id);
        return true;
    }

    void tellSiblings(int parent) {
        told_.append(who(parent).cds);
        // The parent's children may include the fallen. hasRankToLose turns the fallen away,
        // because disgraceReachesFamily starts the round only when pjob is below 0.
        for (const int sibling : who(parent).cds.items()) {
            if (hasRankToLose(sibling)) shame(sibling, male_ ? Relation::brother : Relation::sister, -10);
        }
    }

    void tellClan() {
        for (const int id : clan_) {
            if (told_.contains(id) || !hasRankToLose(id)) continue;
            person& relative = who(id);
            relative.addPre(-5);
            record(Event::clanShamedByFall, fallen_.job(), titled(relative));
            // A relative with a loyalty of 29 has a 30% chance to feel pity and gain 10; from 30
            // up there is no draw and no further event. The prestige is lost either way.
            if (relative.getloyalty(fallen_.id) >= 30 || !chance(0.3F)) continue;
            addlo0(relative, fallen_.id, +10);
            record(Event::pitiesFallenKin, titled(relative), fallen_.id, fallen_.job());
        }
    }

    person& fallen_;
    const bool male_;
    Ints clan_;
    // Kin handled by the nearer steps, whether or not they were shamed; it grows while spread
    // runs.
    Ints told_;
};

/// The art drawn for a newcomer, or another when a blemish rules it out.
int drawArtFor(const person& p) {
    const int drawn = drawInt(Office::musician, Office::dancer + 1);
    if (drawn == Office::dancer) return p.has(Tag::lame) ? Office::singer : Office::dancer;
    if (drawn == Office::musician && !p.has(Tag::maimedHand)) return Office::musician;
    return p.has(Tag::mute) ? Office::musician : Office::singer;
}

} // namespace

Outcome outcastMaySuffer(Day& day) {
    return day.self.job() == Office::outcast && chance(0.1F)
               ? endWith(asLivedBy(day.self, Event::beggarSuffers), titled(day.self), drawInt(0, 4))
               : Outcome::goOn;
}

Outcome convictsDay(Day& day) {
    if (!oneOf(day.self.job(), {Office::convict, Office::bondservant}) || !chance(0.03F)) return Outcome::goOn;
    // One roll is shared by three outcomes: 10% escape, 40% pity and 50% a friend or foe. After
    // the 3% gate above, an escape comes on about 0.3% of a convict's turns.
    const float roll = draw();
    if (roll < 0.1F) return escapes(day);
    return roll < 0.5F ? mayBePitied(day) : friendOrFoeMayRemember(day);
}

Outcome mayRepayRescuer(Day& day) {
    person& self = day.self;
    if (!isFree(self.ben) || who(self.ben).job() >= 0 || !chance(0.03F)) return Outcome::goOn;
    person& rescuer = who(self.ben);
    // An office holder pleads, and whether eff reaches 300 goes into the event. Anyone else helps
    // only if pose succeeds; otherwise the turn goes on.
    if (holdsOffice(self)) return endWith(Event::pleadsForBenefactor, titled(self), titled(rescuer), self.eff >= 300);
    return pose(self, rescuer) ? endWith(Event::helpsFallenBenefactor, rescuer.id, rescuer.job(), titled(self))
                               : Outcome::goOn;
}

Outcome disgraceReachesFamily(Day& day) {
    person& self = day.self;
    // The news takes two calls. The first turns removedFromOffice into disgraceDue and lets the
    // turn go on; a later call finds disgraceDue and tells the family.
    if (self.has(Flag::removedFromOffice)) {
        self.removeflag(Flag::removedFromOffice);
        self.addflag(Flag::disgraceDue);
        return Outcome::goOn;
    }
    if (!self.has(Flag::disgraceDue)) return Outcome::goOn;
    self.removeflag(Flag::disgraceDue);
    // The flag is already cleared here, so someone whose pjob is 0 or more again by now is spared
    // for good, not just for this turn.
    if (self.pjob >= 0) return Outcome::goOn;
    FamilyShame(self).spread();
    return Outcome::done;
}

Outcome mayJoinMusicHouse(Day& day) {
    person& self = day.self;
    if (self.job() != Office::bondservant || self.age() > 30 || self.has(Tag::plain) || !chance(0.1F))
        return Outcome::goOn;
    const int art = drawArtFor(self);
    // The entertainers' own places are for adults; anyone younger joins as a pupil under a teacher of that art.
    if (isAdult(self)) return endWith(Event::outcastJoinsMusicHouse, day.id, art, -1);
    const int teacher = firstWho(dns::jobp(art), [&](int id) { return atHandNear(self, id) && chance(0.3F); });
    // The pupil's office keeps the distance of the art from musician: an art one above musician
    // becomes musicPupil + 1. The pupil offices must therefore stand in the same order as the
    // arts. The teacher is -1 when no one nearby is found.
    return endWith(Event::outcastJoinsMusicHouse, day.id, art - Office::musician + Office::musicPupil, teacher);
}

} // namespace daily
