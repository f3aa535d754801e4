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
    bool quoted = false;    // inside a quoted field
    bool anything = false;  // the current record has begun
    const auto endField = [&] {
        current.fields << unguarded(field);
        field.clear();
    };
    const auto endRecord = [&](bool complete) {
        endField();
        current.complete = complete;
        records << current;
        current = {};
        anything = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != Quote)
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == Quote)
                field += text[++i];
            else
                quoted = false;
            continue;
        }
        if (c == Quote) {
            quoted = true;
            anything = true;
        } else if (c == Separator) {
            endField();
            anything = true;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            if (anything || !field.isEmpty())
                endRecord(true);
        } else {
            field += c;
            anything = true;
        }
    }
    if (anything || !field.isEmpty())
        endRecord(false);
    return records;
}

} // namespace record
