// How the chronicle styles a character. A title code freezes the style of the moment: the character's own office or
// named title or, failing that, the closest relative's ("wife of the minister"), as 10000 + 10 x code + relation digit.
#pragma once

#include <string>

class person;

/// The character's title code; `ispast` looks the relatives up in the past life.
int rejobint(person& p, bool ispast = false);
/// The title held through the spouse, else the kin title code through spouse, parent or child, else 0.
int getmjob(person& p, bool ispast = false);
/// The text of the character's title code.
std::string rejobints(person& p, bool ispast = false);
/// What a sheet and a card call one of the dead whose title only the living bear: the late Emperor, the late Empress
/// Dowager, the late Empress. The princess's father held the throne before the boy who holds it now; the world keeps
/// him, as it keeps his forebears, as a man of the imperial house, and he is the late Emperor too. Empty for anyone
/// else, who keeps the title as it stands.
std::string lateTitle(person& p, bool ispast = false);
/// Whether `lender` is the relative whose title `bearer` bears as relation `relation` (see `dns::borrowedRelation`).
bool lendsTitle(const person& lender, const person& bearer, int relation);
/// Whether one relative can lend both titles: a wife and a son of one minister, his father and his daughter.
bool borrowFromOnePerson(const person& first, int firstRelation, const person& second, int secondRelation);
/// What the lender of a borrowed title is to its bearer, as a relation digit of `dns::borrowedRelation`: the husband of
/// a wife who bears his title, the mother of a son who bears hers.
int lenderRelation(int relation, const person& lender);
