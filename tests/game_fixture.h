// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window for a test: shown on the offscreen platform, activated, its tick shortened so
// that two seconds of game time pass in a few milliseconds, its generator seeded. Input
// goes where a player's would: a click to the component under the point, a key to the
// component with the focus.

#include "colours.h"
#include "flow/question_text.h"
#include "game/board.h"
#include "game/tables.h"
#include "mosaikaf.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace fixture {

// A safety net against a hang, never a pause: loops end as soon as their condition holds.
inline constexpr int GuardMs = 60000;

struct Game {
    std::unique_ptr<TMosaikaF> owner = std::make_unique<TMosaikaF>();
    TMosaikaF &w = *owner;

    explicit Game(int tickMs = 1, std::uint32_t seed = 1, const ui::Classroom &classroom = {})
    {
        w.setClassroom(classroom);
        w.Timer1->setInterval(tickMs);
        w.show();
        QCoreApplication::processEvents();
        if (!w.aktiviert())
            qFatal("the window was not activated after its first show");
        w.zufall.seed(seed);
    }
};

// Clicks the point of the window, landing on whatever component lies on top there.
inline void clickAt(TMosaikaF &w, QPoint windowPos)
{
    QWidget *target = w.childAt(windowPos);
    if (!target)
        target = &w;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&w, windowPos));
}

// Double-clicks the point as a window system delivers it: press, release, double-click,
// release, each to whatever lies on top at that moment (the first click may change that).
inline void doubleClickAt(TMosaikaF &w, QPoint windowPos)
{
    const auto at = [&] {
        QWidget *target = w.childAt(windowPos);
        return target ? target : &w;
    };
    const auto local = [&](QWidget *target) { return target->mapFrom(&w, windowPos); };
    QWidget *target = at();
    QTest::mousePress(target, Qt::LeftButton, {}, local(target));
    QTest::mouseRelease(target, Qt::LeftButton, {}, local(target));
    target = at();
    QTest::mouseDClick(target, Qt::LeftButton, {}, local(target));
    QTest::mouseRelease(target, Qt::LeftButton, {}, local(target));
}

// Clicks the middle of a component as the player sees it.
inline void click(TMosaikaF &w, QWidget *component)
{
    clickAt(w, component->mapTo(&w, component->rect().center()));
}

// A key press where the keyboard focus is.
inline void press(TMosaikaF &w, Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &w, key);
}

inline void typeInto(QLineEdit *entry, const QString &text)
{
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Backspace);
    QTest::keyClicks(entry, text);
}

// Handles events until the condition holds; false if the guard ran out first.
inline bool runUntil(const std::function<bool()> &done)
{
    QElapsedTimer guard;
    guard.start();
    QTimer wake; // wakes the loop to look at the guard even when the clock stands still
    wake.start(50);
    while (!done()) {
        if (guard.elapsed() > GuardMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the action on every tick, after the window's own tick handler.
inline QMetaObject::Connection onTick(TMosaikaF &w, QObject *context, std::function<void()> action)
{
    return QObject::connect(w.Timer1, &QTimer::timeout, context, std::move(action), Qt::QueuedConnection);
}

// Handles ticks until n more have passed.
inline bool runTicks(TMosaikaF &w, int n)
{
    QObject context;
    int seen = 0;
    onTick(w, &context, [&seen] { ++seen; });
    return runUntil([&] { return seen >= n; });
}

// Runs until the idle counter shows the value (after the window's tick handler).
inline bool runUntilIdleCounter(TMosaikaF &w, int value)
{
    QObject context;
    bool reached = false;
    onTick(w, &context, [&] { reached = reached || w.stand.Ruhezeit == value; });
    return runUntil([&] { return reached; });
}

// The palette index of a colour, or -1 for black.
inline int colourIndex(const QWidget *cell)
{
    const std::uint32_t bgr = ui::toBgr(ui::colour(cell));
    for (int k = 0; k < game::CellColourCount; ++k) {
        if (game::Farben[k] == bgr)
            return k;
    }
    return -1;
}

// Lays out a board of the given size and colours every cell by the function.
inline void paintBoard(TMosaikaF &w, int rows, int columns, const std::function<int(int, int)> &colourAt)
{
    w.stand.Zeilen = std::uint8_t(rows);
    w.stand.Spalten = std::uint8_t(columns);
    w.stand.Anzahl.fill(0);
    w.FeldAufbauen();
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j)
            ui::setColour(w.Chips[i * columns + j], ui::fromBgr(game::Farben[colourAt(i, j)]));
    }
    w.FarbenZaehlen();
}

// A 6 x 6 board with the first `count` cells in the colour and the rest yellow.
inline void boardWithCount(TMosaikaF &w, int colour, int count)
{
    paintBoard(w, 6, 6, [&](int i, int j) { return i * 6 + j < count ? colour : 0; });
}

// Poses a question as the sequencer does, without running a board; 5 and 6 are the sums.
inline void ask(TMosaikaF &w, int colour)
{
    w.stand.Summenfrage = colour >= game::Green;
    w.stand.Farbe = std::uint8_t(w.stand.Summenfrage ? colour - 2 : colour);
    w.Modus('c');
    w.AufgabeStellen(std::uint8_t(colour));
}

// A 6 x 6 board with `count` cells of the colour, and the question about it open.
inline void questionAbout(TMosaikaF &w, int colour, int count)
{
    boardWithCount(w, colour, count);
    ask(w, colour);
}

// Types the answer and clicks the check field.
inline void answer(TMosaikaF &w, const QString &zaehler, const QString &nenner)
{
    typeInto(w.ZaehlerE, zaehler);
    typeInto(w.NennerE, nenner);
    click(w, w.CheckP);
}

// The colour a question asks about, read from its text in any language; -1 when no
// question is shown.
inline int askedColour(const QString &question)
{
    for (int k = 0; k < game::ColourCount; ++k) {
        for (int niveau = 1; niveau <= game::HighestLevel; ++niveau) {
            if (QString::fromStdString(flow::AufgabeText(std::uint8_t(k), std::uint8_t(niveau))) == question)
                return k;
        }
    }
    return -1;
}

// Counts the visible cells of a colour index, sum colours included, as a player would.
inline int countOnBoard(const TMosaikaF &w, int colour)
{
    int n = 0;
    for (const QWidget *cell : w.Chips) {
        if (cell->isHidden())
            continue;
        const int k = colourIndex(cell);
        if (k == colour || (colour == game::Green && (k == 1 || k == 3))
            || (colour == game::Red && (k == 2 || k == 4)))
            ++n;
    }
    return n;
}

inline int visibleCells(const TMosaikaF &w)
{
    int n = 0;
    for (const QWidget *cell : w.Chips)
        n += cell->isHidden() ? 0 : 1;
    return n;
}

} // namespace fixture
