// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_file.h"

#include <QStringDecoder>

namespace app {

namespace {

// Splits the bytes of a settings file into keys and values with their line numbers, and collects
// the numbers of the lines it cannot use. parseSettingsFile carries only the group and the line
// number from one line to the next, so a bad line costs no other line. Whole-line comments are
// dropped first; valueOf and withoutComment then deal with what follows the equals sign. Keys are
// not checked here, and one that occurs twice gives two entries in file order.
bool isComment(QStringView line)
{
    return line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'));
}

// The value without the comment after it: from the first # or ; that follows a blank.
QString withoutComment(QStringView value)
{
    // Starts at 1 because the sign before is looked at: "a#b" stays whole, "a #b" becomes "a".
    for (qsizetype i = 1; i < value.size(); ++i) {
        if ((value[i] == QLatin1Char('#') || value[i] == QLatin1Char(';')) && value[i - 1].isSpace())
            return value.first(i).trimmed().toString();
    }
    return value.trimmed().toString();
}

// The value as written after "=": "Kiosk= # Sperre" holds none.
QString valueOf(QStringView written)
{
    const QStringView value = written.trimmed();
    if (value.startsWith(QLatin1Char('"'))) {
        const qsizetype end = value.indexOf(QLatin1Char('"'), 1);
        // The quotes count only if nothing but a comment follows them: "a # b" # c gives a # b,
        // while "a" b keeps its quotes as plain text.
        if (end > 0 && withoutComment(value.sliced(end + 1)).isEmpty())
            return value.sliced(1, end - 1).toString();
    }
    // Takes the untrimmed text: in " # Sperre" the leading blank is what marks the # as a comment.
    return withoutComment(written);
}

} // namespace

SettingsFileText parseSettingsFile(const QByteArray &bytes)
{
    SettingsFileText file;
    QString group;
    int number = 0;
    for (QByteArray raw : bytes.split('\n')) {
        ++number;
        if (number == 1 && raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3);
        // A new stateless decoder for each line, so a sequence cut off at the line's end is an
        // error of this line and does not spill into the next.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(raw);
        if (decoder.hasError()) {
            file.notText << number;
            continue;
        }
        // Trimming also removes the carriage return of a file with Windows line ends.
        const QStringView line = QStringView(decoded).trimmed();
        if (line.isEmpty() || isComment(line))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QStringView name = line.sliced(1, line.size() - 2).trimmed();
            // "[ Schule ]" makes the prefix "Schule/"; [General] takes the prefix away again.
            group = name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ? QString()
                                                                                      : name.toString() + QLatin1Char('/');
            continue;
        }
        // The first equals sign divides, so a value may contain more of them; a line that begins
        // with one has no key.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QStringView key = equals > 0 ? line.first(equals).trimmed() : QStringView();
        if (key.isEmpty()) {
            file.noEntry << number;
            continue;
        }
        file.entries.append({group + key.toString(), valueOf(line.sliced(equals + 1)), number});
    }
    return file;
}

} // namespace app
