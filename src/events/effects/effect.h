// One record while it takes effect. A row reads the record's arguments through it and takes the steps that leave a
// trace in the chronicle, so that whatever they record has this record as its parent.
//
// Arguments are numbered as in an event list that counts its own length: the first is 2. Reading one that the record
// lacks, like naming a person who does not exist, fails and so ends the row.
#pragma once

#include "base/ints.h"
#include "state/history_list.h"
#include "state/matching.h"
#include "state/recorder.h"
#include "state/vocabulary.h"

namespace effects {

/// What a betrothal does to the couple's love.
enum class MatchLove { unchanged, raised, overriding };

/// What has spoilt a party.
enum class Upset { assassin = 1, fallIntoPond, coupleCaught };

/// What an attack does to its victim.
namespace Wound {
constexpr int hurt = 1, maimed = 2, lamed = 3, scarred = 4, carriedOff = 5, killed = 6;
}

class Effect {
public:
    Effect(const Ints& record, int number) : record_(record), number_(number) {}

    /// The record's number in the chronicle.
    int number() const { return number_; }
    /// The record from which this one follows, or -1.
    int parent() const { return record_[RecordCell::parent]; }
    /// The argument with this number.
    int arg(int index) const { return record_[RecordCell::firstArgument + index - 2]; }
    /// The same for an argument that must name a person.
    int known(int index) const;
    /// The record as [slot, place, type, arguments...], without the party offset.
    Ints withoutParent() const;

    /// Records a follow-up, and runs its effects before returning.
    template <class... Arguments>
    void record(int type, const Arguments&... arguments) const {
        recordUnder(number_, type, arguments...);
    }
    /// The same for a follow-up that a plan due now may turn into one of its variants.
    template <class... Arguments>
    void match(int type, const Arguments&... arguments) const {
        dns::checkhistory(eventList(type, arguments...), number_);
    }

    /// Gives a trait or condition.
    void tag(int id, Tag tag) const;
    /// Makes someone ill.
    void sicken(int id) const { tag(id, Tag::sick); }
    /// Someone takes a chill, of which the player may have them cured.
    void catchChill(int id) const;
    /// Deals a `Wound`; whoever is not carried off may also lose a pregnancy.
    void wound(int id, int wound) const;
    /// A pregnant woman loses her child; `evenEarly` also in the months before it shows.
    void mayMiscarry(int id, bool evenEarly) const;
    /// Someone dies.
    void kill(int id) const;
    /// Someone moves to a place.
    void move(int id, int place) const;

    /// Betroths two adults.
    void betroth(int one, int other, MatchLove love) const;
    /// Ends a betrothal without a record of its own; one of the two may regret it.
    void breakBetrothal(int id) const;
    /// The partners of both lovers learn of an affair.
    void revealAffair(int one, int other) const;
    /// Someone turns a suitor down.
    void rebuff(int beloved, int suitor) const;

    /// Applies a `Punishment` in the name of `by` (-1: the ruler); `place` is that of an exile (-1 draws one).
    void punish(int id, int punishment, int by = -1, int place = -1) const;
    /// A censor may denounce someone for an offence.
    void denounce(int offence, int id) const;
    /// The family of the wronged may petition against the offender or, unless `offenderAnswers`, the offender's house.
    void familyPetitions(int offence, int wronged, int offender, bool offenderAnswers = false) const;
    /// The host of the running party loses face.
    void embarrassHost(Upset upset) const;

private:
    const Ints& record_;
    int number_;
};

} // namespace effects
