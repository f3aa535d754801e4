// SPDX-License-Identifier: GPL-3.0-or-later
#include "mosaikaf.h"

#include "accessible_label.h"
#include "aids.h"
#include "colours.h"
#include "form_layout.h"
#include "number_pad.h"
#include "pad_qt.h"
#include "touch_input.h"
#include "kiosk.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

namespace {

const QPoint WindowPosition(6, 7);

} // namespace

TMosaikaF::TMosaikaF(QWidget *parent)
    : QWidget(parent)
    , view_(*this)
    , controller_(view_)
{
    // Before any component exists: assistive tools keep the first view they get of one.
    ui::installLabelAccessibility();
    setObjectName(QStringLiteral("MosaikaF"));
    setWindowTitle(QStringLiteral("Mosaika II"));

    // The desktop colours in every colour group, so that what the layout inherits never
    // changes with the enabled state.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::windowDesignColour());
    pal.setColor(QPalette::WindowText, ui::WindowText);
    pal.setColor(QPalette::Text, ui::WindowText);
    pal.setColor(QPalette::ButtonText, ui::WindowText);
    pal.setColor(QPalette::Button, ui::ButtonFace);
    pal.setColor(QPalette::Base, ui::WindowColour);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(ui::makeFont(ui::windowFont()));

    byName_ = ui::buildForm(this, *this);
    lastEntry_ = ZaehlerE;
    connectHandlers();
    aids = new ui::Aids(*this);
    ui::makeTapsSingleClicks(*this);

    move(WindowPosition);
    resize(OuterSize);

    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(TickMs);
    Timer1->start();
}

void TMosaikaF::connectHandlers()
{
    for (const char *name : window::Controller::clickable()) {
        QWidget *part = byName_.value(QString::fromLatin1(name));
        const auto handler = [this, name] { controller_.click(name); };
        if (auto *button = qobject_cast<QPushButton *>(part))
            connect(button, &QPushButton::clicked, this, handler);
        else if (auto *label = qobject_cast<ui::Label *>(part))
            connect(label, &ui::Label::clicked, this, handler);
        else
            connect(static_cast<ui::Memo *>(part), &ui::Memo::clicked, this, handler);
    }
    connect(ZaehlerE, &QLineEdit::textChanged, this, &TMosaikaF::ZaehlerEChange);
    connect(NennerE, &QLineEdit::textChanged, this, &TMosaikaF::ZaehlerEChange);
    for (QLineEdit *entry : {ZaehlerE, NennerE})
        connect(entry, &QLineEdit::textEdited, this, [this] { controller_.typed(); });
    // Queued, so that the timer's own dispatch has returned when the tick runs: a wait
    // begun inside a tick then still gets the ticks that follow.
    connect(Timer1, &QTimer::timeout, this, &TMosaikaF::Timer1Timer, Qt::QueuedConnection);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &TMosaikaF::onFocusChanged);
}

TMosaikaF::~TMosaikaF()
{
    // The children die after this object; their focus changes must not reach it.
    disconnect(focusWatch_);
}

void TMosaikaF::setClassroom(const ui::Classroom &classroom)
{
    controller_.classroom = classroom;
    if (classroom.kiosk)
        new ui::Kiosk(*this);
}

void TMosaikaF::FormActivate()
{
    controller_.FormActivate();
    aids->activated(Chips);
}

void TMosaikaF::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        fitOuterSize();
        ersteAktivierung();
    }
}

void TMosaikaF::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Some window systems never activate a new window; the set-up must run all the same,
    // before the first input is handled.
    QMetaObject::invokeMethod(this, &TMosaikaF::ersteAktivierung, Qt::QueuedConnection);
    // The frame's size may be known only once the window system has framed the window.
    fitOuterSize();
    QMetaObject::invokeMethod(this, &TMosaikaF::fitOuterSize, Qt::QueuedConnection);
}

void TMosaikaF::fitOuterSize()
{
    if (sizeFitted_ || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    const QSize outer = outerSize();
    resize(outer.width() - frame.left() - frame.right(), outer.height() - frame.top() - frame.bottom());
    sizeFitted_ = true;
}

void TMosaikaF::ersteAktivierung()
{
    if (aktiviert_)
        return;
    aktiviert_ = true;
    FormActivate();
}

void TMosaikaF::closeEvent(QCloseEvent *event)
{
    // Closing by the title bar ends the game like "Programm-Ende": every running wait ends.
    stand.Beenden = true;
    event->accept();
}

void TMosaikaF::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        pressEnter();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TMosaikaF::pressEnter()
{
    if (auto *focused = qobject_cast<QPushButton *>(focusWidget()); focused && focused->isEnabled()) {
        focused->click();
        return;
    }
    controller_.pressEnter();
}

QSize TMosaikaF::outerSizeFor(bool numberPad)
{
    return numberPad ? OuterSize + QSize(pad::padGrowth(), 0) : OuterSize;
}

void TMosaikaF::showNumberPad()
{
    if (numberPad)
        return;
    numberPad = new ui::NumberPad(*this);
    resize(width() + pad::padGrowth(), height());
}
