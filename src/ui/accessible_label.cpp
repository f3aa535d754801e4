// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_label.h"

#include "accessible_board.h"

#include "flow/accessible_texts.h"
#include "colours.h"
#include "flow/sum_row.h"
#include "game/tables.h"
#include "label.h"

namespace ui {

namespace {

// Builds what assistive tools see of the window. installLabelAccessibility registers labelFactory,
// which chooses the interface for the board, a cell, another label or the game's window.
// PresentingAccessible answers for the tree, passing over widgets marked Unpresented both upwards
// and downwards, and LabelAccessible adds names, states and the press action. Object names steer
// much of this: they tell the board and the sum row apart and find a component's row in flow's
// table. nameComponents sets the fixed names and descriptions and reports label texts that change.
const QLatin1String BoardName("SpielP");
const QLatin1String SumRowName("SummenP");

bool isCell(const QWidget *label)
{
    return label->parentWidget() && label->parentWidget()->objectName() == BoardName;
}

QAccessible::Role roleOf(const Label *label)
{
    if (isCell(label))
        return QAccessible::StaticText;
    const flow::AccessibleText *row = flow::accessibleText(label->objectName().toStdString());
    // A component without a row in the table counts as plain text. The switch has no default, so a
    // compiler that checks switches can point here when a kind is added.
    switch (row ? row->kind : flow::AccessibleKind::Text) {
    case flow::AccessibleKind::Button:
        return QAccessible::Button;
    case flow::AccessibleKind::Group:
        return QAccessible::Grouping;
    case flow::AccessibleKind::Alert:
        return QAccessible::Notification;
    case flow::AccessibleKind::Text:
    case flow::AccessibleKind::Unpresented:
        break;
    }
    return QAccessible::StaticText;
}

// A cell lies at column j, row i on the board's pitch, one pixel in from the border.
QString cellName(const Label *cell)
{
    // The width serves both directions, so cells have to be square. With a width of 31 the pitch
    // is 32, and a cell at x = 65 is in column (65 - 1) / 32 + 1 = 3.
    const int pitch = cell->width() + 1;
    return QString::fromStdString(flow::Zellname(paletteIndex(colour(cell)), (cell->y() - 1) / pitch + 1,
                                               (cell->x() - 1) / pitch + 1));
}

QString sumRowName(const Label *row)
{
    std::vector<flow::SumTerm> terms;
    for (std::uint8_t index = 0; index < game::CellColourCount; ++index) {
        const flow::SummandLabels *summand = flow::Summand(index);
        // Both labels of each colour have to exist below the sum row under the names flow::Summand
        // gives, as they are used straight away.
        const auto *zaehler = row->findChild<Label *>(QLatin1String(summand->zaehler));
        const auto *nenner = row->findChild<Label *>(QLatin1String(summand->nenner));
        // isHidden asks for the label's own flag, not whether it is on screen, so the sum is read
        // correctly even while a parent is hidden.
        if (!zaehler->isHidden())
            terms.push_back({index, zaehler->text().toStdString(), nenner->text().toStdString()});
    }
    const bool whole = !row->findChild<Label *>(QStringLiteral("gleich1L"))->isHidden();
    return QString::fromStdString(flow::Summenname(terms, whole));
}

// Whether another component lies over the label's middle, as the check field lies over the
// result or the documentation over the board.
bool covered(const Label *label)
{
    const QWidget *top = label->window();
    // Only the middle point is tested, in window coordinates, so something that overlaps just an
    // edge does not count. The label's own children do not count as cover either.
    const QWidget *seen = top->childAt(label->mapTo(top, label->rect().center()));
    // A mark that lets clicks through (the board's cell cursor) hides nothing.
    return seen && seen != label && !label->isAncestorOf(seen)
        && !seen->testAttribute(Qt::WA_TransparentForMouseEvents);
}

// Whether assistive tools skip the widget and meet its children in its place.
bool unpresented(const QWidget *widget)
{
    const flow::AccessibleText *row = flow::accessibleText(widget->objectName().toStdString());
    return row && row->kind == flow::AccessibleKind::Unpresented;
}

QList<QWidget *> presentedChildren(const QWidget *parent)
{
    QList<QWidget *> children;
    for (QObject *object : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        // Windows of their own are not part of this widget's tree, even when it is their parent.
        if (!widget || widget->isWindow())
            continue;
        if (unpresented(widget))
            children += presentedChildren(widget);
        else
            children << widget;
    }
    return children;
}

QAccessibleInterface *labelFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(Label::staticMetaObject.className())) {
        auto *label = static_cast<Label *>(object);
        // The board and its cells are Labels too, so they must be picked out before the general
        // case.
        if (label->objectName() == BoardName)
            return new BoardAccessible(label);
        if (isCell(label))
            return new CellAccessible(label);
        return new LabelAccessible(label);
    }
    // The game's window, in the role Qt gives a plain widget.
    if (className == QLatin1String("TMosaikaF"))
        return new PresentingAccessible(static_cast<QWidget *>(object), QAccessible::Client);
    // With nullptr Qt goes on looking, among other factories and by the class's base classes, so
    // other widgets keep their usual interface.
    return nullptr;
}

} // namespace

void notifyNameChanged(QObject *object)
{
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

PresentingAccessible::PresentingAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

QAccessibleInterface *PresentingAccessible::parent() const
{
    QWidget *parent = widget()->parentWidget();
    // The counterpart of presentedChildren: climbs past the same widgets, so a child names as its
    // parent the widget that lists it. If the two differed, tools would get lost going up and
    // down.
    while (parent && unpresented(parent))
        parent = parent->parentWidget();
    return parent ? QAccessible::queryAccessibleInterface(parent) : QAccessibleWidget::parent();
}

int PresentingAccessible::childCount() const
{
    return int(presentedChildren(widget()).size());
}

QAccessibleInterface *PresentingAccessible::child(int index) const
{
    // The list is made anew on each call, so an index holds only as long as the widgets and their
    // names stay the same.
    const QList<QWidget *> children = presentedChildren(widget());
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int PresentingAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    // Gives -1 for a widget that is left out or lies deeper in the tree.
    return int(presentedChildren(widget()).indexOf(static_cast<QWidget *>(child->object())));
}

// The role is read from the object name once, here, so a label must have its name before its
// interface is first asked for.
LabelAccessible::LabelAccessible(Label *label)
    : PresentingAccessible(label, roleOf(label))
{
}

Label *LabelAccessible::label() const
{
    return static_cast<Label *>(widget());
}

QString LabelAccessible::text(QAccessible::Text t) const
{
    // Only the name is worked out here; the description is the one nameComponents set on the
    // widget.
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const Label *l = label();
    if (isCell(l))
        return cellName(l);
    if (l->objectName() == SumRowName)
        return sumRowName(l);
    return QString::fromStdString(flow::accessibleName(flow::accessibleText(l->objectName().toStdString()), l->text().toStdString()));
}

QAccessible::State LabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The alert has no size and is never seen; it is shown for assistive tools alone.
    if (role() != QAccessible::Notification && !state.invisible && covered(label()))
        state.invisible = true;
    return state;
}

QStringList LabelAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Put first, ahead of the general actions of a widget such as taking the focus.
    if (role() == QAccessible::Button)
        names.prepend(pressAction());
    return names;
}

void LabelAccessible::doAction(const QString &action)
{
    if (action == pressAction() && role() == QAccessible::Button) {
        // Emitting the signal runs whatever is connected to a click. On a disabled button the
        // press is dropped, not handed to the base class.
        if (label()->isEnabled())
            emit label()->clicked();
        return;
    }
    QAccessibleWidget::doAction(action);
}

void installLabelAccessibility()
{
    // The initialiser of a static runs on the first call only, which makes repeated calls
    // harmless.
    static const bool installed = [] {
        QAccessible::installFactory(labelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void nameComponents(QWidget *window)
{
    for (const flow::AccessibleText &row : flow::accessibleTexts()) {
        auto *widget = window->findChild<QWidget *>(QLatin1String(row.component));
        if (!widget)
            continue;
        // A Label works out its name in LabelAccessible::text from its current text; other widgets
        // need it set here.
        if (!qobject_cast<Label *>(widget))
            widget->setAccessibleName(QString::fromStdString(row.name));
        widget->setAccessibleDescription(QString::fromStdString(row.description));
    }
    const auto labels = window->findChildren<Label *>();
    for (Label *label : labels) {
        // Only labels that exist at this call are connected, and a second call would report each
        // change twice. With the label as context, the connection ends with it.
        QObject::connect(label, &Label::textChanged, label, [label] {
            notifyNameChanged(label);
            // The sum row's name is put together from the texts of its labels, so a change in one
            // of them changes the row's name as well.
            if (label->parentWidget() && label->parentWidget()->objectName() == SumRowName)
                notifyNameChanged(label->parentWidget());
        });
    }
}

} // namespace ui
