// Title codes and their words. A record keeps the title each person bore at the time as one number: a plain office
// code; a named title (office * 10000 + first word * 100 + second word); or, for someone known only through a
// relative, 10000 + 10 * the relative's title + a digit for the relation.
#pragma once

#include <optional>
#include <string>

class person;

namespace dns {

/// The title code of a person's highest office or title.
int jobtoi(person& p0, bool ispast = false);

/// The title code that the office or title `job` has when `p0` bears it.
int jobtoi0(int job, const person& p0, bool ispast = false);

/// The words for an office code or a named title; empty for a plain code that has none.
std::string rejobs(int job);

/// The words for an office code, with the two title words given.
std::string reinfojobs(int job, int hjob0, int hjob1);

/// Whether `job` is a post of a province that has many seats in it, a prefecture's or a county's: a province holds
/// several prefects and magistrates at once, who are told apart by their seats.
bool hasSeats(int job);

/// The words for such a post at the seat named by the two title words: "交州庆光郡太守", "Prefect of Qingguang in
/// Jiaozhou".
std::string seatedPost(int job, int firstWord, int secondWord);

/// The words for any title code. `sex` has no effect.
std::string rejobints(int job, int sex = 3);

/// The words for a title code as a chronicle line puts them before a name: a title borrowed from a relative reads as
/// a description ("the Minister of War's wife").
std::string titleInLine(int job);

/// The office or rank of a title code: the code itself, or the office of a named title; -1 for a borrowed title.
int officeOfTitle(int job);

/// For a title of a house that names the bearer after a relative (a head's wife or widow, his heir), what the bearer is
/// to that relative, as `borrowedRelation` answers it; -1 for any other title.
int houseRelation(int job, int sex);

/// For a title borrowed from a relative, what the bearer is to that relative (the digit of `fjobs`: 0 wife, 1 father,
/// 2 mother, 3 son, 4 daughter, 5 husband); -1 for any other title.
int borrowedRelation(int job);

/// For a title borrowed from a relative, the title code of that relative ("the Minister's wife": the Minister's); -1 for
/// any other title.
int lentTitle(int job);

/// Whether two titles that name their bearers after a relative come from one title: "the Minister's son" and "the
/// Minister's daughter", a duke's wife and his heir of the same house.
bool borrowFromOneTitle(int job, int other);
/// Whether the two words of a composed title, by their places in the two lists, are one and the same word. Words that
/// only share a spelling in one language ("清" and "庆" are both "Qing") are two.
bool oneTitleWord(int firstWord, int secondWord);

/// Whether a title borrowed through a spouse (a wife's or husband's, a house head's wife or widow) can have been lent by
/// someone who bore `lender` on the same day: the minister's wife by that minister, the duchess by the duke of her
/// house. Both codes are frozen on one day, so a later husband of another office never matches. A head of a house may
/// be styled by an office instead, so there a match is told and nothing else.
std::optional<bool> lentBySpouse(int job, int lender);

} // namespace dns
