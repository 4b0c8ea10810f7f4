// The offices, ranks and dignities that the editor offers, and the generators that hand them out by rule.
#pragma once

#include <string>

#include "base/ints.h"

class person;

namespace addp {

inline Ints jobs; ///< The codes offered for `job` in the editor, highest first.
inline Ints pjobs; ///< The codes offered for `pjob` in the editor, highest first.
inline Ints hjobs; ///< The codes offered for `hjob` in the editor, highest first.

/// Fills the three lists.
void setjobs();
/// Whether `setjob` fills this office.
bool isGeneratedOffice(int code);
/// Frees the middling offices of the younger generations, then gives the civil offices of the court, highest first,
/// to the most influential men who have none.
void setjob();
/// Gives a character without a rank of their own the one that comes from their parents.
void setpjob(person& p0);
/// Recomputes the title that `id` holds through the spouse, and returns its name.
std::string getmjob(int id);

} // namespace addp
