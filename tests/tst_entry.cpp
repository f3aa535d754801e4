// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an answer entry: the integer grammar and the low 16 bits.

#include "game/entry.h"

#include <QtTest>

// Feeds texts to game::StrToInt and game::EintragLesen and compares what comes back with fixed
// expectations. Qt Test pairs each slot with the _data slot of the same name and runs it once per
// row, so a new case needs only a new row. The first pair covers acceptance and the signed 32-bit
// value, the second the unsigned value an entry yields. The rows share no state, and their order
// does not matter.
class EntryTest : public QObject {
    Q_OBJECT

private slots:
    void theWholeTextMustFormTheNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "36" << true << 36;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("leading blank") << " 7" << true << 7;
        // Blanks are skipped in front only; one after the number rejects the whole text.
        QTest::newRow("trailing blank") << "7 " << false << 0;
        QTest::newRow("dollar hex") << "$1F" << true << 31;
        QTest::newRow("x hex") << "x1f" << true << 31;
        QTest::newRow("X hex") << "X1F" << true << 31;
        QTest::newRow("0x hex") << "0x1" << true << 1;
        QTest::newRow("0X hex") << "0X10" << true << 16;
        QTest::newRow("minus zero") << "-0" << true << 0;
        QTest::newRow("plus") << "+3" << true << 3;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("two signs") << "--1" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("prefix alone") << "$" << false << 0;
        QTest::newRow("0x alone") << "0x" << false << 0;
        QTest::newRow("hex digit without prefix") << "1f" << false << 0;
        QTest::newRow("a digit of base 16 only, in a decimal number") << "1a" << false << 0;
        QTest::newRow("hex letter before a decimal digit") << "a1" << false << 0;
        QTest::newRow("sign before dollar") << "-$1F" << true << -31;
        QTest::newRow("sign before 0x") << "+0x1a" << true << 26;
        QTest::newRow("blanks, sign, x") << "  -x10" << true << -16;
        QTest::newRow("blank after sign") << "- 1" << false << 0;
        QTest::newRow("x alone") << "x" << false << 0;
        // Only a single zero may stand before the x: the second zero already makes the number
        // decimal.
        QTest::newRow("x after a leading zero twice") << "00x1" << false << 0;
        QTest::newRow("hex of either case") << "$aB" << true << 171;
        // The digits wrap to -1 first and the minus then negates that, which gives 1.
        QTest::newRow("hex wraps, then the sign") << "-$FFFFFFFF" << true << 1;
        QTest::newRow("smallest minus one") << "-2147483649" << false << 0;
        QTest::newRow("blank inside") << "1 2" << false << 0;
        QTest::newRow("negative") << "-5" << true << -5;
        QTest::newRow("negative hex") << "-$10" << true << -16;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        QTest::newRow("too large") << "2147483648" << false << 0;
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
        // Hex may fill all 32 bits and is read as signed, while decimal 2147483648 is rejected for
        // leaving the signed range.
        QTest::newRow("hex wraps to signed") << "$FFFFFFFF" << true << -1;
        QTest::newRow("hex too large") << "$100000000" << false << 0;
    }
    void theWholeTextMustFormTheNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(int, value);
        const auto result = game::StrToInt(text.toStdString());
        QCOMPARE(result.has_value(), isNumber);
        // In the rejected rows the 0 is a mere filler and is never compared.
        if (isNumber)
            QCOMPARE(*result, value);
    }

    void anEntryCountsWithItsLow16Bits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // A negative number wraps modulo 65536: 65536 - 5 = 65531.
        QTest::newRow("-5") << "-5" << 65531;
        QTest::newRow("-1") << "-1" << 65535;
        QTest::newRow("-0") << "-0" << 0;
        QTest::newRow("999") << "999" << 999;
        QTest::newRow("$FFF") << "$FFF" << 4095;
    }
    void anEntryCountsWithItsLow16Bits()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        // The result is dereferenced unasked, so each row's text must form a number.
        QCOMPARE(int(*game::EintragLesen(text.toStdString())), value);
    }
};

QTEST_APPLESS_MAIN(EntryTest)
#include "tst_entry.moc"
