// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the record's reader, as the text of a record file. Besides the
// sanitizers' own findings it stops on a reading that breaks the reader's promises: a line
// it reads is written back as the same fields and reads again as the same line, fields
// written read back as themselves, and every try of a line can be told apart without harm.

#include "record/csv.h"
#include "record/mistakes.h"
#include "record/record_line.h"
#include "record/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(const record::CsvRecord &csv)
{
    // Any fields go through the file as they are; but one empty field is an empty line,
    // which is no record.
    const std::vector<record::CsvRecord> again = record::readCsv(record::csvLine(csv.fields));
    const bool emptyLine = csv.fields == record::Fields{std::string()};
    if (!emptyLine && (again.size() != 1 || !again[0].complete || again[0].fields != csv.fields))
        std::abort();

    const std::optional<record::Line> line = record::parseLine(csv.fields);
    if (!line)
        return;
    const record::Fields written = record::lineFields(*line);
    const std::optional<record::Line> back = record::parseLine(written);
    if (!back || record::lineFields(*back) != written)
        std::abort();
    const int alle = line->zeilen * line->spalten;
    const record::Asked asked{.anzahl = line->richtigZaehler, .alle = alle, .niveau = line->niveau,
                              .counts = line->anzahl ? &*line->anzahl : nullptr,
                              .index = record::colourIndexOf(line->farbe)};
    std::string_view tries = line->versuche;
    for (std::size_t end; (end = tries.find(" | ")) != std::string_view::npos; tries.remove_prefix(end + 3))
        (void)record::classify(tries.substr(0, end), asked);
    (void)record::classify(tries, asked);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text = record::validUtf8({reinterpret_cast<const char *>(data), size});
    for (const record::CsvRecord &csv : record::readCsv(text))
        check(csv);
    return 0;
}
