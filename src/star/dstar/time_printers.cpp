/*
 * Prints a time with a unit that suits its size. Both printers switch at 1000 years between
 * short_time, which takes days, and long_time, which takes Myr, and convert to the unit the chosen
 * helper expects.
 */
#include "star/dstar/time_printers.h"

#include <ostream>

#include "physics/constants.h"

namespace quillon {

namespace {

struct time_in_unit {
    real value = 0;
    // Views a string literal, which outlives the returned struct.
    std::string_view unit;
};

time_in_unit long_time(real myr)
{
    if (myr < 1) return {1000 * myr, "kyr"};
    if (myr < 1e3) return {myr, "Myr"};
    if (myr < 1e6) return {myr / 1e3, "Gyr"};
    if (myr < 1e9) return {myr / 1e6, "Tyr"};
    if (myr < 1e12) return {myr / 1e9, "Pyr"};
    return {myr / 1e12, "Eyr"};
}

time_in_unit short_time(real days)
{
    // The first two limits are about a minute and an hour, in days.
    if (days < 0.000694) return {cgs::day * days, "seconds"};
    if (days < 0.0417) return {minutes_per_day * days, "minutes"};
    if (days < 1) return {hours_per_day * days, "hours"};
    if (days < days_per_year) return {days, "days"};
    return {days / days_per_year, "yr"};
}

std::ostream& print(std::ostream& out, std::string_view label, time_in_unit time)
{
    return out << "   " << label << " = " << time.value << ' ' << time.unit;
}

}  // namespace

std::ostream& print_time_myr(real time, std::ostream& out, std::string_view label)
{
    // 0.0005 Myr becomes 182625 days, which short_time shows as 500 yr.
    return print(out, label,
                 time < 0.001 ? short_time(time * days_per_year * 1e6) : long_time(time));
}

std::ostream& print_time_days(real time, std::ostream& out, std::string_view label)
{
    return print(
        out, label,
        time > 1000 * days_per_year ? long_time(time * 1e-6 / days_per_year) : short_time(time));
}

}  // namespace quillon
