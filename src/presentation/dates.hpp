#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Sets the stamps that the date card runs from and to. Months count from 0.
void scrSetDates(int hour1, int minute1, int day1, int month1, int year1, int hour2, int minute2, int day2, int month2,
                 int year2, std::string_view location1, std::string_view location2);

} // namespace palmora
