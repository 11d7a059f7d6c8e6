/*
 * Astronomy routines: conversion between UT moments and Julian days, ΔT, the Sun's apparent
 * longitude, true new moons, and two searches built on them. The searches convert a UT moment to
 * JDE (Terrestrial Time) with EphemerisFromUniversal. They then evaluate the series functions,
 * which work only on JDE, and map the result back through UniversalFromEphemeris and
 * FromJulianDay. All tables are constexpr and no function keeps state, so calls may come in any
 * order.
 */
#include "calendar/Astronomy.h"

#include <array>
#include <cmath>

namespace kokit::fw::astronomy {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Radians = Pi / 180;
constexpr double SecondsPerDay = 86400;
// Julian day of 1970-01-01 00:00 UT: JulianDay maps sys_seconds zero onto it.
constexpr double UnixEpochJulianDay = 2440587.5;
// Origin of tau (millennia) and T (centuries) in the series below.
constexpr double J2000 = 2451545.0;
constexpr double DaysPerJulianMillennium = 365250;
constexpr double DaysPerJulianCentury = 36525;
constexpr double TropicalYearDays = 365.2422;
constexpr double SynodicMonthDays = 29.530588861;
constexpr double FirstNewMoon2000 = 2451550.09766; // JDE of lunation 0's mean new moon

// std::fmod keeps the sign of its first argument, so -30 gives -30 here and 330 is returned.
// Results lie in [0, 360).
double Wrap360(double degrees) {
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360 : d;
}

/// One term A cos(B + C τ) of a VSOP87 series.
struct TVsopTerm {
    double A, B, C;
};

// Sums A cos(B + C τ). B is in radians and C in radians per Julian millennium, since tau counts
// millennia.
template <std::size_t N> double SumSeries(const std::array<TVsopTerm, N>& terms, double tau) {
    double sum = 0;
    for (const TVsopTerm& t : terms) sum += t.A * std::cos(t.B + t.C * tau);
    return sum;
}

// The Earth's heliocentric longitude L0 … L5 (units of 1e-8 rad), the terms above about
// 0.1" in this era; what is left off moves the Sun by about a second of arc.
constexpr std::array<TVsopTerm, 64> L0{{
    {175347046, 0, 0}, {3341656, 4.6692568, 6283.0758500}, {34894, 4.62610, 12566.15170},
    {3497, 2.7441, 5753.3849}, {3418, 2.8289, 3.5231}, {3136, 3.6277, 77713.7715},
    {2676, 4.4181, 7860.4194}, {2343, 6.1352, 3930.2097}, {1324, 0.7425, 11506.7698},
    {1273, 2.0371, 529.6910}, {1199, 1.1096, 1577.3435}, {990, 5.233, 5884.927},
    {902, 2.045, 26.298}, {857, 3.508, 398.149}, {780, 1.179, 5223.694},
    {753, 2.533, 5507.553}, {505, 4.583, 18849.228}, {492, 4.205, 775.523},
    {357, 2.920, 0.067}, {317, 5.849, 11790.629}, {284, 1.899, 796.298},
    {271, 0.315, 10977.079}, {243, 0.345, 5486.778}, {206, 4.806, 2544.314},
    {205, 1.869, 5573.143}, {202, 2.458, 6069.777}, {156, 0.833, 213.299},
    {132, 3.411, 2942.463}, {126, 1.083, 20.775}, {115, 0.645, 0.980},
    {103, 0.636, 4694.003}, {102, 0.976, 15720.839}, {102, 4.267, 7.114},
    {99, 6.21, 2146.17}, {98, 0.68, 155.42}, {86, 5.98, 161000.69},
    {85, 1.30, 6275.96}, {85, 3.67, 71430.70}, {80, 1.81, 17260.15},
    {79, 3.04, 12036.46}, {75, 1.76, 5088.63}, {74, 3.50, 3154.69},
    {74, 4.68, 801.82}, {70, 0.83, 9437.76}, {62, 3.98, 8827.39},
    {61, 1.82, 7084.90}, {57, 2.78, 6286.60}, {56, 4.39, 14143.50},
    {56, 3.47, 6279.55}, {52, 0.19, 12139.55}, {52, 1.33, 1748.02},
    {51, 0.28, 5856.48}, {49, 0.49, 1194.45}, {41, 5.37, 8429.24},
    {41, 2.40, 19651.05}, {39, 6.17, 10447.39}, {37, 6.04, 10213.29},
    {37, 2.57, 1059.38}, {36, 1.71, 2352.87}, {36, 1.78, 6812.77},
    {33, 0.59, 17789.85}, {30, 0.44, 83996.85}, {30, 2.74, 1349.87},
    {25, 3.16, 4690.48},
}};
// Multiplied by τ in ApparentSolarLongitude; L2 … L5 by τ² … τ⁵.
constexpr std::array<TVsopTerm, 34> L1{{
    {628331966747.0, 0, 0}, {206059, 2.678235, 6283.075850}, {4303, 2.6351, 12566.1517},
    {425, 1.590, 3.523}, {119, 5.796, 26.298}, {109, 2.966, 1577.344},
    {93, 2.59, 18849.23}, {72, 1.14, 529.69}, {68, 1.87, 398.15},
    {67, 4.41, 5507.55}, {59, 2.89, 5223.69}, {56, 2.17, 155.42},
    {45, 0.40, 796.30}, {36, 0.47, 775.52}, {29, 2.65, 7.11},
    {21, 5.34, 0.98}, {19, 1.85, 5486.78}, {19, 4.97, 213.30},
    {17, 2.99, 6275.96}, {16, 0.03, 2544.31}, {16, 1.43, 2146.17},
    {15, 1.21, 10977.08}, {12, 2.83, 1748.02}, {12, 3.26, 5088.63},
    {12, 5.27, 1194.45}, {12, 2.08, 4694.00}, {11, 0.77, 553.57},
    {10, 1.30, 6286.60}, {10, 4.24, 1349.87}, {9, 2.70, 242.73},
    {9, 5.64, 951.72}, {8, 5.30, 2352.87}, {6, 2.65, 9437.76},
    {6, 4.67, 4690.48},
}};
constexpr std::array<TVsopTerm, 20> L2{{
    {52919, 0, 0}, {8720, 1.0721, 6283.0758}, {309, 0.867, 12566.152},
    {27, 0.05, 3.52}, {16, 5.19, 26.30}, {16, 3.68, 155.42},
    {10, 0.76, 18849.23}, {9, 2.06, 77713.77}, {7, 0.83, 775.52},
    {5, 4.66, 1577.34}, {4, 1.03, 7.11}, {4, 3.44, 5573.14},
    {3, 5.14, 796.30}, {3, 6.05, 5507.55}, {3, 1.19, 242.73},
    {3, 6.12, 529.69}, {3, 0.31, 398.15}, {3, 2.28, 553.57},
    {2, 4.38, 5223.69}, {2, 3.75, 0.98},
}};
constexpr std::array<TVsopTerm, 7> L3{{
    {289, 5.844, 6283.076}, {35, 0, 0}, {17, 5.49, 12566.15}, {3, 5.20, 155.42},
    {1, 4.72, 3.52}, {1, 5.30, 18849.23}, {1, 5.97, 242.73},
}};
constexpr std::array<TVsopTerm, 3> L4{{{114, 3.142, 0}, {8, 4.13, 6283.08}, {1, 3.84, 12566.15}}};
constexpr std::array<TVsopTerm, 1> L5{{{1, 3.14, 0}}};

// The Earth-Sun distance (1e-8 AU) to a few 1e-5 AU: enough for the aberration.
constexpr std::array<TVsopTerm, 6> R0{{
    {100013989, 0, 0}, {1670700, 3.0984635, 6283.0758500}, {13956, 3.05525, 12566.15170},
    {3084, 5.1985, 77713.7715}, {1628, 1.1739, 5753.3849}, {1576, 2.8469, 7860.4194},
}};
// Multiplied by τ, like L1.
constexpr std::array<TVsopTerm, 2> R1{{{103019, 1.107490, 6283.075850}, {1721, 1.0644, 12566.1517}}};

/// Nutation in longitude in degrees, to about 0.5".
double NutationInLongitude(double T) {
    // T is in Julian centuries from J2000; the angles are built in degrees and turned into
    // radians. The sum is in arcseconds, hence the division by 3600.
    const double omega = (125.04452 - 1934.136261 * T) * Radians;
    const double sunMean = (280.4665 + 36000.7698 * T) * Radians;
    const double moonMean = (218.3165 + 481267.8813 * T) * Radians;
    return (-17.20 * std::sin(omega) - 1.32 * std::sin(2 * sunMean) -
            0.23 * std::sin(2 * moonMean) + 0.21 * std::sin(2 * omega)) /
           3600;
}

/// Year with fraction of a Julian day, for ΔT.
double DecimalYear(double jd) { return 2000 + (jd - J2000) / 365.25; }

/// Julian days of UT from ephemeris days, and back.
double UniversalFromEphemeris(double jde) { return jde - DeltaT(DecimalYear(jde)) / SecondsPerDay; }
double EphemerisFromUniversal(double jd) { return jd + DeltaT(DecimalYear(jd)) / SecondsPerDay; }

} // namespace

// Counts days since the Unix epoch: t = 0 gives 2440587.5, t = 86400 gives 2440588.5. sys_seconds
// has no leap seconds, so none enter here.
double JulianDay(std::chrono::sys_seconds t) {
    return UnixEpochJulianDay + double(t.time_since_epoch().count()) / SecondsPerDay;
}

std::chrono::sys_seconds FromJulianDay(double jd) {
    // Rounded to the nearest second, so a round trip through JulianDay is off by under half a
    // second.
    return std::chrono::sys_seconds{
        std::chrono::seconds{std::llround((jd - UnixEpochJulianDay) * SecondsPerDay)}};
}

// A piecewise polynomial chosen by year range. Each branch recentres t near its own range to keep
// the powers small. Example: 2010 takes the 2005–2050 branch with t = 10, giving 62.92 + 3.2217 +
// 0.5589 ≈ 66.7 s.
double DeltaT(double y) {
    if (y >= 1860 && y < 1900) {
        const double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t -
               0.0004473624 * std::pow(t, 4) + std::pow(t, 5) / 233174;
    }
    if (y >= 1900 && y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t -
               0.000197 * std::pow(t, 4);
    }
    if (y >= 1920 && y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y >= 1941 && y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y >= 1961 && y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y >= 1986 && y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
               0.000651814 * std::pow(t, 4) + 0.00002373599 * std::pow(t, 5);
    }
    if (y >= 2005 && y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    // u counts centuries from 1820. Years before 1860 or from 2150 on take only the parabola. The
    // 2050–2150 branch's extra linear term is zero at 2150, so the two meet there: u = 3.3 gives
    // 328.48 s.
    const double u = (y - 1820) / 100;
    if (y >= 2050 && y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

double ApparentSolarLongitude(double jde) {
    const double tau = (jde - J2000) / DaysPerJulianMillennium;
    // Horner form in τ of L0 + L1τ + … + L5τ⁵, scaled from 1e-8 rad to radians. The result is the
    // Earth's heliocentric longitude, not yet wrapped, so it can be many turns.
    const double earth = (SumSeries(L0, tau) +
                          tau * (SumSeries(L1, tau) +
                                 tau * (SumSeries(L2, tau) +
                                        tau * (SumSeries(L3, tau) +
                                               tau * (SumSeries(L4, tau) + tau * SumSeries(L5, tau)))))) /
                         1e8;
    // Earth–Sun distance in AU, used only to scale the aberration.
    const double distance = (SumSeries(R0, tau) + tau * SumSeries(R1, tau)) / 1e8;
    // A Julian millennium is ten Julian centuries.
    const double T = tau * 10;
    constexpr double Fk5Correction = -0.09033 / 3600;
    // Inversely proportional to the distance: at 1 AU it is about -0.0057°.
    const double aberration = -20.4898 / 3600 / distance;
    // Adding 180° turns the Earth's heliocentric longitude into the Sun's geocentric one. The
    // final Wrap360 removes the many whole turns.
    const double geometric = earth / Radians + 180;
    return Wrap360(geometric + Fk5Correction + NutationInLongitude(T) + aberration);
}

int NearestLunation(double jde) {
    // Counts mean lunations from FirstNewMoon2000. The count is negative before it; lround rounds
    // halves away from zero.
    return int(std::lround((jde - FirstNewMoon2000) / SynodicMonthDays));
}

double TrueNewMoon(int lunation) {
    const double k = lunation;
    // 1236.85 lunations of SynodicMonthDays make 36525 days, so T is Julian centuries.
    const double T = k / 1236.85;
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    // JDE of the mean new moon; the periodic corrections c are added to it below.
    const double mean = FirstNewMoon2000 + SynodicMonthDays * k + 0.00015437 * T2 -
                        0.000000150 * T3 + 0.00000000073 * T4;
    // E multiplies each term whose argument contains M once per multiple of M, so sin(2M) carries
    // E².
    const double E = 1 - 0.002516 * T - 0.0000074 * T2;
    const double M = (2.5534 + 29.10535670 * k - 0.0000014 * T2 - 0.00000011 * T3) * Radians;
    const double Mp = (201.5643 + 385.81693528 * k + 0.0107582 * T2 + 0.00001238 * T3 -
                       0.000000058 * T4) *
                      Radians;
    const double F = (160.7108 + 390.67050284 * k - 0.0016118 * T2 - 0.00000227 * T3 +
                      0.000000011 * T4) *
                     Radians;
    const double Om = (124.7746 - 1.56375588 * k + 0.0020672 * T2 + 0.00000215 * T3) * Radians;

    // Periodic corrections in days. Their coefficients sum to under a day, so the true new moon
    // stays within a day of the mean one.
    double c = -0.40720 * std::sin(Mp) + 0.17241 * E * std::sin(M) + 0.01608 * std::sin(2 * Mp) +
               0.01039 * std::sin(2 * F) + 0.00739 * E * std::sin(Mp - M) -
               0.00514 * E * std::sin(Mp + M) + 0.00208 * E * E * std::sin(2 * M) -
               0.00111 * std::sin(Mp - 2 * F) - 0.00057 * std::sin(Mp + 2 * F) +
               0.00056 * E * std::sin(2 * Mp + M) - 0.00042 * std::sin(3 * Mp) +
               0.00042 * E * std::sin(M + 2 * F) + 0.00038 * E * std::sin(M - 2 * F) -
               0.00024 * E * std::sin(2 * Mp - M) - 0.00017 * std::sin(Om) -
               0.00007 * std::sin(Mp + 2 * M) + 0.00004 * std::sin(2 * Mp - 2 * F) +
               0.00004 * std::sin(3 * M) + 0.00003 * std::sin(Mp + M - 2 * F) +
               0.00003 * std::sin(2 * Mp + 2 * F) - 0.00003 * std::sin(Mp + M + 2 * F) +
               0.00003 * std::sin(Mp - M + 2 * F) - 0.00002 * std::sin(Mp - M - 2 * F) -
               0.00002 * std::sin(3 * Mp + M) + 0.00002 * std::sin(4 * Mp);

    // The planetary arguments' corrections.
    struct TPlanetary {
        double Coefficient, Base, Rate, Quadratic;
    };
    static constexpr std::array<TPlanetary, 14> Planetary{{
        {0.000325, 299.77, 0.107408, -0.009173}, {0.000165, 251.88, 0.016321, 0},
        {0.000164, 251.83, 26.651886, 0},        {0.000126, 349.42, 36.412478, 0},
        {0.000110, 84.66, 18.206239, 0},          {0.000062, 141.74, 53.303771, 0},
        {0.000060, 207.14, 2.453732, 0},          {0.000056, 154.84, 7.306860, 0},
        {0.000047, 34.52, 27.261239, 0},          {0.000042, 207.19, 0.121824, 0},
        {0.000040, 291.34, 1.844379, 0},          {0.000037, 161.72, 24.198154, 0},
        {0.000035, 239.56, 25.513099, 0},         {0.000023, 331.55, 3.592518, 0},
    }};
    // Only the first entry has a nonzero Quadratic, so it alone grows with T².
    for (const TPlanetary& p : Planetary)
        c += p.Coefficient * std::sin((p.Base + p.Rate * k + p.Quadratic * T2) * Radians);
    // Still a JDE on Terrestrial Time; callers convert it to UT with UniversalFromEphemeris.
    return mean + c;
}

std::chrono::sys_seconds SolarLongitudeAfter(double degrees, std::chrono::sys_seconds t) {
    const double start = EphemerisFromUniversal(JulianDay(t));
    // Days until the Sun, moving about a degree a day, reaches the longitude.
    double jde = start + Wrap360(degrees - ApparentSolarLongitude(start)) * TropicalYearDays / 360;
    for (int i = 0; i < 10; ++i) {
        double error = Wrap360(degrees - ApparentSolarLongitude(jde));
        // Folded into (-180, 180], so an overshoot steps back instead of adding nearly a year.
        if (error > 180) error -= 360;
        const double step = error * TropicalYearDays / 360;
        jde += step;
        // 1e-7 days is under 0.01 s; otherwise the loop stops after ten steps.
        if (std::abs(step) < 1e-7) break;
    }
    return FromJulianDay(UniversalFromEphemeris(jde));
}

std::chrono::sys_seconds NewMoonAtOrAfter(std::chrono::sys_seconds t) {
    const double jd = JulianDay(t);
    // Starting one lunation before the nearest one means the true new moon at or after jd cannot
    // be skipped, since true and mean moons differ by under a day.
    int k = NearestLunation(EphemerisFromUniversal(jd)) - 1;
    while (UniversalFromEphemeris(TrueNewMoon(k)) < jd) ++k;
    return FromJulianDay(UniversalFromEphemeris(TrueNewMoon(k)));
}

} // namespace kokit::fw::astronomy
