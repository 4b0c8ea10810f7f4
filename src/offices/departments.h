// How well the administration serves the ruler. Cohesion is its officials' loyalty and efficiency their skill, each
// weighted by the power of their offices. A unit is a department (1..11), a place (100..109) or an army (200, 201).
#pragma once

namespace dns {

/// The cohesion of a unit, 0..1.
float getofficeco(int jobt);

/// The efficiency of a unit; 1 when every seat is held by a master.
float getofficeeff(int jobt);

/// The cohesion of a unit, scaled by that of the three central departments.
float getofficecoforuse(int jobt);

/// The efficiency of a unit, scaled by that of the three central departments.
float getofficeeffforuse(int jobt);

} // namespace dns
