// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark table: runs the game's probe and the reference's probe side by side on
// each platform and prints what they measured against the goals: the wait for an answer,
// the start, the memory, the clock's pace, and the largest board (its wait against the
// level-1 wait, its start against the reference colouring the same grid of labels, the
// memory after many boards against that after one). It measures and prints; a missed
// goal is reported, never an error.
//   bench_table [SECONDS]   (default 60; the xcb rows need Xvfb)

#include "launch.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {

// Starts are short and the machine may be shared: other work only ever adds to a start,
// so the fastest of several is the steadiest figure.
constexpr int StartRounds = 11;
// Every round starts both probes once, so this makes ten processes per platform. One failed run is
// enough to leave its column empty, as fastestRuns asks for a figure from each round.
constexpr int BoardRounds = 5;
// Has to stay above 1: only then does the probe take its first memory reading before the last
// board, so that the two figures come from different moments.
constexpr int BoardsPlayed = 10; // level-6 boards played for the memory over many boards
// The same count as in probe.cpp, which decides how many ticks are timed. Here it sets the label
// of the tick row; in the target it cancels out.
constexpr int TicksPerSecond = 10;

using Figures = QHash<QString, double>;

// The name serves the failure messages; the program is the full path that gets started.
struct Probe {
    QString program;
    QString name;
};

// The probe subtracts this stamp from its own reading of the same clock, which works across
// processes because CLOCK_MONOTONIC is shared by the whole machine. The seconds are widened to 64
// bits before the multiplication, since three seconds in nanoseconds already overflow 32 bits.
QString launchTime()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return QString::number(qint64(now.tv_sec) * 1000000000 + now.tv_nsec);
}

// A virtual X server of its own for each probe, so that each window can be the active one.
class XServer {
public:
    // With -displayfd 1 the server picks a free display number itself and writes it to its
    // standard output once it accepts clients. Reading that line therefore gives the number and
    // also waits for readiness: "99" and a line break become ":99".
    XServer()
    {
        server_.setProgram(QStringLiteral("Xvfb"));
        server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        server_.setStandardErrorFile(QProcess::nullDevice());
        server_.start();
        // Each wait blocks for at most ten seconds. If either fails, the display stays empty, and
        // callers take that as having no server.
        if (server_.waitForStarted(10000) && server_.waitForReadyRead(10000))
            display_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine()).trimmed();
    }
    // Asks the server to end and kills it if it is still running after five seconds. Probes using
    // the display must have finished by then, as they lose their connection with it.
    ~XServer()
    {
        server_.terminate();
        if (!server_.waitForFinished(5000))
            server_.kill();
    }
    QString display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

// Returns without waiting for the process to end, so several probes can run at once; collect does
// the waiting. An empty display leaves DISPLAY as inherited.
void launch(QProcess &process, const QString &program, const QStringList &args, const QString &platform,
            const QString &display = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    // Stamped last, right before the start, so that building the environment is not counted while
    // creating the process and loading its libraries are.
    env.insert(QString::fromLatin1(bench::LaunchVariable), launchTime());
    process.setProcessEnvironment(env);
    process.start(program, args);
}

// Waits for a launched probe and turns its key=value line into numbers. The caller gets either the
// figures of a run that ended normally or nothing, with the reason on stderr. The timeout counts
// from this call, not from the launch.
std::optional<Figures> collect(QProcess &process, int timeoutMs, const QString &what)
{
    const bool finished = process.waitForFinished(timeoutMs);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    Figures figures;
    // Takes numeric pairs only: "rss_kb=51200" is stored as 51200 under rss_kb, and other text is
    // passed over.
    static const QRegularExpression pair(QStringLiteral("(\\w+)=([-0-9.]+)"));
    for (auto it = pair.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        figures.insert(m.captured(1), m.captured(2).toDouble());
    }
    // Each mode of the probes prints shown_s, even "boards", which has no such figure and writes
    // 0. Its presence shows that the result line was reached.
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
        && figures.contains(QStringLiteral("shown_s")))
        return figures;
    if (!finished)
        process.kill();
    std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(what),
                 qPrintable(QString::fromLocal8Bit(process.readAllStandardError()).right(2000)));
    return std::nullopt;
}

// Blocks until the probe has ended, for at most a minute, so successive calls never overlap. That
// keeps one timed start from slowing the next.
std::optional<Figures> runAlone(const Probe &probe, const QStringList &args, const QString &platform,
                                const QString &display)
{
    QProcess process;
    launch(process, probe.program, args, platform, display);
    return collect(process, 60000, probe.name + QLatin1Char(' ') + args.join(QLatin1Char(' ')));
}

struct Fastest {
    std::optional<double> game;
    std::optional<double> reference; // in milliseconds; none unless every round gave a figure
};

// Runs each probe in the mode, one process at a time, alternating, and keeps the fastest of
// the rounds: other work on the machine only ever adds to a start.
Fastest fastestRuns(const Probe &game, const Probe &reference, const QString &mode, const char *key, int rounds,
                    const QString &platform, const QString &gameDisplay, const QString &referenceDisplay)
{
    QList<double> gameRuns, referenceRuns;
    // The order swaps each round: game then reference in round 0, reference then game in round 1.
    // Neither probe gains from always running second.
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            const bool gameTurn = (round + k) % 2 == 0;
            const auto figures = runAlone(gameTurn ? game : reference, {mode}, platform,
                                          gameTurn ? gameDisplay : referenceDisplay);
            // A probe prints 0 for a figure it did not take, and a missing key also reads as 0.
            // Both are dropped below like a failed run, or 0 would win as the fastest.
            const double seconds = figures ? figures->value(QString::fromLatin1(key)) : 0;
            if (seconds > 0)
                (gameTurn ? gameRuns : referenceRuns) << seconds * 1000;
        }
    }
    // Four figures out of five rounds give nothing at all, so both columns rest on equally many
    // tries. The size check also keeps min_element away from an empty list.
    const auto fastest = [rounds](const QList<double> &runs) {
        return runs.size() == rounds ? std::optional<double>(*std::min_element(runs.begin(), runs.end()))
                                     : std::nullopt;
    };
    return {fastest(gameRuns), fastest(referenceRuns)};
}

// One line of the table. The rows in main are filled by position, so the order of these fields
// matters. A set target takes precedence over ratioGoal, and the reference is then only shown.
struct Row {
    QString measure;
    QString platform;
    std::optional<double> game;
    std::optional<double> reference;
    QString unit;
    int decimals = 2;
    double ratioGoal = 0;            // at most this times the reference, or
    std::optional<double> target;    // the game's value within 1 % of this
    QString against = QStringLiteral("reference"); // what the reference column holds
};

QString shown(const std::optional<double> &value, const Row &row)
{
    return value ? QStringLiteral("%1 %2").arg(*value, 0, 'f', row.decimals).arg(row.unit) : QStringLiteral("—");
}

// Pass or fail is decided on the unrounded values, so the printed ratio can look better than the
// result: against a goal of 1.1, a ratio of 1.104 prints as 1.10 and fails.
void printRow(const Row &row)
{
    QString ratio = QStringLiteral("—");
    QString goal;
    QString result = QStringLiteral("not measured");
    if (row.game && row.reference && *row.reference > 0)
        ratio = QString::number(*row.game / *row.reference, 'f', 2);
    if (row.target) {
        goal = QStringLiteral("%1 %2 ± 1 %").arg(*row.target, 0, 'f', 0).arg(row.unit);
        // For a target of 60 s the margin is 0.6 s either way: 59.5 passes and 60.7 fails.
        if (row.game)
            result = std::abs(*row.game - *row.target) <= *row.target / 100 ? QStringLiteral("pass") : QStringLiteral("fail");
    } else {
        goal = QStringLiteral("≤ %1 × %2").arg(row.ratioGoal, 0, 'f', 1).arg(row.against);
        if (row.game && row.reference)
            result = *row.game <= row.ratioGoal * *row.reference ? QStringLiteral("pass") : QStringLiteral("fail");
    }
    std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", qPrintable(row.measure), qPrintable(row.platform),
                qPrintable(shown(row.game, row)), qPrintable(shown(row.reference, row)), qPrintable(ratio),
                qPrintable(goal), qPrintable(result));
}

// Nothing stands for a failed run; a key absent from a good run reads as 0. A scale of 1/1024
// turns KiB into MiB.
std::optional<double> value(const std::optional<Figures> &figures, const char *key, double scale = 1)
{
    if (!figures)
        return std::nullopt;
    return figures->value(QString::fromLatin1(key)) * scale;
}

// The machine's load average over the last minute, as the kernel counts it.
QString loadAverage()
{
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (!loadavg.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    // The first field is the one-minute average: "0.42 0.35 0.30 1/512 4321" gives "0.42".
    return QString::fromLatin1(loadavg.readAll()).section(QLatin1Char(' '), 0, 0);
}

QString processorName()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly)) {
        // The dot stops at the line's end, so this captures the first processor's name only. Where
        // the kernel lists no such field, the name falls back to unknown.
        static const QRegularExpression model(QStringLiteral("model name\\s*:\\s*(.*)"));
        const auto m = model.match(QString::fromLocal8Bit(cpuinfo.readAll()));
        if (m.hasMatch())
            return m.captured(1).trimmed();
    }
    return QStringLiteral("unknown processor");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to 1.
    const int seconds = argc > 1 ? std::clamp(QString::fromLocal8Bit(argv[1]).toInt(), 1, 170) : 60;
    // Both probes are expected in the same directory as this program.
    const QString dir = QCoreApplication::applicationDirPath();
    const Probe game{dir + QStringLiteral("/bench_game"), QStringLiteral("game")};
    const Probe reference{dir + QStringLiteral("/bench_reference"), QStringLiteral("reference")};

    const QStringList platforms{QStringLiteral("offscreen"), QStringLiteral("xcb")};
    const bool haveXvfb = !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();

    std::printf("Mosaika II against a bare Qt window of its size with the same precise 100 ms timer and\n"
                "a focused entry; waits of %d s; %s, %d processors; Qt %s; load average %s at the start.\n\n",
                seconds, qPrintable(processorName()), QThread::idealThreadCount(), qVersion(),
                qPrintable(loadAverage()));
    std::printf("| Measure | Platform | Game | Reference | Ratio | Goal | Result |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    // Shows the heading before the long waits, even when the output goes to a file or a pipe.
    std::fflush(stdout);

    // Both flags span all platforms and are only ever cleared, so one bad wait is enough for the
    // note at the end.
    bool entriesFocused = true;
    bool largestBoardsRight = true;
    for (const QString &platform : platforms) {
        const bool x11 = platform == QLatin1String("xcb");
        // Declared inside the loop so that the servers outlive this platform's probes and end with
        // its turn.
        std::optional<XServer> gameServer, referenceServer;
        if (x11 && haveXvfb) {
            gameServer.emplace();
            referenceServer.emplace();
        }
        const QString gameDisplay = gameServer ? gameServer->display() : QString();
        const QString referenceDisplay = referenceServer ? referenceServer->display() : QString();
        const QString platformName = x11 ? QStringLiteral("xcb (Xvfb)") : platform;
        if (x11 && (gameDisplay.isEmpty() || referenceDisplay.isEmpty())) {
            std::printf("| all rows | %s | — | — | — | — | not measured: no Xvfb (apt-get install xvfb) |\n",
                        qPrintable(platformName));
            continue;
        }

        // The waits: all processes at the same time, so that they share the machine's state;
        // the largest board on an X server of its own.
        std::optional<XServer> largeServer;
        if (x11)
            largeServer.emplace();
        const QString largeDisplay = largeServer ? largeServer->display() : QString();
        const QStringList waitArgs{QStringLiteral("wait"), QString::number(seconds)};
        QProcess gameWait, referenceWait, largeWait;
        launch(gameWait, game.program, waitArgs, platform, gameDisplay);
        launch(referenceWait, reference.program, waitArgs, platform, referenceDisplay);
        launch(largeWait, game.program, waitArgs + QStringList{QStringLiteral("gross")}, platform, largeDisplay);
        // The extra minute covers what surrounds the measured time: showing the window, settling,
        // playing up to the second question, and the probe's spare seconds for late ticks.
        const int timeoutMs = (seconds + 60) * 1000;
        const auto gameFigures = collect(gameWait, timeoutMs, QStringLiteral("game wait on ") + platform);
        const auto referenceFigures = collect(referenceWait, timeoutMs, QStringLiteral("reference wait on ") + platform);
        const auto largeFigures = collect(largeWait, timeoutMs, QStringLiteral("largest board wait on ") + platform);
        // All three waits are over here, so the third server can go before the starts are timed.
        largeServer.reset();
        // A failed wait is skipped, as collect has reported it already.
        for (const auto &figures : {gameFigures, referenceFigures, largeFigures}) {
            if (figures && (figures->value(QStringLiteral("active")) != 1 || figures->value(QStringLiteral("focus")) != 1))
                entriesFocused = false;
        }
        if (largeFigures && (largeFigures->value(QStringLiteral("rows")) != 12
                             || largeFigures->value(QStringLiteral("columns")) != 12
                             || largeFigures->value(QStringLiteral("sum_row")) != 1))
            largestBoardsRight = false;

        // The starts, of the window and of a 12 × 12 board.
        const Fastest starts = fastestRuns(game, reference, QStringLiteral("start"), "shown_s", StartRounds, platform,
                                           gameDisplay, referenceDisplay);
        const Fastest boardStarts = fastestRuns(game, reference, QStringLiteral("board"), "board_s", BoardRounds,
                                                platform, gameDisplay, referenceDisplay);

        // Many boards, played fast, one process.
        const auto manyBoards = runAlone(game, {QStringLiteral("boards"), QString::number(BoardsPlayed)}, platform,
                                         gameDisplay);

        // The probe starts its clock at the first tick and reads it after seconds × 10 further
        // ones. For 60 s that is 600 intervals of 100 ms, so the target is 60 s.
        const double tickSeconds = double(seconds * TicksPerSecond) / TicksPerSecond;
        // In the last row both figures come from one process. Peak memory never falls, so a goal
        // of 1.0 passes only if the later boards did not raise the peak at all.
        const QList<Row> rows{
            {QStringLiteral("Processor time while waiting %1 s for an answer").arg(seconds), platformName,
             value(gameFigures, "cpu_s"), value(referenceFigures, "cpu_s"), QStringLiteral("s"), 3, 1.1, {}},
            {QStringLiteral("Process start to window shown (fastest of %1)").arg(StartRounds), platformName,
             starts.game, starts.reference, QStringLiteral("ms"), 0, 1.2, {}},
            {QStringLiteral("Peak resident memory"), platformName, value(gameFigures, "rss_kb", 1.0 / 1024),
             value(referenceFigures, "rss_kb", 1.0 / 1024), QStringLiteral("MiB"), 1, 1.3, {}},
            {QStringLiteral("%1 ticks of `Timer1`").arg(seconds * TicksPerSecond), platformName,
             value(gameFigures, "tick_span_s"), value(referenceFigures, "tick_span_s"), QStringLiteral("s"), 3, 0,
             tickSeconds},
            {QStringLiteral("Processor time while a level-6 12 × 12 board waits %1 s, sum row shown").arg(seconds),
             platformName, value(largeFigures, "cpu_s"), value(gameFigures, "cpu_s"), QStringLiteral("s"), 3, 1.1,
             {}, QStringLiteral("level 1")},
            {QStringLiteral("Click on \"Starten\" to the first question of a 12 × 12 board (fastest of %1)")
                 .arg(BoardRounds),
             platformName, boardStarts.game, boardStarts.reference, QStringLiteral("ms"), 1, 1.5, {}},
            {QStringLiteral("Peak resident memory after %1 level-6 12 × 12 boards").arg(BoardsPlayed), platformName,
             value(manyBoards, "rss_last_kb", 1.0 / 1024), value(manyBoards, "rss_first_kb", 1.0 / 1024),
             QStringLiteral("MiB"), 2, 1.0, {}, QStringLiteral("after 1")},
        };
        for (const Row &row : rows)
            printRow(row);
        // Brings out this platform's rows before the next platform's waits begin.
        std::fflush(stdout);
    }

    if (!entriesFocused)
        std::printf("\nNote: a window was not active with its entry focused while it waited.\n");
    std::printf("\nLoad average %s at the end.\n", qPrintable(loadAverage()));
    if (!largestBoardsRight)
        std::printf("\nNote: a largest board was not 12 × 12 with its sum row shown when it was measured.\n");
    return 0;
}
