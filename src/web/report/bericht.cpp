// SPDX-License-Identifier: GPL-3.0-or-later
// The report page's module: the page writes the records a teacher picked into the module's
// memory file system, and the same code as the desktop's reads them and writes the page.

#include "record/date_time.h"
#include "record/report.h"
#include "record/report_html.h"
#include "text/catalogue.h"
#include "text/noop.h"
#include "text/text.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace {

// A copy the page reads and then frees.
char *handedOver(const std::string &text)
{
    char *copy = static_cast<char *>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

} // namespace

extern "C" {

// Speaks the first of the languages, given as tags in the order the reader prefers them
// ("tr,en-GB"), that the game speaks; German where it speaks none. Gives the page's own texts,
// one a line: its language, title, what it does, its two choices, the link that saves the
// report, and the folder name of files picked one by one.
EMSCRIPTEN_KEEPALIVE char *berichtSeite(const char *sprachen)
{
    for (std::string_view tags = sprachen; !tags.empty();) {
        const std::size_t comma = std::min(tags.find(','), tags.size());
        const std::string_view tag = tags.substr(0, comma);
        if (text::useCatalogue(tag.substr(0, std::min(tag.find('-'), tag.size()))))
            break;
        tags.remove_prefix(std::min(comma + 1, tags.size()));
    }
    std::string texts = text::language();
    for (const auto &[context, source] : {
             std::pair{"Report", QT_TRANSLATE_NOOP("Report", "Mosaika II – Auswertung")},
             std::pair{"ReportPage", QT_TRANSLATE_NOOP("ReportPage",
                                                       "Die Auswertung entsteht in diesem Browser aus den "
                                                       "Aufzeichnungen, die Sie wählen; nichts davon wird hochgeladen.")},
             std::pair{"ReportPage", QT_TRANSLATE_NOOP("ReportPage", "Ordner mit Aufzeichnungen wählen")},
             std::pair{"ReportPage", QT_TRANSLATE_NOOP("ReportPage", "Heruntergeladene Dateien wählen")},
             std::pair{"ReportPage", QT_TRANSLATE_NOOP("ReportPage", "Seite speichern")},
             //: The folder that files picked one by one are reported as.
             std::pair{"ReportPage", QT_TRANSLATE_NOOP("ReportPage", "Aufzeichnungen")},
         })
        texts += '\n' + text::translate(context, source);
    return handedOver(texts);
}

// The report on the folder, as the desktop's --html writes it, made now.
EMSCRIPTEN_KEEPALIVE char *berichtHtml(const char *folder)
{
    return handedOver(record::reportHtml(record::readReport(folder), record::DateTime::now()));
}

} // extern "C"
