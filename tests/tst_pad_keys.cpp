// SPDX-License-Identifier: GPL-3.0-or-later
// The number pad's keys, what they do, and their size on the screens of a classroom.

#include "mosaikaf.h"
#include "pad_qt.h"
#include "zoom.h"

#include <QtTest>

#include <cmath>

// Checks the pad through its key table, its lookup functions and its layout constants, without
// building a game window. The first tests cover the grid, the match from keyboard keys to pad keys
// and the action of each role. The last two combine the pad's and window's sizes with the zoom
// factor to judge real screens. In the tests with rows, the _data function fills the table first,
// and the test body then runs once for each row, fetching columns by name and type.
class PadKeysTest : public QObject {
    Q_OBJECT

private slots:
    void thePadHasTheDigitsAndThreeKeysInAGridWithoutGaps()
    {
        QSet<int> digits;
        QSet<QPair<int, int>> cells;
        for (const pad::Key &key : pad::keys()) {
            if (key.role == pad::Role::Digit)
                digits << key.digit;
            // A wide key takes several cells, so each one is entered separately: a key in column 1
            // with a span of 2 takes columns 1 and 2. A cell already in the set means that two
            // keys overlap.
            for (int c = key.column; c < key.column + key.columnSpan; ++c) {
                QVERIFY2(!cells.contains({key.row, c}), qPrintable(key.objectName));
                cells << QPair<int, int>(key.row, c);
            }
            // The pad's rectangle is moved to the origin because a key's bounds count from the
            // pad's own corner, not from the window's.
            QVERIFY(QRect(0, 0, pad::padBounds().width(), pad::padBounds().height())
                        .contains(pad::keyBounds(key)));
        }
        // A set drops duplicates, so ten entries mean ten different digits.
        QCOMPARE(digits.size(), 10);
        QCOMPARE(int(pad::keys().size()), 13);
        // No cell was entered twice, so a count equal to rows times columns leaves no gap in the
        // grid.
        QCOMPARE(int(cells.size()), pad::Rows * pad::Columns);
    }

    void aKeyOfTheKeyboardLightsItsPadKey_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("padKey"); // empty: none
        QTest::newRow("0") << int(Qt::Key_0) << "Ziffer0B";
        QTest::newRow("9") << int(Qt::Key_9) << "Ziffer9B";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "LoeschenB";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "WechselB";
        // Qt reports Shift+Tab as a key code of its own, Key_Backtab, so it needs its own match
        // beside Tab.
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << "WechselB";
        QTest::newRow("Return") << int(Qt::Key_Return) << "EingabeB";
        QTest::newRow("Enter of the number block") << int(Qt::Key_Enter) << "EingabeB";
        QTest::newRow("Delete") << int(Qt::Key_Delete) << "";
        QTest::newRow("a letter") << int(Qt::Key_A) << "";
        QTest::newRow("F9") << int(Qt::Key_F9) << "";
    }
    void aKeyOfTheKeyboardLightsItsPadKey()
    {
        QFETCH(int, qtKey);
        QFETCH(QString, padKey);
        const auto index = pad::keyFor(qtKey);
        // A key without a partner gives no index, and the null string used for it compares equal
        // to an empty one in Qt.
        QCOMPARE(index ? pad::keys()[*index].objectName : QString(), padKey);
    }

    void onlyEnterWorksWhileNoQuestionIsOpen_data()
    {
        QTest::addColumn<pad::Role>("role");
        QTest::addColumn<pad::Action>("open");
        QTest::addColumn<pad::Action>("closed");
        QTest::newRow("digit") << pad::Role::Digit << pad::Action::Type << pad::Action::Nothing;
        QTest::newRow("delete") << pad::Role::Delete << pad::Action::DeleteLast << pad::Action::Nothing;
        QTest::newRow("switch") << pad::Role::Switch << pad::Action::SwitchEntry << pad::Action::Nothing;
        // Enter keeps its action in both states, unlike the three roles above.
        QTest::newRow("enter") << pad::Role::Enter << pad::Action::PressEnter << pad::Action::PressEnter;
    }
    void onlyEnterWorksWhileNoQuestionIsOpen()
    {
        QFETCH(pad::Role, role);
        QFETCH(pad::Action, open);
        QFETCH(pad::Action, closed);
        QCOMPARE(pad::actionFor(role, true), open);
        QCOMPARE(pad::actionFor(role, false), closed);
    }

    // A key is 15 mm wide or wider: the screen's width per pixel (from its diagonal), times
    // the key's width in the layout's pixels, times the zoom: 1, or the factor at which the
    // window with the pad fills the screen.
    void aKeyIsAtLeastFifteenMillimetresWide_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("inches");
        QTest::addColumn<bool>("filled");
        QTest::newRow("55-inch whiteboard 1920 x 1080") << QSize(1920, 1080) << 55.0 << false;
        QTest::newRow("55-inch whiteboard 1920 x 1080, filled") << QSize(1920, 1080) << 55.0 << true;
        // The tablet without zoom asks for the widest key of the two unzoomed rows: 254 mm over a
        // diagonal of about 1509 pixels is 0.168 mm a pixel, so 15 mm take just over 89 layout
        // pixels. The whiteboard, at about 0.634 mm a pixel, needs only about 24.
        QTest::newRow("10-inch tablet 1280 x 800") << QSize(1280, 800) << 10.0 << false;
        QTest::newRow("10-inch tablet 1280 x 800, filled") << QSize(1280, 800) << 10.0 << true;
    }
    void aKeyIsAtLeastFifteenMillimetresWide()
    {
        QFETCH(QSize, screen);
        QFETCH(double, inches);
        QFETCH(bool, filled);
        const double mmPerPixel = inches * 25.4 / std::hypot(screen.width(), screen.height());
        // The filled case must use the window's size with the pad, since the wider or higher
        // window decides how far it can grow.
        const double factor = filled ? app::fillFactor(screen, TMosaikaF::outerSizeFor(true)) : 1.0;
        const double mm = pad::KeyWidth * factor * mmPerPixel;
        qInfo("%s: %.3f mm a pixel, factor %.3f, key %.1f mm", QTest::currentDataTag(), mmPerPixel,
              factor, mm);
        QVERIFY2(mm >= 15.0, qPrintable(QString::number(mm)));
    }

    // Filled, the window with the pad stands whole on each screen; on a projector's screen
    // the pad costs the game nothing of its size.
    void theWindowWithThePadFillsTheClassroomScreens_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("sameFactor");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << true;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << true;
        // This screen is 1.6 times as wide as it is high, the two above about 1.78 times. Here the
        // pad must change the factor, so the row also fails if the pad's size is left out.
        QTest::newRow("1280 x 800") << QSize(1280, 800) << false;
    }
    void theWindowWithThePadFillsTheClassroomScreens()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, sameFactor);
        const QSize window = TMosaikaF::outerSizeFor(true);
        const double factor = app::fillFactor(screen, window);
        // The window may fill a side exactly, and the rounding of the product could then put it a
        // hair over; the tiny allowance absorbs that.
        QVERIFY(window.width() * factor <= screen.width() + 1e-9);
        QVERIFY(window.height() * factor <= screen.height() + 1e-9);
        // The factors are compared exactly, without a tolerance, so a true row needs the very same
        // number with and without the pad.
        QCOMPARE(factor == app::fillFactor(screen, TMosaikaF::OuterSize), sameFactor);
    }
};

QTEST_MAIN(PadKeysTest)
#include "tst_pad_keys.moc"
