// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one window. It holds the components and the game state, and runs the game's
// handlers; rules, tables and texts come from the game and flow units.

#include "classroom.h"
#include "components.h"
#include "flow/check_gate.h"
#include "flow/finished_question.h"
#include "flow/sequencer.h"
#include "game/random.h"
#include "game/state.h"
#include "label.h"
#include "memo.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>

namespace ui {
class Aids;
class NumberPad;
}

class TMosaikaF : public QWidget, public ui::Components, private flow::Stage {
    Q_OBJECT

public:
    static constexpr int CellCount = 144;
    static constexpr int TickMs = 100;
    static constexpr QSize OuterSize{922, 719};
    // The outer size with or without the number pad, which widens the window by its column.
    static QSize outerSizeFor(bool numberPad);
    QSize outerSize() const { return outerSizeFor(numberPad != nullptr); }

    explicit TMosaikaF(QWidget *parent = nullptr);
    ~TMosaikaF() override;

    game::GameState stand;
    game::RandomSource zufall;
    std::array<ui::Label *, CellCount> Chips{};

    // Patterns, screen-reader names and announcements; none of them changes the game.
    ui::Aids *aids = nullptr;
    // The on-screen number pad, for a touch screen; none until showNumberPad.
    ui::NumberPad *numberPad = nullptr;

    // Adds the number pad beside the layout, the window growing by its column. Before the
    // window is first shown.
    void showNumberPad();

    // What the teacher set up: before the window is first shown.
    void setClassroom(const ui::Classroom &classroom);
    const ui::Classroom &classroom() const { return classroom_; }

    // True once the first-activation set-up has run.
    bool aktiviert() const { return aktiviert_; }

    // The waits of the clock. Each hands pending events to their handlers, sleeping while
    // none are pending, until its flag or the end request is set.
    void Warte(std::uint8_t n);
    void WarteAufAntwort() override;
    void WarteAufWeiter() override;

    // Handlers bound to the components (and called by the idle clock).
    void FormActivate();
    void StartBClick();
    void WeiterBClick();
    void CheckPClick();
    void CheckBClick();
    void EndePClick();
    void ZaehlerEChange();
    void DokuMClick();
    void TitelPClick();
    void Timer1Timer();

    void Modus(char mode) override;
    void Hinweis(std::uint8_t type);
    void FehlerMelden(std::uint8_t code);
    void PunkteZaehlen() override;
    void AufgabeStellen(std::uint8_t index) override;
    void SummandZeigen(std::uint8_t index, bool shown) override;
    void SummenLoeschen() override;
    void FeldAufbauen();
    void FarbenZaehlen() override;
    void RundeSpielen();
    void HymneZeigen();

    // Gives an entry the focus with its text selected, so that typing replaces it.
    void focusEntry(QLineEdit *entry);
    // The answer entry that has the focus, or that had it last.
    QLineEdit *answerEntry() const;
    // What the Enter key does: presses the focused push button, else the enabled default
    // button. The window is no dialog, so it carries that rule itself.
    void pressEnter();
    // True while an answer is being judged, its messages and count included.
    bool checkRunning() const { return checks_.running(); }
    // How many waits are on the stack right now: handlers run nested inside them.
    int waitDepth() const { return waitDepth_; }

signals:
    // A question has ended, as its outcome, score and scoring state are settled and before
    // the game shows its message: accepted, its solution shown, or ended by a zero
    // denominator. Observers run at once, inside the handler that ended it.
    void questionFinished(const flow::FinishedQuestion &question);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void connectHandlers();
    void ersteAktivierung();
    void fitOuterSize();
    void ChipsAnlegen();
    void Plus2Zeigen(bool shown) override;
    void NiveauMelden(bool gained);
    void NiveauBestimmen();
    void startScore();
    void typed();
    void Blinken(ui::Label *label);
    void Leerlauf();
    void setPanelActive(ui::Label *panel, bool active);
    ui::Label *label(const char *name) const;
    void judgeAnswer();
    bool checkWaitsForChange() const;
    std::uint16_t readOrReplace(QLineEdit *entry, std::uint16_t fallback);

    // What an open question has seen so far, for questionFinished (question_end.cpp).
    void beginQuestion(std::uint8_t index);
    void noteTry();
    void endQuestion(flow::Outcome outcome);

    // Where the keyboard focus belongs (focus.cpp).
    QWidget *focusHome() const;
    void focusHomeOrNowhere();
    void settleFocus();
    void placeFocus(char mode);
    void onFocusChanged(QWidget *old, QWidget *now);

    ui::Classroom classroom_;
    QHash<QString, QWidget *> byName_;
    flow::CheckGate checks_;
    QLineEdit *lastEntry_ = nullptr;
    int waitDepth_ = 0;
    QMetaObject::Connection focusWatch_;
    bool aktiviert_ = false;
    bool sizeFitted_ = false;
    flow::FinishedQuestion question_;
    QElapsedTimer questionClock_;
    bool questionOpen_ = false;
    bool answeredByClock_ = false;
};
