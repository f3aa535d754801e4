// SPDX-License-Identifier: GPL-3.0-or-later
// The record's files: fields a spreadsheet keeps as text, file names no two games share, a
// folder that cannot take a record, a disk that fills up in mid-line.

#include "record_fixture.h"
#include "record/writer.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using fixture::qs;
using fixture::ss;
using record::Line;

namespace {

// A fixed offset of 3600 seconds makes the written times end in +01:00 on whatever machine the
// tests run; local time would change the expected texts with the time zone.
const QDateTime Start(QDate(2026, 3, 2), QTime(8, 15, 0), Qt::OffsetFromUTC, 3600);

// The entries stand by colour index. 27 yellow and 9 light green cells fill the 6 × 6 board; entry
// 5 repeats the greens as a sum, 9 + 0 = 9, and entry 6 does so for the reds, here 0.
const game::Counts SampleCounts{27, 9, 0, 0, 0, 9, 0};

// A question on light green at level 2, answered wrongly with 2/7 and then rightly with 1/4. It
// agrees with the sample counts: 9 of 36 cells is 1/4 once reduced. Several expected texts below
// are spelled out from these values, so a change here has to be carried over to them.
flow::FinishedQuestion sampleQuestion()
{
    flow::FinishedQuestion q;
    q.niveau = 2;
    q.zeilen = 6;
    q.spalten = 6;
    q.index = game::LightGreen;
    q.richtig = {1, 4};
    q.versuche = {{"2", "7"}, {"1", "4"}};
    q.outcome = flow::Outcome::Accepted;
    q.punkteVorher = 21;
    q.punkteNachher = 22;
    // Not a whole number of seconds on purpose: the record shows 13, so the time is rounded;
    // cutting it off would give 12.
    q.milliseconds = 12'600;
    return q;
}

// Puts the end of the question 40 seconds after the start of the game, so the two time columns
// differ and cannot be swapped unnoticed. Each call builds the line afresh, so a test may alter
// its copy freely.
Line sampleLine()
{
    return record::lineFor(sampleQuestion(), fixture::player(QStringLiteral("anna"), QStringLiteral("pc01"), Start),
                           record::recordTime(Start.addSecs(40)), SampleCounts);
}

} // namespace

// Works from the inside out: single fields and the splitting of a text into records, then a whole
// line and its parsing, the file name, and at last a writer with real files in a temporary folder.
// Text written is mostly read back with the record's own reader, so a change to the format must be
// made on both sides. Each writer test has its own folder, which goes away with the test.
class RecordWriterTest : public QObject {
    Q_OBJECT

private slots:
    // Two separate measures appear in these rows. A separator, a quote or a line end puts the
    // field in quotes, with inner quotes doubled; a first character that a spreadsheet could take
    // for a formula gets an apostrophe before it.
    void aFieldIsWrittenSoThatItStaysText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "hellgrün" << "hellgrün";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("separator") << "a;b" << "\"a;b\"";
        QTest::newRow("quote") << "sagt \"hi\"" << "\"sagt \"\"hi\"\"\"";
        QTest::newRow("line break") << "a\nb" << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
        QTest::newRow("formula") << "=1+1" << "'=1+1";
        QTest::newRow("plus") << "+49 30" << "'+49 30";
        QTest::newRow("minus, a typed answer") << "-5/4" << "'-5/4";
        QTest::newRow("at") << "@SUMME(A1)" << "'@SUMME(A1)";
        QTest::newRow("tab first") << "\t=1" << "'\t=1";
        // An apostrophe the text itself begins with is given a second one. Without that, the
        // reader could not tell it from the added mark and would turn 'x into x.
        QTest::newRow("apostrophe first") << "'x" << "''x";
        // Both measures at once, and their order matters: the apostrophe comes first and ends up
        // inside the quotes, directly before the equals sign, where the spreadsheet sees it as the
        // start of the text.
        QTest::newRow("formula with separator")
            << "=HYPERLINK(\"http://x\";\"klick\")" << "\"'=HYPERLINK(\"\"http://x\"\";\"\"klick\"\")\"";
        // Only the first character counts, so a minus further on leaves the field untouched.
        QTest::newRow("minus inside") << "3-1" << "3-1";
    }
    void aFieldIsWrittenSoThatItStaysText()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(qs(record::csvField(ss(text))), written);
        // And it reads back as it was.
        const std::vector<record::CsvRecord> back = record::readCsv(record::csvLine({ss(text), "x"}));
        // One record even for the texts with a line break, as a break inside quotes does not end
        // it. The second field x shows that the separator after the tested field is still found.
        QCOMPARE(back.size(), 1);
        QVERIFY(back[0].complete);
        QCOMPARE(qs(back[0].fields), (QStringList{text, QStringLiteral("x")}));
    }

    void recordsAreSplitAtLineEndsOutsideQuotes()
    {
        // Mixes the cases in one text: a line ended by CR LF, one ended by LF alone, a break
        // inside quotes, an empty line, and a last line whose quote is never closed.
        const std::vector<record::CsvRecord> records =
            record::readCsv("a;b\r\n\"c\nd\";e\n\nf;g;\"h");
        // The empty line between the two line feeds yields no record of its own; otherwise there
        // would be four.
        QCOMPARE(records.size(), 3);
        QCOMPARE(qs(records[0].fields), (QStringList{"a", "b"}));
        QCOMPARE(qs(records[1].fields), (QStringList{"c\nd", "e"}));
        QVERIFY(records[1].complete);
        // The last one lacks its line end: cut off, whatever its fields look like.
        QCOMPARE(qs(records[2].fields), (QStringList{"f", "g", "h"}));
        // The flag is the only sign of the cut: the fields f, g and h look like those of a whole
        // line.
        QVERIFY(!records[2].complete);
    }

    void aLineHoldsEveryColumnAndReadsBack()
    {
        const Line line = sampleLine();
        const record::Fields fields = record::lineFields(line);
        // Header and line are built separately, so a column added to one alone would shift the
        // table under its headings; this catches it.
        QCOMPARE(fields.size(), record::headerFields().size());
        // The tries are joined by a bar in the order they were given, and the number after them,
        // 2, is their count. Colours without cells are left out of the last column, and so are the
        // sums.
        QCOMPARE(qs(fields),
                 (QStringList{"2026-03-02T08:15:40+01:00", "anna", "pc01", "2026-03-02T08:15:00+01:00", "2",
                              "6 × 6", "hellgrün", "1/4", "2/7 | 1/4", "2", "richtig", "21", "22", "13",
                              "gelb 27, hellgrün 9"}));
        const std::optional<Line> back = record::parseLine(fields);
        QVERIFY(back);
        // The parsed line is compared by writing it again, which covers each column at once.
        QCOMPARE(record::lineFields(*back), fields);
        // The right fraction came at the second try, after 2/7.
        QVERIFY(!back->rightAtFirstTry());
        // The text names only two colours, yet all seven entries come back: the missing ones as 0,
        // and the green sum worked out anew as 9 + 0 = 9.
        QCOMPARE(back->anzahl, (game::Counts{27, 9, 0, 0, 0, 9, 0}));
        // A machine set to UTC writes its times so.
        Line utc = sampleLine();
        // The same instant seen from another offset: 08:15:40 at +01:00 is 07:15:40 in UTC, which
        // is written with a Z in place of +00:00.
        utc.time = utc.time.toOffset(0);
        const record::Fields utcFields = record::lineFields(utc);
        QCOMPARE(qs(utcFields[0]), QStringLiteral("2026-03-02T07:15:40Z"));
        QCOMPARE(record::lineFields(*record::parseLine(utcFields)), utcFields);
        // A line of a file written before the counts were: read, with the counts unknown.
        const std::optional<Line> old = record::parseLine(record::Fields(fields.begin(), fields.begin() + record::OldColumnCount));
        // The parser accepts this shorter length too, so that older files stay readable.
        QVERIFY(old);
        // Unknown counts are an empty optional, not seven zeros, which would claim a board without
        // cells.
        QVERIFY(!old->anzahl);
        QCOMPARE(qs(old->farbe), QStringLiteral("hellgrün"));
    }

    // The accepted form is exactly what the writer makes, so each refused row departs from it in
    // one point. A damaged entry is thus turned down as a whole, not read in part.
    void theBoardsCountsAreReadOnlyAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::newRow("all five") << "gelb 10, hellgrün 5, hellrot 9, dunkelgrün 6, dunkelrot 6" << true;
        QTest::newRow("two") << "gelb 24, hellrot 12" << true;
        // The sum colours follow from the single ones and are never written here, so a sum is
        // refused although it is a known colour word.
        QTest::newRow("a sum") << "gelb 24, grün (Summe) 12" << false;
        QTest::newRow("twice") << "gelb 24, gelb 12" << false;
        QTest::newRow("no count") << "gelb, hellrot 12" << false;
        // The writer leaves out a colour without cells, so a written 0 cannot come from it.
        QTest::newRow("zero") << "gelb 36, hellrot 0" << false;
        // One more than the 144 cells of a 12 × 12 board.
        QTest::newRow("too many") << "gelb 145" << false;
        QTest::newRow("unknown colour") << "blau 36" << false;
    }
    void theBoardsCountsAreReadOnlyAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        const std::optional<game::Counts> counts = record::countsFrom(ss(text));
        QCOMPARE(counts.has_value(), read);
        // Refused texts have no counts to look into, so only accepted ones go back to text. They
        // must come out letter for letter, which also fixes the order of the colours.
        if (read)
            QCOMPARE(qs(record::countsText(*counts)), text);
    }

    // Each row pairs an outcome with a colour, so the two vocabularies are checked in one pass.
    // Indexes 5 and 6 are the sum colours, which have words of their own.
    void everyOutcomeAndColourHasItsWord_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QString>("farbe");
        QTest::newRow("accepted") << int(flow::Outcome::Accepted) << 0 << "richtig" << "gelb";
        QTest::newRow("unreduced") << int(flow::Outcome::AcceptedUnreduced) << 2
                                   << "richtig, nicht gekürzt" << "hellrot";
        QTest::newRow("shown") << int(flow::Outcome::SolutionShown) << 3 << "Lösung gezeigt" << "dunkelgrün";
        QTest::newRow("no answer") << int(flow::Outcome::NoAnswer) << 5
                                   << "keine Antwort, Lösung gezeigt" << "grün (Summe)";
        QTest::newRow("zero") << int(flow::Outcome::ZeroDenominator) << 6 << "Nenner 0" << "rot (Summe)";
    }
    void everyOutcomeAndColourHasItsWord()
    {
        QFETCH(int, outcome);
        QFETCH(int, index);
        QFETCH(QString, ergebnis);
        QFETCH(QString, farbe);
        flow::FinishedQuestion q;
        q.outcome = flow::Outcome(outcome);
        q.index = std::uint8_t(index);
        // The sum colours are asked only at level 6, so this level suits the rows with index 5 and
        // 6 as well as the others.
        q.niveau = 6;
        const Line line = record::lineFor(q, fixture::player(QStringLiteral("ben"), QStringLiteral("pc02"), Start),
                                          record::recordTime(Start));
        const record::Fields fields = record::lineFields(line);
        QCOMPARE(qs(fields[10]), ergebnis);
        QCOMPARE(qs(fields[6]), farbe);
        // The word has to lead back to the same outcome. This matters most where one text begins
        // like another: "richtig" and "richtig, nicht gekürzt" must not be confused.
        QCOMPARE(record::parseLine(fields)->outcome, flow::Outcome(outcome));
    }

    // Login and machine name come from outside the program, and the tries are what a child typed.
    // Here each holds signs that mean something to a spreadsheet or to the file format, and each
    // must return unchanged.
    void hostileNamesGoThroughTheFileAsText()
    {
        Line line = sampleLine();
        line.player.login = "=cmd|' /C calc'!A0";
        // Holds the separator, quotes and a line break together, so this one field could tear the
        // line apart in three ways.
        line.player.machine = "pc;\"01\"\nraum 2";
        line.versuche = "-1/+4 | @a/=b";
        const QString written = qs(record::csvLine(record::lineFields(line)));
        QVERIFY(written.endsWith(QStringLiteral("\r\n")));
        // The separators on both sides show that the field got its apostrophe but no quotes, as it
        // contains nothing that calls for them.
        QVERIFY(written.contains(QStringLiteral(";'=cmd|' /C calc'!A0;")));
        QVERIFY(written.contains(QStringLiteral(";'-1/+4 | @a/=b;")));
        const std::vector<record::CsvRecord> back = record::readCsv(ss(written));
        // The break in the machine name lies inside quotes, so the line is still a single record.
        QCOMPARE(back.size(), 1);
        const std::optional<Line> parsed = record::parseLine(back[0].fields);
        QVERIFY(parsed);
        QCOMPARE(qs(parsed->player.login), qs(line.player.login));
        QCOMPARE(qs(parsed->player.machine), qs(line.player.machine));
        QCOMPARE(qs(parsed->versuche), qs(line.versuche));
    }

    // Each row spoils one column of a line that is otherwise good, so the refusal can only come
    // from that column. Column numbers count from 0 in the order of the header.
    void aLineThatIsNotWhatTheRecordWritesIsRefused_data()
    {
        QTest::addColumn<int>("column"); // -1: a column in the middle missing, -2: one too many
        QTest::addColumn<QString>("value");
        QTest::newRow("column missing") << -1 << "";
        QTest::newRow("column too many") << -2 << "";
        QTest::newRow("time") << 0 << "gestern";
        // Without an offset the time would name a different instant on each machine, so it is no
        // time for the record.
        QTest::newRow("time without offset") << 0 << "2026-03-02T08:15:40";
        // Has the right shape but is no real day. Column 3 is the start of the game, so this also
        // shows that both times are checked.
        QTest::newRow("time of 30 February") << 3 << "2026-02-30T08:15:40+01:00";
        QTest::newRow("no login") << 1 << "";
        QTest::newRow("level 9") << 4 << "9";
        QTest::newRow("level 0") << 4 << "0";
        QTest::newRow("board") << 5 << "6x6";
        QTest::newRow("colour") << 6 << "lila";
        QTest::newRow("fraction") << 7 << "1:4";
        QTest::newRow("try count") << 9 << "zwei";
        QTest::newRow("outcome") << 10 << "vielleicht";
        QTest::newRow("negative points") << 11 << "-3";
        // Points are kept in 16 bits, which end at 65535. Cut down to that size, 70000 would turn
        // into a believable 4464.
        QTest::newRow("points beyond 16 bits") << 12 << "70000";
        QTest::newRow("seconds") << 13 << "1,5";
        QTest::newRow("counts") << 14 << "gelb";
    }
    void aLineThatIsNotWhatTheRecordWritesIsRefused()
    {
        QFETCH(int, column);
        QFETCH(QString, value);
        record::Fields fields = record::lineFields(sampleLine());
        // Taken from the middle, a missing column moves the later ones to the left: "hellgrün"
        // then stands where the board's size belongs. The contents give the line away, even if its
        // length should pass.
        if (column == -1)
            fields.erase(fields.begin() + 5);
        else if (column == -2)
            fields.push_back("1");
        else
            fields[std::size_t(column)] = ss(value);
        QVERIFY(!record::parseLine(fields));
    }

    void aFileNameNamesThePlayerTheMachineTheStartAndTheProcess()
    {
        const record::Player player = fixture::player(QStringLiteral("anna"), QStringLiteral("pc01"), Start);
        // The process number is passed in, so the name can be written out here in full. The time
        // uses hyphens, since a colon is not allowed in file names everywhere.
        QCOMPARE(qs(record::recordFileName(player, 4711)), QStringLiteral("anna_pc01_2026-03-02_08-15-00_4711.csv"));
        // The third argument tells apart names that are otherwise equal; the number is added after
        // a hyphen only when it is given.
        QCOMPARE(qs(record::recordFileName(player, 4711, 2)),
                 QStringLiteral("anna_pc01_2026-03-02_08-15-00_4711-2.csv"));
        // Two games in the same second on one machine.
        QVERIFY(record::recordFileName(player, 4711) != record::recordFileName(player, 4712));
        // Whatever the names hold, the file stays in the folder and every file system takes it.
        const record::Player odd = fixture::player(QStringLiteral("../x:y"), QStringLiteral("pc\\01 ?*"), Start);
        // Slash, backslash, colon, space, question mark and star each become one underscore. The
        // four in a row are three replaced signs and the one that separates the name from the
        // date. The dots may stay: without a slash they lead to no other folder.
        QCOMPARE(qs(record::recordFileName(odd, 1)), QStringLiteral(".._x_y_pc_01____2026-03-02_08-15-00_1.csv"));
        const record::Player nobody = fixture::player(QString(), QString(), Start);
        // Empty names get a word in their place, so the parts of the file name keep their number
        // and order.
        QVERIFY(qs(record::recordFileName(nobody, 1)).startsWith(QStringLiteral("unbekannt_unbekannt_")));
    }

    void aGameWritesItsOwnFileWithAByteOrderMarkAndAHeader()
    {
        QTemporaryDir dir;
        const record::Player player = fixture::player(QStringLiteral("anna"), QStringLiteral("pc01"), Start);
        QStringList warnings;
        record::Writer writer(dir.path(), player, [&](const QString &w) { warnings << w; });
        QVERIFY(writer.open());
        QVERIFY(writer.write(sampleLine()));
        QVERIFY(writer.write(sampleLine()));
        QVERIFY(warnings.isEmpty());
        QVERIFY(writer.problem().isEmpty());

        // Comparing the whole list shows that one file was made for both lines and that nothing
        // else was left in the folder.
        QCOMPARE(fixture::recordFiles(dir.path()),
                 QStringList{qs(record::recordFileName(player, QCoreApplication::applicationPid()))});
        const fixture::RecordFile file = fixture::readRecordFile(writer.filePath());
        // The mark tells a spreadsheet that the text is UTF-8; without it the umlauts may be shown
        // wrongly.
        QVERIFY(file.bom);
        QCOMPARE(file.header, record::headerFields());
        QCOMPARE(file.lines.size(), 2);
        for (const record::CsvRecord &line : file.lines) {
            QVERIFY(line.complete);
            QCOMPARE(line.fields, record::lineFields(sampleLine()));
        }
    }

    // The browser stores the lines the core makes: the desktop's file holds the very same bytes.
    void theFileHoldsTheBytesTheCoreMakes()
    {
        QTemporaryDir dir;
        const record::Player player = fixture::player(QStringLiteral("anna"), QStringLiteral("pc01"), Start);
        record::Writer writer(dir.path(), player, {});
        // Nothing has opened the writer before: the first write opens the file and puts the header
        // in front of the line.
        QVERIFY(writer.write(sampleLine()));
        QFile file(writer.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares raw bytes, so the byte order mark, the line ends and the quoting all count,
        // which a comparison of parsed fields would let pass.
        QCOMPARE(file.readAll(),
                 QByteArray::fromStdString(record::fileHeader()
                                           + record::recordLine(sampleQuestion(), player,
                                                                record::recordTime(Start.addSecs(40)), SampleCounts)));
    }

    void aTakenNameIsNeverWrittenInto()
    {
        QTemporaryDir dir;
        const record::Player player = fixture::player(QStringLiteral("anna"), QStringLiteral("pc01"), Start);
        // The name the writer would choose first, worked out from the same player and process
        // number.
        const QString taken = dir.filePath(qs(record::recordFileName(player, QCoreApplication::applicationPid())));
        QFile other(taken);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("another game's line\n");
        other.close();

        record::Writer writer(dir.path(), player, {});
        QVERIFY(writer.write(sampleLine()));
        // The writer moves on to the same name with -2 at the end. Opening the taken file instead
        // would mix two games or wipe out the first.
        QCOMPARE(writer.filePath(),
                 dir.filePath(qs(record::recordFileName(player, QCoreApplication::applicationPid(), 2))));
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), QByteArray("another game's line\n"));
    }

    void aFolderThatCannotTakeARecordIsSaidOnceAndTheGameGoesOn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("saying");
        QTest::newRow("missing") << "missing" << "existiert nicht.";
        QTest::newRow("a file") << "file" << "ist kein Ordner.";
        QTest::newRow("read-only") << "read-only" << "darf nicht geschrieben werden.";
    }
    void aFolderThatCannotTakeARecordIsSaidOnceAndTheGameGoesOn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, saying);
        QTemporaryDir dir;
        // Only a path so far. The row "missing" leaves it at that, while the other two put a file
        // or a locked folder there.
        QString folder = dir.filePath(QStringLiteral("klasse"));
        if (kind == QLatin1String("file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("read-only")) {
            // The super-user writes into any folder of a disk; not into the kernel's.
            if (::geteuid() == 0) {
                folder = QStringLiteral("/proc/self");
            } else {
                QVERIFY(QDir().mkpath(folder));
                // Reading and entering stay allowed, so writing alone fails and the message must
                // name that reason.
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            }
        }
        QStringList warnings;
        record::Writer writer(folder, fixture::player(QStringLiteral("anna"), QStringLiteral("pc01"), Start),
                              [&](const QString &w) { warnings << w; });
        QVERIFY(!writer.open());
        QVERIFY(!writer.write(sampleLine()));
        QVERIFY(!writer.write(sampleLine()));
        // Three failed calls, one warning: the reason is told at the first failure and not again
        // with each question.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains(saying), qPrintable(warnings[0]));
        QVERIFY(warnings[0].contains(folder));
        QVERIFY(warnings[0].endsWith(QStringLiteral("Das Spiel geht ohne Aufzeichnung weiter.")));
        // The message has to fit on one line.
        QVERIFY(!warnings[0].contains(QLatin1Char('\n')));
        QCOMPARE(writer.problem(), warnings[0]);
        // What the settings show for the same folder.
        QVERIFY(record::recordStatus(folder).contains(saying));
        QVERIFY(record::recordStatus(folder).endsWith(QStringLiteral("Es wird nichts aufgezeichnet.")));
        // Gives the folder its write permission back before the temporary directory around it is
        // removed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void theStatusSaysWhetherAndWhereTheGameIsRecorded()
    {
        QTemporaryDir dir;
        // An empty path means that no record is wanted, so the text gives no reason, unlike for a
        // folder that fails.
        QCOMPARE(record::recordStatus(QString()), QStringLiteral("Es wird nichts aufgezeichnet."));
        QCOMPARE(record::recordStatus(dir.path()),
                 QStringLiteral("Jedes Spiel wird in „%1“ aufgezeichnet.").arg(dir.path()));
        // Looking leaves nothing behind.
        QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // A disk that fills up in the middle of a line: the file size limit stands in for it, as
    // the system cuts a write at the limit just as at the end of the space.
    void aLineThatDoesNotFitWholeIsTakenBack()
    {
        QTemporaryDir dir;
        QStringList warnings;
        record::Writer writer(dir.path(), fixture::player(QStringLiteral("anna"), QStringLiteral("pc01"), Start),
                              [&](const QString &w) { warnings << w; });
        QVERIFY(writer.write(sampleLine()));
        // The length of the header and one line together, and so the size the file must return to.
        const qint64 oneLine = QFileInfo(writer.filePath()).size();

        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // By default this signal ends the process when a write goes past the limit. Ignored, the
        // write reports an error instead, as on a full disk.
        const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = saved;
        // Room for 20 more bytes, less than a line needs, so the write breaks off inside it. Only
        // the soft limit is lowered; a process may raise that again without special rights.
        tight.rlim_cur = rlim_t(oneLine + 20);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &tight), 0);
        // The result is kept and checked later. A failing check returns from the test at once, and
        // the low limit would then stay in force for the rest of the program.
        const bool written = writer.write(sampleLine());
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, ignored);

        QVERIFY(!written);
        // The part that did fit has been cut off again. Left there, the next line would be joined
        // to it and both would be lost.
        QCOMPARE(QFileInfo(writer.filePath()).size(), oneLine);
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings[0].contains(QStringLiteral("kann nicht weitergeschrieben werden")));
        // With room again, the next question is recorded whole.
        QVERIFY(writer.write(sampleLine()));
        // A write that succeeds clears the earlier problem.
        QVERIFY(writer.problem().isEmpty());
        const fixture::RecordFile file = fixture::readRecordFile(writer.filePath());
        // Two of the three attempts are in the file, and the failed one has left no trace between
        // them.
        QCOMPARE(file.lines.size(), 2);
        QVERIFY(file.lines[1].complete);
    }
};

// An application without windows is enough, as these tests touch only files and text.
QTEST_GUILESS_MAIN(RecordWriterTest)
#include "tst_record_writer.moc"
