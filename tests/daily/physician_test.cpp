// Who comes to a sickbed.
#include "daily_checks_fixture.h"

namespace {

using SickPhysician = DailyChecks;

TEST_F(SickPhysician, IsNeverTheirOwnPhysician) {
    // The only doctor in town falls ill: a line "Doctor Kong Yunshan … cured Doctor Kong Yunshan" would follow.
    person& doctor = add({.age = 40, .job = Office::doctor});
    doctor.addtag(Tag::sick);
    doctor.illmonth = 1;
    // Neither death nor recovery today; every later chance comes off.
    scriptDraws({0.999F, 0.999F}, 0.0F);
    EXPECT_NE(firstEvent(daily::illnessRunsItsCourse, doctor), Event::physicianTreats);
    EXPECT_FALSE(recordedTypes().contains(Event::physicianTreats));
}

} // namespace
