// SPDX-License-Identifier: GPL-3.0-or-later
#include "resume.h"

#include "game/tables.h"
#include "record/csv.h"
#include "record/record_line.h"

#include <QDir>
#include <QFile>

namespace app {

namespace {

// A record's file name begins with its login, where every sign but letters, digits, "-"
// and "." stands as "_": the files of a login all begin with its part up to the first
// other sign. Only a first choice: the lines themselves name their login.
QString namePrefix(const QString &login)
{
    qsizetype plain = 0;
    while (plain < login.size()
           && (login[plain].isLetterOrNumber() || login[plain] == QLatin1Char('-') || login[plain] == QLatin1Char('.')))
        ++plain;
    return login.left(plain);
}

// The login's last line in one record file, if it holds one.
std::optional<record::Line> lastLineIn(const QString &path, const QString &login)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::string text = file.readAll().toStdString();
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    const std::vector<record::CsvRecord> records = record::readCsv(text);
    if (records.empty() || records.front().fields != record::headerFields())
        return std::nullopt;
    const std::string account = login.toStdString();
    std::optional<record::Line> last;
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (!records[i].complete)
            continue;
        const std::optional<record::Line> line = record::parseLine(records[i].fields);
        if (line && line->player.login == account && (!last || line->time >= last->time))
            last = line;
    }
    return last;
}

} // namespace

std::optional<std::uint16_t> lastScore(const QString &folder, const QString &login)
{
    const QString prefix = namePrefix(login);
    std::optional<record::Line> last;
    const QStringList names = QDir(folder).entryList({prefix + QStringLiteral("*.csv")}, QDir::Files);
    for (const QString &name : names) {
        const std::optional<record::Line> line = lastLineIn(QDir(folder).filePath(name), login);
        if (line && (!last || line->time > last->time))
            last = line;
    }
    if (!last || last->punkteNachher < 0 || last->punkteNachher >= game::Schwellen.back())
        return std::nullopt;
    return static_cast<std::uint16_t>(last->punkteNachher);
}

} // namespace app
