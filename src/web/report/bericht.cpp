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

// Why the page could not hand over a file it met, by the key the page names it with, and
// where the report lists it.
struct NotRead {
    std::string_view key;
    const char *context;
    const char *why;
    void (*add)(record::Report &, const std::string &, const std::string &);
};

constexpr NotRead NotReadReasons[]{
    {"keine", "Report", QT_TRANSLATE_NOOP("Report", "keine Aufzeichnung des Spiels"), record::addSkippedFile},
    //: A file picked in the browser that could no longer be read.
    {"fehlt", "ReportPage", QT_TRANSLATE_NOOP("ReportPage", "nicht lesbar; inzwischen verschoben, umbenannt oder gelöscht?"),
     record::addUnreadable},
    {"archiv", "ReportPage", QT_TRANSLATE_NOOP("ReportPage", "kein lesbares ZIP-Archiv"), record::addUnreadable},
    {"gepackt", "ReportPage",
     QT_TRANSLATE_NOOP("ReportPage", "im Archiv verschlüsselt oder auf eine Art gepackt, die diese Seite nicht entpackt"),
     record::addUnreadable},
    {"beschaedigt", "ReportPage", QT_TRANSLATE_NOOP("ReportPage", "im Archiv beschädigt"), record::addUnreadable},
};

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
// report, the folder name of files picked one by one, what else it takes, and what it says
// where a report fails.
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
             std::pair{"ReportPage", QT_TRANSLATE_NOOP("ReportPage",
                                                       "Auch ein heruntergeladenes Archiv (.zip) lässt sich wählen; "
                                                       "Ordner, Dateien und Archive lassen sich hierher ziehen.")},
             //: %1: what went wrong, as the browser says it.
             std::pair{"ReportPage", QT_TRANSLATE_NOOP("ReportPage",
                                                       "Die Auswertung ist nicht gelungen (%1). Bitte wählen Sie "
                                                       "die Aufzeichnungen noch einmal.")},
         })
        texts += '\n' + text::translate(context, source);
    return handedOver(texts);
}

// The report on the folder, as the desktop's --html writes it, made now. notRead: the files the
// page met and did not write into the folder, one a line: the key of the reason, a tab, the path.
EMSCRIPTEN_KEEPALIVE char *berichtHtml(const char *folder, const char *notRead)
{
    record::Report report = record::readReport(folder);
    for (std::string_view lines = notRead; !lines.empty();) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(std::min(end + 1, lines.size()));
        const std::size_t tab = line.find('\t');
        for (const NotRead &reason : NotReadReasons) {
            if (tab != std::string_view::npos && line.substr(0, tab) == reason.key)
                reason.add(report, std::string(line.substr(tab + 1)), text::translate(reason.context, reason.why));
        }
    }
    return handedOver(record::reportHtml(report, record::DateTime::now()));
}

} // extern "C"
