// SPDX-License-Identifier: GPL-3.0-or-later
// The aids' command-line options and the factor that fills a screen.

#include "command_line.h"
#include "mosaikaf.h"
#include "program.h"
#include "zoom.h"

#include <QtTest>

// Feeds argument lists to app::readCommandLine and looks at the aids, exit code and text that come
// back, then checks the arithmetic that fits the window to a screen. No window is built: the
// scaling tests need only the constant TMosaikaF::OuterSize. Most tests are table driven, with a
// _data function supplying the rows that the function of the same name fetches one at a time.
class AidOptionsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so every command line here is read after
    // app::nameProgram() has run.
    void initTestCase() { app::nameProgram(); }

    // In rows that expect an error only the exit code and the text are compared; the values in the
    // other columns are then placeholders. A new row with an error may leave them at false and 0.
    void theOptionsSwitchOnTheAids_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("muster");
        QTest::addColumn<double>("zoom"); // 0: none
        QTest::addColumn<bool>("vollbild");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("vorlesen");
        QTest::newRow("none") << QStringList{} << false << 0.0 << false << false << false;
        QTest::newRow("patterns") << QStringList{"--muster"} << true << 0.0 << false << false << false;
        QTest::newRow("zoom 2") << QStringList{"--zoom", "2"} << false << 2.0 << false << false << false;
        // The decimal comma and the decimal point are both accepted, whether the value follows as
        // its own argument or after an equals sign.
        QTest::newRow("zoom=1,5") << QStringList{"--zoom=1,5"} << false << 1.5 << false << false << false;
        QTest::newRow("zoom 1.25") << QStringList{"--zoom", "1.25"} << false << 1.25 << false << false << false;
        QTest::newRow("the board read out") << QStringList{"--vorlesen"} << false << 0.0 << false << false
                                            << true;
        QTest::newRow("fill and patterns")
            << QStringList{"--vollbild", "--muster"} << true << 0.0 << true << false << false;
        // Both limits belong to the range: 0.5 and 5 are accepted, while 0.4 and 6 are refused.
        // NaN is neither below 0.5 nor above 5, so a check for values outside the limits would not
        // catch it by itself.
        QTest::newRow("the smallest, 0,5") << QStringList{"--zoom", "0,5"} << false << 0.5 << false << false << false;
        QTest::newRow("the largest, 5") << QStringList{"--zoom", "5"} << false << 5.0 << false << false << false;
        QTest::newRow("too small") << QStringList{"--zoom", "0.4"} << false << 0.0 << false << true << false;
        QTest::newRow("too large") << QStringList{"--zoom", "6"} << false << 0.0 << false << true << false;
        QTest::newRow("no number") << QStringList{"--zoom", "groß"} << false << 0.0 << false << true << false;
        // Read as numbers by the conversion, yet no factor to scale by.
        for (const char *notFinite : {"nan", "NaN", "-nan", "inf", "-inf", "infinity"})
            QTest::addRow("not finite: %s", notFinite)
                << QStringList{"--zoom", notFinite} << false << 0.0 << false << true << false;
        // Each option is accepted alone, but together they contradict each other about the factor,
        // so the pair is an error.
        QTest::newRow("zoom and fill") << QStringList{"--zoom", "2", "--vollbild"} << false << 2.0 << true
                                       << true << false;
    }
    void theOptionsSwitchOnTheAids()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, muster);
        QFETCH(double, zoom);
        QFETCH(bool, vollbild);
        QFETCH(bool, error);
        QFETCH(bool, vorlesen);
        // The first entry stands where the program's name stands in an argument list; the options
        // under test follow it.
        const app::CommandLine line = app::readCommandLine(QStringList{"mosaika"} + arguments);
        if (error) {
            // With no exit code the fallback of -1 makes the comparison fail with a readable
            // value.
            QCOMPARE(line.exitCode.value_or(-1), 1);
            QVERIFY2(line.text.contains(QStringLiteral("Alle Optionen zeigt")), qPrintable(line.text));
            return;
        }
        QVERIFY(!line.exitCode);
        QCOMPARE(line.aids.muster, muster);
        // An absent zoom becomes 0.0, the table's mark for none. No accepted factor can be
        // mistaken for it, since the smallest is 0.5.
        QCOMPARE(line.aids.zoom.value_or(0.0), zoom);
        QCOMPARE(line.aids.vollbild, vollbild);
        QCOMPARE(line.aids.vorlesen, vorlesen);
    }

    void theHelpNamesTheOptionsAndTheKeyForThePatterns()
    {
        // simplified() turns line breaks and runs of blanks into single blanks, so a sentence is
        // found even if the help wraps it over several lines.
        const QString help = app::readCommandLine({"mosaika", "--help"}).text.simplified();
        for (const char *part : {"--muster", "Die Taste F9 schaltet sie jederzeit ein und aus.",
                                 "--zoom <Faktor>", "--vollbild", "--vorlesen"})
            QVERIFY2(help.contains(QString::fromUtf8(part)), qPrintable(help));
    }

    void theTouchOptionsAskForThePadAndHideThePointer_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("ziffernblock");
        QTest::addColumn<bool>("ohneMauszeiger");
        QTest::newRow("none") << QStringList{} << false << false;
        QTest::newRow("pad") << QStringList{"--ziffernblock"} << true << false;
        QTest::newRow("no pointer") << QStringList{"--ohne-mauszeiger"} << false << true;
        // The order of the options does not matter, and a third option between them disturbs
        // neither.
        QTest::newRow("both, filling the screen")
            << QStringList{"--ohne-mauszeiger", "--vollbild", "--ziffernblock"} << true << true;
    }
    void theTouchOptionsAskForThePadAndHideThePointer()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, ziffernblock);
        QFETCH(bool, ohneMauszeiger);
        const app::CommandLine line = app::readCommandLine(QStringList{"mosaika"} + arguments);
        QVERIFY(!line.exitCode);
        QCOMPARE(line.aids.ziffernblock, ziffernblock);
        QCOMPARE(line.aids.ohneMauszeiger, ohneMauszeiger);
    }

    void theHelpNamesTheTouchOptions()
    {
        const QString help = app::readCommandLine({"mosaika", "--help"}).text.simplified();
        // The search respects case, so the capitalised words are not found inside the option
        // names; they have to appear in the descriptions.
        for (const char *part : {"--ziffernblock", "Ziffernblock", "--ohne-mauszeiger", "Mauszeiger"})
            QVERIFY2(help.contains(QString::fromUtf8(part)), qPrintable(help));
    }

    // The classroom's screens, their available areas less a panel of 32 pixels.
    void aZoomTooLargeForTheScreenShrinksToTheLargestThatFits_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<QSizeF>("available");
        QTest::addColumn<double>("factor");
        // The window measures 922 x 719. At 1.5 it would need 1383 x 1078.5; the screen allows
        // 1366/922 = 1.48 across but only 768/719 = 1.07 down, and the smaller quotient wins.
        QTest::newRow("1,5 on 1366 x 768") << 1.5 << QSizeF(1366, 768) << 768.0 / 719;
        QTest::newRow("2 on 1366 x 736") << 2.0 << QSizeF(1366, 736) << 736.0 / 719;
        QTest::newRow("2 on 1024 x 768") << 2.0 << QSizeF(1024, 768) << 768.0 / 719;
        QTest::newRow("1,5 on 1280 x 1024: the width decides") << 1.5 << QSizeF(1280, 1024) << 1280.0 / 922;
        // 1383 x 1078.5 just fits into 1920 x 1080, so the factor asked for comes back unchanged
        // and is not enlarged to 1080/719.
        QTest::newRow("1,5 on 1920 x 1080: fits") << 1.5 << QSizeF(1920, 1080) << 1.5;
        QTest::newRow("0,5 on 800 x 600: fits") << 0.5 << QSizeF(800, 600) << 0.5;
        QTest::newRow("1 on 800 x 600: smaller than the window") << 1.0 << QSizeF(800, 600) << 600.0 / 719;
    }
    void aZoomTooLargeForTheScreenShrinksToTheLargestThatFits()
    {
        QFETCH(double, asked);
        QFETCH(QSizeF, available);
        QFETCH(double, factor);
        // QCOMPARE compares doubles with a small relative tolerance, so the quotients need not
        // match to the last bit.
        QCOMPARE(app::fittingFactor(asked, available, TMosaikaF::OuterSize), factor);
    }

    void fillingAScreenTakesTheLargestFactorThatFits_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<double>("factor");
        QTest::newRow("1920 x 1080: the height decides") << QSizeF(1920, 1080) << 1080.0 / 719;
        QTest::newRow("1280 x 1024: the width decides") << QSizeF(1280, 1024) << 1280.0 / 922;
        QTest::newRow("3840 x 2160") << QSizeF(3840, 2160) << 2160.0 / 719;
        QTest::newRow("800 x 600: smaller than the window") << QSizeF(800, 600) << 600.0 / 719;
    }
    // Unlike fittingFactor, this takes no wish as an upper limit: the factor grows with the
    // screen, to about 3 on 3840 x 2160, and drops below 1 on a screen smaller than the window.
    void fillingAScreenTakesTheLargestFactorThatFits()
    {
        QFETCH(QSizeF, screen);
        QFETCH(double, factor);
        QCOMPARE(app::fillFactor(screen, TMosaikaF::OuterSize), factor);
    }
};

QTEST_MAIN(AidOptionsTest)
#include "tst_aid_options.moc"
