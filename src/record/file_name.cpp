// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_name.h"

#include "utf8.h"

#include <cstdlib>

#if __has_include(<pwd.h>)
#include <pwd.h>
#include <unistd.h>
#endif

namespace record {

namespace {

// In UTF-16 code units, as file systems of other machines count.
constexpr int NamePartLength = 40;

} // namespace

std::string namePart(std::string_view text)
{
    std::string part;
    int units = 0;
    for (std::size_t pos = 0; pos < text.size() && units < NamePartLength;) {
        const std::size_t from = pos;
        const char32_t c = nextCodePoint(text, pos);
        if (c >= 0x10000) {
            // Two code units, neither a letter: as many signs that stand for them.
            part.append(units + 2 <= NamePartLength ? 2 : 1, '_');
            units += 2;
            continue;
        }
        ++units;
        if (isLetterOrNumber(c) || c == '-' || c == '.')
            part += text.substr(from, pos - from);
        else
            part += '_';
    }
    return part.empty() ? "unbekannt" : part;
}

std::string recordFileName(const Player &player, long long processId, int attempt)
{
    const std::string again = attempt > 1 ? '-' + std::to_string(attempt) : std::string();
    return namePart(player.login) + '_' + namePart(player.machine) + '_'
        + player.gameStart.toString("yyyy-MM-dd_HH-mm-ss") + '_' + std::to_string(processId) + again + ".csv";
}

std::string loginName()
{
    for (const char *variable : {"USER", "LOGNAME", "USERNAME"}) {
        const char *name = std::getenv(variable);
        if (name && *name)
            return name;
    }
#if __has_include(<pwd.h>)
    // Started outside a login session (a service, a kiosk script): the account's own name.
    if (const passwd *account = ::getpwuid(::geteuid()))
        return account->pw_name;
#endif
    return "unbekannt";
}

} // namespace record
