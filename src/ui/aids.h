// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The aids that let every child play: patterns for colour-blind children, and names,
// announcements and a board to walk cell by cell for screen readers. None of them changes the game.

#include <QObject>

#include <span>

class TMosaikaF;

namespace ui {

class Announcer;
class BoardReader;
class Label;
class PatternView;

class Aids : public QObject {
    Q_OBJECT

public:
    explicit Aids(TMosaikaF &window);

    PatternView &patterns() const { return *patterns_; }
    Announcer &announcer() const { return *announcer_; }
    BoardReader &reader() const { return *reader_; }

    // Called at the end of the window's set-up, with the board cells it created.
    void activated(std::span<Label *const> cells);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PatternView *patterns_;
    Announcer *announcer_;
    BoardReader *reader_;
};

} // namespace ui
