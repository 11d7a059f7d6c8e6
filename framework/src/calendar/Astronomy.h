#pragma once
// The two astronomical events the Chinese calendar is built on, accurate to well under
// a minute for the years 1900-2100: the moments of the new moons (the Moon's mean
// phases with the periodic corrections of its true motion, after Meeus, "Astronomical
// Algorithms", ch. 49) and the apparent longitude of the Sun (VSOP87 series truncated to
// their larger terms, with nutation and aberration, ch. 25 and 32). Times are Julian
// days; the "ephemeris" ones (JDE) run on Terrestrial Time, converted to UT with ΔT.

#include <chrono>

namespace kokit::fw::astronomy {

/// Julian day (UT) of a moment, and back.
double JulianDay(std::chrono::sys_seconds t);
std::chrono::sys_seconds FromJulianDay(double jd);

/// TT - UT in seconds for a decimal year (Espenak and Meeus' polynomials).
double DeltaT(double year);

/// The Sun's apparent geocentric longitude in degrees [0, 360) at a JDE.
double ApparentSolarLongitude(double jde);

/// JDE of the true new moon of lunation k (k = 0 near 2000-01-06).
double TrueNewMoon(int k);

/// The lunation whose mean new moon lies nearest a JDE.
int NearestLunation(double jde);

/// The first moment at or after t (UT) when the Sun's apparent longitude is degrees.
std::chrono::sys_seconds SolarLongitudeAfter(double degrees, std::chrono::sys_seconds t);

/// The first new moon at or after t (UT).
std::chrono::sys_seconds NewMoonAtOrAfter(std::chrono::sys_seconds t);

} // namespace kokit::fw::astronomy
