// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_layout.h"

#include "colours.h"
#include "entry_style.h"
#include "memo.h"
#include "flow/memo_texts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <map>
#include <utility>

namespace ui {

namespace {

using C = Components;
using Bevel = Label::Bevel;

constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment Caption = Qt::AlignCenter;

const FontDef Sans16{"MS Sans Serif", 16, WindowText};
const FontDef Sans32{"MS Sans Serif", 32, WindowText};
const FontDef Sans13Blue{"MS Sans Serif", 13, Blue};
const FontDef Sans13SilverBold{"MS Sans Serif", 13, Silver, true};
const FontDef Times24Bold{"Times New Roman", 24, WindowText, true};
const FontDef Times21BlueBold{"Times New Roman", 21, Blue, true};
const FontDef Arial21{"Arial", 21, WindowText};

QString shown(const char *text)
{
    return QCoreApplication::translate("Window", text);
}

// The layout names Windows faces; these are their nearest Linux counterparts.
constexpr std::pair<const char *, const char *> FaceSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Arial Black", "DejaVu Sans"},
};

FontDef sumFigure(const QColor &colour)
{
    return {"MS Sans Serif", 16, colour, true};
}

std::vector<PartRow> makeLayout()
{
    const QColor sumBox = White;
    return {
        // Direct children of the window.
        {.name = "HilfeL", .slot = &C::HilfeL, .bounds = {16, 608, 521, 65},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Doku-Text: Auf das Spielfeld (hier oben) klicken!")),
         .font = FontDef{"Times New Roman", 19, WindowText}, .align = Centred},
        {.name = "HymneP", .slot = &C::HymneP, .bounds = {16, 80, 521, 521},
         .text = QStringLiteral("HymneP"), .colour = Red, .align = Caption, .bevel = Bevel::Raised,
         .visible = false, .tabOrder = 9},
        {.name = "WidmungsM", .slot = &C::WidmungsM, .bounds = {16, 80, 881, 601},
         .text = QString::fromStdString(flow::Widmung()), .colour = Fuchsia,
         .font = FontDef{"Times New Roman", 27, Purple, true, true}, .align = Centred,
         .visible = false, .tabOrder = 10, .closesOnClick = true, .linesByHand = true},
        {.name = "SpielfeldP", .slot = &C::SpielfeldP, .bounds = {16, 80, 521, 521},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Spielfeld")), .colour = Navy, .align = Caption,
         .bevel = Bevel::Raised, .tabOrder = 0},
        {.name = "DokuM", .slot = &C::DokuM, .bounds = {16, 80, 521, 585},
         .text = QString::fromStdString(flow::Dokumentation()), .colour = Aqua, .align = Left, .readOnly = true, .tabOrder = 8,
         .scrollBar = true, .closesOnClick = true, .linesByHand = true},
        {.name = "CheckB", .slot = &C::CheckB, .bounds = {808, 616, 75, 25},
         .text = QStringLiteral("CheckB"), .colour = ButtonFace, .tabOrder = 3},
        {.name = "ArbeitsP", .slot = &C::ArbeitsP, .bounds = {552, 80, 345, 521},
         .colour = ButtonFace, .font = FontDef{"Arial Black", 64, Blue}, .align = Caption,
         .bevel = Bevel::Raised, .tabOrder = 1},
        {.name = "SummenP", .slot = &C::SummenP, .bounds = {16, 604, 521, 69},
         .colour = ButtonFace, .align = Caption, .bevel = Bevel::Raised, .visible = false,
         .tabOrder = 2},
        {.name = "TitelP", .slot = &C::TitelP, .bounds = {16, 8, 881, 57},
         .text = QStringLiteral("TitelP"), .colour = Purple, .align = Caption,
         .bevel = Bevel::Raised, .tabOrder = 4},
        {.name = "EndeP", .slot = &C::EndeP, .bounds = {552, 608, 345, 65},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Programm-Ende")), .colour = Purple,
         .font = FontDef{"Times New Roman", 24, Fuchsia, true}, .align = Caption,
         .bevel = Bevel::Raised, .tabOrder = 5},
        {.name = "WeiterP", .slot = &C::WeiterP, .bounds = {560, 512, 329, 33},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Weiter (gleiches Spielfeld)")), .colour = ButtonFace,
         .font = Times24Bold, .align = Caption, .bevel = Bevel::Raised, .enabled = false,
         .tabOrder = 6},
        {.name = "StartP", .slot = &C::StartP, .bounds = {560, 552, 329, 33},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Starten (neues Spielfeld)")), .colour = ButtonFace,
         .font = Times24Bold, .align = Caption, .bevel = Bevel::Raised, .tabOrder = 7},
        {.name = "HintP", .slot = &C::HintP, .bounds = {568, 516, 313, 65},
         .text = QStringLiteral("HintP"), .colour = ButtonFace, .align = Caption,
         .bevel = Bevel::Raised, .visible = false, .tabOrder = 11},
        {.name = "Timer1", .slot = &C::Timer1},

        // The board. No bevel: the board's border is black, like the lines between its cells.
        {.name = "SpielP", .slot = &C::SpielP, .parent = "SpielfeldP", .bounds = {4, 4, 513, 513},
         .text = QStringLiteral("SpielP"), .colour = Black, .align = Caption, .tabOrder = 0},

        // The work area.
        {.name = "Bruchstrich1L", .slot = &C::Bruchstrich1L, .parent = "ArbeitsP",
         .bounds = {72, 264, 89, 9}, .text = QStringLiteral("Bruchstrich1L"), .colour = Black},
        {.name = "ZaehlerEingabeL", .slot = &C::ZaehlerEingabeL, .parent = "ArbeitsP",
         .bounds = {16, 216, 57, 25}, .text = shown(QT_TRANSLATE_NOOP("Window", "Zähler:")), .font = Sans16},
        {.name = "NennerEingabeL", .slot = &C::NennerEingabeL, .parent = "ArbeitsP",
         .bounds = {16, 288, 57, 25}, .text = shown(QT_TRANSLATE_NOOP("Window", "Nenner:")), .font = Sans16},
        {.name = "AufgabeM", .slot = &C::AufgabeM, .parent = "ArbeitsP", .bounds = {8, 16, 329, 169},
         .text = QString::fromStdString(flow::Einladung()), .colour = Blue, .font = FontDef{"Arial Black", 16, Navy},
         .align = Centred, .readOnly = true, .tabOrder = 0},
        {.name = "ZaehlerE", .slot = &C::ZaehlerE, .parent = "ArbeitsP", .bounds = {80, 208, 73, 45},
         .colour = Aqua, .font = Sans32, .tabOrder = 1, .maxLength = 3},
        {.name = "NennerE", .slot = &C::NennerE, .parent = "ArbeitsP", .bounds = {80, 280, 73, 45},
         .colour = Aqua, .font = FontDef{"MS Sans Serif", 32, Navy}, .tabOrder = 2,
         .maxLength = 3},
        {.name = "ErgebnisP", .slot = &C::ErgebnisP, .parent = "ArbeitsP",
         .bounds = {224, 200, 105, 137}, .colour = ButtonFace, .align = Caption,
         .bevel = Bevel::Raised, .tabOrder = 3},
        {.name = "CheckP", .slot = &C::CheckP, .parent = "ArbeitsP", .bounds = {224, 200, 105, 137},
         .text = QStringLiteral("?"), .colour = Purple, .align = Caption, .bevel = Bevel::Raised,
         .tabOrder = 4},
        {.name = "StartB", .slot = &C::StartB, .parent = "ArbeitsP", .bounds = {8, 472, 329, 33},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Start (neues Feld)")), .colour = ButtonFace, .font = Times21BlueBold,
         .tabOrder = 5},
        {.name = "WeiterB", .slot = &C::WeiterB, .parent = "ArbeitsP", .bounds = {8, 432, 329, 33},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Weiter (gleiches Feld)")), .colour = ButtonFace,
         .font = Times21BlueBold, .tabOrder = 6},
        {.name = "PunkteP", .slot = &C::PunkteP, .parent = "ArbeitsP", .bounds = {8, 344, 329, 81},
         .colour = ButtonFace, .font = FontDef{"Arial Black", 16, Black}, .align = Caption,
         .bevel = Bevel::Raised, .tabOrder = 7},
        {.name = "GleichP", .slot = &C::GleichP, .parent = "ArbeitsP", .bounds = {168, 216, 49, 101},
         .colour = ButtonFace, .font = FontDef{"Arial Black", 48, Black}, .align = Caption,
         .tabOrder = 8},

        // The result field.
        {.name = "ZaehlerL", .slot = &C::ZaehlerL, .parent = "ErgebnisP", .bounds = {16, 16, 73, 41},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Zähler")), .font = Sans32, .align = Centred},
        {.name = "NennerL", .slot = &C::NennerL, .parent = "ErgebnisP", .bounds = {16, 84, 73, 41},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Nenner")), .font = Sans32, .align = Centred},
        {.name = "Bruchstrich2L", .slot = &C::Bruchstrich2L, .parent = "ErgebnisP",
         .bounds = {8, 64, 89, 9}, .text = QStringLiteral("Bruchstrich2L"), .colour = Black},

        // The check field.
        {.name = "Check1L", .slot = &C::Check1L, .parent = "CheckP", .bounds = {8, 8, 89, 25},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Lösung")), .font = Sans13Blue, .align = Centred,
         .blinks = true},
        {.name = "Check2L", .slot = &C::Check2L, .parent = "CheckP", .bounds = {8, 112, 89, 17},
         .text = shown(QT_TRANSLATE_NOOP("Window", "prüfen")), .font = Sans13Blue, .align = Centred,
         .blinks = true},

        // The score panel.
        {.name = "PunkteTitelL", .slot = &C::PunkteTitelL, .parent = "PunkteP",
         .bounds = {16, 16, 73, 25}, .text = shown(QT_TRANSLATE_NOOP("Window", "Punkte:"))},
        {.name = "PunkteL", .slot = &C::PunkteL, .parent = "PunkteP", .bounds = {96, 8, 209, 57},
         .text = QStringLiteral("0"), .font = FontDef{"Arial Black", 32, Navy}, .align = Right},
        {.name = "MeldungL", .slot = &C::MeldungL, .parent = "PunkteP", .bounds = {16, 48, 297, 23},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Level:")), .align = Centred},

        // The equals sign.
        {.name = "GleichL", .slot = &C::GleichL, .parent = "GleichP", .bounds = {4, 16, 41, 69},
         .text = QStringLiteral("="), .colour = ButtonFace, .align = Centred},

        // The sum row.
        {.name = "zgbL", .slot = &C::zgbL, .parent = "SummenP", .bounds = {16, 8, 40, 20},
         .text = QStringLiteral("zgbL"), .colour = sumBox, .font = sumFigure(Yellow), .align = Centred},
        {.name = "BruchstrichGelbL", .slot = &C::BruchstrichGelbL, .parent = "SummenP",
         .bounds = {16, 30, 41, 8}, .colour = Black},
        {.name = "ngbL", .slot = &C::ngbL, .parent = "SummenP", .bounds = {16, 40, 40, 20},
         .text = QStringLiteral("ngbL"), .colour = sumBox, .font = sumFigure(Navy), .align = Centred},
        {.name = "plus1L", .slot = &C::plus1L, .parent = "SummenP", .bounds = {56, 24, 25, 20},
         .text = QStringLiteral("+"), .font = Arial21, .align = Centred},
        {.name = "zhgnL", .slot = &C::zhgnL, .parent = "SummenP", .bounds = {80, 8, 40, 20},
         .text = QStringLiteral("zhgnL"), .colour = sumBox, .font = sumFigure(Lime), .align = Centred},
        {.name = "BruchstrichHGruenL", .slot = &C::BruchstrichHGruenL, .parent = "SummenP",
         .bounds = {80, 30, 41, 8}, .colour = Black},
        {.name = "nhgnL", .slot = &C::nhgnL, .parent = "SummenP", .bounds = {80, 40, 40, 20},
         .text = QStringLiteral("nhgnL"), .colour = sumBox, .font = sumFigure(Navy), .align = Centred},
        {.name = "plus2L", .slot = &C::plus2L, .parent = "SummenP", .bounds = {120, 24, 25, 20},
         .text = QStringLiteral("+"), .font = Arial21, .align = Centred},
        {.name = "zhrtL", .slot = &C::zhrtL, .parent = "SummenP", .bounds = {144, 8, 40, 20},
         .text = QStringLiteral("zhrtL"), .colour = sumBox, .font = sumFigure(Red), .align = Centred},
        {.name = "BruchstrichHRotL", .slot = &C::BruchstrichHRotL, .parent = "SummenP",
         .bounds = {144, 30, 41, 8}, .colour = Black},
        {.name = "nhrtL", .slot = &C::nhrtL, .parent = "SummenP", .bounds = {144, 40, 40, 20},
         .text = QStringLiteral("nhrtL"), .colour = sumBox, .font = sumFigure(Navy), .align = Centred},
        {.name = "plus3L", .slot = &C::plus3L, .parent = "SummenP", .bounds = {184, 24, 25, 20},
         .text = QStringLiteral("+"), .font = Arial21, .align = Centred},
        {.name = "zdgnL", .slot = &C::zdgnL, .parent = "SummenP", .bounds = {208, 8, 40, 20},
         .text = QStringLiteral("zdgnL"), .colour = sumBox, .font = sumFigure(Green), .align = Centred},
        {.name = "BruchstrichDGruenL", .slot = &C::BruchstrichDGruenL, .parent = "SummenP",
         .bounds = {208, 30, 41, 8}, .colour = Black},
        {.name = "ndgnL", .slot = &C::ndgnL, .parent = "SummenP", .bounds = {208, 40, 40, 20},
         .text = QStringLiteral("ndgnL"), .colour = sumBox, .font = sumFigure(Navy), .align = Centred},
        {.name = "plus4L", .slot = &C::plus4L, .parent = "SummenP", .bounds = {248, 24, 25, 20},
         .text = QStringLiteral("+"), .font = Arial21, .align = Centred},
        {.name = "zdrtL", .slot = &C::zdrtL, .parent = "SummenP", .bounds = {272, 8, 40, 20},
         .text = QStringLiteral("zdrtL"), .colour = sumBox, .font = sumFigure(Maroon), .align = Centred},
        {.name = "BruchstrichDRotL", .slot = &C::BruchstrichDRotL, .parent = "SummenP",
         .bounds = {272, 30, 41, 8}, .colour = Black},
        {.name = "ndrtL", .slot = &C::ndrtL, .parent = "SummenP", .bounds = {272, 40, 40, 20},
         .text = QStringLiteral("ndrtL"), .colour = sumBox, .font = sumFigure(Navy), .align = Centred},
        {.name = "gleich1L", .slot = &C::gleich1L, .parent = "SummenP", .bounds = {320, 24, 169, 33},
         .text = shown(QT_TRANSLATE_NOOP("Window", "= 1 (Ganzes)")), .font = Arial21, .align = Centred},

        // The title bar.
        {.name = "VersionsL", .slot = &C::VersionsL, .parent = "TitelP", .bounds = {40, 8, 172, 49},
         .text = QStringLiteral("Orvelin"), .font = Sans13SilverBold, .align = Centred},
        {.name = "TitelL", .slot = &C::TitelL, .parent = "TitelP", .bounds = {280, 8, 321, 41},
         .text = QStringLiteral("Mosaika"),
         .font = FontDef{"Times New Roman", 37, Yellow, true, true}, .align = Centred},
        {.name = "wwwL", .slot = &C::wwwL, .parent = "TitelP", .bounds = {680, 8, 172, 41},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Freeware")), .font = Sans13SilverBold, .align = Centred},

        // The victory memo and the hint line.
        {.name = "HymneM", .slot = &C::HymneM, .parent = "HymneP", .bounds = {24, 24, 473, 473},
         .text = QString::fromStdString(flow::Hymne()), .colour = WindowColour,
         .font = FontDef{"Times New Roman", 32, Yellow, true, true}, .align = Centred,
         .tabOrder = 0},
        {.name = "HintL", .slot = &C::HintL, .parent = "HintP", .bounds = {8, 8, 297, 49},
         .text = QStringLiteral("HintL"), .font = FontDef{"Arial", 19, Blue, false, true},
         .align = Centred},
    };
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
    return Sans16;
}

QColor windowDesignColour()
{
    return Fuchsia;
}

void registerFontSubstitutes()
{
    static const bool done = [] {
        for (const auto &[face, substitute] : FaceSubstitutes)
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
    // Made on each call: the texts are those of the language in use.
    return makeLayout();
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
