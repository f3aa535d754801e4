// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one window on the desktop. It holds the components, passes clicks, keys and
// ticks on to the window's behaviour (window::Controller) and shows what that sets.

#include "classroom.h"
#include "components.h"
#include "flow/finished_question.h"
#include "label.h"
#include "memo.h"
#include "window_view.h"
#include "window/controller.h"
#include "window/layout.h"
#include "window/view.h"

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

class TMosaikaF : public QWidget, public ui::Components {
    Q_OBJECT

public:
    static constexpr int CellCount = 144;
    static constexpr int TickMs = 100;
    static constexpr QSize OuterSize{window::OuterWidth, window::OuterHeight};
    // The outer size with or without the number pad, which widens the window by its column.
    static QSize outerSizeFor(bool numberPad);
    QSize outerSize() const { return outerSizeFor(numberPad != nullptr); }

    explicit TMosaikaF(QWidget *parent = nullptr);
    ~TMosaikaF() override;

private:
    friend class ui::WindowView;
    // Made before the references below, which name its parts.
    ui::WindowView view_;
    window::Controller controller_;

public:
    game::GameState &stand = controller_.stand;
    game::RandomSource &zufall = controller_.zufall;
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
    const ui::Classroom &classroom() const { return controller_.classroom; }

    // True once the first-activation set-up has run.
    bool aktiviert() const { return aktiviert_; }

    // The waits of the clock. Each hands pending events to their handlers, sleeping while
    // none are pending, until its flag or the end request is set.
    void Warte(std::uint8_t n) { controller_.Warte(n); }
    void WarteAufAntwort() { controller_.WarteAufAntwort(); }
    void WarteAufWeiter() { controller_.WarteAufWeiter(); }

    // Handlers bound to the components (and called by the idle clock).
    void FormActivate();
    void StartBClick() { controller_.StartBClick(); }
    void WeiterBClick() { controller_.WeiterBClick(); }
    void CheckPClick() { controller_.CheckPClick(); }
    void CheckBClick() { controller_.CheckBClick(); }
    void EndePClick() { controller_.EndePClick(); }
    void ZaehlerEChange() { controller_.ZaehlerEChange(); }
    void DokuMClick() { controller_.DokuMClick(); }
    void TitelPClick() { controller_.TitelPClick(); }
    void Timer1Timer() { controller_.Timer1Timer(); }

    void Modus(char mode) { controller_.Modus(mode); }
    void Hinweis(std::uint8_t type) { controller_.Hinweis(type); }
    void FehlerMelden(std::uint8_t code) { controller_.FehlerMelden(code); }
    void PunkteZaehlen() { controller_.PunkteZaehlen(); }
    void AufgabeStellen(std::uint8_t index) { controller_.AufgabeStellen(index); }
    void SummandZeigen(std::uint8_t index, bool shown) { controller_.SummandZeigen(index, shown); }
    void SummenLoeschen() { controller_.SummenLoeschen(); }
    void FeldAufbauen() { controller_.FeldAufbauen(); }
    void FarbenZaehlen() { controller_.FarbenZaehlen(); }
    void RundeSpielen() { controller_.RundeSpielen(); }
    void HymneZeigen() { controller_.HymneZeigen(); }

    // Gives an entry the focus with its text selected, so that typing replaces it.
    void focusEntry(QLineEdit *entry);
    // The answer entry that has the focus, or that had it last.
    QLineEdit *answerEntry() const;
    // What the Enter key does: presses the focused push button, else the enabled default
    // button. The window is no dialog, so it carries that rule itself.
    void pressEnter();
    // True while an answer is being judged, its messages and count included.
    bool checkRunning() const { return controller_.checkRunning(); }
    // How many waits are on the stack right now: handlers run nested inside them.
    int waitDepth() const { return controller_.waitDepth(); }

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

    // Where the keyboard focus belongs when Qt moves it off a hidden or disabled
    // component (focus.cpp).
    QWidget *focusHome() const;
    void focusHomeOrNowhere();
    void settleFocus();
    void onFocusChanged(QWidget *old, QWidget *now);

    QHash<QString, QWidget *> byName_;
    QLineEdit *lastEntry_ = nullptr;
    QMetaObject::Connection focusWatch_;
    bool aktiviert_ = false;
    bool sizeFitted_ = false;
};
