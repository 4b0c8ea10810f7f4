// The table of offices and titles, and the arithmetic of their codes. Court offices fall into fourteen departments;
// each province and each army repeats one template of posts under its own block of a hundred codes.
#pragma once

#include "base/ints.h"

/// What an office is worth.
struct OfficeRow {
    int level; ///< rank; lower is higher: 1..31 are the ranked offices, 97..99 lie outside the ranks
    int power; ///< the weight it adds to its holder's influence
    int favour; ///< the loyalty that receiving it earns and losing it costs
    int capacity; ///< how many may hold it; 0 for no fixed number
    int grade; ///< the worth of a day's work in it
};

/// The classes of office that rules ask about. An office may be of several; each class is kept only in the table.
enum class OfficeClass {
    forMen, ///< held by men only: the court's departments, the provinces, the armies, and the titles of men
    forWomen, ///< held by women only: the inner palace's maids, consorts, princesses and titled ladies
    adultsOnly, ///< never held by anyone under 18: the music house, consorts, the favourite, and every title held as a
    ///< spouse or a widow, at home, abroad and in the titled houses
    imperialFamily, ///< the ruler, his mother and consorts, his children, sisters and aunts with their spouses, and the
    ///< player's title under a later ruler
    nobility, ///< the lesser kin of the ruling house, the high dignities, the titled ladies and the titled houses
    royalKin, ///< the titles that a member of the ruling house or a titled house's spouse loses with royal rank
    rulingHouseRoll, ///< whom the people panel lists as the ruling house, besides the ruler himself
    judgedAsRoyal, ///< a judge scales the punishment as for the ruler's family
    judgedAsClan, ///< as for the ruling house's kin
    judgedAsPeer, ///< as for a peer: the dignities, the titled ladies, and the heads and heirs of the titled houses
    judgedAsLady, ///< as for a lady of rank: the lesser consorts, and the spouses and widows of the titled houses
};

namespace dns {

/// The row of exactly this code, or null. Provincial and army posts must be folded first.
const OfficeRow* findJobstate(int code);

/// The row of exactly this code; throws when it has none.
const OfficeRow& jobstate(int code);

/// The code whose row an office uses: provincial and army posts fold to their template.
int rejobstate(int job);

/// The row that an office folds to; throws when it has none.
inline const OfficeRow& officeRow(int job) { return jobstate(rejobstate(job)); }

/// Whether an office is of a class; false for a code outside the table.
bool officeIs(int code, OfficeClass officeClass);

/// The sex that an office or title is for: `Sex::male`, `Sex::female`, or 0 for either.
int sexOfOffice(int code);

/// Every code that has a row, ascending.
Ints officeCodes();

/// Starts with empty holder sets and empty lists of residents. The table itself is constant.
void setjobstate();

/// The level of an office: 30 for an unknown provincial or army post, 99 for any other unknown code.
int getjobl(int job);

/// The department of an office (1..14), the block code of a provincial or army post, or -1.
int getjobt(int job);

/// The office codes of a department or of a provincial block.
Ints getalljob(int jobt);

/// Whether the code is a military office or a military honorary title.
bool isgen(int job);

/// The grade of robe (1..9) worn at a level; 0 outside the ranks.
int jobltocloth(int jobl);

/// Whether the small rank number `pjob0` stands below `pjob1`.
bool islpjob(int pjob0, int pjob1);

/// The civil offices of the court that can be appointed to.
Ints realljob00();
/// The civil offices of the court and of all provinces.
Ints realljob0();
/// The posts of one province, or with -1 those of all provinces without their governors.
Ints realljob01(int prov);
/// The military offices of the court.
Ints realljob10();
/// The military offices of the court and of both armies.
Ints realljob1();
/// The posts of one army (-1 means army 0).
Ints realljob11(int prov);

} // namespace dns
