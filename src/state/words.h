// The small words that depend on a character or a place: kin words, pronouns, place names, given names.
#pragma once

#include <string>

class person;

namespace dns {

/// The sex code of a person of the chosen life, else of this life, else female.
int sex(int id, bool ispast = false);

// Each gives the word that fits the sex of person `id`; an unknown person counts as a man.
std::string muqin(int id, bool ispast = false); ///< father, mother
std::string nver(int id, bool ispast = false); ///< son, daughter
std::string nvzi(int id, bool ispast = false); ///< man, woman
std::string sunnv(int id, bool ispast = false); ///< a son's son or daughter
std::string waisunnv(int id, bool ispast = false); ///< a daughter's son or daughter
std::string jiemei(int id, bool ispast = false); ///< brother, sister
std::string qizi(int id, bool ispast = false); ///< husband, wife
std::string jimu(int id, bool ispast = false); ///< stepfather, stepmother
std::string jizi(int id, bool ispast = false); ///< stepson, stepdaughter
std::string weihunqi(int id, bool ispast = false); ///< the betrothed
std::string xinniang(int id, bool ispast = false); ///< bridegroom, bride
std::string ta(int id, bool ispast = false); ///< him, her
std::string zi(int id, bool ispast = false); ///< son, daughter, as part of a title
/// The polite form of address.
std::string keqi(int id, bool ispast = false);

/// A place's name in the chronicle.
std::string repos(int pos);
/// A place's name on a sheet; every code has one.
std::string reposs(int pos);
/// An outing place's name; empty for any other number.
std::string relocations(int pos);
/// A foreign realm's name, or with -1 the dynasty's.
std::string rekingdomname(int id);
/// The home province of a person; 0 when unknown.
int getprov(int id, bool ispast = false);
/// The name of a rank.
std::string repjob(int pjob, int sex);
/// The given name of a person of this life. Repairs an index beyond the name list.
std::string renamef(int id, bool ispast = false);
/// Whether an office carries a rank word.
bool ispin(int job);
/// The line of offices and titles on a sheet. Repairs a sole title that cannot be named.
std::string reinfo2(person& p0, bool ispast = false);

} // namespace dns
