// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted player: on every tick it looks at the window as a child would (the question
// text, the coloured cells, which panel is enabled) and acts. It answers every question
// right and fully reduced, continues and starts new boards, by mouse or by keyboard alone,
// and checks the score after every answer.

#include "game_fixture.h"

#include <numeric>

namespace fixture {

class Player : public QObject {
public:
    enum class Input { Mouse, Keyboard };

    Player(TMosaikaF &w, Input input) : w_(w), input_(input)
    {
        onTick(w_, this, [this] { act(); });
    }

    bool answers = true;   // answer open questions
    bool continues = true; // continue between questions
    bool starts = true;    // start new boards
    QStringList asked;     // the question texts, in order
    int continuesGiven = 0;
    int boardsStarted = 0;
    QStringList failures;  // score mismatches seen after an answer

private:
    void act()
    {
        if (answers && questionOpen())
            answer();
        else if (continues && w_.WeiterP->isEnabled())
            proceed(w_.WeiterP, continuesGiven);
        else if (starts && w_.StartP->isEnabled() && w_.HymneP->isHidden())
            proceed(w_.StartP, boardsStarted);
    }

    bool questionOpen() const
    {
        return !w_.HintP->isHidden() && !w_.CheckP->isHidden() && w_.CheckP->isEnabled()
            && !w_.stand.Beantwortet && askedColour(w_.AufgabeM->toPlainText()) >= 0;
    }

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

    void proceed(QWidget *panel, int &counter)
    {
        ++counter;
        if (input_ == Input::Mouse)
            click(w_, panel);
        else
            press(w_, Qt::Key_Return);
    }

    TMosaikaF &w_;
    Input input_;
};

} // namespace fixture
