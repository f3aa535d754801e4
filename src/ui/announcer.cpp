// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include "flow/accessible_texts.h"
#include "mosaikaf.h"

#include <QAccessible>

namespace ui {

Announcer::Announcer(TMosaikaF &window)
    : QObject(&window)
    , window_(window)
{
    // Inside the work area, which is always shown; it has no size, so nobody sees it.
    alert_ = new Label(window.ArbeitsP);
    alert_->setObjectName(QLatin1String(flow::AnnouncementName));
    alert_->setGeometry(0, 0, 0, 0);
    alert_->hide();

    connect(window.AufgabeM, &QTextEdit::textChanged, this, &Announcer::memoChanged);
    connect(window.HintL, &Label::textChanged, this, &Announcer::gather);
    connect(window.MeldungL, &Label::textChanged, this, &Announcer::gather);
    connect(window.PunkteL, &Label::textChanged, this, &Announcer::scoreChanged);
    window.HymneP->installEventFilter(this);
    connect(window.Timer1, &QTimer::timeout, this, &Announcer::tick, Qt::QueuedConnection);
}

void Announcer::gather(const QString &message)
{
    if (!listening_)
        return;
    quiet_ = 0;
    const QString text = message.simplified();
    if (!text.isEmpty())
        pending_ << text;
}

void Announcer::memoChanged()
{
    const QString text = window_.AufgabeM->toPlainText().simplified();
    // Posing a question empties the memo first; a level message puts back what it covered,
    // which was read out already.
    if (text.isEmpty())
        memoSeen_.clear();
    if (!listening_ || memoSeen_.contains(text))
        return;
    memoSeen_ << text;
    gather(text);
}

// The count shows every step; only the score it ends on is news.
void Announcer::scoreChanged(const QString &shown)
{
    if (!listening_)
        return;
    quiet_ = 0;
    if (shown != QString::number(window_.stand.Punkte))
        return;
    const QString message = QString::fromStdString(flow::accessibleName(
        flow::accessibleText(window_.PunkteL->objectName().toStdString()), shown.toStdString()));
    if (scoreAt_ >= 0) {
        pending_[scoreAt_] = message;
    } else {
        scoreAt_ = pending_.size();
        pending_ << message;
    }
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    // The victory stops the clock: it is read out at once.
    if (watched == window_.HymneP && event->type() == QEvent::Show && listening_) {
        gather(window_.HymneM->toPlainText());
        flush();
    }
    return false;
}

void Announcer::tick()
{
    if (!pending_.isEmpty() && ++quiet_ >= SettleTicks)
        flush();
}

void Announcer::flush()
{
    const QString message = pending_.join(QLatin1Char(' '));
    pending_.clear();
    scoreAt_ = -1;
    quiet_ = 0;
    if (!message.isEmpty())
        present(message);
}

void Announcer::present(const QString &message)
{
    // Showing the alert anew is what makes a screen reader read it.
    alert_->hide();
    alert_->setText(message);
    alert_->show();
    QAccessibleEvent alert(alert_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    emit announced(message);
}

} // namespace ui
