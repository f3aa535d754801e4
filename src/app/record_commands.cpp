// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_commands.h"

#include "mosaikaf.h"
#include "record/writer.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace app {

namespace {

void printError(const QString &text)
{
    std::fputs(qPrintable(QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), text)), stderr);
    std::fflush(stderr);
}

} // namespace

void startRecord(TMosaikaF &window, const QString &folder)
{
    // The file is made by the first finished question: a game started and left at once
    // leaves no file behind that holds only the header.
    auto writer = std::make_shared<record::Writer>(folder, record::thisPlayer(), printError);
    // The board a question was asked about is still the window's when the question ends.
    QObject::connect(&window, &TMosaikaF::questionFinished, &window,
                     [writer, &window](const flow::FinishedQuestion &question) {
                         writer->write(record::lineFor(question, writer->player(), record::DateTime::now(),
                                                       window.stand.Anzahl));
                     });
}

} // namespace app
