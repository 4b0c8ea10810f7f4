// Open cases count down and are judged. The presiding judge follows his own leaning or else finds the truth as well as
// his department is able; the real ruler then chooses the punishment, if the convict is not too mighty for one.
#pragma once

#include "base/ints.h"
#include "offices/petitions.h"

namespace dns {

/// The tick's step: counts every open case down, and judges and closes those that are due.
/// The case of someone dead or gone lapses, unless `evenAbsent`.
void judgeDueCases(bool evenAbsent = false);

/// The verdict in a case of the kind `type`: true for guilty.
bool judge(int type, const Ints& content);

/// How the judge `id` leans: 1 to convict, 0 to acquit, -1 neither. The parties remember a leaning verdict.
/// `loeff` has no effect.
int getnpcjudge(int id, int type, const Ints& content, bool loeff = false);

/// Records the hearing of a judged case: an acquittal, a sentence, or a verdict nobody can enforce.
void checkpunish(const Ints& content, int eventnum);

/// The punishment that `pid` chooses for the accused of a petition or case of the kind `type`.
int checkpunish1(int pid, const Ints& content, int type);

/// Whether the person stands accused in an open case; with `h`, of a grave offence.
bool checkonls(int pid, bool h);

/// Whether a case of the kind `etype` and the offence `etype1` against `epid` will be judged in the slot `etime`.
bool ispunishincase(int etime, int etype, int etype1, int epid);

/// Everyone who stands accused, except the ruler.
Ints getallbesu();

/// Everyone who stands accused of a grave offence, except the ruler.
Ints getallbesul();

} // namespace dns
