// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every kind of wait the game can be in, and a game played from its start into one of them,
// for the tests that end or try to end the game there.

#include "game/levels.h"
#include "game_fixture.h"

#include <functional>
#include <numeric>
#include <optional>

namespace fixture {

enum Wait { Answer, Continue, Count, LevelMessage, WrongMessage, ZeroMessage, IdleBoard, Victory };

inline const std::pair<Wait, const char *> AllWaits[] = {
    {Answer, "answer"},
    {Continue, "continue"},
    {Count, "score count"},
    {LevelMessage, "level message"},
    {WrongMessage, "wrong-answer message"},
    {ZeroMessage, "zero-denominator message"},
    {IdleBoard, "board started by the idle clock"},
    {Victory, "victory"},
};

inline bool questionOpen(const TMosaikaF &w)
{
    return !w.HintP->isHidden() && askedColour(w.AufgabeM->toPlainText()) >= 0;
}

inline bool reached(const TMosaikaF &w, Wait wait)
{
    static const QString levelGained = QStringLiteral("Wow!!! Du hast das nächsthöhere Niveau erreicht!");
    const QString task = w.AufgabeM->toPlainText();
    switch (wait) {
    case Answer:
    case IdleBoard:
        return questionOpen(w);
    case Continue:
        return w.WeiterP->isEnabled();
    case Count:
        return w.stand.AnzeigePunkte != w.stand.Punkte && task != levelGained;
    case LevelMessage:
        return task == levelGained;
    case WrongMessage:
        return task.startsWith(QStringLiteral("Das ist leider falsch!"));
    case ZeroMessage:
        return task.startsWith(QStringLiteral("Du hast den schlimmsten aller Fehler"));
    case Victory:
        return !w.HymneP->isHidden();
    }
    return false;
}

// The answer that leads from the first question to the wait; none where it is reached first.
inline std::optional<std::pair<QString, QString>> answerFor(const TMosaikaF &w, Wait wait)
{
    switch (wait) {
    case Continue:
    case Count:
    case LevelMessage: {
        const int colour = askedColour(w.AufgabeM->toPlainText());
        const int m = countOnBoard(w, colour);
        const int total = visibleCells(w);
        const int g = m > 0 ? std::gcd(m, total) : 1;
        return std::pair{QString::number(m / g), QString::number(total / g)};
    }
    case WrongMessage:
        return std::pair{QStringLiteral("1"), QStringLiteral("1")};
    case ZeroMessage:
        return std::pair{QStringLiteral("1"), QStringLiteral("0")};
    default:
        return std::nullopt;
    }
}

// Plays a game from a start board into the wait, then calls `there` on every step of the
// test's own driver (which goes on at the victory, where the game's clock stops), counting
// from 0, until the application loop ends. Returns the loop's exit code; 99 when the guard
// against a hang fired.
inline int playInto(TMosaikaF &w, Wait at, const std::function<void(int)> &there)
{
    const std::uint16_t score = at == Victory ? 1000 : at == LevelMessage ? 18 : at == Continue || at == Count ? 60 : 0;
    w.stand.Punkte = w.stand.AnzeigePunkte = score;
    w.stand.Niveau = game::NiveauFuer(score);

    int step = -1;
    bool answered = false;
    QObject context;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, &context, [&] {
        if (step >= 0 || reached(w, at)) {
            there(++step);
        } else if (!answered && questionOpen(w)) {
            if (const auto answer = answerFor(w, at)) {
                answered = true;
                // Outside this handler: a timer never runs its handler nested in itself,
                // and the driver must see the waits that the check runs.
                QTimer::singleShot(0, &w, [&w, answer] { fixture::answer(w, answer->first, answer->second); });
            }
        }
    });
    driver.start(1);

    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &context, [] { QCoreApplication::exit(99); });
    guard.start(GuardMs);
    QTimer::singleShot(0, &w, [&] {
        if (at == IdleBoard)
            w.stand.Ruhezeit = 1795; // the clock starts a board five ticks from now
        else
            click(w, w.StartP);
    });
    return QCoreApplication::exec();
}

} // namespace fixture
