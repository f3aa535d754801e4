// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classroom lock. The window fills the screen and stays there: "Programm-Ende" is not
// offered, a request to close it (the title bar, Alt+F4, the task bar) is refused, and a
// minimised window comes back at once. Only the teacher's keys end the game, as
// "Programm-Ende" does, from whatever wait it is in. Everything inside the game is unchanged.

#include <QObject>

class TMosaikaF;

namespace ui {

class Kiosk : public QObject {
    Q_OBJECT

public:
    // Locks the window; it must not have been shown yet.
    explicit Kiosk(TMosaikaF &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void teacherEnds();

    TMosaikaF &window_;
    bool leaving_ = false;
};

} // namespace ui
