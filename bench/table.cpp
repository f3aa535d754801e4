// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark table: runs the game's probe and the reference's probe side by side on
// each platform and prints what they measured against the goals. It measures and prints;
// a missed goal is reported, never an error.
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
constexpr int TicksPerSecond = 10;

using Figures = QHash<QString, double>;

struct Probe {
    QString program;
    QString name;
};

QString launchTime()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return QString::number(qint64(now.tv_sec) * 1000000000 + now.tv_nsec);
}

// A virtual X server of its own for each probe, so that each window can be the active one.
class XServer {
public:
    XServer()
    {
        server_.setProgram(QStringLiteral("Xvfb"));
        server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        server_.setStandardErrorFile(QProcess::nullDevice());
        server_.start();
        if (server_.waitForStarted(10000) && server_.waitForReadyRead(10000))
            display_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine()).trimmed();
    }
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

void launch(QProcess &process, const QString &program, const QStringList &args, const QString &platform,
            const QString &display = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QString::fromLatin1(bench::LaunchVariable), launchTime());
    process.setProcessEnvironment(env);
    process.start(program, args);
}

std::optional<Figures> collect(QProcess &process, int timeoutMs, const QString &what)
{
    const bool finished = process.waitForFinished(timeoutMs);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    Figures figures;
    static const QRegularExpression pair(QStringLiteral("(\\w+)=([-0-9.]+)"));
    for (auto it = pair.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        figures.insert(m.captured(1), m.captured(2).toDouble());
    }
    if (finished && process.exitCode() == 0 && figures.contains(QStringLiteral("shown_s")))
        return figures;
    if (!finished)
        process.kill();
    std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(what),
                 qPrintable(QString::fromLocal8Bit(process.readAllStandardError()).right(2000)));
    return std::nullopt;
}

std::optional<Figures> runAlone(const Probe &probe, const QStringList &args, const QString &platform,
                                const QString &display)
{
    QProcess process;
    launch(process, probe.program, args, platform, display);
    return collect(process, 60000, probe.name + QLatin1Char(' ') + args.join(QLatin1Char(' ')));
}

struct Row {
    QString measure;
    QString platform;
    std::optional<double> game;
    std::optional<double> reference;
    QString unit;
    int decimals = 2;
    double ratioGoal = 0;            // at most this times the reference, or
    std::optional<double> target;    // the game's value within 1 % of this
};

QString shown(const std::optional<double> &value, const Row &row)
{
    return value ? QStringLiteral("%1 %2").arg(*value, 0, 'f', row.decimals).arg(row.unit) : QStringLiteral("—");
}

void printRow(const Row &row)
{
    QString ratio = QStringLiteral("—");
    QString goal;
    QString result = QStringLiteral("not measured");
    if (row.game && row.reference && *row.reference > 0)
        ratio = QString::number(*row.game / *row.reference, 'f', 2);
    if (row.target) {
        goal = QStringLiteral("%1 %2 ± 1 %").arg(*row.target, 0, 'f', 0).arg(row.unit);
        if (row.game)
            result = std::abs(*row.game - *row.target) <= *row.target / 100 ? QStringLiteral("pass") : QStringLiteral("fail");
    } else {
        goal = QStringLiteral("≤ %1 × reference").arg(row.ratioGoal, 0, 'f', 1);
        if (row.game && row.reference)
            result = *row.game <= row.ratioGoal * *row.reference ? QStringLiteral("pass") : QStringLiteral("fail");
    }
    std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", qPrintable(row.measure), qPrintable(row.platform),
                qPrintable(shown(row.game, row)), qPrintable(shown(row.reference, row)), qPrintable(ratio),
                qPrintable(goal), qPrintable(result));
}

std::optional<double> value(const std::optional<Figures> &figures, const char *key, double scale = 1)
{
    if (!figures)
        return std::nullopt;
    return figures->value(QString::fromLatin1(key)) * scale;
}

QString processorName()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly)) {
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
    const int seconds = argc > 1 ? std::clamp(QString::fromLocal8Bit(argv[1]).toInt(), 1, 170) : 60;
    const QString dir = QCoreApplication::applicationDirPath();
    const Probe game{dir + QStringLiteral("/bench_game"), QStringLiteral("game")};
    const Probe reference{dir + QStringLiteral("/bench_reference"), QStringLiteral("reference")};

    const QStringList platforms{QStringLiteral("offscreen"), QStringLiteral("xcb")};
    const bool haveXvfb = !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();

    std::printf("Mosaika II against a bare Qt window of its size with the same precise 100 ms timer and\n"
                "a focused entry; waits of %d s; %s, %d processors; Qt %s.\n\n",
                seconds, qPrintable(processorName()), QThread::idealThreadCount(), qVersion());
    std::printf("| Measure | Platform | Game | Reference | Ratio | Goal | Result |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);

    bool entriesFocused = true;
    for (const QString &platform : platforms) {
        const bool x11 = platform == QLatin1String("xcb");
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

        // The wait: both processes at the same time, so that they share the machine's state.
        const QStringList waitArgs{QStringLiteral("wait"), QString::number(seconds)};
        QProcess gameWait, referenceWait;
        launch(gameWait, game.program, waitArgs, platform, gameDisplay);
        launch(referenceWait, reference.program, waitArgs, platform, referenceDisplay);
        const int timeoutMs = (seconds + 60) * 1000;
        const auto gameFigures = collect(gameWait, timeoutMs, QStringLiteral("game wait on ") + platform);
        const auto referenceFigures = collect(referenceWait, timeoutMs, QStringLiteral("reference wait on ") + platform);
        for (const auto &figures : {gameFigures, referenceFigures}) {
            if (figures && (figures->value(QStringLiteral("active")) != 1 || figures->value(QStringLiteral("focus")) != 1))
                entriesFocused = false;
        }

        // The start: one process at a time, alternating.
        QList<double> gameStarts, referenceStarts;
        for (int round = 0; round < StartRounds; ++round) {
            for (int k = 0; k < 2; ++k) {
                const bool gameTurn = (round + k) % 2 == 0;
                const auto figures = runAlone(gameTurn ? game : reference, {QStringLiteral("start")}, platform,
                                              gameTurn ? gameDisplay : referenceDisplay);
                if (figures)
                    (gameTurn ? gameStarts : referenceStarts) << figures->value(QStringLiteral("shown_s")) * 1000;
            }
        }
        const auto fastest = [](const QList<double> &starts) {
            return starts.size() == StartRounds ? std::optional<double>(*std::min_element(starts.begin(), starts.end()))
                                                : std::nullopt;
        };

        const double tickSeconds = double(seconds * TicksPerSecond) / TicksPerSecond;
        const QList<Row> rows{
            {QStringLiteral("Processor time while waiting %1 s for an answer").arg(seconds), platformName,
             value(gameFigures, "cpu_s"), value(referenceFigures, "cpu_s"), QStringLiteral("s"), 3, 1.2, {}},
            {QStringLiteral("Process start to window shown (fastest of %1)").arg(StartRounds), platformName,
             fastest(gameStarts), fastest(referenceStarts), QStringLiteral("ms"), 0, 1.3, {}},
            {QStringLiteral("Peak resident memory"), platformName, value(gameFigures, "rss_kb", 1.0 / 1024),
             value(referenceFigures, "rss_kb", 1.0 / 1024), QStringLiteral("MiB"), 1, 1.3, {}},
            {QStringLiteral("%1 ticks of `Timer1`").arg(seconds * TicksPerSecond), platformName,
             value(gameFigures, "tick_span_s"), value(referenceFigures, "tick_span_s"), QStringLiteral("s"), 3, 0,
             tickSeconds},
        };
        for (const Row &row : rows)
            printRow(row);
        std::fflush(stdout);
    }

    if (!entriesFocused)
        std::printf("\nNote: a window was not active with its entry focused while it waited.\n");
    return 0;
}
