// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_command.h"

#include "record/report.h"
#include "record/report_html.h"
#include "record/writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace app {

namespace {

// The start of a page, enough to tell the report's own pages.
constexpr qint64 PageStart = 4096;

// Gives "mosaika: ..." once the application's name is set, the form the messages here take when
// they go to standard error.
QString withProgram(const QString &text)
{
    return QStringLiteral("%1: %2").arg(QCoreApplication::applicationName(), text);
}

// Why the folder cannot be reported on at all; empty when it can.
QString folderError(const QString &folder)
{
    const QFileInfo info(folder);
    // Asked before isDir, which is false for a missing path too and would call it a file.
    if (!info.exists())
        return QCoreApplication::translate("Record", "Der Ordner „%1“ existiert nicht.").arg(folder);
    if (!info.isDir())
        return QCoreApplication::translate("Record", "„%1“ ist eine Datei, kein Ordner; die Auswertung liest einen Ordner mit Aufzeichnungen.")
            .arg(folder);
    return {};
}

// Only a page of the report is replaced unless the teacher asks for it: a name typed by
// mistake must not cost a record.
QString replaceError(const QString &path, bool ersetzen)
{
    const QFileInfo info(path);
    if (!info.exists() || ersetzen)
        return {};
    QFile file(path);
    // Only a regular file is opened, and one that cannot be read counts as foreign: in doubt the
    // answer is to refuse.
    if (info.isFile() && file.open(QIODevice::ReadOnly) && record::isReportPage(file.read(PageStart).toStdString()))
        return {};
    return QCoreApplication::translate("Record", "„%1“ gibt es schon, und es ist keine Seite der Auswertung; --ersetzen ersetzt es.").arg(path);
}

// Writes the page whole or not at all: QSaveFile collects the output in a temporary file, and the
// old page stays as it was until commit() puts the new one in its place.
bool writePage(const QString &path, const record::Report &report)
{
    // The result needs no check: if the folder could not be made, opening the page in it fails
    // next.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile page(path);
    if (!page.open(QIODevice::WriteOnly))
        return false;
    record::writeReportHtml(report, record::DateTime::now(), [&](std::string_view part) {
        // A failed write is remembered by QSaveFile and makes commit() return false, so the parts
        // need no check one by one.
        page.write(part.data(), qint64(part.size()));
    });
    return page.commit();
}

record::Range rangeOf(const RecordOptions &options)
{
    return {record::recordDate(options.von), record::recordDate(options.bis)};
}

// A single unreadable entry is enough for 1, even when everything else was read and the report is
// shown.
int statusOf(const record::Report &report)
{
    return report.unreadable.empty() ? 0 : 1;
}

Printout printReport(const RecordOptions &options)
{
    // Both paths are checked before any record is read, so a refused command neither reads the
    // folder nor touches the page.
    if (const QString error = folderError(options.auswertung); !error.isEmpty())
        return {1, withProgram(error)};
    if (const QString error = replaceError(options.html, options.ersetzen); !options.html.isEmpty() && !error.isEmpty())
        return {1, withProgram(error)};
    const record::Report report = record::readReport(options.auswertung.toStdString(), rangeOf(options));
    QString text = QString::fromStdString(record::reportText(report));
    if (!options.html.isEmpty()) {
        // When the page fails, the error takes the place of the report: the text made above is not
        // printed.
        if (!writePage(options.html, report))
            return {1, withProgram(QCoreApplication::translate("Record", "Die Seite „%1“ kann nicht geschrieben werden.").arg(options.html))};
        text += QStringLiteral("\n\n") + QCoreApplication::translate("Record", "Die Auswertung steht als Seite in „%1“.").arg(options.html);
    }
    return {statusOf(report), text};
}

// For the menu: whatever goes wrong is said on the page, which the teacher sees.
Printout openReport(const RecordOptions &options, const QString &protokoll)
{
    const QString folder = options.berichtOrdner.isEmpty() ? protokoll : options.berichtOrdner;
    record::Report report;
    // Set before the folder is checked, so that a page about a failure still names the folder and
    // the days asked for.
    report.folder = folder.toStdString();
    report.range = rangeOf(options);
    // Stays 1 in both failing branches; only a folder that was really read can turn it into 0.
    int status = 1;
    if (folder.isEmpty())
        report.unreadable.push_back({{}, 0,
                                     QCoreApplication::translate("Record", "Es ist kein Ordner angegeben und kein Protokoll-Ordner eingestellt.")
                                         .toStdString()});
    else if (const QString error = folderError(folder); !error.isEmpty())
        report.unreadable.push_back({folder.toStdString(), 0, error.toStdString()});
    else {
        report = record::readReport(folder.toStdString(), report.range);
        status = statusOf(report);
    }
    // The path is fixed, so each report replaces the one before it; replaceError is not asked for
    // this page in the cache.
    const QString page = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/mosaika/auswertung.html");
    if (!writePage(page, report))
        return {1, withProgram(QCoreApplication::translate("Record", "Die Seite „%1“ kann nicht geschrieben werden.").arg(page))};
    // True means only that xdg-open was started. It runs on by itself, and the program ends
    // without waiting for the browser.
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), {page}))
        return {1, withProgram(QCoreApplication::translate("Record", "Die Auswertung steht als Seite in „%1“; der Browser lässt sich nicht öffnen.")
                                   .arg(page))};
    const QString text = QCoreApplication::translate("Record", "Die Auswertung steht als Seite in „%1“.").arg(page);
    // With status 1 the page has been written and opened all the same; the text then goes to
    // standard error and so carries the program's name.
    return {status, status == 0 ? text : withProgram(text)};
}

} // namespace

Printout runReport(const RecordOptions &options, const QString &protokoll)
{
    return options.bericht ? openReport(options, protokoll) : printReport(options);
}

} // namespace app
