// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv.h"

namespace record {

namespace {

constexpr QChar Quote = QLatin1Char('"');
constexpr QChar Apostrophe = QLatin1Char('\'');

// Leading characters that make a spreadsheet evaluate a cell (=, +, -, @, and the tab and
// carriage return it skips before them), and the apostrophe itself, so that reading back
// can always take off one leading apostrophe.
bool needsGuard(const QString &text)
{
    static const QString leading = QStringLiteral("=+-@\t\r'");
    return !text.isEmpty() && leading.contains(text.front());
}

bool needsQuotes(const QString &text)
{
    return text.contains(Separator) || text.contains(Quote) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r'));
}

QString unguarded(QString text)
{
    if (text.startsWith(Apostrophe))
        text.remove(0, 1);
    return text;
}

} // namespace

QString csvField(const QString &text)
{
    QString field = needsGuard(text) ? Apostrophe + text : text;
    if (needsQuotes(field))
        field = Quote + field.replace(Quote, QStringLiteral("\"\"")) + Quote;
    return field;
}

QString csvLine(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &field : fields)
        written << csvField(field);
    return written.join(Separator) + LineEnd;
}

QList<CsvRecord> readCsv(QStringView text)
{
    QList<CsvRecord> records;
    CsvRecord current;
    QString field;
    int line = 1;
    qsizetype i = 0;
    const qsizetype size = text.size();
    const auto isLineEnd = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    while (i < size) {
        // One record: fields until a line end outside quotes, or the end of the text.
        if (isLineEnd(text[i])) {
            line += text[i] == QLatin1Char('\n') || (i + 1 < size && text[i + 1] != QLatin1Char('\n')) ? 1 : 0;
            ++i;
            continue;
        }
        current.line = line;
        bool ended = false;
        while (!ended) {
            field.clear();
            if (i < size && text[i] == Quote) {
                ++i;
                while (i < size) {
                    const QChar c = text[i++];
                    if (c != Quote) {
                        line += c == QLatin1Char('\n') ? 1 : 0;
                        field += c;
                    } else if (i < size && text[i] == Quote) {
                        field += Quote;
                        ++i;
                    } else {
                        break;
                    }
                }
            }
            // Unquoted text, or what follows a closing quote, up to the separator or line end.
            const qsizetype from = i;
            while (i < size && text[i] != Separator && !isLineEnd(text[i]))
                ++i;
            field += text.mid(from, i - from);
            current.fields << unguarded(field);
            if (i < size && text[i] == Separator) {
                ++i;
                continue;
            }
            ended = true;
        }
        current.complete = i < size;
        if (i < size) {
            if (text[i] == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n'))
                ++i;
            ++i;
            ++line;
        }
        records << std::move(current);
        current = {};
    }
    return records;
}

} // namespace record
