// The phrases that many compositions share: who accuses whom of what, and whose party it is. Each adds its segments to
// a sentence; data/texts/words/justice.txt and parties.txt show how they read.
#pragma once

#include "chronicle/sentence.h"

namespace chronicle {

/// A person as a record names them.
struct TitledPerson {
    int title = 0;
    int id = 0;
};

/// What a petition line is about.
struct Petition {
    int kind = 0; ///< A `PetitionKind`
    int code = 0; ///< The offence, the kind of party or the request
    TitledPerson first; ///< The accuser, the host or the petitioner
    TitledPerson second; ///< The accused, or whom the party is for
    TitledPerson third; ///< The victim or the bride; some requests keep a number in its `id`
};

/// One family's charge against another, settled out of court.
void reapply0s(Sentence& sentence, const Petition& charge);
/// A petition without its petitioner. Adds nothing when a text is missing; fails for an unknown kind or request.
void reapplys0(Sentence& sentence, const Petition& petition);
/// A whole petition, or a party with its host.
void reapplys2(Sentence& sentence, const Petition& petition);
/// For a party whose part of day the line does not know.
constexpr int anyPartOfDay = -1;

/// The name of a party of kind `partytype` as it is held at part of day `dayPart` (a `DayPart`, or `anyPartOfDay`),
/// `hosted` where the host is named before it.
const std::string& occasionName(int partytype, int dayPart, bool hosted);
/// A party as the occasion of an incident; `presider` is its host or the one it is for. `dayPart` is the incident's,
/// which may make the party read otherwise: in the evening a hunt has turned into the supper after it.
void reapply2s(Sentence& sentence, int partytype, TitledPerson presider, int dayPart = anyPartOfDay);
/// The same by its kind alone, naming nobody.
void namelessOccasion(Sentence& sentence, int partytype, int dayPart = anyPartOfDay);
/// A party, named by those it is for.
void reapply2_1s(Sentence& sentence, int partytype, int p1id, int p2id);

} // namespace chronicle
