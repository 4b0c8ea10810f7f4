#include "offices/departments.h"

#include "offices/holders.h"
#include "offices/office_table.h"
#include "state/persons.h"
#include "state/tables.h"

namespace {

bool isDepartment(int unit) { return inRange(unit, Department::stateAffairs, Department::highCourt); }
bool isPlace(int unit) { return inRange(unit, 100, 109); }

/// The living head of a place, or else of the office a hundred times the unit less 18000 (200 and 201 are the armies'
/// commanders); null when it has none.
const person* headOf(int unit) {
    const int office = isPlace(unit) ? Office::governor + (unit - 100) * 100 : unit * 100 - 18000;
    return dns::persons.find(dns::rejobp(office));
}

/// What a department's holders are worth, in whole percent of a full staff worth 100 each. `worth` gives a holder's
/// measure times the power of the office.
int percentOfFullStaff(int department, auto worth) {
    float held = 0;
    float full = 0;
    for (int office = dns::jobtmin[department]; office <= dns::jobtmax[department]; ++office) {
        const OfficeRow& row = dns::jobstate(office);
        full += static_cast<float>(row.capacity * row.power * 100);
        for (const int id : dns::jobp(office)) held += worth(who(id), row.power);
    }
    return static_cast<int>(held / full * 100);
}

/// The sum of a measure over the three central departments.
float centralSum(float (*measure)(int)) {
    return measure(Department::stateAffairs) + measure(Department::secretariat) + measure(Department::chancellery);
}

} // namespace

float dns::getofficeco(int jobt) {
    const int ruler = kingid();
    float cohesion = 0;
    if (isDepartment(jobt)) {
        const auto loyalty = [ruler](const person& p, int power) {
            return static_cast<float>(p.getloyalty(ruler) * power);
        };
        cohesion = static_cast<float>(percentOfFullStaff(jobt, loyalty)) / 100;
    } else if (const person* head = headOf(jobt)) {
        cohesion = static_cast<float>(head->getloyalty(ruler)) * 0.01F;
    }
    return std::clamp(cohesion, 0.0F, 1.0F);
}

float dns::getofficeeff(int jobt) {
    int percent = 0;
    if (isDepartment(jobt)) {
        const int skill = jobt == Department::highCourt ? Skill::riding : Skill::intrigue;
        const auto ability = [skill](const person& p, int power) {
            return p.skill(skill) * 10 * static_cast<float>(power);
        };
        percent = percentOfFullStaff(jobt, ability);
    } else if (const person* head = headOf(jobt)) {
        percent = static_cast<int>(head->skill(isPlace(jobt) ? Skill::intrigue : Skill::strategy) * 10);
    }
    return static_cast<float>(percent) * 0.01F;
}

float dns::getofficecoforuse(int jobt) {
    const float base = std::clamp(centralSum(getofficeco) * 0.233F + 0.3F, 0.0F, 1.0F);
    return jobt <= Department::chancellery ? base : std::clamp(base * getofficeco(jobt), 0.0F, 1.0F);
}

float dns::getofficeeffforuse(int jobt) {
    const float base = centralSum(getofficeeff) * 0.23F + 0.3F;
    return jobt <= Department::chancellery ? base : base * getofficeeff(jobt);
}
