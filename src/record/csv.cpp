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

QStringView unguarded(QStringView text)
{
    return text.startsWith(Apostrophe) ? text.mid(1) : text;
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

void readCsv(QStringView text, const std::function<void(const CsvView &)> &take)
{
    CsvView current;
    std::deque<QString> unquoted; // fields that had to be rewritten, kept while their record lives
    int line = 1;
    qsizetype i = 0;
    const qsizetype size = text.size();
    const auto isLineEnd = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    while (i < size) {
        if (isLineEnd(text[i])) {
            // An empty line; "\r\n" counts once.
            line += text[i] == QLatin1Char('\n') || (i + 1 < size && text[i + 1] != QLatin1Char('\n')) ? 1 : 0;
            ++i;
            continue;
        }
        current.line = line;
        current.fields.clear();
        unquoted.clear();
        for (;;) {
            qsizetype from = i;
            QString *rewritten = nullptr;
            if (i < size && text[i] == Quote) {
                // A quoted field: a view of it while it holds no doubled quote.
                from = ++i;
                while (i < size) {
                    const QChar c = text[i];
                    if (c == Quote && i + 1 < size && text[i + 1] == Quote) {
                        if (!rewritten)
                            rewritten = &unquoted.emplace_back(text.mid(from, i - from).toString());
                        *rewritten += Quote;
                        i += 2;
                        continue;
                    }
                    if (c == Quote)
                        break;
                    line += c == QLatin1Char('\n') ? 1 : 0;
                    if (rewritten)
                        *rewritten += c;
                    ++i;
                }
                const qsizetype end = i;
                if (i < size)
                    ++i; // the closing quote
                // Text after the closing quote belongs to the field as well.
                const qsizetype after = i;
                while (i < size && text[i] != Separator && !isLineEnd(text[i]))
                    ++i;
                if (!rewritten && after < i)
                    rewritten = &unquoted.emplace_back(text.mid(from, end - from).toString());
                if (rewritten) {
                    *rewritten += text.mid(after, i - after);
                    current.fields << unguarded(*rewritten);
                } else {
                    current.fields << unguarded(text.mid(from, end - from));
                }
            } else {
                while (i < size && text[i] != Separator && !isLineEnd(text[i]))
                    ++i;
                current.fields << unguarded(text.mid(from, i - from));
            }
            if (i < size && text[i] == Separator) {
                ++i;
                continue;
            }
            break;
        }
        current.complete = i < size;
        if (i < size) {
            if (text[i] == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n'))
                ++i;
            ++i;
            ++line;
        }
        take(current);
    }
}

QList<CsvRecord> readCsv(QStringView text)
{
    QList<CsvRecord> records;
    readCsv(text, [&](const CsvView &view) {
        CsvRecord record{.fields = {}, .complete = view.complete, .line = view.line};
        for (const QStringView field : view.fields)
            record.fields << field.toString();
        records << record;
    });
    return records;
}

} // namespace record
