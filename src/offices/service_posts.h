// Finding people for a service: a companion servant for a child of a rich house, musicians for a feast, a monk or nun.
#pragma once

#include "base/ints.h"

class person;

namespace dns {

/// A poor person of about `p1`'s age to be a personal servant; a new one is made when nobody fits.
int getjob3006person(person& p1);

/// The master's own entertainers, made up to `num` with free ones of the town. All are adults.
Ints getjob6person(int master, int num);

/// A monk or nun at the person's place, the most trusted if there is one, or -1. The two grow a little closer.
int getjob9person(int id);

} // namespace dns
