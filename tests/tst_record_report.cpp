// SPDX-License-Identifier: GPL-3.0-or-later
// The report on a class folder: the figures per child and for the class, lines and files
// that cannot be read, the text, the page, and the program's report command.

#include "record/csv.h"
#include "record/report.h"
#include "record/report_html.h"
#include "record/writer.h"
#include "record_qt.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using fixture::qs;
using fixture::ss;

namespace {

// Six children of one class: five whose wrong tries are each of one kind, one who never errs.
const QString Mistakes = QStringLiteral(MOSAIKA_SOURCE_DIR "/tests/fixtures/mistakes");

// One game of `questions` right answers, written as the game writes its file.
void writeGame(const QString &folder, const QString &login, const QDate &day, int questions = 2)
{
    // mkpath makes the parents too and accepts a folder that is already there, so several games
    // can be written into one folder by repeated calls.
    QDir().mkpath(folder);
    // The fixed offset of two hours keeps the times in the file the same whatever time zone the
    // test runs in.
    const QDateTime start(day, QTime(9, 0), Qt::OffsetFromUTC, 7200);
    const record::Player player = fixture::player(login, QStringLiteral("pc01"), start);
    // Start time, machine and the number 4711 are fixed, so the name depends on login and day
    // alone. A second call with the same folder, login and day opens the same file, and WriteOnly
    // empties it first.
    QFile file(QDir(folder).filePath(qs(record::recordFileName(player, 4711))));
    // QVERIFY in a helper returns from the helper alone: the test is marked as failed, but the
    // calling test function runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(record::csvLine(record::headerFields())));
    flow::FinishedQuestion question{.niveau = 1, .zeilen = 6, .spalten = 6, .index = game::LightRed,
                                    .richtig = {1, 4}, .versuche = {{"1", "4"}}};
    for (int i = 0; i < questions; ++i) {
        // Each right answer is worth 3 points and follows a minute after the one before: with two
        // questions the score goes 0, 3, 6 and the times are 9:01 and 9:02.
        question.punkteVorher = std::uint16_t(3 * i);
        question.punkteNachher = std::uint16_t(3 * i + 3);
        // The counts follow the colour indices: 27 yellow at 0, 9 light red at 2, and at 6 the sum
        // of both reds, again 9. The first five add up to the 36 cells of the 6 × 6 board, which
        // makes the right share 9/36 = 1/4.
        file.write(QByteArray::fromStdString(record::csvLine(record::lineFields(
            record::lineFor(question, player, record::recordTime(start.addSecs(60 * (i + 1))),
                            game::Counts{27, 0, 9, 0, 0, 0, 9})))));
    }
}

// The arguments of an action of the desktop entry, after the program's name.
QStringList desktopAction(const QString &action)
{
    QFile entry(QStringLiteral(MOSAIKA_SOURCE_DIR "/packaging/org.example.mosaika.desktop"));
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(entry.readAll());
    const qsizetype group = text.indexOf(QStringLiteral("[Desktop Action %1]").arg(action));
    // The search starts at the group's heading, so it finds the first Exec line after it and
    // passes over those of earlier groups. The result of both searches is checked below, before
    // any text is cut out.
    const qsizetype exec = text.indexOf(QStringLiteral("\nExec=mosaika"), group);
    if (group < 0 || exec < 0)
        return {QStringLiteral("--no-such-action")};
    const qsizetype end = text.indexOf(QLatin1Char('\n'), exec + 1);
    // 14 is the length of the line break, "Exec=mosaika" and the blank after it: 1 + 12 + 1. An
    // entry "Exec=mosaika --a b" would give the two arguments "--a" and "b". Splitting at blanks
    // knows no quotes, so an argument in the entry must not contain a blank.
    return text.mid(exec + 14, end - exec - 14).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The exit code of -1 stands for a run that did not finish; the tests expect 0 or 1, so such a run
// can't pass for either.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program as a pupil's account runs it: root reads every folder, so where the tests
// run as root the program drops to the account "nobody".
Run runProgram(const QStringList &arguments, bool asPupil = false, const QProcessEnvironment &environment = {})
{
    QProcess program;
    // An empty environment means none was given: the program then inherits that of the test.
    if (!environment.isEmpty())
        program.setProcessEnvironment(environment);
    // Root passes the permission checks on folders, so a test of missing rights would find
    // everything readable. Clearing the groups as well keeps root's supplementary groups from
    // granting access.
    if (asPupil && ::geteuid() == 0)
        program.start(QStringLiteral("setpriv"), QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                                             QStringLiteral(MOSAIKA_EXECUTABLE)} + arguments);
    else
        program.start(QStringLiteral(MOSAIKA_EXECUTABLE), arguments);
    // False both when the program could not be started and when it runs longer than the default
    // limit of 30 seconds.
    if (!program.waitForFinished())
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// A folder everyone may enter, as a school's share is.
void openToAll(const QString &path)
{
    // Everyone gets read and enter, and only the owner may write. QTemporaryDir makes its folder
    // for the owner alone, so another account could not reach anything below it without this.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                    | QFileDevice::ExeGroup);
}

// Two children, two machines, three games; one line cut off, one file that is no record.
const QString Fixture = QStringLiteral(MOSAIKA_SOURCE_DIR "/tests/fixtures/records");

// The pointer leads into the report's own lists, so it holds only while that report lives
// unchanged; don't pass a temporary. It is null when no class has the login, and callers check for
// that before they read figures.
const record::Child *childNamed(const record::Report &report, const QString &login)
{
    for (const record::ClassReport &classReport : report.classes) {
        for (const record::Child &child : classReport.children) {
            if (qs(child.login) == login)
                return &child;
        }
    }
    return nullptr;
}

// Builds a line in memory, so classReport can be tested without a file. The machine name carries
// markup characters on purpose: the page test looks for their escaped form.
record::Line lineOf(const QString &login, int game, int punkte, const QString &versuche)
{
    const QDateTime start(QDate(2026, 3, 2), QTime(8, 0), Qt::OffsetFromUTC, 3600);
    // The time follows from the points, one minute for each: 3 points give 8:03 and 6 points 8:06.
    // Lines with rising points therefore also lie in order of time.
    return {.time = record::recordTime(start.addSecs(60 * punkte)),
            .player = fixture::player(login, QStringLiteral("<pc>&01"), start),
            .niveau = 1,
            .zeilen = 6,
            .spalten = 6,
            .farbe = "hellrot",
            .richtigZaehler = 1,
            .richtigNenner = 4,
            .versuche = ss(versuche),
            .tryCount = 1,
            .punkteNachher = punkte,
            .game = game};
}

} // namespace

// The tests work at three depths: classReport and classify on lines and tries made in memory,
// readReport on fixture folders or on games written by writeGame, and the built program run as a
// process and judged by its exit code and its output. The fixtures are read where they lie;
// whatever a test writes goes into a temporary folder of its own, so the tests don't depend on one
// another.
class RecordReportTest : public QObject {
    Q_OBJECT

private slots:
    void theFixtureFolderIsSummedUpPerChild()
    {
        const record::Report report = record::readReport(fixture::ss(Fixture));
        QCOMPARE(report.files, 3);
        QCOMPARE(report.skippedFiles, 1);
        QCOMPARE(report.skippedLines, 1);
        // Machine folders of one class: anna plays in both, so the folder is one class.
        QCOMPARE(report.classes.size(), 1);
        QCOMPARE(qs(report.classes[0].name), QStringLiteral("records"));
        QCOMPARE(report.children(), 2);
        QCOMPARE(report.games(), 3);
        // 7 questions of anna and 9 of ben.
        QCOMPARE(report.questions(), 16);

        const record::Child *anna = childNamed(report, QStringLiteral("anna"));
        QVERIFY(anna);
        QCOMPARE(qs(anna->machines), (QStringList{"pc01", "pc02"}));
        QCOMPARE(anna->games, 2);
        QCOMPARE(anna->questions, 7);
        // Right at the first try: a right answer, a right but unreduced one at level 1; not a
        // second try, the solution shown or a zero denominator.
        QCOMPARE(anna->rightAtFirstTry, 4);
        QCOMPARE(anna->highestLevel, 1);
        QCOMPARE(anna->highestPoints, 7);
        // 165 seconds are the 2 min 45 s that the text of the report is expected to show for her.
        QCOMPARE(anna->seconds, 165);
        QCOMPARE(qs(record::missedText(anna->colours)), QStringLiteral("hellrot (2), hellgrün (1)"));
        // Each game's chart starts at its score before the first question.
        QCOMPARE(anna->points.size(), 7 + 2);
        QVERIFY(anna->points[0].gameStarts);
        // The nine points are 1 + 4 for the first game and 1 + 3 for the second, so the second
        // start is at index 5.
        QVERIFY(anna->points[5].gameStarts);
        // The first game ends at 2 points and the second starts again at 0: a start point carries
        // the score of its own game, not the last one reached.
        QCOMPARE(anna->points[4].punkte, 2);
        QCOMPARE(anna->points[5].punkte, 0);

        const record::Child *ben = childNamed(report, QStringLiteral("ben"));
        QVERIFY(ben);
        QCOMPARE(qs(ben->machines), QStringList{"pc01"});
        QCOMPARE(ben->games, 1);
        QCOMPARE(ben->questions, 9);
        QCOMPARE(ben->rightAtFirstTry, 8);
        QCOMPARE(ben->highestLevel, 2);
        QCOMPARE(ben->highestPoints, 25);
        QCOMPARE(ben->seconds, 115);
        QCOMPARE(qs(record::missedText(ben->colours)), QStringLiteral("gelb (1)"));

        // The class figures must agree with those of the children: 1 + 8 + 7 = 16 questions, and 0
        // + 7 + 5 = 12 right at the first try, as 4 of anna and 8 of ben.
        const std::vector<record::ColourFigures> &classColours = report.classes[0].colours;
        QCOMPARE(classColours.size(), 3);
        const QList<std::tuple<QString, int, int>> colours{{"gelb", 1, 0}, {"hellgrün", 8, 7}, {"hellrot", 7, 5}};
        // Comparing by position checks the order of the colours along with their figures.
        for (int i = 0; i < colours.size(); ++i) {
            QCOMPARE(qs(classColours[std::size_t(i)].farbe), std::get<0>(colours[i]));
            QCOMPARE(classColours[std::size_t(i)].questions, std::get<1>(colours[i]));
            QCOMPARE(classColours[std::size_t(i)].rightAtFirstTry, std::get<2>(colours[i]));
        }
    }

    void theTextSaysEveryFigureInGerman()
    {
        const QString text = qs(record::reportText(record::readReport(fixture::ss(Fixture))));
        // Anna's block is one string, so the order of its lines, their indents and the line breaks
        // are checked too. Shares are rounded to whole percent: 4 of 7 is 57.1 and becomes 57, 7
        // of 8 is 87.5 and becomes 88.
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
        // From one hour on the seconds are left out: 11229 seconds are 3 h 7 min 9 s and are
        // written as 3 h 7 min.
        QTest::newRow("hours") << qint64(3 * 3600 + 7 * 60 + 9) << "3 h 7 min";
    }
    void figuresAreWrittenAsATeacherReadsThem()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(qs(record::durationText(seconds)), text);
        QCOMPARE(qs(record::shareText(2, 3)), QStringLiteral("67 % (2 von 3)"));
        // No questions at all give a dash, as there is no share to work out when the whole is 0.
        QCOMPARE(qs(record::shareText(0, 0)), QStringLiteral("–"));
    }

    void aFolderWithoutRecordsSaysSo()
    {
        QTemporaryDir dir;
        // An empty folder that can be read is no error: the report has no children, and both the
        // text and the page say so in words.
        const record::Report report = record::readReport(fixture::ss(dir.path()));
        QCOMPARE(report.children(), 0);
        QVERIFY(qs(record::reportText(report)).contains(QStringLiteral("keine Aufzeichnungen")));
        QVERIFY(qs(record::reportHtml(report, record::DateTime::now())).contains(QStringLiteral("keine Aufzeichnungen")));
    }

    void thePageIsSelfContainedAndEveryTextEscaped()
    {
        record::Report report;
        report.folder = "/klasse/<5b>";
        // The lines make two children: the first two share login and game 0, the third is another
        // child with game 1. Its name holds %1 and %2, which a later QString::arg would take for
        // placeholders if names were put into a template first.
        report.classes.push_back(record::classReport("<5b>", {
            lineOf(QStringLiteral("<script>alert(1)</script>"), 0, 3, QStringLiteral("<b>1/4</b>")),
            lineOf(QStringLiteral("<script>alert(1)</script>"), 0, 6, QStringLiteral("<i>4/1</i> | 1/4")),
            lineOf(QStringLiteral("%1 & \"%2\""), 1, 3, QStringLiteral("1/4")),
        }));
        // The report is filled by hand here, so the counter has to be set along with the list of
        // places; adding a place does not raise it.
        report.skipped.push_back({"<a>.csv", 2, "nicht lesbar"});
        report.skippedLines = 1;
        report.otherName.push_back({"x.csv", 2, "<img>"});
        const QString html = qs(record::reportHtml(report, record::recordTime(QDateTime(QDate(2026, 3, 4), QTime(12, 30)))));

        QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
        QVERIFY(html.contains(QStringLiteral("<html lang=\"de\">")));
        QVERIFY(html.contains(QStringLiteral("Erstellt am 04.03.2026 um 12:30")));
        // Searched without the closing bracket, so a script element with attributes would be found
        // as well.
        QVERIFY(!html.contains(QStringLiteral("<script")));
        QVERIFY(html.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
        // The placeholders in the name come through unchanged, and the ampersand and the quotes
        // are escaped.
        QVERIFY(html.contains(QStringLiteral("%1 &amp; &quot;%2&quot;")));
        QVERIFY(html.contains(QStringLiteral("/klasse/&lt;5b&gt;")));
        QVERIFY(html.contains(QStringLiteral("&lt;pc&gt;&amp;01")));
        QVERIFY(html.contains(QStringLiteral("&lt;a&gt;.csv, Zeile 2: nicht lesbar")));
        QVERIFY(!html.contains(QStringLiteral("<img>")));
        QVERIFY(!html.contains(QStringLiteral("<i>")));
        QVERIFY(!html.contains(QStringLiteral("<pc>")));
        // Nothing is fetched: no links out, no external style, script, image or font.
        for (const char *outside : {"http:", "https:", "src=", "href=", "@import", "url("})
            QVERIFY2(!html.contains(QLatin1String(outside)), outside);
        QVERIFY(html.contains(QStringLiteral("@media print")));
        // The two overview charts and one chart of points per child.
        QCOMPARE(html.count(QStringLiteral("<svg ")), 2 + 2);
        // As many closing tags as opening ones: no chart is left open, whatever the names inside
        // it contain.
        QCOMPARE(html.count(QStringLiteral("<svg ")), html.count(QStringLiteral("</svg>")));
        QCOMPARE(html.count(QStringLiteral("<section class=\"child\">")), 2);
    }

    void aWrongTryIsToldApartByItsKind_data()
    {
        QTest::addColumn<QString>("versuch");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QString>("kind");
        // A 6 × 6 board: 5 light green, 9 light red, 6 dark green, 6 dark red, 10 yellow.
        QTest::newRow("right") << "5/36" << 5 << 3 << "";
        // The pair shows where the rule sets in: 6/36 passes as it stands at level 4, while level
        // 5 wants 1/6 and counts the same try as not reduced.
        QTest::newRow("right, unreduced, level 4") << "6/36" << 6 << 4 << "";
        QTest::newRow("right, unreduced, level 5") << "6/36" << 6 << 5 << "nicht gekürzt";
        QTest::newRow("right, reduced, level 5") << "1/6" << 6 << 5 << "";
        // The child compares the colour with the other squares instead of all of them: 36 − 5 = 31
        // gives 5/31. The next row does so with 9 squares and reduces: 9/27 = 1/3.
        QTest::newRow("the rest as the whole") << "5/31" << 5 << 3 << "Anteil am Rest";
        QTest::newRow("the rest, reduced") << "1/3" << 9 << 3 << "Anteil am Rest";
        // Numerator and denominator change places; the value decides, so 36/9 reduced to 4/1 is
        // recognised too.
        QTest::newRow("swapped") << "36/5" << 5 << 3 << "vertauscht";
        QTest::newRow("swapped, reduced") << "4/1" << 9 << 3 << "vertauscht";
        // 10 is the count of the yellow squares. In the next row 1/4 is 9/36, the share of the
        // light red ones, while 5 light green ones were asked for.
        QTest::newRow("another colour") << "10/36" << 5 << 3 << "andere Farbe";
        QTest::newRow("another colour, reduced") << "1/4" << 5 << 3 << "andere Farbe";
        // A count wrong by one or two is a miscount. No colour or sum on this board has 7 or 3
        // squares, so these tries can't be taken for another colour.
        QTest::newRow("one square too many") << "7/36" << 6 << 3 << "verzählt";
        QTest::newRow("two too few") << "3/36" << 5 << 3 << "verzählt";
        QTest::newRow("the whole miscounted") << "5/35" << 5 << 3 << "verzählt";
        // 8 is three away from 5 and is no colour's count, so no kind fits and none is named.
        QTest::newRow("three off") << "8/36" << 5 << 3 << "";
        QTest::newRow("a guess") << "2/7" << 5 << 3 << "";
        // Tries without a usable fraction get no kind: a denominator of 0, a letter, no slash, and
        // a number too large for 32 bits.
        QTest::newRow("zero denominator") << "5/0" << 5 << 3 << "";
        QTest::newRow("no number") << "x/36" << 5 << 3 << "";
        QTest::newRow("no fraction") << "536" << 5 << 3 << "";
        QTest::newRow("a huge number") << "99999999999/36" << 5 << 3 << "";
    }
    void aWrongTryIsToldApartByItsKind()
    {
        QFETCH(QString, versuch);
        QFETCH(int, anzahl);
        QFETCH(int, niveau);
        QFETCH(QString, kind);
        // The last two entries are the sums: 5 + 6 = 11 greens and 9 + 6 = 15 reds. The first five
        // add up to 36.
        const game::Counts counts{10, 5, 9, 6, 6, 11, 15};
        // Finds the first colour with the wanted count; 6 gives index 3, though index 4 has 6 as
        // well. The loop has no bound, so each count used in the rows (5, 6 and 9) must occur in
        // the list above.
        int index = 0;
        while (counts[std::size_t(index)] != anzahl)
            ++index;
        // Asked holds a pointer to the counts, so they must live as long as it is used. The index
        // says which of them is the colour asked about.
        const record::Asked asked{.anzahl = anzahl, .alle = 36, .niveau = niveau, .counts = &counts, .index = index};
        const std::optional<record::Mistake> mistake = record::classify(ss(versuch), asked);
        // No mistake is compared as an empty string, which is why rows that expect no kind leave
        // the last column empty.
        QCOMPARE(mistake ? qs(record::mistakeName(*mistake)) : QString(), kind);
    }

    void withoutTheBoardsCountsAnotherColourIsNotGuessed()
    {
        const record::Asked asked{.anzahl = 5, .alle = 36, .niveau = 3};
        QVERIFY(!record::classify("10/36", asked));
        // The rest needs no counts of the other colours: 36 − 5 = 31 follows from the two numbers
        // given. A count of 10 says nothing without them.
        QCOMPARE(record::classify("5/31", asked), record::Mistake::AnteilAmRest);
    }

    void eachChildsTypicalMistakesAreNamedWithAnExample()
    {
        const record::Report report = record::readReport(fixture::ss(Mistakes));
        QCOMPARE(report.skippedLines, 0);
        // The example sets the try against the share as counted on the board, such as 5/36. For a
        // fraction that was not reduced it shows the reduced form instead, since 6/36 against 6/36
        // would explain nothing.
        const QList<std::tuple<QString, record::Mistake, int, QString>> expected{
            {"rest", record::Mistake::AnteilAmRest, 2, "5/31 statt 5/36"},
            {"tausch", record::Mistake::Vertauscht, 1, "36/5 statt 5/36"},
            {"zaehlt", record::Mistake::Verzaehlt, 2, "7/36 statt 5/36"},
            {"farbe", record::Mistake::AndereFarbe, 2, "9/36 statt 5/36"},
            {"kuerzt", record::Mistake::NichtGekuerzt, 1, "6/36 statt 1/6"},
        };
        for (const auto &[login, kind, count, example] : expected) {
            const record::Child *child = childNamed(report, login);
            QVERIFY2(child, qPrintable(login));
            // Goes through all kinds, not just the expected one: the others must stand at 0 and
            // have no example, so a try counted under two kinds would be noticed.
            for (std::size_t k = 0; k < record::MistakeCount; ++k) {
                const bool its = record::Mistake(k) == kind;
                QCOMPARE(child->mistakes[k].count, its ? count : 0);
                QCOMPARE(qs(child->mistakes[k].example), its ? example : QString());
            }
        }
        const record::Child *sure = childNamed(report, QStringLiteral("sicher"));
        QVERIFY(sure);
        QCOMPARE(qs(record::mistakesText(sure->mistakes)), QStringLiteral("keine"));

        const QString text = qs(record::reportText(report));
        QVERIFY(text.contains(QStringLiteral("  Typische Fehler: Anteil am Rest: 2 (z. B. 5/31 statt 5/36)\n")));
        // The children's counts tie at 2 for three kinds: the rest, the miscount and the other
        // colour. Anteil am Rest must be named first.
        QVERIFY(text.contains(QStringLiteral("Häufigster Fehler der Klasse: Anteil am Rest")));
        const QString html = qs(record::reportHtml(report, record::DateTime::now()));
        // The page explains each kind of mistake. The expected texts are escaped here because the
        // page escapes them as well.
        for (std::size_t k = 0; k < record::MistakeCount; ++k)
            QVERIFY(html.contains(QStringLiteral("<dt>%1</dt><dd>%2</dd>")
                                      .arg(qs(record::mistakeName(record::Mistake(k))).toHtmlEscaped(),
                                           qs(record::mistakeExplanation(record::Mistake(k))).toHtmlEscaped())));
        QVERIFY(html.contains(QStringLiteral("<td>verzählt: 2 (z. B. 7/36 statt 5/36)</td>")));
    }

    void theNamesAreInAlphabeticalOrder()
    {
        QStringList logins;
        const record::Report report = record::readReport(fixture::ss(Mistakes));
        for (const record::Child &child : report.classes[0].children)
            logins << qs(child.login);
        QCOMPARE(logins, (QStringList{"farbe", "kuerzt", "rest", "sicher", "tausch", "zaehlt"}));
        // Sorting by bytes would give Zoe, anna10, anna9, ömer. Expected is the order of a class
        // list: capitals and small letters alike, ö next to o, and 9 before 10.
        const record::ClassReport mixed = record::classReport(
            {}, {lineOf(QStringLiteral("Zoe"), 0, 1, {}), lineOf(QStringLiteral("ömer"), 1, 1, {}),
                 lineOf(QStringLiteral("anna10"), 2, 1, {}), lineOf(QStringLiteral("anna9"), 3, 1, {})});
        logins.clear();
        for (const record::Child &child : mixed.children)
            logins << qs(child.login);
        QCOMPARE(logins, (QStringList{"anna9", "anna10", "ömer", "Zoe"}));
    }

    void aSchoolFolderGivesAClassEachAndKeepsTheDaysAsked()
    {
        QTemporaryDir school;
        // Three folders with two children and four days each make 24 games. The logins differ from
        // folder to folder, so each folder counts as a class; a child who plays in several folders
        // would join them, as anna does in the fixture.
        for (const char *klasse : {"5a", "5b", "6a"}) {
            for (const char *kind : {"k1", "k2"}) {
                for (const int day : {1, 3, 8, 10})
                    writeGame(school.filePath(klasse), QString::fromLatin1(klasse) + QLatin1String(kind), QDate(2026, 9, day));
            }
        }
        const record::Report whole = record::readReport(fixture::ss(school.path()));
        QCOMPARE(whole.classes.size(), 3);
        QCOMPARE(whole.games(), 24);
        // Both ends of the range count: of the days 1, 3, 8 and 10 the first two remain, which
        // makes 3 × 2 × 2 = 12 games.
        const record::Report week = record::readReport(ss(school.path()), {{2026, 9, 1}, {2026, 9, 5}});
        QCOMPARE(week.games(), 12);
        QStringList names;
        for (const record::ClassReport &c : week.classes) {
            names << qs(c.name);
            QCOMPARE(c.children.size(), 2);
        }
        QCOMPARE(names, (QStringList{"5a", "5b", "6a"}));

        // The program must reach the same figures by way of its options: 12 games with two
        // questions each are 24 questions, and a class has 4 games and 8 questions.
        const Run run = runProgram({"--auswertung", school.path(), "--von", "2026-09-01", "--bis", "2026-09-05",
                                    "--html", school.filePath("schule.html")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains(QStringLiteral("Spiele vom 01.09.2026 bis 05.09.2026\n"
                                                "Kinder: 6 · Spiele: 12 · Fragen: 24")));
        QVERIFY(run.out.contains(QStringLiteral("\nKlasse „5b“\nKinder: 2 · Spiele: 4 · Fragen: 8\n")));
        QFile page(school.filePath("schule.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        QVERIFY(html.contains(QStringLiteral("<p>Spiele vom 01.09.2026 bis 05.09.2026</p>")));
        for (const char *klasse : {"5a", "5b", "6a"})
            QVERIFY(html.contains(QStringLiteral("<h2>Klasse „%1“</h2>").arg(klasse)));
        // With several classes a child's heading is one step below the h2 of its class. In the
        // report on a single class it is an h2 itself.
        QCOMPARE(html.count(QStringLiteral("<section class=\"child\">\n<h3>")), 6);
    }

    void theDaysAreCheckedAsTyped_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("saying");
        // The folder "." exists, so the complaint can come only from the way the day is written.
        QTest::newRow("not a day") << QStringList{"--auswertung", ".", "--von", "1.9.2026"}
                                   << "mosaika: Nach „--von“ steht „1.9.2026“; erwartet wird ein Tag wie 2026-09-01.";
        QTest::newRow("backwards") << QStringList{"--auswertung", ".", "--von", "2026-09-05", "--bis", "2026-09-01"}
                                   << "mosaika: Der Tag nach --bis liegt vor dem nach --von.";
        QTest::newRow("without a report") << QStringList{"--von", "2026-09-05"}
                                          << "mosaika: --von und --bis gehen nur zusammen mit --auswertung oder --bericht.";
        QTest::newRow("replace without a page") << QStringList{"--auswertung", ".", "--ersetzen"}
                                                << "mosaika: --ersetzen geht nur zusammen mit --html.";
        QTest::newRow("two folders") << QStringList{"--bericht", "a", "b"} << "mosaika: Unerwartetes Argument „b“.";
    }
    void theDaysAreCheckedAsTyped()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, saying);
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitCode, 1);
        // The start of the message is enough, as more may follow it; on a failure the whole
        // message is printed.
        QVERIFY2(run.err.startsWith(saying), qPrintable(run.err));
    }

    // A failure is never reported as an empty class.
    void whatCannotBeReadIsNamedAndTheStatusIsNotZero()
    {
        QTemporaryDir dir;
        openToAll(dir.path());
        writeGame(dir.filePath("5a"), QStringLiteral("anna"), QDate(2026, 9, 1));
        writeGame(dir.filePath("ablage"), QStringLiteral("ben"), QDate(2026, 9, 1));
        for (const char *folder : {"5a", "ablage"})
            openToAll(dir.filePath(folder));
        // New files get their rights from the umask of the test, which may shut others out. They
        // are opened here so that the drop folder is the one thing the other account can't read.
        for (const QString &name : QDir(dir.filePath("5a")).entryList(QDir::Files))
            openToAll(dir.filePath("5a/" + name));
        // A pupils' drop folder: they may write into it, not list it.
        QFile::setPermissions(dir.filePath("ablage"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner | QFileDevice::WriteOther
                                                          | QFileDevice::ExeOther);
        // One unreadable folder makes the status 1, yet the rest is still reported: the notice and
        // anna's figures both appear in the error output.
        const Run run = runProgram({"--auswertung", dir.path()}, true);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("Nicht lesbar, fehlt in der Auswertung: 1\n  %1: keine Leserechte")
                                      .arg(dir.filePath("ablage"))), qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("\nanna (Rechner: pc01)")));

        // Here the folder asked for is itself the unreadable one. The program must name the lack
        // of rights and must not claim that there are no records.
        const Run whole = runProgram({"--auswertung", dir.filePath("ablage")}, true);
        QCOMPARE(whole.exitCode, 1);
        QVERIFY(whole.err.contains(dir.filePath("ablage") + QStringLiteral(": keine Leserechte")));
        QVERIFY(!whole.err.contains(QStringLiteral("keine Aufzeichnungen")));

        // The path of a record in place of its folder is refused with a message of its own,
        // compared in full.
        const QString file = QDir(dir.filePath("5a")).entryInfoList(QDir::Files).front().filePath();
        const Run onFile = runProgram({"--auswertung", file});
        QCOMPARE(onFile.exitCode, 1);
        QCOMPARE(onFile.err.trimmed(), QStringLiteral("mosaika: „%1“ ist eine Datei, kein Ordner; die Auswertung "
                                                      "liest einen Ordner mit Aufzeichnungen.").arg(file));
    }

    void skippedLinesAreNamedByFileAndLine()
    {
        const record::Report report = record::readReport(fixture::ss(Fixture));
        QCOMPARE(report.skippedLines, 1);
        const std::vector<record::Place> lines = record::skippedLines(report);
        QCOMPARE(lines.size(), 1);
        // Only the end of the path is compared, because its start depends on where the sources
        // lie.
        QVERIFY(qs(lines[0].path).endsWith(QStringLiteral("/pc02/anna_pc02_2026-03-03_09-00-00_2210.csv")));
        QCOMPARE(lines[0].line, 5);
        QVERIFY(qs(record::reportText(report)).contains(
            QStringLiteral("Nicht lesbare Zeilen (übersprungen): 1\n  %1, Zeile 5: abgeschnitten").arg(qs(lines[0].path))));
        QVERIFY(qs(record::skippedFiles(report)[0].path).endsWith(QStringLiteral("klassenliste.csv")));
    }

    void aLineUnderAnotherNameIsFlagged()
    {
        QTemporaryDir dir;
        writeGame(dir.path(), QStringLiteral("anna"), QDate(2026, 9, 1));
        const QString annas = QDir(dir.path()).entryInfoList(QDir::Files).front().filePath();
        // Ben's game, saved under a name of Anna's: the line says ben.
        QFile::copy(annas, dir.filePath("anna_pc01_2026-09-02_09-00-00_1.csv"));
        // Ben's game is first written into a folder of its own, where it is the one file and can
        // be found without knowing its name. It is then moved beside anna's under a name with her
        // login, and the empty folder is removed.
        writeGame(dir.filePath("ben"), QStringLiteral("ben"), QDate(2026, 9, 2));
        const QString bens = QDir(dir.filePath("ben")).entryInfoList(QDir::Files).front().filePath();
        QFile::rename(bens, dir.filePath("anna_pc01_2026-09-03_09-00-00_2.csv"));
        QDir(dir.filePath("ben")).removeRecursively();

        record::Report report = record::readReport(fixture::ss(dir.path()));
        QCOMPARE(report.otherName.size(), 1);
        QCOMPARE(qs(report.otherName[0].path), dir.filePath("anna_pc01_2026-09-03_09-00-00_2.csv"));
        QCOMPARE(report.otherName[0].line, 2);
        QVERIFY(qs(record::reportText(report)).contains(
            QStringLiteral("Unter anderem Namen geschrieben: 1\n  %1, Zeile 2: „ben“ in einer Datei, deren Name "
                           "einen anderen nennt").arg(qs(report.otherName[0].path))));

        // QSKIP leaves the function here; the checks above have already run and their failures
        // still count.
        if (::geteuid() != 0)
            QSKIP("Only root can give a file to another account.");
        // Written by the account nobody, in a file named as anna's.
        QVERIFY(::chown(qPrintable(annas), 65534, 65534) == 0);
        report = record::readReport(fixture::ss(dir.path()));
        // The new entry comes on top of ben's and stands before it. The name fits the lines this
        // time; what differs is the account that owns the file.
        QCOMPARE(report.otherName.size(), 2);
        QCOMPARE(qs(report.otherName[0].why), QStringLiteral("„anna“ in einer Datei von „nobody“"));
    }

    void aLinkOutOfTheFolderIsNotRead()
    {
        QTemporaryDir outside;
        writeGame(outside.path(), QStringLiteral("fremd"), QDate(2026, 9, 1));
        QTemporaryDir dir;
        writeGame(dir.path(), QStringLiteral("anna"), QDate(2026, 9, 1));
        const QString annas = QDir(dir.path()).entryInfoList(QDir::Files).front().filePath();
        const QString strangers = QDir(outside.path()).entryInfoList(QDir::Files).front().filePath();
        // Three links are laid: to a record outside the folder, to a record inside it, and to a
        // whole folder outside.
        QVERIFY(QFile::link(strangers, dir.filePath("fremd_pc01_2026-09-01_09-00-00_1.csv")));
        QVERIFY(QFile::link(annas, dir.filePath("anna_pc01_kopie.csv")));
        QVERIFY(QFile::link(outside.path(), dir.filePath("anderswo")));
        const record::Report report = record::readReport(fixture::ss(dir.path()));
        QVERIFY(!childNamed(report, QStringLiteral("fremd")));
        // The link to the foreign file is skipped and named. The link to the foreign folder adds
        // nothing to the count.
        QCOMPARE(report.skippedFiles, 1);
        QCOMPARE(qs(report.skipped[0].path), dir.filePath("fremd_pc01_2026-09-01_09-00-00_1.csv"));
        // A link inside the folder is read.
        QCOMPARE(report.files, 2);
    }

    // A pipe named like a record would keep a reader waiting for a writer that never comes.
    void aPipeIsNoRecordAndKeepsNobodyWaiting()
    {
        QTemporaryDir dir;
        writeGame(dir.path(), QStringLiteral("anna"), QDate(2026, 9, 1));
        const QString pipe = dir.filePath(QStringLiteral("ben_pc01_2026-09-01_09-00-00_1.csv"));
        QVERIFY(::mkfifo(qPrintable(pipe), 0644) == 0);
        // Opening a pipe for reading waits until someone opens it for writing, so this call
        // returns only if the pipe is recognised before it is opened in the ordinary way.
        const record::Report report = record::readReport(fixture::ss(dir.path()));
        QCOMPARE(report.files, 1);
        QCOMPARE(report.skippedFiles, 1);
        QCOMPARE(qs(report.skipped[0].path), pipe);
    }

    // Each week's archive unpacked into a folder of its own holds the earlier games again,
    // some grown since: a game, known by its file's name, counts once, from its longest copy.
    void aGameCollectedTwiceCountsOnce()
    {
        QTemporaryDir dir;
        const QDate monday(2026, 9, 7);
        // Anna's longer copy lies in the second week and cem's in the first, so neither the order
        // of the folders nor a rule such as "the later week wins" gives the right result for both.
        writeGame(dir.filePath("woche1"), QStringLiteral("anna"), monday, 1);
        writeGame(dir.filePath("woche2"), QStringLiteral("anna"), monday, 3);
        writeGame(dir.filePath("woche1"), QStringLiteral("cem"), monday, 4);
        writeGame(dir.filePath("woche2"), QStringLiteral("cem"), monday, 2);
        // Copies alike to the byte and the second, as two unpacked archives give them.
        const QDateTime written(monday, QTime(12, 0));
        for (const char *week : {"woche1", "woche2"}) {
            writeGame(dir.filePath(week), QStringLiteral("ben"), monday);
            QFile file(QDir(dir.filePath(week)).entryInfoList({"ben_*"}, QDir::Files).front().filePath());
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(written, QFileDevice::FileModificationTime));
        }
        // Rebuilds the name that writeGame gives its file, so day, start time, offset, machine and
        // 4711 must stay the same in both places. The other two names differ from it in the login
        // alone.
        const QString name = qs(record::recordFileName(fixture::player(QStringLiteral("anna"), QStringLiteral("pc01"), QDateTime(monday, QTime(9, 0), Qt::OffsetFromUTC, 7200)), 4711));
        const QString ben = QString(name).replace(QLatin1String("anna"), QLatin1String("ben"));
        const QString cem = QString(name).replace(QLatin1String("anna"), QLatin1String("cem"));

        const record::Report report = record::readReport(ss(dir.path()));
        QCOMPARE(report.games(), 3);
        // The longest copies count: 3 of anna, 2 of ben and 4 of cem, 9 and not the 14 of all six
        // files.
        QCOMPARE(report.questions(), 3 + 2 + 4);
        QCOMPARE(childNamed(report, QStringLiteral("anna"))->questions, 3);
        QCOMPARE(childNamed(report, QStringLiteral("cem"))->questions, 4);
        QCOMPARE(childNamed(report, QStringLiteral("ben"))->games, 1);
        // Files are the copies that were counted; the three set aside have a counter of their own.
        QCOMPARE(report.files, 3);
        QCOMPARE(report.copiesSkipped, 3);
        QStringList copies;
        for (const record::Place &copy : report.copies)
            copies << qs(copy.path) + " → " + qs(copy.why);
        const auto at = [&](const char *week, const QString &file) { return QDir(dir.filePath(week)).filePath(file); };
        // The list follows the file names, not the folders, and each entry names the copy set
        // aside and the one kept. For ben, where both are alike, the copy in woche2 is kept.
        QCOMPARE(copies, (QStringList{at("woche1", name) + " → dasselbe Spiel wie " + at("woche2", name),
                                      at("woche1", ben) + " → dasselbe Spiel wie " + at("woche2", ben),
                                      at("woche2", cem) + " → dasselbe Spiel wie " + at("woche1", cem)}));
        QVERIFY(qs(record::reportText(report))
                    .contains(QStringLiteral("Mehrfach gesammelt, einmal gezählt: 3\n  %1: dasselbe Spiel wie %2\n")
                                  .arg(at("woche1", name), at("woche2", name))));
        QVERIFY(qs(record::reportHtml(report, record::DateTime::now())).contains(QStringLiteral("Mehrfach gesammelt, einmal gezählt: 3")));
    }

    void theHtmlOptionReplacesOnlyItsOwnPages()
    {
        QTemporaryDir dir;
        const QString record = QDir(Fixture).filePath("pc01/ben_pc01_2026-03-03_10-00-00_1305.csv");
        // The target is a copy of a real record, the kind of file a mistyped name could destroy.
        // Working on a copy leaves the fixture as it is.
        QFile::copy(record, dir.filePath("ben.csv"));
        const QString target = dir.filePath("ben.csv");
        Run run = runProgram({"--auswertung", Fixture, "--html", target});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.trimmed(), QStringLiteral("mosaika: „%1“ gibt es schon, und es ist keine Seite der "
                                                   "Auswertung; --ersetzen ersetzt es.").arg(target));
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The heading of the record is still there, so the refused run has not touched the file.
        QVERIFY(kept.readAll().contains("Zeit;Benutzer"));
        // Closed so that the open further down starts anew and reads what then lies under the
        // name.
        kept.close();

        const QString page = dir.filePath("seite.html");
        // The first round makes the page, the second finds it there and may replace it without
        // --ersetzen.
        for (int i = 0; i < 2; ++i) {
            run = runProgram({"--auswertung", Fixture, "--html", page});
            QCOMPARE(run.exitCode, 0); // a page of the report is replaced
        }
        // With --ersetzen even the file that was refused above is replaced.
        run = runProgram({"--auswertung", Fixture, "--html", target, "--ersetzen"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().startsWith("<!DOCTYPE html>"));
    }

    // The desktop's action: the page is written into the cache and handed to the browser.
    void theMenusReportOpensThePageInTheBrowser_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("protokoll");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("a folder") << QStringList{"--bericht", Fixture} << "" << 0
                                  << QStringList{"<h2>anna</h2>", "<h2>ben</h2>", "<svg "};
        // The arguments are taken from the packaged desktop entry, so a change there is tested as
        // well. The folder comes from the Protokoll setting, which the test writes for this row.
        QTest::newRow("the desktop's action, the record folder")
            << desktopAction(QStringLiteral("bericht")) << Mistakes << 0
            << QStringList{"<h2>rest</h2>", "<h2>sicher</h2>", "Anteil am Rest", "<svg "};
        QTest::newRow("an empty folder") << QStringList{"--bericht", "EMPTY"} << "" << 0
                                         << QStringList{"In diesem Ordner liegen keine Aufzeichnungen"};
        // A failure is shown in the browser too: someone who starts from a menu sees no error
        // output. The status is 1 all the same.
        QTest::newRow("a missing folder") << QStringList{"--bericht", "/nirgends/klasse"} << "" << 1
                                          << QStringList{"Der Ordner „/nirgends/klasse“ existiert nicht."};
        QTest::newRow("no folder") << QStringList{"--bericht"} << "" << 1
                                   << QStringList{"Es ist kein Ordner angegeben und kein Protokoll-Ordner eingestellt."};
    }
    void theMenusReportOpensThePageInTheBrowser()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, protokoll);
        QFETCH(int, exitCode);
        QFETCH(QStringList, shown);
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("leer"));
        // The temporary folder does not exist yet when the rows are made, so they carry the word
        // EMPTY, which is exchanged here for the real path.
        arguments.replaceInStrings(QStringLiteral("EMPTY"), dir.filePath("leer"));
        // A stand-in browser that keeps what it was given.
        QDir().mkpath(dir.filePath("bin"));
        // The script bears the name xdg-open and copies the file it is given to gezeigt.html,
        // where the test can read it.
        QFile browser(dir.filePath("bin/xdg-open"));
        QVERIFY(browser.open(QIODevice::WriteOnly));
        browser.write(QStringLiteral("#!/bin/sh\ncp \"$1\" '%1'\n").arg(dir.filePath("gezeigt.html")).toUtf8());
        browser.close();
        // Without the right to execute, the search along PATH would pass over the script and might
        // start a real browser.
        browser.setPermissions(browser.permissions() | QFileDevice::ExeOwner);
        QDir().mkpath(dir.filePath("config/mosaika"));
        // Rows without a record folder get no settings file. The file object ends with this block,
        // so the setting is on the disk before the program starts.
        if (!protokoll.isEmpty()) {
            QFile settings(dir.filePath("config/mosaika/mosaika.conf"));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write(QStringLiteral("Protokoll=%1\n").arg(protokoll).toUtf8());
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The folder of the script stands first in PATH and so comes before an installed xdg-open.
        // The two XDG folders keep the run away from the user's own cache and settings.
        environment.insert("PATH", dir.filePath("bin") + ":" + environment.value("PATH"));
        environment.insert("XDG_CACHE_HOME", dir.filePath("cache"));
        environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));

        const Run run = runProgram(arguments, false, environment);
        QCOMPARE(run.exitCode, exitCode);
        const QString page = dir.filePath("cache/mosaika/auswertung.html");
        // The path of the page is printed in both cases, on the standard output after success and
        // on the error output after a failure.
        QVERIFY((exitCode == 0 ? run.out : run.err).contains(page));
        QFile shownPage(dir.filePath("gezeigt.html"));
        // The browser may still be at work when the program has ended, so the test waits for its
        // copy. cp creates the file before it fills it, hence the second wait for some content.
        QTRY_VERIFY(shownPage.exists());
        QTRY_VERIFY(shownPage.size() > 0);
        QVERIFY(shownPage.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(shownPage.readAll());
        for (const QString &text : shown)
            QVERIFY2(html.contains(text), qPrintable(text));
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
        // The fixture is a single class, so the child's name is an h2 here.
        QVERIFY(html.readAll().contains("<section class=\"child\">\n<h2>ben</h2>"));

        // The same QProcess can be started again because the first run has finished.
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
        // An option with an equals sign and nothing after it counts as one without a value.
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

// A QCoreApplication is enough for QProcess and the files; the program under test runs as a
// process of its own.
QTEST_GUILESS_MAIN(RecordReportTest)
#include "tst_record_report.moc"
