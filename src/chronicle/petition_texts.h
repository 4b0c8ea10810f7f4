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
/// Whether an incident at a party in slot `slot` happens after dark, when a hunt has turned into the supper after it.
bool occasionAfterDark(int slot);
/// A party's name as the occasion of something that happened there: a hunt's evening is the supper round the bonfire
/// after it, told with the host (`hosted`) or without.
const std::string& occasionName(int kind, bool afterDark, bool hosted);
/// A party as the occasion of an incident; `presider` is its host or the one it is for. `afterDark` for an incident
/// of the evening, when a hunt has turned into the supper after it.
void reapply2s(Sentence& sentence, int partytype, TitledPerson presider, bool afterDark = false);
/// The same by its kind alone, naming nobody.
void namelessOccasion(Sentence& sentence, int partytype, bool afterDark = false);
/// A party, named by those it is for.
void reapply2_1s(Sentence& sentence, int partytype, int p1id, int p2id);

} // namespace chronicle
