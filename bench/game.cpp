// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the benchmark measures it: started as the program starts it (its name, its
// icon, its window), then, as the arguments ask:
//   start | wait SECONDS     waiting for the answer to the first question of a level-1 board;
//   wait SECONDS gross       waiting on the largest board, level 6 and 12 × 12, at its second
//                            question, the sum row showing the first answer;
//   board                    the start of such a board, from the click to its first question;
//   boards N                 N such boards played right, one after the other, and the peak
//                            memory after the first and after the last (no window figures).

#include "autoplay.h"
#include "game/tables.h"
#include "mosaikaf.h"
#include "probe.h"
#include "program.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int LargestSide = 12;
// Seeds whose first draws make a level-6 board 12 × 12 (the rows are drawn first).
constexpr std::uint32_t LargestBoardSeeds[] = {4, 6, 92, 128, 150, 179, 235, 314, 4, 6};
constexpr int FastTickMs = 1; // score counts and message waits in milliseconds

// Level 6 with a score well inside it, so that no board brings a level message or the victory.
void prepareLargestBoard(TMosaikaF &w, std::uint32_t seed)
{
    w.stand.Niveau = 6;
    w.stand.Punkte = w.stand.AnzeigePunkte = game::Schwellen[4] + 10;
    w.zufall.seed(seed);
}

bool largestBoardAsked(const TMosaikaF &w)
{
    return w.stand.Zeilen == LargestSide && w.stand.Spalten == LargestSide && autoplay::questionOpen(w);
}

QString describeBoard(const TMosaikaF &w)
{
    return QStringLiteral("rows=%1 columns=%2 sum_row=%3")
        .arg(w.stand.Zeilen)
        .arg(w.stand.Spalten)
        .arg(int(w.SummenP->isVisible()));
}

// Plays on a fast clock until the second question of a largest board is open, then gives
// the clock its own pace back and leaves the question waiting.
void reachSecondQuestion(TMosaikaF &w, QTimer &player, QString &scene)
{
    const int pace = w.Timer1->interval();
    w.Timer1->setInterval(FastTickMs);
    QObject::connect(&player, &QTimer::timeout, &w, [&w, &player, &scene, pace, answered = 0]() mutable {
        if (autoplay::questionOpen(w) && answered == 1) {
            player.stop();
            w.Timer1->setInterval(pace);
            scene = describeBoard(w);
        } else if (autoplay::questionOpen(w)) {
            ++answered;
            autoplay::answerRight(w);
        } else if (w.WeiterP->isEnabled()) {
            w.WeiterBClick();
        }
    });
    player.start(FastTickMs);
    prepareLargestBoard(w, LargestBoardSeeds[0]);
    w.StartBClick();
}

// Plays the boards right on a fast clock; prints the peak memory after the first and the last.
int playBoards(TMosaikaF &w, int boards)
{
    w.show();
    QTimer player;
    long afterFirst = 0;
    int played = 0;
    QObject::connect(&player, &QTimer::timeout, &w, [&] {
        if (autoplay::questionOpen(w)) {
            autoplay::answerRight(w);
        } else if (w.WeiterP->isEnabled()) {
            w.WeiterBClick();
        } else if (w.StartP->isEnabled() && played < boards) {
            if (played == 1)
                afterFirst = bench::peakResidentKb();
            prepareLargestBoard(w, LargestBoardSeeds[played % std::size(LargestBoardSeeds)]);
            ++played;
            // Queued: a board runs inside its start, and Qt does not fire this timer again
            // while its own handler still runs.
            QMetaObject::invokeMethod(&w, &TMosaikaF::StartBClick, Qt::QueuedConnection);
        } else if (w.StartP->isEnabled()) {
            player.stop();
            w.EndePClick();
        }
    });
    QTimer::singleShot(0, &w, [&] {
        w.Timer1->setInterval(FastTickMs);
        player.start(FastTickMs);
    });
    const int code = QCoreApplication::exec();
    std::printf("shown_s=0 boards=%d rss_first_kb=%ld rss_last_kb=%ld\n", played,
                boards > 1 ? afterFirst : bench::peakResidentKb(), bench::peakResidentKb());
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    app::nameProgram();
    QApplication app(argc, argv);
    app::setProgramIcon();
    TMosaikaF MosaikaF;
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 2 && args[1] == QLatin1String("boards"))
        return playBoards(MosaikaF, std::max(1, args[2].toInt()));

    QTimer player;
    QString scene; // the board as the measurement found it
    bench::Subject subject;
    subject.window = &MosaikaF;
    subject.tick = MosaikaF.Timer1;
    subject.beginWaiting = [&MosaikaF] { MosaikaF.StartBClick(); };
    subject.endWaiting = [&MosaikaF] { MosaikaF.EndePClick(); };
    if (args.size() > 3 && args[3] == QLatin1String("gross"))
        subject.beginWaiting = [&] { reachSecondQuestion(MosaikaF, player, scene); };
    subject.startBoard = [&MosaikaF] {
        prepareLargestBoard(MosaikaF, LargestBoardSeeds[0]);
        MosaikaF.StartBClick();
    };
    subject.boardStands = [&] {
        if (!largestBoardAsked(MosaikaF))
            return false;
        scene = describeBoard(MosaikaF);
        return true;
    };
    subject.describe = [&scene] { return scene; };
    return bench::runProbe(subject);
}
