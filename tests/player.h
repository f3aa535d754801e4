// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted player: on every tick it looks at the window as a child would (the question
// text, the coloured cells, which panel is enabled) and acts. It answers every question
// right and fully reduced, continues and starts new boards, by mouse, by keyboard or by
// touch alone, and checks the score after every answer.

#include "touch.h"

#include <numeric>

namespace fixture {

class Player : public QObject {
public:
    // Touch: digits on the number pad, taps on the check field and the panels; with
    // enterByPad, the pad's Enter key instead of those.
    enum class Input { Mouse, Keyboard, Touch };

    Player(TMosaikaF &w, Input input) : w_(w), input_(input)
    {
        onTick(w_, this, [this] { act(); });
    }

    bool answers = true;   // answer open questions
    bool continues = true; // continue between questions
    bool starts = true;    // start new boards
    bool enterByPad = false;
    QStringList asked;     // the question texts, in order
    int continuesGiven = 0;
    int boardsStarted = 0;
    QStringList failures;  // wrong entries or score mismatches seen after an answer

private:
    void act()
    {
        if (answers && questionOpen())
            answer();
        else if (continues && waitsForContinue())
            proceed(w_.WeiterP, continuesGiven);
        else if (starts && w_.StartP->isEnabled() && w_.HymneP->isHidden())
            proceed(w_.StartP, boardsStarted);
    }

    bool questionOpen() const
    {
        return !w_.HintP->isHidden() && !w_.CheckP->isHidden() && w_.CheckP->isEnabled()
            && !w_.stand.Beantwortet && askedColour(w_.AufgabeM->toPlainText()) >= 0;
    }

    // The continue panel is also enabled for the moment before a wait that ends at once (a
    // colour the board lacks asks no question): whether a tick falls into that moment is a
    // matter of the machine's speed, so the player continues only where the game waits.
    bool waitsForContinue() const { return w_.WeiterP->isEnabled() && !w_.stand.Weiterklick; }

    void answer()
    {
        const QString question = w_.AufgabeM->toPlainText();
        asked << question;
        const int m = countOnBoard(w_, askedColour(question));
        const int total = visibleCells(w_);
        const int g = m > 0 ? std::gcd(m, total) : 1;
        const int expected = w_.stand.AnzeigePunkte + (w_.stand.Niveau * total) / 36 + 2;

        if (input_ == Input::Mouse) {
            typeInto(w_.ZaehlerE, QString::number(m / g));
            typeInto(w_.NennerE, QString::number(total / g));
            click(w_, w_.CheckP);
        } else if (input_ == Input::Touch) {
            answerByTouch(m / g, total / g);
        } else {
            // The focus stands in the numerator entry with the last answer selected, and Tab
            // selects the denominator's: typing replaces both.
            QTest::keyClicks(QApplication::focusWidget(), QString::number(m / g));
            press(w_, Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QString::number(total / g));
            press(w_, Qt::Key_Return);
        }

        if (w_.stand.Punkte != expected || w_.stand.AnzeigePunkte != expected
            || w_.PunkteL->text() != QString::number(expected))
            failures << QStringLiteral("expected %1 after \"%2\", have %3")
                            .arg(expected)
                            .arg(question.left(40))
                            .arg(w_.PunkteL->text());
    }

    // The numerator entry has the focus with the last answer selected: the digits type over
    // it, and the switch key selects the denominator's.
    void answerByTouch(int zaehler, int nenner)
    {
        if (w_.answerEntry() != w_.ZaehlerE)
            tap(w_, padKey(w_, pad::Role::Switch));
        tapDigits(w_, QString::number(zaehler));
        tap(w_, padKey(w_, pad::Role::Switch));
        tapDigits(w_, QString::number(nenner));
        const QString typed = w_.ZaehlerE->text() + QLatin1Char('/') + w_.NennerE->text();
        if (typed != QStringLiteral("%1/%2").arg(zaehler).arg(nenner))
            failures << QStringLiteral("typed %1 for %2/%3").arg(typed).arg(zaehler).arg(nenner);
        tap(w_, enterByPad ? padKey(w_, pad::Role::Enter) : static_cast<QWidget *>(w_.CheckP));
    }

    void proceed(QWidget *panel, int &counter)
    {
        ++counter;
        if (input_ == Input::Mouse)
            click(w_, panel);
        else if (input_ == Input::Touch)
            tap(w_, enterByPad ? padKey(w_, pad::Role::Enter) : panel);
        else
            press(w_, Qt::Key_Return);
    }

    TMosaikaF &w_;
    Input input_;
};

// Plays the question sequence of a level-6 board of 6 x 6 cells, each row in one colour.
inline void playLevelSixBoard(TMosaikaF &w, Player &player, const QList<int> &rowColours)
{
    w.stand.Niveau = 6;
    w.stand.Punkte = w.stand.AnzeigePunkte = 500;
    paintBoard(w, 6, 6, [&](int i, int) { return rowColours[i]; });
    player.starts = false;
    w.Modus('c');
    w.RundeSpielen();
}

} // namespace fixture
