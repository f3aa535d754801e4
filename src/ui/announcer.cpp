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
    gathered_.gather(message.toStdString());
}

void Announcer::memoChanged()
{
    gathered_.memoChanged(window_.AufgabeM->toPlainText().toStdString());
}

void Announcer::scoreChanged(const QString &shown)
{
    gathered_.scoreChanged(shown.toStdString(), window_.stand.Punkte);
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    // The victory stops the clock: it is read out at once.
    if (watched == window_.HymneP && event->type() == QEvent::Show && gathered_.listening()) {
        gather(window_.HymneM->toPlainText());
        present(gathered_.flush());
    }
    return false;
}

void Announcer::tick()
{
    present(gathered_.tick());
}

void Announcer::present(const std::string &message)
{
    if (!message.empty())
        present(QString::fromStdString(message));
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
