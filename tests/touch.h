// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A finger on the window, as a touch screen delivers it: taps and swipes go to the window
// through Qt's touch path, each touch with a number of its own. A touch player answers,
// continues and starts by taps alone: the digits on the number pad, the check field, the
// start and continue panels, or the pad's Enter key.

#include "game_fixture.h"
#include "number_pad.h"
#include "pad/pad_keys.h"

#include <QPointingDevice>

#include <numeric>

namespace fixture {

// A window with the number pad, as a touch screen starts it; otherwise as Game.
struct PadGame {
    std::unique_ptr<TMosaikaF> owner = std::make_unique<TMosaikaF>();
    TMosaikaF &w = *owner;

    explicit PadGame(std::uint32_t seed = 1)
    {
        w.showNumberPad();
        w.numberPad->setLightDuration(1);
        w.Timer1->setInterval(1);
        w.show();
        QCoreApplication::processEvents();
        if (!w.aktiviert())
            qFatal("the window was not activated after its first show");
        w.zufall.seed(seed);
    }
};

inline QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

inline int nextTouchId()
{
    static int id = 0;
    return ++id;
}

// A point of the window where a component shows its middle.
inline QPoint middleOf(TMosaikaF &w, QWidget *component)
{
    return component->mapTo(&w, component->rect().center());
}

// Each touch is delivered at once and handled before the call returns; no other pending
// event runs in between, as with a click.
inline void touchDown(TMosaikaF &w, int id, QPoint windowPos)
{
    QTest::touchEvent(&w, touchScreen(), false).press(id, windowPos, &w).commit(false);
}

inline void touchMove(TMosaikaF &w, int id, QPoint windowPos)
{
    QTest::touchEvent(&w, touchScreen(), false).move(id, windowPos, &w).commit(false);
}

inline void touchUp(TMosaikaF &w, int id, QPoint windowPos)
{
    QTest::touchEvent(&w, touchScreen(), false).release(id, windowPos, &w).commit(false);
}

inline void tapAt(TMosaikaF &w, QPoint windowPos)
{
    const int id = nextTouchId();
    touchDown(w, id, windowPos);
    touchUp(w, id, windowPos);
}

inline void tap(TMosaikaF &w, QWidget *component)
{
    tapAt(w, middleOf(w, component));
}

// The pad key that types the digit, or has the role.
inline ui::PadKey *padKey(TMosaikaF &w, pad::Role role, int digit = -1)
{
    const auto keys = pad::keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].role == role && keys[i].digit == digit)
            return w.numberPad->key(i);
    }
    return nullptr;
}

inline void tapDigits(TMosaikaF &w, const QString &digits)
{
    for (const QChar digit : digits)
        tap(w, padKey(w, pad::Role::Digit, digit.digitValue()));
}

class TouchPlayer : public QObject {
public:
    explicit TouchPlayer(TMosaikaF &w) : w_(w)
    {
        onTick(w_, this, [this] { act(); });
    }

    bool starts = true;
    bool enterByPad = false; // the pad's Enter instead of the panels and the check field
    QStringList asked;
    int boardsStarted = 0;
    int continuesGiven = 0;
    QStringList failures;

private:
    void act()
    {
        if (questionOpen())
            answer();
        else if (w_.WeiterP->isEnabled())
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

        // The numerator entry has the focus with the last answer selected: the digits type
        // over it, the switch key selects the denominator's.
        if (w_.answerEntry() != w_.ZaehlerE)
            tap(w_, padKey(w_, pad::Role::Switch));
        tapDigits(w_, QString::number(m / g));
        tap(w_, padKey(w_, pad::Role::Switch));
        tapDigits(w_, QString::number(total / g));
        const QString typed = w_.ZaehlerE->text() + QLatin1Char('/') + w_.NennerE->text();
        if (typed != QStringLiteral("%1/%2").arg(m / g).arg(total / g))
            failures << QStringLiteral("typed %1 for %2/%3").arg(typed).arg(m / g).arg(total / g);
        tap(w_, enterByPad ? padKey(w_, pad::Role::Enter) : static_cast<QWidget *>(w_.CheckP));

        if (w_.stand.Punkte != expected || w_.PunkteL->text() != QString::number(expected))
            failures << QStringLiteral("expected %1 after \"%2\", have %3")
                            .arg(expected)
                            .arg(question.left(40))
                            .arg(w_.PunkteL->text());
    }

    void proceed(QWidget *panel, int &counter)
    {
        ++counter;
        tap(w_, enterByPad ? padKey(w_, pad::Role::Enter) : panel);
    }

    TMosaikaF &w_;
};

} // namespace fixture
