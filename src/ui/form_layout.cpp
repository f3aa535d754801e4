// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_layout.h"

#include "colours.h"
#include "entry_style.h"
#include "geometry.h"
#include "memo.h"
#include "window/layout.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>

namespace ui {

namespace {

using C = Components;

// Where each row of the layout lands among the components, by the row's name.
#define MOSAIKA_SLOT(name) std::pair<std::string_view, Slot>{#name, &C::name}
const std::array Slots{
    MOSAIKA_SLOT(HilfeL), MOSAIKA_SLOT(HymneP), MOSAIKA_SLOT(WidmungsM), MOSAIKA_SLOT(SpielfeldP),
    MOSAIKA_SLOT(DokuM), MOSAIKA_SLOT(CheckB), MOSAIKA_SLOT(ArbeitsP), MOSAIKA_SLOT(SummenP),
    MOSAIKA_SLOT(TitelP), MOSAIKA_SLOT(EndeP), MOSAIKA_SLOT(WeiterP), MOSAIKA_SLOT(StartP),
    MOSAIKA_SLOT(HintP), MOSAIKA_SLOT(Timer1), MOSAIKA_SLOT(SpielP), MOSAIKA_SLOT(Bruchstrich1L),
    MOSAIKA_SLOT(ZaehlerEingabeL), MOSAIKA_SLOT(NennerEingabeL), MOSAIKA_SLOT(AufgabeM),
    MOSAIKA_SLOT(ZaehlerE), MOSAIKA_SLOT(NennerE), MOSAIKA_SLOT(ErgebnisP), MOSAIKA_SLOT(CheckP),
    MOSAIKA_SLOT(StartB), MOSAIKA_SLOT(WeiterB), MOSAIKA_SLOT(PunkteP), MOSAIKA_SLOT(GleichP),
    MOSAIKA_SLOT(ZaehlerL), MOSAIKA_SLOT(NennerL), MOSAIKA_SLOT(Bruchstrich2L), MOSAIKA_SLOT(Check1L),
    MOSAIKA_SLOT(Check2L), MOSAIKA_SLOT(PunkteTitelL), MOSAIKA_SLOT(PunkteL), MOSAIKA_SLOT(MeldungL),
    MOSAIKA_SLOT(GleichL), MOSAIKA_SLOT(zgbL), MOSAIKA_SLOT(BruchstrichGelbL), MOSAIKA_SLOT(ngbL),
    MOSAIKA_SLOT(plus1L), MOSAIKA_SLOT(zhgnL), MOSAIKA_SLOT(BruchstrichHGruenL), MOSAIKA_SLOT(nhgnL),
    MOSAIKA_SLOT(plus2L), MOSAIKA_SLOT(zhrtL), MOSAIKA_SLOT(BruchstrichHRotL), MOSAIKA_SLOT(nhrtL),
    MOSAIKA_SLOT(plus3L), MOSAIKA_SLOT(zdgnL), MOSAIKA_SLOT(BruchstrichDGruenL), MOSAIKA_SLOT(ndgnL),
    MOSAIKA_SLOT(plus4L), MOSAIKA_SLOT(zdrtL), MOSAIKA_SLOT(BruchstrichDRotL), MOSAIKA_SLOT(ndrtL),
    MOSAIKA_SLOT(gleich1L), MOSAIKA_SLOT(VersionsL), MOSAIKA_SLOT(TitelL), MOSAIKA_SLOT(wwwL),
    MOSAIKA_SLOT(HymneM), MOSAIKA_SLOT(HintL),
};
#undef MOSAIKA_SLOT

// The slot's alternatives stand in the order of window::Kind, so a row's kind and the type
// of its component can be compared.
Slot slotOf(const window::Part &part)
{
    const auto found = std::find_if(Slots.begin(), Slots.end(),
                                    [&part](const auto &slot) { return slot.first == part.name; });
    if (found == Slots.end() || found->second.index() != static_cast<std::size_t>(part.kind))
        qFatal("The layout's %s is no component of that kind.", part.name);
    return found->second;
}

QColor toQColor(window::Colour colour)
{
    return QColor(QRgb(colour));
}

FontDef toFontDef(const window::Font &font)
{
    return {font.face, font.px, toQColor(font.colour), font.bold, font.italic};
}

// In the order of window::Align: along the top left, right or centred, a caption centred.
constexpr Qt::Alignment Alignments[] = {
    Qt::AlignLeft | Qt::AlignTop,
    Qt::AlignRight | Qt::AlignTop,
    Qt::AlignHCenter | Qt::AlignTop,
    Qt::AlignCenter,
};

PartRow toRow(const window::Part &part)
{
    PartRow row{.name = part.name, .slot = slotOf(part), .parent = part.parent,
                .bounds = toQRect(part.bounds), .text = QString::fromStdString(part.text)};
    if (part.colour)
        row.colour = toQColor(*part.colour);
    if (part.font)
        row.font = toFontDef(*part.font);
    row.align = Alignments[static_cast<std::size_t>(part.align)];
    row.bevel = part.bevel == window::Bevel::Raised ? Label::Bevel::Raised : Label::Bevel::None;
    row.visible = part.visible;
    row.enabled = part.enabled;
    row.readOnly = part.readOnly;
    row.tabOrder = part.tabOrder;
    row.maxLength = part.maxLength;
    row.scrollBar = part.scrollBar;
    row.closesOnClick = part.closesOnClick;
    row.linesByHand = part.linesByHand;
    row.blinks = part.blinks;
    row.caption = part.align == window::Align::Caption;
    return row;
}

// Applies what every kind of component shares: name, place, colour, font, state.
void applyCommon(QWidget *widget, const PartRow &row)
{
    widget->setObjectName(QString::fromLatin1(row.name));
    widget->setGeometry(row.bounds);
    if (row.colour)
        setColour(widget, *row.colour);
    if (row.font) {
        widget->setFont(makeFont(*row.font));
        setFontColour(widget, row.font->colour);
    }
    widget->setEnabled(row.enabled);
    widget->setVisible(row.visible);
}

struct Builder {
    QWidget *window;
    Components &components;
    QHash<QString, QWidget *> byName;
    EntryStyle *entryStyle_ = nullptr;

    // One style for the window's entries, made with the first of them.
    EntryStyle *entryStyle()
    {
        if (!entryStyle_) {
            entryStyle_ = new EntryStyle;
            entryStyle_->setParent(window);
        }
        return entryStyle_;
    }

    QWidget *parentOf(const PartRow &row) const
    {
        return row.parent ? byName.value(QString::fromLatin1(row.parent)) : window;
    }

    void operator()(const PartRow &row, Label *Components::*slot)
    {
        auto *label = new Label(parentOf(row));
        label->setText(row.text);
        label->setAlignment(row.align);
        label->setBevel(row.bevel);
        label->setShrinksToFit(row.caption);
        // A blinking step then repaints the glyphs alone, with no palette change.
        if (row.blinks)
            label->setTextColour(row.font->colour);
        finish(label, row, slot);
    }

    void operator()(const PartRow &row, Memo *Components::*slot)
    {
        auto *memo = new Memo(parentOf(row));
        if (row.scrollBar)
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setReadOnly(row.readOnly);
        if (row.closesOnClick)
            memo->setFocusPolicy(Qt::TabFocus);
        // Size, font and paragraph options before the text, so that the text is laid out
        // once, at its own width and in its own face.
        applyCommon(memo, row);
        memo->setTextAlignment(row.align);
        memo->setLinesBrokenByHand(row.linesByHand);
        memo->setText(row.text);
        keep(memo, slot);
    }

    void operator()(const PartRow &row, QLineEdit *Components::*slot)
    {
        auto *edit = new QLineEdit(parentOf(row));
        edit->setStyle(entryStyle());
        edit->setMaxLength(row.maxLength);
        edit->setReadOnly(row.readOnly);
        finish(edit, row, slot);
    }

    void operator()(const PartRow &row, QPushButton *Components::*slot)
    {
        auto *button = new QPushButton(row.text, parentOf(row));
        // Outside a dialog an auto-default button would drop its default role whenever it
        // loses the focus; the window carries the Enter rule instead.
        button->setAutoDefault(false);
        finish(button, row, slot);
    }

    void operator()(const PartRow &row, QTimer *Components::*slot)
    {
        auto *timer = new QTimer(window);
        timer->setObjectName(QString::fromLatin1(row.name));
        components.*slot = timer;
    }

    template <typename W>
    void finish(W *widget, const PartRow &row, W *Components::*slot)
    {
        applyCommon(widget, row);
        keep(widget, slot);
    }

    template <typename W>
    void keep(W *widget, W *Components::*slot)
    {
        components.*slot = widget;
        byName.insert(widget->objectName(), widget);
    }
};

// Walks the containers in tab order, depth first, and collects what takes the focus.
void collectTabChain(const QString &parent, const std::multimap<QString, const PartRow *> &children,
                     const QHash<QString, QWidget *> &byName, QList<QWidget *> &chain)
{
    std::vector<const PartRow *> ordered;
    for (auto [it, end] = children.equal_range(parent); it != end; ++it) {
        if (it->second->tabOrder >= 0)
            ordered.push_back(it->second);
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const PartRow *a, const PartRow *b) { return a->tabOrder < b->tabOrder; });
    for (const PartRow *row : ordered) {
        const QString name = QString::fromLatin1(row->name);
        QWidget *widget = byName.value(name);
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.append(widget);
        collectTabChain(name, children, byName, chain);
    }
}

} // namespace

FontDef windowFont()
{
    return toFontDef(window::windowFont());
}

QColor windowDesignColour()
{
    return toQColor(window::windowDesignColour());
}

void registerFontSubstitutes()
{
    static const bool done = [] {
        for (const auto &[face, substitute] : window::faceSubstitutes())
            QFont::insertSubstitution(QString::fromLatin1(face), QString::fromLatin1(substitute));
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

// The family to ask for: the layout's own name where the machine has that face, else its
// registered substitute where the machine has that, else the name (Qt's own fallbacks then
// choose). Asked for by a name the machine lacks, Qt first has fontconfig list that name's
// fallbacks and then takes the substitute all the same; asking for the substitute at once
// gives the same face without that detour. Decided once per name.
QString resolvedFamily(const char *face)
{
    registerFontSubstitutes();
    static QHash<QString, QString> resolved;
    const QString name = QString::fromLatin1(face);
    const auto known = resolved.constFind(name);
    if (known != resolved.constEnd())
        return *known;
    const QStringList installed = QFontDatabase::families();
    const auto has = [&installed](const QString &family) { return installed.contains(family, Qt::CaseInsensitive); };
    const QString substitute = QFont::substitute(name);
    const QString family = has(name) || !has(substitute) ? name : substitute;
    resolved.insert(name, family);
    return family;
}

} // namespace

QFont makeFont(const FontDef &face)
{
    QFont font(resolvedFamily(face.family));
    font.setPixelSize(face.px);
    // "Arial Black" is a face of its own whose regular style is already heavy.
    const bool black = QLatin1String(face.family) == QLatin1String("Arial Black");
    font.setWeight(black ? QFont::Black : (face.bold ? QFont::Bold : QFont::Normal));
    font.setItalic(face.italic);
    return font;
}

std::vector<PartRow> formLayout()
{
    const std::vector<window::Part> parts = window::formLayout();
    std::vector<PartRow> rows;
    rows.reserve(parts.size());
    std::transform(parts.begin(), parts.end(), std::back_inserter(rows), toRow);
    return rows;
}

QHash<QString, QWidget *> buildForm(QWidget *window, Components &components)
{
    Builder builder{window, components, {}};
    std::multimap<QString, const PartRow *> children;
    const std::vector<PartRow> layout = formLayout();
    for (const PartRow &row : layout) {
        std::visit([&](auto slot) { builder(row, slot); }, row.slot);
        children.emplace(row.parent ? QString::fromLatin1(row.parent) : QString(), &row);
    }

    QList<QWidget *> chain;
    collectTabChain(QString(), children, builder.byName, chain);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    return builder.byName;
}

} // namespace ui
