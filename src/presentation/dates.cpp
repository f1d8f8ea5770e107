/*
 * Stores the two stamps in the globals from which the date card takes its starting values and,
 * while rolling, its final ones.
 */
#include "presentation/dates.hpp"

#include "frame/globals.hpp"

#include <tuple>

namespace palmora {

void scrSetDates(int hour1, int minute1, int day1, int month1, int year1, int hour2, int minute2, int day2, int month2,
                 int year2, std::string_view location1, std::string_view location2) {
    // Each tie is a tuple of references, so values pair up by position and both lists must keep
    // the same order.
    std::tie(global.hour1, global.minute1, global.day1, global.month1, global.year1, global.location1) =
        std::tie(hour1, minute1, day1, month1, year1, location1);
    std::tie(global.hour2, global.minute2, global.day2, global.month2, global.year2, global.location2) =
        std::tie(hour2, minute2, day2, month2, year2, location2);
}

void setDate(const Date& d) {
    scrSetDates(d.hour, d.minute, d.day, d.month, d.year, d.hour, d.minute, d.day, d.month, d.year, d.place, d.place);
}

} // namespace palmora
