// SPDX-License-Identifier: GPL-3.0-or-later
// A game played through the window with the record on: every way a question ends, the line
// it leaves in the file, and the report over the games' folder.

#include "player.h"
#include "record_commands.h"
#include "record_fixture.h"
#include "record/report.h"
#include "record/writer.h"

#include <QTemporaryDir>

using fixture::Game;
using fixture::Player;

namespace {

// Every question the window reports, as it reports it.
struct Questions : QObject {
    explicit Questions(TMosaikaF &w)
    {
        connect(&w, &TMosaikaF::questionFinished, this,
                [this](const flow::FinishedQuestion &q) { finished << q; });
    }
    QList<flow::FinishedQuestion> finished;
};

QString recordIn(const QString &folder)
{
    const QStringList files = fixture::recordFiles(folder);
    return files.size() == 1 ? QDir(folder).filePath(files.front()) : QString();
}

} // namespace

class RecordGameTest : public QObject {
    Q_OBJECT

private slots:
    // 9 of 36 cells light red: the right share is 1/4.
    void everyWayAQuestionEndsIsRecorded_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<int>("before");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("versuche");

        QTest::newRow("right") << 1 << 0 << QStringList{"1/4"} << "richtig" << 3 << "1/4";
        QTest::newRow("right, not reduced") << 1 << 0 << QStringList{"9/36"} << "richtig, nicht gekürzt" << 2
                                            << "9/36";
        QTest::newRow("wrong tries, then right")
            << 1 << 15 << QStringList{"1/3", "abc/4", "1/4"} << "richtig" << 12 << "1/3 | abc/4 | 1/4";
        QTest::newRow("solution shown after four wrong tries")
            << 1 << 15 << QStringList{"-1/4", "1/5", "2/5", "1/3"} << "Lösung gezeigt" << 5
            << "-1/4 | 1/5 | 2/5 | 1/3";
        QTest::newRow("zero denominator") << 1 << 15 << QStringList{"1/0"} << "Nenner 0" << 0 << "1/0";
        QTest::newRow("level 5 asks for the reduced form")
            << 5 << 200 << QStringList{"9/36", "1/4"} << "richtig" << 207 << "9/36 | 1/4";
    }
    void everyWayAQuestionEndsIsRecorded()
    {
        QFETCH(int, niveau);
        QFETCH(int, before);
        QFETCH(QStringList, answers);
        QFETCH(QString, ergebnis);
        QFETCH(int, after);
        QFETCH(QString, versuche);

        QTemporaryDir dir;
        Game g;
        TMosaikaF &w = g.w;
        app::startRecord(w, dir.path());
        Questions questions(w);
        w.stand.Niveau = std::uint8_t(niveau);
        w.stand.Punkte = w.stand.AnzeigePunkte = std::uint16_t(before);
        fixture::questionAbout(w, game::LightRed, 9);
        for (const QString &answer : answers) {
            QVERIFY(!w.stand.Beantwortet);
            fixture::answer(w, answer.section(QLatin1Char('/'), 0, 0), answer.section(QLatin1Char('/'), 1));
        }
        QVERIFY(w.stand.Beantwortet);
        QCOMPARE(int(w.stand.Punkte), after);
        QCOMPARE(questions.finished.size(), 1);

        const fixture::RecordFile file = fixture::readRecordFile(recordIn(dir.path()));
        QCOMPARE(file.lines.size(), 1);
        QVERIFY(file.lines[0].complete);
        const QStringList fields = fixture::qs(file.lines[0].fields);
        const record::Player me = record::thisPlayer();
        QCOMPARE(fields[1], fixture::qs(me.login));
        QCOMPARE(fields[2], fixture::qs(me.machine));
        QCOMPARE(fields.mid(4),
                 (QStringList{QString::number(niveau), "6 × 6", "hellrot", "1/4", versuche,
                              QString::number(answers.size()), ergebnis, QString::number(before),
                              QString::number(after), "0", "gelb 27, hellrot 9"}));
        const QDateTime time = QDateTime::fromString(fields[0], Qt::ISODate);
        QVERIFY(time.isValid());
        QVERIFY(qAbs(time.secsTo(QDateTime::currentDateTime())) < 60);
    }

    // The clock answers only a question that saw no check; what it types is not the player's.
    void theIdleAnswerIsRecordedAsNoAnswer()
    {
        QTemporaryDir dir;
        Game g;
        TMosaikaF &w = g.w;
        app::startRecord(w, dir.path());
        w.stand.Punkte = w.stand.AnzeigePunkte = 15;
        fixture::questionAbout(w, game::DarkGreen, 6);
        fixture::typeInto(w.ZaehlerE, QStringLiteral("1"));
        w.stand.Ruhezeit = 1795;
        QVERIFY(fixture::runUntil([&] { return w.stand.Beantwortet && w.stand.AnzeigePunkte == 0; }));

        const fixture::RecordFile file = fixture::readRecordFile(recordIn(dir.path()));
        QCOMPARE(file.lines.size(), 1);
        QCOMPARE(fixture::qs(file.lines[0].fields).mid(6, 7),
                 (QStringList{"dunkelgrün", "1/6", "", "0", "keine Antwort, Lösung gezeigt", "15", "0"}));
    }

    void aSumQuestionNamesTheSum()
    {
        QTemporaryDir dir;
        Game g;
        TMosaikaF &w = g.w;
        app::startRecord(w, dir.path());
        w.stand.Niveau = 6;
        w.stand.Punkte = w.stand.AnzeigePunkte = 400;
        // 6 light and 3 dark green: green is 9 of 36.
        fixture::paintBoard(w, 6, 6, [](int i, int j) {
            const int n = i * 6 + j;
            return n < 6 ? game::LightGreen : n < 9 ? game::DarkGreen : game::Yellow;
        });
        fixture::ask(w, game::Green);
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("4"));
        const fixture::RecordFile file = fixture::readRecordFile(recordIn(dir.path()));
        QCOMPARE(file.lines.size(), 1);
        QCOMPARE(fixture::qs(file.lines[0].fields).mid(4, 4), (QStringList{"6", "6 × 6", "grün (Summe)", "1/4"}));
    }

    // A game that ends before any question ends leaves no file; the first finished
    // question makes it.
    void theFileIsMadeByTheFirstFinishedQuestion()
    {
        QTemporaryDir dir;
        Game g;
        TMosaikaF &w = g.w;
        app::startRecord(w, dir.path());
        fixture::questionAbout(w, game::LightRed, 9);
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("3"));
        QVERIFY(!w.stand.Beantwortet);
        QCOMPARE(fixture::recordFiles(dir.path()), QStringList());
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("4"));
        QVERIFY(w.stand.Beantwortet);
        const fixture::RecordFile file = fixture::readRecordFile(recordIn(dir.path()));
        QVERIFY(file.bom);
        QCOMPARE(file.header, record::headerFields());
        QCOMPARE(file.lines.size(), 1);
    }

    // Under the classroom lock only the teacher ends the game: the question open then is
    // recorded as ended by the teacher, with the tries made so far.
    void theQuestionOpenWhenTheTeacherEndsIsRecordedAsSuch()
    {
        QTemporaryDir dir;
        Game g(1, 1, ui::Classroom{.kiosk = true});
        TMosaikaF &w = g.w;
        app::startRecord(w, dir.path());
        w.stand.Punkte = w.stand.AnzeigePunkte = 15;
        fixture::questionAbout(w, game::LightRed, 9);
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("3"));
        QVERIFY(!w.stand.Beantwortet);
        w.EndePClick();
        const fixture::RecordFile file = fixture::readRecordFile(recordIn(dir.path()));
        QCOMPARE(file.lines.size(), 1);
        QCOMPARE(fixture::qs(file.lines[0].fields).mid(6, 5),
                 (QStringList{"hellrot", "1/4", "1/3", "1", "von der Lehrkraft beendet"}));
    }

    // Without the record the window is as it was: nothing listens, nothing is written.
    void withoutTheRecordNothingIsWritten()
    {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        Game g;
        Questions questions(g.w);
        fixture::questionAbout(g.w, game::LightRed, 9);
        fixture::answer(g.w, QStringLiteral("1"), QStringLiteral("4"));
        QCOMPARE(questions.finished.size(), 1);
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // Two real games into one folder: one won by a player who is always right, one with
    // mistakes. The report agrees with what the window reported.
    void theReportSumsUpTheGamesAsTheyWerePlayed()
    {
        QTemporaryDir dir;
        QList<flow::FinishedQuestion> all;
        {
            Game g;
            app::startRecord(g.w, dir.path());
            Questions questions(g.w);
            Player player(g.w, Player::Input::Mouse);
            QVERIFY(fixture::runUntil([&] { return !g.w.HymneP->isHidden(); }));
            all << questions.finished;
        }
        {
            Game g(1, 7);
            TMosaikaF &w = g.w;
            app::startRecord(w, dir.path());
            Questions questions(w);
            fixture::questionAbout(w, game::LightRed, 9);
            fixture::answer(w, QStringLiteral("1"), QStringLiteral("3"));
            fixture::answer(w, QStringLiteral("1"), QStringLiteral("4"));
            fixture::questionAbout(w, game::LightRed, 12);
            fixture::answer(w, QStringLiteral("1"), QStringLiteral("0"));
            fixture::questionAbout(w, game::LightGreen, 12);
            fixture::answer(w, QStringLiteral("1"), QStringLiteral("3"));
            all << questions.finished;
        }
        // The same process started both games in the same second: two files all the same.
        QCOMPARE(fixture::recordFiles(dir.path()).size(), 2);

        const record::Report report = record::readReport(fixture::ss(dir.path()));
        QCOMPARE(report.files, 2);
        QCOMPARE(report.skippedLines, 0);
        QVERIFY(report.otherName.empty());
        QCOMPARE(report.children(), 1);
        const record::Child &child = report.classes[0].children[0];
        QCOMPARE(fixture::qs(child.login), fixture::qs(record::thisPlayer().login));
        QCOMPARE(child.games, 2);
        QCOMPARE(child.questions, all.size());
        int first = 0;
        int highest = 0;
        for (const flow::FinishedQuestion &q : all) {
            first += q.versuche.size() == 1 && q.outcome == flow::Outcome::Accepted ? 1 : 0;
            highest = std::max<int>(highest, q.punkteNachher);
        }
        QCOMPARE(child.rightAtFirstTry, first);
        QCOMPARE(child.rightAtFirstTry, all.size() - 2);
        QCOMPARE(child.highestPoints, highest);
        QVERIFY(highest >= 1000);
        QCOMPARE(child.highestLevel, 7);
        QCOMPARE(fixture::qs(record::missedText(child.colours)), QStringLiteral("hellrot (2)"));
        // A chart point per question, and one where each game starts.
        QCOMPARE(child.points.size(), all.size() + 2);
        // The file keeps the board's counts: 1/3 for the 9 light red squares of 36 counted
        // the other 27 as the whole.
        const record::MistakeFigures &rest = child.mistakes[std::size_t(record::Mistake::AnteilAmRest)];
        QCOMPARE(rest.count, 1);
        QCOMPARE(fixture::qs(rest.example), QStringLiteral("1/3 statt 9/36"));
    }
};

QTEST_MAIN(RecordGameTest)
#include "tst_record_game.moc"
