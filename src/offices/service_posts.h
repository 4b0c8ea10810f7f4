// Finding people for a service: a companion servant for a child of a rich house, musicians for a feast, a monk or nun.
#pragma once

#include <memory>

#include "base/ints.h"

class person;

namespace dns {

class ServantPool;

/// While one stands, `getjob3006person` keeps those of the living who may serve by sex and age, and seeks among
/// those of a like age only: for the many children of a month's first morning. It answers as the walk over all the
/// living would.
class ServantSearch {
public:
    ServantSearch();
    ~ServantSearch();
    ServantSearch(const ServantSearch&) = delete;
    ServantSearch& operator=(const ServantSearch&) = delete;

private:
    std::unique_ptr<ServantPool> pool_;
    Ints* watched_;
};

/// A poor person of about `p1`'s age to be a personal servant; a new one is made when nobody fits.
int getjob3006person(person& p1);

/// The master's own entertainers, made up to `num` with free ones of the town. All are adults.
Ints getjob6person(int master, int num);

/// A monk or nun at the person's place, the most trusted if there is one, or -1. The two grow a little closer.
int getjob9person(int id);

} // namespace dns
