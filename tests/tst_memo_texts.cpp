// SPDX-License-Identifier: GPL-3.0-or-later
// The memo and hint texts and the shape they must keep.

#include "flow/hints.h"
#include "flow/memo_texts.h"

#include <QtTest>

// Takes the texts apart at their line breaks and compares the lines, so that blank lines and
// leading spaces count as much as the wording. The long documentation is checked by samples:
// width, header, section titles and the indent of the last line. The short memos are compared
// whole, apart from the dedication, where the count and the two ends are checked. Hints go through
// a table that pairs a type with its text and error flag.
class MemoTextsTest : public QObject {
    Q_OBJECT

private slots:
    void theDocumentationKeepsItsLayout()
    {
        // split keeps empty parts, so a blank line keeps its place in the list and the fixed
        // indexes below hold.
        const QStringList lines = QString::fromStdString(flow::Dokumentation()).split(QLatin1Char('\n'));
        // The width is measured after decoding from UTF-8: an umlaut counts as one character, not
        // two bytes.
        for (const QString &line : lines)
            QVERIFY2(line.size() <= 69, qPrintable(line));
        QCOMPARE(lines.mid(0, 8),
                 (QStringList{"", QString(28, ' ') + "Dokumentationstext zu", "", "",
                              QString(31, ' ') + "M o s a i k a", QString(31, ' ') + "===========",
                              "", ""}));
        QCOMPARE(lines[8], QString(7, ' ') + "Mosaika ist ein Spiel zum Kennenlernen von Brüchen.");
        for (const char *section : {"1. Der Name", "2. Vorbereitung", "3. Der Aufbau",
                                       "4. Die Niveaus im Einzelnen", "5. Spielende"})
            QVERIFY(lines.contains(QString(7, QLatin1Char(' ')) + QLatin1String(section)));
        for (const char *heading : {"1. Der Name:  ", "2. Vorbereitung:  ", "3. Der Aufbau",
                                       "4. Die Niveaus im einzelnen.", "5. Spielende. "}) {
            // Headings in the body have six spaces and may run on into text, hence the prefix
            // match. The contents line with seven cannot stand in for one, since its seventh
            // character is a space.
            const QString indented = QString(6, QLatin1Char(' ')) + QLatin1String(heading);
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&](const QString &l) { return l.startsWith(indented); }),
                     heading);
        }
        for (const char *level : {"Niveau 1:  ", "Niveau 2 :  ", "Niveau 6 :  ", "(Niveau 7:)  "}) {
            const QString indented = QString(9, QLatin1Char(' ')) + QString::fromUtf8(level);
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&](const QString &l) { return l.startsWith(indented); }),
                     level);
        }
        // A line break at the very end of the text would make the last entry empty and fail here.
        QVERIFY(lines.last().startsWith(QString(10, ' ')));
    }

    void theDedicationHasNineteenLinesWithItsFirstAndLast()
    {
        const QStringList lines = QString::fromStdString(flow::Widmung()).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 19);
        QCOMPARE(lines.first(), QStringLiteral("Mosaika - ein Spiel für die ersten Berührungen mit Brüchen -"));
        // From index 16 on, 19 lines leave three: two blank ones and the closing remark.
        QCOMPARE(lines.mid(16), (QStringList{"", "", "(Fenster verlassen, indem man reinklickt...)"}));
    }

    void theVictoryMemoHasTenLines()
    {
        QCOMPARE(QString::fromStdString(flow::Hymne()).split(QLatin1Char('\n')),
                 (QStringList{"", "", "", "", "Herzlichen Glückwunsch!", "", "Du hast mich geschafft -",
                              "ich gebe auf!!!", "", ""}));
    }

    void theInvitationHasSixLines()
    {
        QCOMPARE(QString::fromStdString(flow::Einladung()).split(QLatin1Char('\n')),
                 (QStringList{"Spiel starten:", "", "Start-Schalter anklicken",
                              "(über dem \"Programm-Ende\")", "", "oder Eingabe-Taste drücken!"}));
    }

    void hintsHaveTwoLinesAndOnlyTypesAboveOneAreErrors_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("error");
        QTest::newRow("0") << 0 << "Klicke nach der Eingabe\nauf das blaue Fragezeichen!" << false;
        QTest::newRow("1") << 1 << QString() << false;
        QTest::newRow("2") << 2 << "Du hast (noch) keinen\nZähler eingegeben!" << true;
        QTest::newRow("3") << 3 << "Du hast (noch) keinen\nNenner eingegeben!" << true;
        QTest::newRow("4") << 4 << "Du hast den VERBOTENEN\nNenner 0 eingegeben!!!" << true;
        // Type 5 has no text yet counts as an error: the flag follows the number, not the wording.
        QTest::newRow("5") << 5 << QString() << true;
    }
    void hintsHaveTwoLinesAndOnlyTypesAboveOneAreErrors()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, error);
        const auto hint = flow::Hinweistext(std::uint8_t(type));
        // A missing text becomes an empty one here, so rows 1 and 5 accept either.
        QCOMPARE(QString::fromStdString(hint.value_or(std::string())), text);
        QCOMPARE(flow::istFehlerhinweis(std::uint8_t(type)), error);
    }
};

QTEST_APPLESS_MAIN(MemoTextsTest)
#include "tst_memo_texts.moc"
