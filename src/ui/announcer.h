// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads out what changes for the player: a question, a praise or a correction in the task
// memo, a hint, the score once its count has ended, a new level, the victory, gathered as
// the rules gather them (flow::Announcements). Screen readers present text changes only of
// the focused control, and alerts; so each message is shown anew on a hidden alert object.
//
// The message is not put into the focused control's description as well: the game moves
// the focus to the entry with each question and to the start or continue button after it,
// and a screen reader then reads the description along with the focus and the alert after
// it, so the child would hear every message twice.

#include "flow/announcements.h"

#include <QObject>

class TMosaikaF;

namespace ui {

class Label;

class Announcer : public QObject {
    Q_OBJECT

public:
    static constexpr int SettleTicks = flow::Announcements::SettleTicks;

    explicit Announcer(TMosaikaF &window);

    // Messages count from now on; what the window's set-up writes is no news.
    void start() { gathered_.start(); }

    // Reads the message out at once, to assistive tools alone.
    void say(const QString &message) { present(message); }

    // The hidden object that carries the messages.
    Label *alert() const { return alert_; }

signals:
    void announced(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void gather(const QString &message);
    void memoChanged();
    void scoreChanged(const QString &shown);
    void tick();
    void present(const std::string &message);
    void present(const QString &message);

    TMosaikaF &window_;
    Label *alert_ = nullptr;
    flow::Announcements gathered_;
};

} // namespace ui
