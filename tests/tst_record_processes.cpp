// SPDX-License-Identifier: GPL-3.0-or-later
// Records written by processes of their own: a game killed at any moment leaves whole lines
// only, and ten games writing into one folder at once never meet.

#include "record_fixture.h"
#include "record/report.h"

#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// Starts the RECORD_HELPER program as separate processes that write records into a temporary
// folder, then reads the files back to see what reached the disk. One test kills a writer in
// mid-work, the other lets ten writers finish side by side and sums their files up with the
// report. Both count through linesIn, which reads the file anew at each call and so can be asked
// while a writer still runs. GuardMs limits the long waits to a minute.
constexpr int GuardMs = 60000;

// Returns without waiting for the start. With a null parent the caller owns the process.
QProcess *startHelper(QObject *parent, const QStringList &arguments)
{
    auto *process = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets a helper with a window run without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(RECORD_HELPER), arguments);
    return process;
}

// The lines of the folder's only record file; a line without its line end counts as cut off.
struct Lines {
    int whole = 0;
    int readable = 0;
    int cut = 0;
};

// A line is either whole or cut, and readable counts among the whole ones; readable equal to whole
// with cut at 0 means that each line parses.
Lines linesIn(const QString &path)
{
    Lines lines;
    for (const record::CsvRecord &line : fixture::readRecordFile(path).lines) {
        lines.whole += line.complete ? 1 : 0;
        lines.cut += line.complete ? 0 : 1;
        lines.readable += line.complete && record::parseLine(line.fields) ? 1 : 0;
    }
    return lines;
}

} // namespace

class RecordProcessesTest : public QObject {
    Q_OBJECT

private slots:
    void aGameKilledAtAnyMomentLeavesOnlyWholeLines_data()
    {
        QTest::addColumn<QStringList>("how");
        QTest::addColumn<int>("linesBeforeTheKill");
        QTest::newRow("a game in play") << QStringList{"game"} << 12;
        // A million lines keep the writer busy long after the 300 awaited ones.
        QTest::newRow("a stream of lines") << QStringList{"lines", "1000000"} << 300;
    }
    void aGameKilledAtAnyMomentLeavesOnlyWholeLines()
    {
        QFETCH(QStringList, how);
        QFETCH(int, linesBeforeTheKill);
        QTemporaryDir dir;
        QStringList arguments = how;
        // The folder goes second: "lines", "1000000" becomes "lines", folder, "1000000".
        arguments.insert(1, dir.path());
        QProcess *process = startHelper(this, arguments);
        QVERIFY(process->waitForStarted());

        const auto file = [&] {
            const QStringList files = fixture::recordFiles(dir.path());
            return files.isEmpty() ? QString() : QDir(dir.path()).filePath(files.front());
        };
        QVERIFY(QTest::qWaitFor([&] { return !file().isEmpty() && linesIn(file()).whole >= linesBeforeTheKill; },
                                GuardMs));
        process->kill(); // SIGKILL: no handler of the game runs
        QVERIFY(process->waitForFinished());
        // CrashExit shows that the kill ended the process, not its own end of work.
        QCOMPARE(process->exitStatus(), QProcess::CrashExit);

        QCOMPARE(fixture::recordFiles(dir.path()).size(), 1);
        const Lines lines = linesIn(file());
        QCOMPARE(lines.cut, 0);
        // More lines may arrive between the last look and the kill, hence no exact count.
        QVERIFY(lines.whole >= linesBeforeTheKill);
        QCOMPARE(lines.readable, lines.whole);
        delete process;
    }

    void tenGamesWriteIntoOneFolderAtOnce()
    {
        constexpr int Games = 10;
        constexpr int Each = 40;
        QTemporaryDir dir;
        std::vector<std::unique_ptr<QProcess>> processes;
        // All ten are started before the first is waited for, so that they overlap.
        for (int i = 0; i < Games; ++i)
            processes.emplace_back(startHelper(nullptr, {"lines", dir.path(), QString::number(Each)}));
        for (const auto &process : processes) {
            QVERIFY(process->waitForFinished(GuardMs));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }

        const QStringList files = fixture::recordFiles(dir.path());
        // Two processes choosing the same name would leave fewer than ten files.
        QCOMPARE(files.size(), Games);
        for (const QString &name : files) {
            const fixture::RecordFile file = fixture::readRecordFile(QDir(dir.path()).filePath(name));
            QCOMPARE(file.header, record::headerFields());
            const Lines lines = linesIn(QDir(dir.path()).filePath(name));
            QCOMPARE(lines.readable, Each);
            QCOMPARE(lines.cut, 0);
        }
        const record::Report report = record::readReport(fixture::ss(dir.path()));
        QCOMPARE(report.children(), 1);
        QCOMPARE(report.classes[0].children[0].games, Games);
        QCOMPARE(report.questions(), Games * Each);
        QCOMPARE(report.skippedLines, 0);
    }
};

QTEST_GUILESS_MAIN(RecordProcessesTest)
#include "tst_record_processes.moc"
