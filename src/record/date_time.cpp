// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_time.h"

#include <ctime>

namespace record {

namespace {

// Moments count every day as exactly this long, without leap seconds, so day and time of day come
// from plain division.
constexpr long long SecondsPerDay = 86400;

// Days since 1970-01-01 of a day of the proleptic Gregorian calendar, and back.
long long daysFrom(const Date &d)
{
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the year's end.
    const long long y = d.year - (d.month <= 2 ? 1 : 0);
    // Rounds down for negative years too, since yearOfEra must lie in 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // Days since 1 March. For 1970-01-01: year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra
    // 135080, and 584388 + 135080 - 719468 = 0.
    const long long dayOfYear = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

Date dateOf(long long days)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365. The last day of an era, 146096, becomes
    // 146096 - 100 + 4 - 1 = 145999 and so stays in year 399.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

// Division rounding down where C++ rounds towards zero: -1 by 86400 gives -1, so the second before
// 1970 belongs to 1969-12-31.
long long floorDiv(long long a, long long b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// The sign does not count towards the width (-5 at width 2 is "-05"), and longer numbers are not
// cut.
void padded(std::string &out, long long value, int width)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0)
        out += '-';
    if (int(digits.size()) < width)
        out.append(std::size_t(width) - digits.size(), '0');
    out += digits;
}

// The letters of Qt's formats that the record's texts use; other signs stand as they are.
std::string formatted(std::string_view format, const Date &d, int hour, int minute, int second)
{
    std::string out;
    // Each pass takes one quoted text or one run of equal letters and moves i past it itself.
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'') {
            // Quoted text; two apostrophes are one.
            const std::size_t end = format.find('\'', i + 1);
            if (end == i + 1)
                out += '\'';
            else
                out += format.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
            i = end == std::string_view::npos ? format.size() : end + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        // Caps run, so that i advances only by the letters used; the rest of a longer run starts a
        // new field.
        const auto field = [&](int value, std::size_t most) {
            run = std::min(run, most);
            padded(out, value, int(run));
        };
        switch (c) {
        case 'd': field(d.day, 2); break;
        case 'M': field(d.month, 2); break;
        case 'H': field(hour, 2); break;
        case 'm': field(minute, 2); break;
        case 's': field(second, 2); break;
        case 'y':
            if (run >= 4) {
                run = 4;
                padded(out, d.year, 4);
            } else if (run >= 2) {
                run = 2;
                // The second remainder keeps years before 0 in 0 to 99: -5 gives 95.
                padded(out, ((d.year % 100) + 100) % 100, 2);
            } else {
                out += c;
            }
            break;
        default: out.append(run, c);
        }
        i += run;
    }
    return out;
}

} // namespace

// The month must be checked before it indexes Days. Year 0 is refused because it marks a missing
// day; 2000 is a leap year, 1900 is not.
bool Date::isValid() const
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year == 0 || month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= Days[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::string Date::toString(std::string_view format) const
{
    return isValid() ? formatted(format, *this, 0, 0, 0) : std::string();
}

// A refused day or time leaves the members at their defaults. The offset is subtracted: 08:15:40
// at +3600 is stored as 07:15:40 UTC.
DateTime::DateTime(Date date, int hour, int minute, int second, int offsetSeconds)
{
    if (!date.isValid() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return;
    utc_ = daysFrom(date) * SecondsPerDay + hour * 3600 + minute * 60 + second - offsetSeconds;
    offset_ = offsetSeconds;
    valid_ = true;
}

DateTime DateTime::fromUtcSeconds(long long seconds, int offsetSeconds)
{
    DateTime t;
    t.utc_ = seconds;
    t.offset_ = offsetSeconds;
    t.valid_ = true;
    return t;
}

// tm_gmtoff is the offset in force at this very second, summer time included.
DateTime DateTime::now()
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fromUtcSeconds(seconds, int(local.tm_gmtoff));
}

// Shifts to the local clock before cutting into days: 23:30 UTC at +3600 is already the next day.
Date DateTime::date() const
{
    return valid_ ? dateOf(floorDiv(utc_ + offset_, SecondsPerDay)) : Date{};
}

DateTime DateTime::addSecs(long long seconds) const
{
    DateTime t = *this;
    t.utc_ += valid_ ? seconds : 0;
    return t;
}

// Changes only the clock the moment is shown on; the result still compares equal.
DateTime DateTime::toOffset(int offsetSeconds) const
{
    DateTime t = *this;
    t.offset_ = offsetSeconds;
    return t;
}

std::string DateTime::toString(std::string_view format) const
{
    if (!valid_)
        return {};
    const long long local = utc_ + offset_;
    // Lies in 0 to 86399 even before 1970: local -1 gives 86399, shown as 23:59:59.
    const long long ofDay = local - floorDiv(local, SecondsPerDay) * SecondsPerDay;
    return formatted(format, date(), int(ofDay / 3600), int(ofDay / 60 % 60), int(ofDay % 60));
}

std::string DateTime::iso() const
{
    if (!valid_)
        return {};
    std::string text = toString("yyyy-MM-ddTHH:mm:ss");
    if (offset_ == 0)
        return text + 'Z';
    // Works on the magnitude, so the sign is written once: -19800 gives 330 minutes and "-05:30".
    // Seconds of an offset are dropped.
    const int minutes = (offset_ < 0 ? -offset_ : offset_) / 60;
    text += offset_ < 0 ? '-' : '+';
    padded(text, minutes / 60, 2);
    text += ':';
    padded(text, minutes % 60, 2);
    return text;
}

} // namespace record
