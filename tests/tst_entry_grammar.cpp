// SPDX-License-Identifier: GPL-3.0-or-later
// Every entry a child can type, up to the entries' three characters, read by the game and
// by an independent recogniser of the integer grammar: the same number or the same
// "no number" for each text.

#include "game/entry.h"

#include <QtTest>

#include <array>
#include <optional>

namespace {

// The recogniser: a table of states by character classes.
enum Class { Blank, Sign, Dollar, LetterX, Zero, Digit, HexLetter, Other, ClassCount };
enum State { Start, Signed, LeadingZero, Decimal, HexPrefix, Hex, Reject, StateCount };

constexpr std::array<std::array<State, ClassCount>, StateCount> Next{{
    //  Blank   Sign    Dollar     LetterX    Zero         Digit    HexLetter Other
    {{Start, Signed, HexPrefix, HexPrefix, LeadingZero, Decimal, Reject, Reject}}, // Start
    {{Reject, Reject, HexPrefix, HexPrefix, LeadingZero, Decimal, Reject, Reject}}, // Signed
    {{Reject, Reject, Reject, HexPrefix, Decimal, Decimal, Reject, Reject}},       // LeadingZero
    {{Reject, Reject, Reject, Reject, Decimal, Decimal, Reject, Reject}},          // Decimal
    {{Reject, Reject, Reject, Reject, Hex, Hex, Hex, Reject}},                     // HexPrefix
    {{Reject, Reject, Reject, Reject, Hex, Hex, Hex, Reject}},                     // Hex
    {{Reject, Reject, Reject, Reject, Reject, Reject, Reject, Reject}},            // Reject
}};

constexpr std::array<bool, StateCount> Accepting{false, false, true, true, false, true, false};

Class classOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u' ')
        return Blank;
    if (u == u'+' || u == u'-')
        return Sign;
    if (u == u'$')
        return Dollar;
    if (u == u'x' || u == u'X')
        return LetterX;
    if (u == u'0')
        return Zero;
    if (u >= u'1' && u <= u'9')
        return Digit;
    if ((u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'))
        return HexLetter;
    return Other;
}

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    return (u | 0x20) - u'a' + 10;
}

// The number the text forms, or none. Three characters never leave 32 bits.
std::optional<std::int32_t> modelValue(const QString &text)
{
    State state = Start;
    std::int64_t value = 0;
    bool negative = false;
    for (const QChar c : text) {
        const Class cls = classOf(c);
        const State next = Next[state][cls];
        if (cls == Sign && next == Signed)
            negative = c == u'-';
        if (next == Decimal || next == LeadingZero)
            value = value * 10 + digitValue(c);
        else if (next == Hex)
            value = value * 16 + digitValue(c);
        state = next;
    }
    if (!Accepting[state])
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -value : value);
}

QStringList everyText(const QString &alphabet, int maxLength)
{
    QStringList texts{QString()};
    QStringList last = texts;
    for (int length = 1; length <= maxLength; ++length) {
        QStringList longer;
        for (const QString &prefix : last) {
            for (const QChar c : alphabet)
                longer << prefix + c;
        }
        texts << longer;
        last = longer;
    }
    return texts;
}

QString shown(const std::optional<std::int32_t> &value)
{
    return value ? QString::number(*value) : QStringLiteral("no number");
}

} // namespace

class EntryGrammarTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextOfUpToThreeCharactersReadsAsTheGrammarSays()
    {
        const QString alphabet = QStringLiteral("0123456789+-$xX abcdefgä.");
        const QStringList texts = everyText(alphabet, 3);
        QCOMPARE(texts.size(), 1 + 25 + 25 * 25 + 25 * 25 * 25);

        QStringList differences;
        int numbers = 0;
        for (const QString &text : texts) {
            const std::optional<std::int32_t> expected = modelValue(text);
            numbers += expected ? 1 : 0;
            const std::optional<std::int32_t> read = game::StrToInt(text.toStdString());
            const std::optional<std::uint16_t> entry = game::EintragLesen(text.toStdString());
            const bool same = read == expected && entry.has_value() == expected.has_value()
                && (!entry || *entry == std::uint16_t(std::uint32_t(*expected) & 0xFFFFu));
            if (!same)
                differences << QStringLiteral("\"%1\": read %2, grammar %3").arg(text, shown(read), shown(expected));
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.mid(0, 20).join(QLatin1Char('\n'))));
        // Numbers are a small share of all texts; a recogniser that rejects or accepts
        // nearly everything would pass for the wrong reason.
        QVERIFY(numbers > 1000 && numbers < 3000);
    }

    // Spot checks of the recogniser itself, so that the comparison above means something.
    void theRecogniserKnowsTheGrammar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("decimal") << "123" << "123";
        QTest::newRow("blanks then sign") << "  -7" << "-7";
        QTest::newRow("0x prefix") << "0x1f" << "31";
        QTest::newRow("dollar after sign") << "-$1F" << "-31";
        QTest::newRow("prefix alone") << "0x" << "no number";
        QTest::newRow("hex letter in decimal") << "1a" << "no number";
        QTest::newRow("trailing blank") << "1 " << "no number";
        QTest::newRow("blank after sign") << "- 1" << "no number";
        QTest::newRow("x after digits") << "00x1" << "no number";
    }
    void theRecogniserKnowsTheGrammar()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(shown(modelValue(text)), expected);
    }
};

QTEST_APPLESS_MAIN(EntryGrammarTest)
#include "tst_entry_grammar.moc"
