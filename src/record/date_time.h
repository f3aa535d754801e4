// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A moment as the record keeps it: a day and a time of day on the writer's clock, with that
// clock's offset from UTC, so that lines from machines set to other zones still compare.

#include <compare>
#include <string>
#include <string_view>

namespace record {

struct Date {
    int year = 0; // 0: no day at all
    int month = 0;
    int day = 0;

    bool isNull() const { return year == 0 && month == 0 && day == 0; }
    bool isValid() const;
    // Qt's letters of a date format: d, dd, M, MM, yy, yyyy, text in apostrophes as it is.
    std::string toString(std::string_view format) const;
    friend auto operator<=>(const Date &, const Date &) = default;
};

class DateTime {
public:
    DateTime() = default; // no moment: invalid
    // Invalid where the day or the time of day does not exist.
    DateTime(Date date, int hour, int minute, int second, int offsetSeconds = 0);
    static DateTime fromUtcSeconds(long long seconds, int offsetSeconds);
    // Now on this machine's clock, to the second.
    static DateTime now();

    bool isValid() const { return valid_; }
    long long utcSeconds() const { return utc_; }
    int offset() const { return offset_; }
    Date date() const;
    DateTime addSecs(long long seconds) const;
    DateTime toOffset(int offsetSeconds) const;

    // Date and time letters as Date's, and H, HH, m, mm, s, ss.
    std::string toString(std::string_view format) const;
    // "2026-03-02T08:15:40+01:00", at UTC "2026-03-02T08:15:40Z"; empty when invalid.
    std::string iso() const;

    // Moments compare as such, whatever their offsets; an invalid one comes first.
    friend bool operator==(const DateTime &a, const DateTime &b)
    {
        return a.valid_ == b.valid_ && (!a.valid_ || a.utc_ == b.utc_);
    }
    friend std::strong_ordering operator<=>(const DateTime &a, const DateTime &b)
    {
        if (a.valid_ != b.valid_)
            return a.valid_ <=> b.valid_;
        return a.valid_ ? a.utc_ <=> b.utc_ : std::strong_ordering::equal;
    }

private:
    long long utc_ = 0; // seconds since 1970-01-01T00:00:00Z
    int offset_ = 0;
    bool valid_ = false;
};

} // namespace record
