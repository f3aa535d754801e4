// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads out what changes for the player: a question, a praise or a correction in the task
// memo, a hint, the score once its count has ended, a new level, the victory. Screen
// readers present text changes only of the focused control, and alerts; so each message
// is shown anew on a hidden alert object. Changes that follow one another tick by tick are
// gathered into one message, so that the score's count does not cut off the praise.
//
// The message is not put into the focused control's description as well: the game moves
// the focus to the entry with each question and to the start or continue button after it,
// and a screen reader then reads the description along with the focus and the alert after
// it, so the child would hear every message twice.

#include <QObject>
#include <QStringList>

class TMosaikaF;

namespace ui {

class Label;

class Announcer : public QObject {
    Q_OBJECT

public:
    // Ticks without a change before the gathered messages are read out.
    static constexpr int SettleTicks = 2;

    explicit Announcer(TMosaikaF &window);

    // Messages count from now on; what the window's set-up writes is no news.
    void start() { listening_ = true; }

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
    void flush();
    void present(const QString &message);

    TMosaikaF &window_;
    Label *alert_ = nullptr;
    bool listening_ = false;
    QStringList pending_;
    qsizetype scoreAt_ = -1; // where the score stands among the pending messages
    int quiet_ = 0;
    QStringList memoSeen_; // memo texts read out since the memo was last emptied
};

} // namespace ui
