// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_command.h"

#include "record/report.h"
#include "record/report_html.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace app {

namespace {

QString withProgram(const QString &text)
{
    return QStringLiteral("%1: %2").arg(QCoreApplication::applicationName(), text);
}

} // namespace

Printout reportOn(const QString &folder, const QString &html)
{
    if (!QFileInfo(folder).isDir())
        return {1, withProgram(QCoreApplication::translate("Record", "Der Ordner „%1“ existiert nicht.")
                                   .arg(folder))};
    const record::Report report = record::readReport(folder);
    const QString text = record::reportText(report);
    if (html.isEmpty())
        return {0, text};
    QSaveFile page(html);
    if (!page.open(QIODevice::WriteOnly)
        || page.write(record::reportHtml(report, QDateTime::currentDateTime()).toUtf8()) < 0 || !page.commit())
        return {1, withProgram(QCoreApplication::translate("Record",
                                                           "Die Seite „%1“ kann nicht geschrieben werden.")
                                   .arg(html))};
    return {0, text + QStringLiteral("\n\n")
                   + QCoreApplication::translate("Record", "Die Auswertung steht als Seite in „%1“.").arg(html)};
}

} // namespace app
