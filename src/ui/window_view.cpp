// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_view.h"

#include "aids.h"
#include "announcer.h"
#include "board_reader.h"
#include "colours.h"
#include "geometry.h"
#include "mosaikaf.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace ui {

namespace {

QColor qColour(window::Rgb colour)
{
    // This constructor ignores the alpha byte, so a plain 0xRRGGBB value becomes an opaque colour.
    return QColor(QRgb(colour));
}

window::Rgb rgb(const QColor &colour)
{
    // QColor::rgb() sets the alpha byte: 0xFF2040C0 becomes 0x2040C0, which compares equal to the
    // value qColour was given.
    return colour.rgb() & 0xFFFFFFu;
}

} // namespace

// Finds a component by its layout name; the window itself answers to "MosaikaF". The callers use
// the result without a null check, so the name must exist in the layout.
QWidget *WindowView::part(std::string_view name) const
{
    if (name == "MosaikaF")
        return &w_;
    // The length is passed along because a string_view need not end in a zero byte.
    QWidget *widget = w_.byName_.value(QString::fromLatin1(name.data(), qsizetype(name.size())));
    Q_ASSERT_X(widget, "WindowView", "a component the layout does not have");
    return widget;
}

void WindowView::setText(std::string_view name, const std::string &text)
{
    QWidget *widget = part(name);
    const QString shown = QString::fromStdString(text);
    // Tries each kind of widget in turn; one of another kind is left as it is. The memo pointer
    // stays in scope for the later branches, so the second memo test handles text that is not
    // empty.
    if (auto *label = qobject_cast<Label *>(widget))
        label->setText(shown);
    else if (auto *memo = qobject_cast<Memo *>(widget); memo && shown.isEmpty())
        memo->clear();
    else if (memo)
        memo->setText(shown);
    else if (auto *entry = qobject_cast<QLineEdit *>(widget))
        entry->setText(shown);
    else if (auto *button = qobject_cast<QPushButton *>(widget))
        button->setText(shown);
}

std::string WindowView::text(std::string_view name) const
{
    QWidget *widget = part(name);
    if (auto *label = qobject_cast<Label *>(widget))
        return label->text().toStdString();
    if (auto *memo = qobject_cast<Memo *>(widget))
        return memo->toPlainText().toStdString();
    if (auto *entry = qobject_cast<QLineEdit *>(widget))
        return entry->text().toStdString();
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->text().toStdString();
    // A widget that is none of these kinds reads as empty text.
    return {};
}

void WindowView::setShown(std::string_view name, bool shown)
{
    part(name)->setVisible(shown);
}

bool WindowView::shown(std::string_view name) const
{
    // Asks for the part's own flag, not isVisible(), so a part counts as shown even while its
    // parent or the window is hidden.
    return !part(name)->isHidden();
}

void WindowView::setEnabled(std::string_view name, bool enabled)
{
    part(name)->setEnabled(enabled);
}

bool WindowView::enabled(std::string_view name) const
{
    // Also false while a parent is disabled, whatever setEnabled was last given for this part.
    return part(name)->isEnabled();
}

void WindowView::setReadOnly(std::string_view entry, bool readOnly)
{
    // The cast is unchecked: the name must be that of a line edit. The button methods below
    // likewise need a push button.
    static_cast<QLineEdit *>(part(entry))->setReadOnly(readOnly);
}

void WindowView::setDefault(std::string_view button, bool isDefault)
{
    static_cast<QPushButton *>(part(button))->setDefault(isDefault);
}

bool WindowView::isDefault(std::string_view button) const
{
    return static_cast<QPushButton *>(part(button))->isDefault();
}

void WindowView::click(std::string_view button)
{
    // Runs the connected handlers before it returns, and does nothing on a disabled button.
    static_cast<QPushButton *>(part(button))->click();
}

void WindowView::setColour(std::string_view name, window::Rgb colour)
{
    ui::setColour(part(name), qColour(colour));
}

void WindowView::setFontColour(std::string_view name, window::Rgb colour)
{
    ui::setFontColour(part(name), qColour(colour));
}

window::Rgb WindowView::fontColour(std::string_view name) const
{
    return rgb(ui::fontColour(part(name)));
}

void WindowView::setBold(std::string_view name, bool bold)
{
    QWidget *widget = part(name);
    // Changes a copy of the current font, so family and size stay.
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

void WindowView::removeBevel(std::string_view name)
{
    static_cast<Label *>(part(name))->setBevel(Label::Bevel::None);
}

void WindowView::raisePart(std::string_view name)
{
    part(name)->raise();
}

void WindowView::lowerPart(std::string_view name)
{
    part(name)->lower();
}

void WindowView::focusEntry(std::string_view entry)
{
    w_.focusEntry(static_cast<QLineEdit *>(part(entry)));
}

void WindowView::focusButton(std::string_view button)
{
    part(button)->setFocus(Qt::OtherFocusReason);
}

bool WindowView::hasFocus(std::string_view name) const
{
    // False while the window is not the active one, even for the part that will get the focus
    // back.
    return part(name)->hasFocus();
}

void WindowView::settleFocus()
{
    w_.settleFocus();
}

// Fills Chips, which the cell methods below index without a check, so it must run before them.
// SpielP owns the labels; each starts hidden.
void WindowView::createCells()
{
    for (int k = 0; k < TMosaikaF::CellCount; ++k) {
        auto *cell = new Label(w_.SpielP);
        w_.Chips[k] = cell;
        cell->hide();
        QObject::connect(cell, &Label::clicked, &w_, &TMosaikaF::DokuMClick);
    }
}

void WindowView::placeBoard(const game::Rect &bounds)
{
    w_.SpielP->setGeometry(toQRect(bounds));
}

void WindowView::showCell(int k, const game::Rect &bounds, window::Rgb colour)
{
    Label *cell = w_.Chips[k];
    // Bounds are relative to SpielP, the cell's parent. Set before show(), they keep the cell from
    // appearing at its former place.
    cell->setGeometry(toQRect(bounds));
    cell->show();
    ui::setColour(cell, qColour(colour));
}

void WindowView::hideCell(int k)
{
    // A hidden cell is set to Black, so cellColour does not report the colour it had on the board.
    ui::setColour(w_.Chips[k], Black);
    w_.Chips[k]->hide();
}

window::Rgb WindowView::cellColour(int k) const
{
    return rgb(ui::colour(w_.Chips[k]));
}

void WindowView::boardBuilt()
{
    w_.aids->reader().restart();
}

// Handlers for clicks, keys and timers run inside this call, so a caller must expect the game's
// state to have changed when it returns.
void WindowView::handleEvents(bool sleep)
{
    // Sleeping until the next event: the tick comes at the latest after one interval.
    QCoreApplication::processEvents(sleep ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

void WindowView::stopClock()
{
    // Without ticks, a sleeping handleEvents waits until some other event arrives.
    w_.Timer1->stop();
}

void WindowView::announce(const std::string &text)
{
    w_.aids->announcer().say(QString::fromStdString(text));
}

void WindowView::questionEnded(const flow::FinishedQuestion &question)
{
    // Emitted on the window's behalf; directly connected slots finish before this returns.
    emit w_.questionFinished(question);
}

void WindowView::endGame()
{
    w_.close();
}

} // namespace ui
