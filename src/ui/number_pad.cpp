// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_pad.h"

#include "colours.h"
#include "form_layout.h"
#include "label.h"
#include "mosaikaf.h"
#include "pad_qt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace ui {

namespace {

const QColor KeyFace(255, 192, 255);
const QColor SunkFace = Purple;
const QColor BevelLight = White;
const QColor BevelShadow(96, 32, 96);
constexpr int BevelWidth = 3;

const FontDef DigitFont{"Arial Black", 40, Navy};
const FontDef WordFont{"Arial", 19, Navy, true};
// The smallest a caption that does not fit becomes.
constexpr int SmallestPixels = 11;

// Where the caption is drawn: inside the bevel.
QRect captionRoom(const QRect &key)
{
    return key.adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
}

// The font, made smaller until the caption fits the room: a caption in another language may
// be longer than the German one, which fits at the layout's size.
QFont fittingFont(QFont font, const QString &caption, const QSize &room)
{
    while (font.pixelSize() > SmallestPixels) {
        const QSize needed = QFontMetrics(font).size(0, caption);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

} // namespace

PadKey::PadKey(const pad::Key &key, QWidget *parent)
    : QPushButton(QString::fromStdString(key.caption), parent)
{
    setObjectName(QLatin1String(key.objectName));
    setAccessibleName(QString::fromStdString(key.accessibleName));
    // A tap on a key leaves the focus in the answer entry.
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setGeometry(pad::keyBounds(key));
    setFont(fittingFont(makeFont(key.role == pad::Role::Digit ? DigitFont : WordFont), text(),
                        captionRoom(rect()).size() - QSize(1, 1))); // a pressed key draws it a pixel lower
}

void PadKey::setLit(bool lit)
{
    if (lit == lit_)
        return;
    lit_ = lit;
    update();
}

void PadKey::paintEvent(QPaintEvent *)
{
    // Sunk by its bevel and inverted in brightness, not by hue alone.
    const bool sunk = isDown() || lit_;
    QPainter painter(this);
    painter.fillRect(rect(), sunk ? SunkFace : KeyFace);
    // Light above and left, dark below and right; the other way round for a sunk key.
    paintBevel(painter, rect(), BevelWidth, sunk ? BevelShadow : BevelLight,
               sunk ? BevelLight : BevelShadow);
    painter.setFont(font());
    painter.setPen(sunk ? White : Navy);
    const QRect inner = captionRoom(rect());
    painter.drawText(sunk ? inner.translated(1, 1) : inner, Qt::AlignCenter, text());
}

NumberPad::NumberPad(TMosaikaF &window)
    : QWidget(&window)
    , w_(window)
{
    setObjectName(QStringLiteral("ZiffernblockP"));
    setAccessibleName(QString::fromStdString(pad::padName()));
    setGeometry(pad::padBounds());
    const auto table = pad::keys();
    for (std::size_t i = 0; i < table.size(); ++i) {
        auto *key = new PadKey(table[i], this);
        keys_.push_back(key);
        connect(key, &QPushButton::clicked, this, [this, i] { press(i); });
    }
    lightTimer_.setSingleShot(true);
    lightTimer_.setInterval(LightMs);
    connect(&lightTimer_, &QTimer::timeout, this, &NumberPad::putOut);
    qApp->installEventFilter(this);
    show();
}

void NumberPad::press(std::size_t index)
{
    light(index);
    const pad::Key &key = pad::keys()[index];
    QLineEdit *entry = w_.answerEntry();
    const pad::Action action = pad::actionFor(key.role, !entry->isReadOnly());
    // Typing goes where the focus is; where it stands elsewhere, it comes back to the
    // entry, its text selected, as the game gives it.
    if (action == pad::Action::Type || action == pad::Action::DeleteLast) {
        if (w_.focusWidget() != entry)
            w_.focusEntry(entry);
    }
    switch (action) {
    case pad::Action::Type:
        typeKey(entry, Qt::Key_0 + key.digit, QString::fromStdString(key.caption));
        break;
    case pad::Action::DeleteLast:
        typeKey(entry, Qt::Key_End);
        typeKey(entry, Qt::Key_Backspace);
        break;
    case pad::Action::SwitchEntry:
        w_.focusEntry(entry == w_.ZaehlerE ? w_.NennerE : w_.ZaehlerE);
        break;
    case pad::Action::PressEnter:
        w_.pressEnter();
        break;
    case pad::Action::Nothing:
        break;
    }
}

// The entry gets the key as from the keyboard: it keeps its own rules (read-only, at most
// three characters, a selection replaced).
void NumberPad::typeKey(QLineEdit *entry, int qtKey, const QString &text)
{
    QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QCoreApplication::sendEvent(entry, &event);
}

void NumberPad::light(std::size_t index)
{
    if (lit_ && *lit_ != index)
        keys_[*lit_]->setLit(false);
    lit_ = index;
    keys_[index]->setLit(true);
    lightTimer_.start();
}

void NumberPad::putOut()
{
    if (lit_)
        keys_[*lit_]->setLit(false);
    lit_.reset();
}

bool NumberPad::eventFilter(QObject *watched, QEvent *event)
{
    // Keys of the keyboard, as they reach the window's components.
    if (event->type() == QEvent::KeyPress && event->spontaneous() && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() == &w_) {
            if (const auto index = pad::keyFor(static_cast<QKeyEvent *>(event)->key()))
                light(*index);
        }
    }
    return false;
}

} // namespace ui
