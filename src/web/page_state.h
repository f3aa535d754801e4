// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the page shows, as the game last set or read it. The clock asks and sets the same
// few things at every tick; answered from here, an unchanged value costs no call into the
// page. Only the game changes these, so what is noted stays true; what the child changes
// (the entries' texts, the focus) is never noted.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace web {

enum class Field { Shown, Enabled, ReadOnly, Default, Bold, Bevel, FontColour, Background, Count };

class PageState {
public:
    std::optional<int> known(std::string_view part, Field field) const;
    // Notes the value; false when it is the one noted already.
    bool note(std::string_view part, Field field, int value);

    const std::string *knownText(std::string_view part) const;
    bool noteText(std::string_view part, const std::string &text);

private:
    using Values = std::array<std::optional<int>, static_cast<std::size_t>(Field::Count)>;
    std::map<std::string, Values, std::less<>> values_;
    std::map<std::string, std::string, std::less<>> texts_;
};

} // namespace web
