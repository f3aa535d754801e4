// SPDX-License-Identifier: GPL-3.0-or-later
// What an open question has seen, handed on when it ends; the game itself never reads it.

#include "controller.h"
#include "game/judging.h"
#include "game/penalty.h"

namespace window {

void Controller::beginQuestion(std::uint8_t index)
{
    question_ = {.niveau = stand.Niveau,
                 .zeilen = stand.Zeilen,
                 .spalten = stand.Spalten,
                 .index = index,
                 .punkteVorher = stand.Punkte};
    questionStart_ = std::chrono::steady_clock::now();
    questionOpen_ = true;
    answeredByClock_ = false;
}

// Called for every evaluated check, before an entry that is no number is replaced.
void Controller::noteTry()
{
    // A try count above the last try is the idle clock's mark on its own answer.
    if (stand.Fehlversuche > game::CodeLastTry) {
        answeredByClock_ = true;
        return;
    }
    question_.versuche.push_back({view_.text("ZaehlerE"), view_.text("NennerE"), sinceQuestionPosed()});
}

std::int64_t Controller::sinceQuestionPosed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - questionStart_)
        .count();
}

void Controller::endQuestion(flow::Outcome outcome)
{
    // Checks before the first board judge no question that was posed.
    if (!questionOpen_)
        return;
    questionOpen_ = false;
    question_.outcome = answeredByClock_ ? flow::Outcome::NoAnswer : outcome;
    // From the board, not from the judged fractions: a question ended by the teacher was
    // never judged.
    const game::Reference ref = game::Referenzbruch(stand.Anzahl[question_.index],
                                                    static_cast<std::uint16_t>(stand.Zeilen * stand.Spalten));
    question_.richtig = {static_cast<std::uint8_t>(ref.z), static_cast<std::uint8_t>(ref.n)};
    question_.punkteNachher = stand.Punkte;
    question_.milliseconds = sinceQuestionPosed();
    view_.questionEnded(question_);
}

} // namespace window
