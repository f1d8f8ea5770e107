#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Sets the stamps that the date card runs from and to. Months count from 0.
void scrSetDates(int hour1, int minute1, int day1, int month1, int year1, int hour2, int minute2, int day2, int month2,
                 int year2, std::string_view location1, std::string_view location2);

/// One stamp of the date card. Months count from 0.
struct Date {
    int hour, minute, day, month, year;
    std::string_view place;
};
inline constexpr Date islandWar{1, 32, 17, 3, 1985, "HONOLULU, HAWAII"};
inline constexpr Date halloween{23, 47, 31, 9, 1991, "PALMORA, FLORIDA"};
inline constexpr Date earlyNovember{21, 13, 3, 10, 1991, "PALMORA, FLORIDA"};

/// Sets both stamps of the date card to the one date, so that it does not roll.
void setDate(const Date& date);

} // namespace palmora
