// The small words that depend on a character or a place: kin words, pronouns, place names, given names.
#pragma once

#include <string>

class person;

namespace dns {

/// The sex code of a person of the chosen life, else of this life, else female.
int sex(int id, bool ispast = false);

// Each gives the word that fits the sex of person `id`; an unknown person counts as a man.
std::string muqin(int id, bool ispast = false); ///< The word father or mother, as the sex of a person has it.
std::string nver(int id, bool ispast = false); ///< The word son or daughter, as the sex of a person has it.
std::string nvzi(int id, bool ispast = false); ///< The word man or woman, as the sex of a person has it.
/// The word grandson or granddaughter, a son's child, as the sex of a person has it.
std::string sunnv(int id, bool ispast = false);
/// The word grandson or granddaughter, a daughter's child, as the sex of a person has it.
std::string waisunnv(int id, bool ispast = false);
std::string jiemei(int id, bool ispast = false); ///< The word brother or sister, as the sex of a person has it.
std::string qizi(int id, bool ispast = false); ///< The word husband or wife, as the sex of a person has it.
std::string jimu(int id, bool ispast = false); ///< The word stepfather or stepmother, as the sex of a person has it.
std::string jizi(int id, bool ispast = false); ///< The word stepson or stepdaughter, as the sex of a person has it.
/// The word the betrothed, man or woman, as the sex of a person has it.
std::string weihunqi(int id, bool ispast = false);
std::string xinniang(int id, bool ispast = false); ///< The word bridegroom or bride, as the sex of a person has it.
/// The pronoun "him" or "her", as the sex of a person has it; always an object.
std::string ta(int id, bool ispast = false);
std::string zi(int id, bool ispast = false); ///< Son, daughter, as part of a title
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
