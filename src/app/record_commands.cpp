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

QString withProgram(const QString &text)
{
    return QStringLiteral("%1: %2").arg(QCoreApplication::applicationName(), text);
}

void printError(const QString &text)
{
    std::fputs(qPrintable(withProgram(text) + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

} // namespace

Printout reportOn(const QString &folder, const QString &html)
{
    if (!QFileInfo(folder).isDir())
        return {1, withProgram(QStringLiteral("Der Ordner „%1“ existiert nicht.").arg(folder))};
    const record::Report report = record::readReport(folder);
    const QString text = record::reportText(report);
    if (html.isEmpty())
        return {0, text};
    QSaveFile page(html);
    if (!page.open(QIODevice::WriteOnly)
        || page.write(record::reportHtml(report, QDateTime::currentDateTime()).toUtf8()) < 0 || !page.commit())
        return {1, withProgram(QStringLiteral("Die Seite „%1“ kann nicht geschrieben werden.").arg(html))};
    return {0, text + QStringLiteral("\n\nDie Auswertung steht als Seite in „%1“.").arg(html)};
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
