// SPDX-License-Identifier: GPL-3.0-or-later
// The program as the shell and the desktop see it: its command line, in German, and its icon.

#include "command_line.h"
#include "mosaikaf.h"
#include "program.h"

#include <QIcon>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Checks the program from the outside in: first the command line reader called directly, then the
// built executable run as a child process, and last the icon on a window. The child process tests
// write their settings into a temporary folder and point the XDG variables there, so each row
// starts from known files. What is expected is given as fragments of text, not whole outputs,
// together with an exit code, where -1 stands for a window that starts.
class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so the naming is in place for all of
    // them.
    void initTestCase() { app::nameProgram(); }

    void theCommandLineIsAnsweredInGerman_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode"); // -1: the window starts
        QTest::addColumn<QStringList>("saying");

        // Fragments that must all occur in the help text; their order and the text between them
        // are left open.
        const QStringList help = {QStringLiteral("Aufruf: "), QStringLiteral(" [Optionen]"),
                                  QStringLiteral("Optionen:"), QStringLiteral("-h, --help"),
                                  QStringLiteral("-v, --version"), QStringLiteral("Bruchrechnung")};
        const QStringList version = {QStringLiteral("Mosaika II, Version " MOSAIKA_VERSION),
                                     QStringLiteral("GPL-3.0-or-later")};
        const QString seeHelp = QStringLiteral("Alle Optionen zeigt „mosaika --help“.");

        // With no arguments the exit code must stay unset, which the test reads as -1. The empty
        // list asks for no text.
        QTest::newRow("none") << QStringList{} << -1 << QStringList{};
        QTest::newRow("--help") << QStringList{"--help"} << 0 << help;
        QTest::newRow("-h") << QStringList{"-h"} << 0 << help;
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version;
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version;
        QTest::newRow("unknown long")
            << QStringList{"--zauber"} << 1
            << QStringList{"mosaika: Unbekannte Option „--zauber“.", seeHelp};
        QTest::newRow("unknown short")
            << QStringList{"-x"} << 1 << QStringList{"Unbekannte Option „-x“.", seeHelp};
        // Two unknown options share one message in the plural, listed in the order given.
        QTest::newRow("two unknown")
            << QStringList{"--a", "--b"} << 1 << QStringList{"Unbekannte Optionen: --a, --b."};
        // Qt's window options are not taken from the command line: named as written, once,
        // with the variable that serves instead.
        QTest::newRow("Qt's platform option")
            << QStringList{"-platform", "offscreen"} << 1
            << QStringList{"mosaika: Unbekannte Option „-platform“.\n"
                           "Die Plattform wählt die Umgebungsvariable QT_QPA_PLATFORM, "
                           "zum Beispiel: QT_QPA_PLATFORM=offscreen mosaika\n",
                           seeHelp};
        // The fragment closes with a full stop and a line break right after the name, so a message
        // that listed -style twice would not match.
        QTest::newRow("Qt's style option, written twice")
            << QStringList{"-style", "fusion", "-style=fusion"} << 1
            << QStringList{"mosaika: Unbekannte Option „-style“.\n"};
        QTest::newRow("an argument")
            << QStringList{"brueche.txt"} << 1
            << QStringList{"mosaika: Unerwartetes Argument „brueche.txt“.", seeHelp};
        QTest::newRow("a value for a switch")
            << QStringList{"--help=ja"} << 1 << QStringList{"Nach „--help“ ist kein Wert erlaubt."};
        // The unknown option wins over --help: the exit code is 1, not the 0 that help alone
        // gives.
        QTest::newRow("help with an unknown option")
            << QStringList{"--help", "--zauber"} << 1 << QStringList{"Unbekannte Option"};
    }

    void theCommandLineIsAnsweredInGerman()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, saying);

        // The program name goes first, as in argv, so that the arguments under test start at the
        // second place.
        const app::CommandLine line =
            app::readCommandLine(QStringList{QStringLiteral("mosaika")} + arguments);
        // An empty exit code means that the program should go on to its window; value_or() turns
        // it into the -1 of the table.
        QCOMPARE(line.exitCode.value_or(-1), exitCode);
        for (const QString &part : saying)
            QVERIFY2(line.text.contains(part), qPrintable(line.text));
        // Nothing of the parser's English slips through.
        for (const char *english : {"Usage", "Unknown", "Options", "Displays", "Missing"})
            QVERIFY2(!line.text.contains(QLatin1String(english)), qPrintable(line.text));
    }

    // The real program, as a shell starts it, with no display at hand: help, version, the
    // settings and a wrong option are answered without a window, on the right stream. Its
    // settings files lie in a temporary folder, never the developer's own.
    void theProgramAnswersWithoutADisplay_data()
    {
        // An empty userFile means that no user file is written. An empty out or err means that
        // this stream must stay silent, and %1 stands for the temporary folder, whose path is
        // known only at run time.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("userFile");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        QTest::newRow("help") << "--help" << "" << 0 << "Aufruf: " << "";
        QTest::newRow("version") << "--version" << "" << 0 << "Version " MOSAIKA_VERSION << "";
        QTest::newRow("unknown") << "--zauber" << "" << 1 << "" << "Unbekannte Option „--zauber“.";
        // The user's file sets Startniveau, and the printout must name both the value and the file
        // it came from.
        QTest::newRow("settings") << "--einstellungen" << "Startniveau=4\n" << 0
                                  << "Startniveau=4 aus %1/home/mosaika/mosaika.conf" << "";
        // The printout shows what does not work as set, once: not on standard error too.
        QTest::newRow("settings with a bad value")
            << "--einstellungen" << "Startniveau=9\n" << 0
            << "Startniveau=1 Vorgabe Muster=ja aus %1/etc/mosaika/mosaika.conf" << "";
        // Same input as the row before, but looking for the explanation: it gives the file, the
        // line number 1 and the refused setting, on standard output.
        QTest::newRow("settings naming the bad value")
            << "--einstellungen" << "Startniveau=9\n" << 0
            << "Nicht alles gilt, wie es dasteht: mosaika: %1/home/mosaika/mosaika.conf:1: Startniveau=9 geht nicht"
            << "";
        // Without a user file the value comes from the system's file, which the test writes for
        // every row.
        QTest::newRow("the system's file") << "--einstellungen" << "" << 0
                                           << "Muster=ja aus %1/etc/mosaika/mosaika.conf" << "";
        QTest::newRow("Qt's platform option")
            << "-platform" << "" << 1 << "" << "Unbekannte Option „-platform“.\nDie Plattform wählt";
    }

    void theProgramAnswersWithoutADisplay()
    {
        QFETCH(QString, option);
        QFETCH(QString, userFile);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);

        QTemporaryDir config;
        // The folder is made first because QFile does not create missing directories. The file is
        // closed when the lambda returns, so its text is on disk before the program starts.
        const auto write = [&](const QString &path, const QByteArray &text) {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        write(config.filePath(QStringLiteral("etc/mosaika/mosaika.conf")), "Muster=ja\n");
        if (!userFile.isEmpty())
            write(config.filePath(QStringLiteral("home/mosaika/mosaika.conf")), userFile.toUtf8());

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With both display variables gone and xcb demanded, a Qt GUI application could not start
        // up. A normal exit therefore shows that the answer came before one was needed.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The user's and the system's settings are looked up below these two folders, matching the
        // paths written above.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), config.filePath(QStringLiteral("etc")));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(MOSAIKA_EXECUTABLE), {option});
        QVERIFY(program.waitForFinished(60000));
        const QString stdOut = QString::fromUtf8(program.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(program.readAllStandardError());
        // Checked before the exit code, which means something only after a normal exit.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        // The fetched values are local copies, so filling in the folder leaves the table as it is.
        out.replace(QStringLiteral("%1"), config.path());
        err.replace(QStringLiteral("%1"), config.path());
        // simplified() turns line breaks and runs of blanks into single blanks, so a fragment can
        // span several lines of the printout. Standard error is compared unsimplified, since one
        // expected text contains a line break.
        QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.simplified().contains(out), qPrintable(stdOut));
        QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.contains(err), qPrintable(stdErr));
    }

    // German messages reach standard error with their umlauts, whatever the locale, on each
    // way there: a refused command line, a settings warning and the zoom's notice before the
    // window, which then opens.
    void germanMessagesKeepTheirUmlauts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Raw bytes, written to the settings file as they stand; empty means no file.
        QTest::addColumn<QByteArray>("userFile");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("exitCode"); // -1: the window opens, and is closed
        QTest::newRow("a refused option") << QStringList{"--sprache", "xx"} << QByteArray()
                                          << "--sprache „xx“ geht nicht, erlaubt ist einer der Codes de (Deutsch), "
                                             "en (English), tr (Türkçe), uk (Українська)."
                                          << 1;
        // "Kiosk ja" lacks the equals sign, so the line is reported with its number and the
        // program carries on to its window.
        QTest::newRow("a settings warning") << QStringList{} << QByteArray("Kiosk ja\n")
                                            << "mosaika.conf:1: Die Zeile ist weder ein Kommentar noch "
                                               "Schlüssel=Wert; sie gilt nicht."
                                            << -1;
        QTest::newRow("a zoom too large") << QStringList{"--zoom", "5"} << QByteArray()
                                          << "Mit dem Zoom-Faktor 5 wäre das Fenster größer als der Bildschirm" << -1;
    }
    void germanMessagesKeepTheirUmlauts()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, userFile);
        QFETCH(QString, err);
        QFETCH(int, exitCode);
        QTemporaryDir config;
        if (!userFile.isEmpty()) {
            const QString path = config.filePath(QStringLiteral("home/mosaika/mosaika.conf"));
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(userFile);
        }
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides the other locale variables; all are set to C, a locale that promises no
        // characters beyond ASCII.
        for (const char *variable : {"LANG", "LC_ALL", "LC_CTYPE", "LC_MESSAGES"})
            env.insert(QLatin1String(variable), QStringLiteral("C"));
        // Unlike the test above, this one needs a platform on which a window can open without a
        // display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.filePath(QStringLiteral("home")));
        // No system file is written here; pointing at the temporary folder keeps the machine's own
        // settings out of the result.
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), config.filePath(QStringLiteral("etc")));
        program.setProcessEnvironment(env);
        // waitForReadyRead() watches the current read channel, which is standard output by
        // default, while the messages arrive on standard error.
        program.setReadChannel(QProcess::StandardError);
        program.start(QStringLiteral(MOSAIKA_EXECUTABLE), arguments);
        QByteArray said;
        // The text may come in pieces, so everything read so far is decoded anew each time; a
        // piece could end in the middle of an umlaut's two bytes. The loop ends when the message
        // is there, or when the wait fails because the program has ended or 60 seconds passed
        // without output.
        while (!QString::fromUtf8(said).contains(err) && program.waitForReadyRead(60000))
            said += program.readAllStandardError();
        // In these rows the window would stay open, so the program is ended from here and its exit
        // code is not compared.
        if (exitCode < 0)
            program.kill();
        QVERIFY(program.waitForFinished(60000));
        // Picks up what was written between the last read and the end of the program.
        said += program.readAllStandardError();
        QVERIFY2(QString::fromUtf8(said).contains(err), said.constData());
        if (exitCode >= 0)
            QCOMPARE(program.exitCode(), exitCode);
    }

    // The icon is drawn from the embedded SVG: small and large, in the game's colours.
    void theWindowCarriesTheIcon()
    {
        // Set before the window is built, which is then asked for its icon as a desktop would see
        // it.
        app::setProgramIcon();
        TMosaikaF w;
        const QIcon icon = w.windowIcon();
        QVERIFY(!icon.isNull());
        // QIcon may return a smaller pixmap than requested, so the size check at 256 also shows
        // that the large size is really available.
        for (int size : {16, 256}) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            // The corner is a grid line, the first cell yellow.
            QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
            // The point scales with the icon: 16 * 3 / 16 = 3 and 256 * 3 / 16 = 48, inside the
            // first cell both times.
            QCOMPARE(image.pixelColor(size * 3 / 16, size * 3 / 16), QColor(255, 255, 0));
        }
    }
};

// QTEST_MAIN creates the application object that the window and the pixmaps need.
QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
