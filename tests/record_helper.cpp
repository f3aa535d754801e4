// SPDX-License-Identifier: GPL-3.0-or-later
// A recording game, or a bare record writer, in a process of its own: for the tests that kill
// one in mid-game or run ten at once.
//   record_helper game FOLDER      a game on a fast clock whose player is always right
//   record_helper lines FOLDER N   N lines as fast as the disk takes them, then the end

#include "player.h"
#include "record_commands.h"
#include "record/writer.h"

#include <cstdio>

namespace {

int writeLines(const QString &folder, int count)
{
    record::Writer writer(folder, record::thisPlayer(),
                          [](const QString &problem) { std::fputs(qPrintable(problem + '\n'), stderr); });
    flow::FinishedQuestion question;
    question.niveau = 3;
    question.zeilen = question.spalten = 6;
    question.index = game::DarkRed;
    question.richtig = {1, 6};
    question.versuche = {{"1", "6"}};
    for (int i = 0; i < count; ++i) {
        question.punkteVorher = std::uint16_t(i);
        question.punkteNachher = std::uint16_t(i + 1);
        if (!writer.write(record::lineFor(question, writer.player(), record::DateTime::now())))
            return 1;
    }
    return 0;
}

int playGame(const QString &folder)
{
    fixture::Game g;
    app::startRecord(g.w, folder);
    fixture::Player player(g.w, fixture::Player::Input::Mouse);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("game"))
        return playGame(arguments[2]);
    if (arguments.size() == 4 && arguments[1] == QLatin1String("lines"))
        return writeLines(arguments[2], arguments[3].toInt());
    std::fputs("record_helper game FOLDER | record_helper lines FOLDER N\n", stderr);
    return 2;
}
