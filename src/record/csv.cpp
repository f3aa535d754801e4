// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv.h"

#include <deque>

namespace record {

namespace {

constexpr char Quote = '"';
constexpr char Apostrophe = '\'';

// Leading characters that make a spreadsheet evaluate a cell (=, +, -, @, and the tab and
// carriage return it skips before them), and the apostrophe itself, so that reading back
// can always take off one leading apostrophe.
bool needsGuard(std::string_view text)
{
    return !text.empty() && std::string_view("=+-@\t\r'").find(text.front()) != std::string_view::npos;
}

// A field with any of these must stand in quotes, or the reader would end it early. The list has
// to include Separator, which readCsv stops at outside quotes.
bool needsQuotes(std::string_view text)
{
    return text.find_first_of(";\"\n\r") != std::string_view::npos;
}

// Undoes the guard and takes off one apostrophe at most, so a written "''x" is read back as "'x".
std::string_view unguarded(std::string_view text)
{
    return !text.empty() && text.front() == Apostrophe ? text.substr(1) : text;
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

} // namespace

std::string csvField(std::string_view text)
{
    // The guard goes on before the quotes, so it ends up inside them: "=a;b" is written as
    // "\"'=a;b\"". readCsv undoes the two in reverse order.
    const std::string field = needsGuard(text) ? Apostrophe + std::string(text) : std::string(text);
    if (!needsQuotes(field))
        return field;
    std::string quoted(1, Quote);
    for (const char c : field) {
        if (c == Quote)
            quoted += Quote;
        quoted += c;
    }
    return quoted + Quote;
}

std::string csvLine(const Fields &fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += Separator;
        line += csvField(fields[i]);
    }
    return line += LineEnd;
}

// Calls take once per record, in order, before reading on. The fields are views into text or into
// unquoted, and both current and unquoted are reused for the next record, so take must copy
// whatever it keeps.
void readCsv(std::string_view text, const std::function<void(const CsvView &)> &take)
{
    CsvView current;
    // A deque because growing at the end leaves its strings where they are; views of earlier
    // fields would dangle if a vector moved them.
    std::deque<std::string> unquoted; // fields that had to be rewritten, kept while their record lives
    int line = 1;
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size) {
        if (isLineEnd(text[i])) {
            // An empty line; "\r\n" counts once.
            line += text[i] == '\n' || (i + 1 < size && text[i + 1] != '\n') ? 1 : 0;
            ++i;
            continue;
        }
        // The line the record starts on; line itself moves on when a quoted field holds line
        // feeds.
        current.line = line;
        current.fields.clear();
        unquoted.clear();
        for (;;) {
            std::size_t from = i;
            std::string *rewritten = nullptr;
            if (i < size && text[i] == Quote) {
                // A quoted field: a view of it while it holds no doubled quote.
                from = ++i;
                while (i < size) {
                    const char c = text[i];
                    if (c == Quote && i + 1 < size && text[i + 1] == Quote) {
                        // The first doubled quote copies what was read so far, and later
                        // characters are appended: in "a""b" the copy starts as a, then gains one
                        // quote and b.
                        if (!rewritten)
                            rewritten = &unquoted.emplace_back(text.substr(from, i - from));
                        *rewritten += Quote;
                        i += 2;
                        continue;
                    }
                    if (c == Quote)
                        break;
                    line += c == '\n' ? 1 : 0;
                    if (rewritten)
                        *rewritten += c;
                    ++i;
                }
                const std::size_t end = i;
                if (i < size)
                    ++i; // the closing quote
                // Text after the closing quote belongs to the field as well.
                const std::size_t after = i;
                while (i < size && text[i] != Separator && !isLineEnd(text[i]))
                    ++i;
                // With text after the closing quote the field is no longer one stretch of the
                // input, so it needs a copy: "ab"c gives abc.
                if (!rewritten && after < i)
                    rewritten = &unquoted.emplace_back(text.substr(from, end - from));
                if (rewritten) {
                    *rewritten += text.substr(after, i - after);
                    current.fields.push_back(unguarded(*rewritten));
                } else {
                    current.fields.push_back(unguarded(text.substr(from, end - from)));
                }
            } else {
                while (i < size && text[i] != Separator && !isLineEnd(text[i]))
                    ++i;
                current.fields.push_back(unguarded(text.substr(from, i - from)));
            }
            // A separator promises another field even at the end of the text: "a;" gives a and an
            // empty field.
            if (i < size && text[i] == Separator) {
                ++i;
                continue;
            }
            break;
        }
        // False when the text stops without a line end, which includes a quote that is never
        // closed, as that field runs to the end.
        current.complete = i < size;
        if (i < size) {
            if (text[i] == '\r' && i + 1 < size && text[i + 1] == '\n')
                ++i;
            ++i;
            ++line;
        }
        take(current);
    }
}

std::vector<CsvRecord> readCsv(std::string_view text)
{
    std::vector<CsvRecord> records;
    readCsv(text, [&](const CsvView &view) {
        // Copies the fields, since the views do not outlast this call.
        records.push_back({.fields = Fields(view.fields.begin(), view.fields.end()),
                           .complete = view.complete,
                           .line = view.line});
    });
    return records;
}

} // namespace record
