// SPDX-License-Identifier: GPL-3.0-or-later
// The report on a class folder: the figures per child and for the class, lines and files
// that cannot be read, the text, the page, and the program's report command.

#include "record/report.h"
#include "record/report_html.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Two children, two machines, three games; one line cut off, one file that is no record.
const QString Fixture = QStringLiteral(MOSAIKA_SOURCE_DIR "/tests/fixtures/records");

const record::Child *childNamed(const record::Report &report, const QString &login)
{
    for (const record::Child &child : report.children) {
        if (child.login == login)
            return &child;
    }
    return nullptr;
}

record::Line lineOf(const QString &login, int game, int punkte, const QString &versuche)
{
    const QDateTime start(QDate(2026, 3, 2), QTime(8, 0), Qt::OffsetFromUTC, 3600);
    return {.time = start.addSecs(60 * punkte),
            .player = {login, QStringLiteral("<pc>&01"), start},
            .niveau = 1,
            .zeilen = 6,
            .spalten = 6,
            .farbe = QStringLiteral("hellrot"),
            .richtigZaehler = 1,
            .richtigNenner = 4,
            .versuche = versuche,
            .tryCount = 1,
            .punkteNachher = punkte,
            .game = game};
}

} // namespace

class RecordReportTest : public QObject {
    Q_OBJECT

private slots:
    void theFixtureFolderIsSummedUpPerChild()
    {
        const record::Report report = record::readReport(Fixture);
        QCOMPARE(report.files, 3);
        QCOMPARE(report.skippedFiles, 1);
        QCOMPARE(report.damagedLines, 1);
        QCOMPARE(report.children.size(), 2);
        QCOMPARE(report.games(), 3);
        QCOMPARE(report.questions(), 16);

        const record::Child *anna = childNamed(report, QStringLiteral("anna"));
        QVERIFY(anna);
        QCOMPARE(anna->machines, (QStringList{"pc01", "pc02"}));
        QCOMPARE(anna->games, 2);
        QCOMPARE(anna->questions, 7);
        // Right at the first try: a right answer, a right but unreduced one at level 1; not a
        // second try, the solution shown or a zero denominator.
        QCOMPARE(anna->rightAtFirstTry, 4);
        QCOMPARE(anna->highestLevel, 1);
        QCOMPARE(anna->highestPoints, 7);
        QCOMPARE(anna->seconds, 165);
        QCOMPARE(record::missedText(anna->colours), QStringLiteral("hellrot (2), hellgrün (1)"));
        // Each game's chart starts at its score before the first question.
        QCOMPARE(anna->points.size(), 7 + 2);
        QVERIFY(anna->points[0].gameStarts);
        QVERIFY(anna->points[5].gameStarts);
        QCOMPARE(anna->points[4].punkte, 2);
        QCOMPARE(anna->points[5].punkte, 0);

        const record::Child *ben = childNamed(report, QStringLiteral("ben"));
        QVERIFY(ben);
        QCOMPARE(ben->machines, QStringList{"pc01"});
        QCOMPARE(ben->games, 1);
        QCOMPARE(ben->questions, 9);
        QCOMPARE(ben->rightAtFirstTry, 8);
        QCOMPARE(ben->highestLevel, 2);
        QCOMPARE(ben->highestPoints, 25);
        QCOMPARE(ben->seconds, 115);
        QCOMPARE(record::missedText(ben->colours), QStringLiteral("gelb (1)"));

        QCOMPARE(report.colours.size(), 3);
        const QList<std::tuple<QString, int, int>> colours{{"gelb", 1, 0}, {"hellgrün", 8, 7}, {"hellrot", 7, 5}};
        for (int i = 0; i < colours.size(); ++i) {
            QCOMPARE(report.colours[i].farbe, std::get<0>(colours[i]));
            QCOMPARE(report.colours[i].questions, std::get<1>(colours[i]));
            QCOMPARE(report.colours[i].rightAtFirstTry, std::get<2>(colours[i]));
        }
    }

    void theTextSaysEveryFigureInGerman()
    {
        const QString text = record::reportText(record::readReport(Fixture));
        for (const char *line : {"Kinder: 2 · Spiele: 3 · Fragen: 16 · Aufzeichnungen: 3",
                                 "Nicht lesbare Zeilen (übersprungen): 1",
                                 "Dateien, die keine Aufzeichnung sind (übersprungen): 1",
                                 "\nanna (Rechner: pc01, pc02)\n  Spiele: 2\n  Fragen: 7\n"
                                 "  Beim ersten Versuch richtig: 57 % (4 von 7)\n"
                                 "  Höchstes Niveau: 1 (Anfänger(innen))\n  Höchste Punktzahl: 7\n"
                                 "  Zeit für die Fragen: 2 min 45 s\n"
                                 "  Am häufigsten falsch: hellrot (2), hellgrün (1)\n",
                                 "  Höchstes Niveau: 2 (Fortgeschrittene)",
                                 "  hellgrün: 88 % (7 von 8)"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), line);
    }

    void figuresAreWrittenAsATeacherReadsThem_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("seconds") << qint64(45) << "45 s";
        QTest::newRow("minutes") << qint64(125) << "2 min 5 s";
        QTest::newRow("hours") << qint64(3 * 3600 + 7 * 60 + 9) << "3 h 7 min";
    }
    void figuresAreWrittenAsATeacherReadsThem()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(record::durationText(seconds), text);
        QCOMPARE(record::shareText(2, 3), QStringLiteral("67 % (2 von 3)"));
        QCOMPARE(record::shareText(0, 0), QStringLiteral("–"));
    }

    void aFolderWithoutRecordsSaysSo()
    {
        QTemporaryDir dir;
        const record::Report report = record::readReport(dir.path());
        QVERIFY(report.children.isEmpty());
        QVERIFY(record::reportText(report).contains(QStringLiteral("keine Aufzeichnungen")));
        QVERIFY(record::reportHtml(report, QDateTime::currentDateTime()).contains(QStringLiteral("keine Aufzeichnungen")));
    }

    void thePageIsSelfContainedAndEveryTextEscaped()
    {
        record::Report report;
        report.folder = QStringLiteral("/klasse/<5b>");
        report.children = record::children({
            lineOf(QStringLiteral("<script>alert(1)</script>"), 0, 3, QStringLiteral("<b>1/4</b>")),
            lineOf(QStringLiteral("<script>alert(1)</script>"), 0, 6, QStringLiteral("1/4")),
            lineOf(QStringLiteral("%1 & \"%2\""), 1, 3, QStringLiteral("1/4")),
        });
        report.colours = record::classColours({lineOf(QStringLiteral("x"), 0, 3, {})});
        const QString html = record::reportHtml(report, QDateTime(QDate(2026, 3, 4), QTime(12, 30)));

        QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
        QVERIFY(html.contains(QStringLiteral("<html lang=\"de\">")));
        QVERIFY(html.contains(QStringLiteral("Erstellt am 04.03.2026 um 12:30")));
        QVERIFY(!html.contains(QStringLiteral("<script")));
        QVERIFY(html.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
        QVERIFY(html.contains(QStringLiteral("%1 &amp; &quot;%2&quot;")));
        QVERIFY(html.contains(QStringLiteral("/klasse/&lt;5b&gt;")));
        QVERIFY(html.contains(QStringLiteral("&lt;pc&gt;&amp;01")));
        QVERIFY(!html.contains(QStringLiteral("<pc>")));
        // Nothing is fetched: no links out, no external style, script, image or font.
        for (const char *outside : {"http:", "https:", "src=", "href=", "@import", "url("})
            QVERIFY2(!html.contains(QLatin1String(outside)), outside);
        QVERIFY(html.contains(QStringLiteral("@media print")));
        // The two overview charts and one chart of points per child.
        QCOMPARE(html.count(QStringLiteral("<svg ")), 2 + 2);
        QCOMPARE(html.count(QStringLiteral("<svg ")), html.count(QStringLiteral("</svg>")));
        QCOMPARE(html.count(QStringLiteral("<section class=\"child\">")), 2);
    }

    // The program as a teacher runs it: the report printed, the page written, a wrong
    // folder said in German.
    void theProgramPrintsTheReportAndWritesThePage()
    {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("klasse.html"));
        QProcess program;
        program.start(QStringLiteral(MOSAIKA_EXECUTABLE),
                      {QStringLiteral("--auswertung"), Fixture, QStringLiteral("--html"), page});
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 0);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY(out.contains(QStringLiteral("Kinder: 2 · Spiele: 3 · Fragen: 16")));
        QVERIFY(out.contains(QStringLiteral("Die Auswertung steht als Seite in „%1“.").arg(page)));
        QFile html(page);
        QVERIFY(html.open(QIODevice::ReadOnly));
        QVERIFY(html.readAll().contains("<section class=\"child\">\n<h2>ben</h2>"));

        program.start(QStringLiteral(MOSAIKA_EXECUTABLE), {QStringLiteral("--auswertung"), dir.filePath("fehlt")});
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()).trimmed(),
                 QStringLiteral("mosaika: Der Ordner „%1“ existiert nicht.").arg(dir.filePath("fehlt")));
    }

    void theRecordOptionsAreCheckedBeforeAnythingStarts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("saying");
        QTest::newRow("html alone") << QStringList{"--html", "a.html"}
                                    << "mosaika: --html geht nur zusammen mit --auswertung.";
        QTest::newRow("no folder") << QStringList{"--protokoll="} << "mosaika: Nach „--protokoll“ fehlt ein Wert.";
        QTest::newRow("folder missing") << QStringList{"--auswertung"} << "mosaika: Nach „--auswertung“ fehlt ein Wert.";
    }
    void theRecordOptionsAreCheckedBeforeAnythingStarts()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, saying);
        QProcess program;
        program.start(QStringLiteral(MOSAIKA_EXECUTABLE), arguments);
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(QString::fromUtf8(program.readAllStandardError()).startsWith(saying));
    }
};

QTEST_GUILESS_MAIN(RecordReportTest)
#include "tst_record_report.moc"
