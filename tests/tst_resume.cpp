// SPDX-License-Identifier: GPL-3.0-or-later
// Fortsetzen: a child goes on with the score their last recorded game ended with.

#include "command_line.h"
#include "program.h"
#include "record_qt.h"
#include "resume.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Writes one game as the record does: "anna pc01 09:00 20 35" is anna's game on pc01,
// started at 9 o'clock, with a question ending at 20 points, then one at 35, a minute apart.
void writeGame(const QString &folder, const QString &game)
{
    const QStringList parts = game.split(QLatin1Char(' '));
    const QDateTime start(QDate(2026, 3, 2), QTime::fromString(parts.at(2), QStringLiteral("HH:mm")));
    record::Writer writer(folder, fixture::player(parts.at(0), parts.at(1), start), {});
    QVERIFY(writer.open());
    int before = 0;
    for (qsizetype i = 3; i < parts.size(); ++i) {
        record::Line line{.time = record::recordTime(start.addSecs(60 * i)), .player = writer.player(), .niveau = 1, .zeilen = 6,
                          .spalten = 6, .farbe = record::colourText(1), .richtigZaehler = 1,
                          .richtigNenner = 3, .versuche = "1/3", .tryCount = 1,
                          .punkteVorher = before, .punkteNachher = parts.at(i).toInt(), .seconds = 60};
        QVERIFY(writer.write(line));
        before = line.punkteNachher;
    }
}

} // namespace

class ResumeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::nameProgram(); }

    void aChildGoesOnWithTheScoreOfTheirLastGame_data()
    {
        QTest::addColumn<QStringList>("games");
        QTest::addColumn<int>("score"); // -1: none, the game starts at the start level

        QTest::newRow("no record") << QStringList{} << -1;
        QTest::newRow("the last game, not the best")
            << QStringList{"anna pc01 08:00 40 80", "anna pc01 09:00 20 35"} << 35;
        QTest::newRow("by time, not by the file's name")
            << QStringList{"anna pcz 08:00 80", "anna pca 09:00 35"} << 35;
        QTest::newRow("another child's later game")
            << QStringList{"anna pc01 09:00 35", "ben pc01 10:00 300"} << 35;
        QTest::newRow("a login that begins like this one")
            << QStringList{"anna pc01 09:00 35", "annabel pc02 10:00 300", "anna_b pc03 11:00 70"} << 35;
        QTest::newRow("a later game without a question")
            << QStringList{"anna pc01 09:00 35", "anna pc01 10:00"} << 35;
        QTest::newRow("a score lost at the end")
            << QStringList{"anna pc01 09:00 250 0"} << 0;
        QTest::newRow("a won game begins anew")
            << QStringList{"anna pc01 08:00 90", "anna pc01 09:00 990 1003"} << -1;
    }
    void aChildGoesOnWithTheScoreOfTheirLastGame()
    {
        QFETCH(QStringList, games);
        QFETCH(int, score);
        QTemporaryDir folder;
        for (const QString &game : games)
            writeGame(folder.path(), game);
        const std::optional<std::uint16_t> last = app::lastScore(folder.path(), QStringLiteral("anna"));
        QCOMPARE(last ? int(*last) : -1, score);
    }

    // The login's part before a sign that file names replace still finds its files.
    void aLoginWithSignsFindsItsGames()
    {
        QTemporaryDir folder;
        writeGame(folder.path(), QStringLiteral("max_m@schule pc01 09:00 75"));
        writeGame(folder.path(), QStringLiteral("max pc01 10:00 300"));
        QCOMPARE(app::lastScore(folder.path(), QStringLiteral("max_m@schule")), std::optional<std::uint16_t>(75));
    }

    // Fortsetzen with a record folder: this login's score, and --einstellungen says so.
    void theSettingsResumeThisLogin()
    {
        QTemporaryDir folder;
        const QString login = fixture::qs(record::thisPlayer().login);
        writeGame(folder.path(), login + QStringLiteral(" pc01 09:00 60 75"));
        const QStringList arguments = {"mosaika", "--protokoll", folder.path(), "--fortsetzen"};
        const app::CommandLine line = app::readCommandLine(arguments);
        QVERIFY(line.settings.warnings.isEmpty());
        QVERIFY(!app::hasSettingsProblems(line)); // the folder takes the record
        QCOMPARE(line.fortsetzung, std::optional<std::uint16_t>(75));
        const QString shown = app::readCommandLine(arguments + QStringList{"--einstellungen"}).text;
        QVERIFY2(shown.endsWith(QStringLiteral("%1 spielt weiter mit 75 Punkten aus dem letzten Spiel.").arg(login)),
                 qPrintable(shown));
        // Without Fortsetzen the record is written, not read.
        QVERIFY(!app::readCommandLine(arguments.first(3)).fortsetzung);
    }
};

QTEST_GUILESS_MAIN(ResumeTest)
#include "tst_resume.moc"
