// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_commands.h"

#include "mosaikaf.h"
#include "record/report.h"
#include "record/report_html.h"
#include "record/writer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <memory>

namespace app {

namespace {

void print(std::FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
    std::fflush(stream);
}

void printError(const QString &text)
{
    print(stderr, QStringLiteral("%1: %2").arg(QCoreApplication::applicationName(), text));
}

} // namespace

int printReport(const RecordOptions &options)
{
    if (!QFileInfo(options.auswertung).isDir()) {
        printError(QCoreApplication::translate("Record",
                                               "Der Ordner „%1“ existiert nicht.").arg(options.auswertung));
        return 1;
    }
    const record::Report report = record::readReport(options.auswertung);
    print(stdout, record::reportText(report));
    if (options.html.isEmpty())
        return 0;
    QSaveFile page(options.html);
    if (!page.open(QIODevice::WriteOnly)
        || page.write(record::reportHtml(report, QDateTime::currentDateTime()).toUtf8()) < 0 || !page.commit()) {
        printError(QCoreApplication::translate("Record",
                                               "Die Seite „%1“ kann nicht geschrieben werden.").arg(options.html));
        return 1;
    }
    print(stdout, QCoreApplication::translate("Record",
                                              "\nDie Auswertung steht als Seite in „%1“.").arg(options.html));
    return 0;
}

void startRecord(TMosaikaF &window, const QString &folder)
{
    auto writer = std::make_shared<record::Writer>(folder, record::thisPlayer(), printError);
    writer->open();
    QObject::connect(&window, &TMosaikaF::questionFinished, &window,
                     [writer](const flow::FinishedQuestion &question) {
                         writer->write(record::lineFor(question, writer->player(), QDateTime::currentDateTime()));
                     });
}

} // namespace app
