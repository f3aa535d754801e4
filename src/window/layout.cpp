// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include "flow/memo_texts.h"
#include "text/noop.h"
#include "text/text.h"

namespace window {

namespace {

// Describes the window as plain data. formLayout returns a flat list of parts, tied into a tree by
// the parent names, with the bounds, text, colours, font and starting state of each; the small
// functions after it give the window's own font and colour and a replacement for each font face
// used. The fonts and helpers at the top only serve that list. Nothing here changes while the game
// runs: Controller addresses the parts by name and alters them through the View, beginning with
// FormActivate, which replaces many of the colours and some of the texts given here.
const Font Sans16{"MS Sans Serif", 16, WindowText};
// Shared by ZaehlerE and the two result figures, so that the typed numerator matches the solution
// in size. NennerE spells out the same face and size because its colour is Navy.
const Font Sans32{"MS Sans Serif", 32, WindowText};
// For Check1L and Check2L, the two labels that blink. The colour has to be the Blue that the clock
// compares with: Blinken turns Blue into White and anything else into Blue, and during the first
// 400 idle ticks tickActs counts a label that is not Blue as something still to be repainted,
// which would cut quietTicks short.
const Font Sans13Blue{"MS Sans Serif", 13, Blue};
// For the two outer labels of the title bar, VersionsL and wwwL. FormActivate gives both a text of
// two lines, so a larger size must still fit twice into their heights of 49 and 41.
const Font Sans13SilverBold{"MS Sans Serif", 13, Silver, true};
// For the panels WeiterP and StartP. The buttons WeiterB and StartB use the smaller blue font
// below, although they have the same size of 329 by 33.
const Font Times24Bold{"Times New Roman", 24, WindowText, true};
const Font Times21BlueBold{"Times New Roman", 21, Blue, true};
// For the plus signs and the closing "= 1" of the sum row, which are larger than the figures at 16
// and not bold.
const Font Arial21{"Arial", 21, WindowText};

// Every face named in this file has a row, so a font with a new face needs one too. Arial and
// Arial Black are separate rows with different replacements, so a lookup has to compare whole
// names, not beginnings. Liberation Sans and Liberation Serif have the character widths of Arial
// and Times New Roman, so texts in those two faces keep their line lengths; the other two rows
// give no such match, and their texts may run wider or narrower.
constexpr FaceSubstitute FaceSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Arial Black", "DejaVu Sans"},
};

// Looks up a text that QT_TRANSLATE_NOOP has only marked. Mark and lookup must name the same
// context, "Window", or the translation is not found. The lookup happens while the list is being
// built, so a language chosen later reaches these texts only through another call of formLayout.
std::string shown(const char *text)
{
    // The argument is a variable, so the tools that collect texts for translation find nothing
    // here. Each literal has to carry its own mark at the place where it is written.
    return text::translate("Window", text);
}

// The font of one figure in the sum row, where only the colour varies: the numerators take Yellow,
// Lime, Red, Green and Maroon from left to right, and the denominators are all Navy. It has
// nothing to do with the constant of the same name in FormActivate, which colours the boxes behind
// the figures.
Font sumFigure(Colour colour)
{
    return {"MS Sans Serif", 16, colour, true};
}

} // namespace

// Bounds are left, top, width and height, counted from the parent's corner. WeiterB at {8, 432}
// lies in ArbeitsP, itself at {552, 80}, and so lands at 552 + 8 = 560 and 80 + 432 = 512, exactly
// where WeiterP is. StartB and StartP coincide in the same way at {560, 552}. Move both parts of
// such a pair together. The names are the keys Controller uses, so renaming a part means changing
// them there and in its children's parent field.
std::vector<Part> formLayout()
{
    // Shared by the ten figure boxes, until FormActivate sets them to 0xE0E0FF. Their five
    // fractions repeat every 64 units, with left edges at 16, 80, 144, 208 and 272, so a change to
    // one column applies to the others as well.
    const Colour sumBox = White;
    // The fields must keep the order in which Part declares them, and one left out takes its
    // default. Parents are listed before their children. tabOrder starts again at 0 within a
    // parent and does not follow the order of this list. Some parts share space and take turns by
    // visibility: CheckP has the same bounds as ErgebnisP, SummenP lies across HilfeL, and HintP
    // lies across WeiterP and StartP. The entries take three characters, enough for 144, the
    // largest number of cells.
    return {
        // Direct children of the window.
        {.name = "HilfeL", .kind = Kind::Label, .bounds = {16, 608, 521, 65},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Doku-Text: Auf das Spielfeld (hier oben) klicken!")),
         .font = Font{"Times New Roman", 19, WindowText}, .align = Align::Centred},
        {.name = "HymneP", .kind = Kind::Label, .bounds = {16, 80, 521, 521},
         .text = "HymneP", .colour = Red, .align = Align::Caption, .bevel = Bevel::Raised,
         .visible = false, .tabOrder = 9},
        {.name = "WidmungsM", .kind = Kind::Memo, .bounds = {16, 80, 881, 601},
         .text = flow::Widmung(), .colour = Fuchsia,
         .font = Font{"Times New Roman", 27, Purple, true, true}, .align = Align::Centred,
         .visible = false, .tabOrder = 10, .closesOnClick = true, .linesByHand = true},
        {.name = "SpielfeldP", .kind = Kind::Label, .bounds = {16, 80, 521, 521},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Spielfeld")), .colour = Navy,
         .align = Align::Caption, .bevel = Bevel::Raised, .tabOrder = 0},
        {.name = "DokuM", .kind = Kind::Memo, .bounds = {16, 80, 521, 585},
         .text = flow::Dokumentation(), .colour = Aqua, .align = Align::Left, .readOnly = true,
         .tabOrder = 8, .scrollBar = true, .closesOnClick = true, .linesByHand = true},
        {.name = "CheckB", .kind = Kind::Button, .bounds = {808, 616, 75, 25},
         .text = "CheckB", .colour = ButtonFace, .tabOrder = 3},
        {.name = "ArbeitsP", .kind = Kind::Label, .bounds = {552, 80, 345, 521},
         .colour = ButtonFace, .font = Font{"Arial Black", 64, Blue}, .align = Align::Caption,
         .bevel = Bevel::Raised, .tabOrder = 1},
        {.name = "SummenP", .kind = Kind::Label, .bounds = {16, 604, 521, 69},
         .colour = ButtonFace, .align = Align::Caption, .bevel = Bevel::Raised, .visible = false,
         .tabOrder = 2},
        {.name = "TitelP", .kind = Kind::Label, .bounds = {16, 8, 881, 57},
         .text = "TitelP", .colour = Purple, .align = Align::Caption,
         .bevel = Bevel::Raised, .tabOrder = 4},
        {.name = "EndeP", .kind = Kind::Label, .bounds = {552, 608, 345, 65},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Programm-Ende")), .colour = Purple,
         .font = Font{"Times New Roman", 24, Fuchsia, true}, .align = Align::Caption,
         .bevel = Bevel::Raised, .tabOrder = 5},
        {.name = "WeiterP", .kind = Kind::Label, .bounds = {560, 512, 329, 33},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Weiter (gleiches Spielfeld)")),
         .colour = ButtonFace, .font = Times24Bold, .align = Align::Caption, .bevel = Bevel::Raised,
         .enabled = false, .tabOrder = 6},
        {.name = "StartP", .kind = Kind::Label, .bounds = {560, 552, 329, 33},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Starten (neues Spielfeld)")),
         .colour = ButtonFace, .font = Times24Bold, .align = Align::Caption, .bevel = Bevel::Raised,
         .tabOrder = 7},
        {.name = "HintP", .kind = Kind::Label, .bounds = {568, 516, 313, 65},
         .text = "HintP", .colour = ButtonFace, .align = Align::Caption,
         .bevel = Bevel::Raised, .visible = false, .tabOrder = 11},
        {.name = "Timer1", .kind = Kind::Timer},

        // The board. No bevel: the board's border is black, like the lines between its cells.
        {.name = "SpielP", .kind = Kind::Label, .parent = "SpielfeldP", .bounds = {4, 4, 513, 513},
         .text = "SpielP", .colour = Black, .align = Align::Caption, .tabOrder = 0},

        // The work area.
        {.name = "Bruchstrich1L", .kind = Kind::Label, .parent = "ArbeitsP",
         .bounds = {72, 264, 89, 9}, .text = "Bruchstrich1L", .colour = Black},
        {.name = "ZaehlerEingabeL", .kind = Kind::Label, .parent = "ArbeitsP",
         .bounds = {16, 216, 57, 25}, .text = shown(QT_TRANSLATE_NOOP("Window", "Zähler:")),
         .font = Sans16},
        {.name = "NennerEingabeL", .kind = Kind::Label, .parent = "ArbeitsP",
         .bounds = {16, 288, 57, 25}, .text = shown(QT_TRANSLATE_NOOP("Window", "Nenner:")),
         .font = Sans16},
        {.name = "AufgabeM", .kind = Kind::Memo, .parent = "ArbeitsP", .bounds = {8, 16, 329, 169},
         .text = flow::Einladung(), .colour = Blue, .font = Font{"Arial Black", 16, Navy},
         .align = Align::Centred, .readOnly = true, .tabOrder = 0},
        {.name = "ZaehlerE", .kind = Kind::Entry, .parent = "ArbeitsP", .bounds = {80, 208, 73, 45},
         .colour = Aqua, .font = Sans32, .tabOrder = 1, .maxLength = 3},
        {.name = "NennerE", .kind = Kind::Entry, .parent = "ArbeitsP", .bounds = {80, 280, 73, 45},
         .colour = Aqua, .font = Font{"MS Sans Serif", 32, Navy}, .tabOrder = 2,
         .maxLength = 3},
        {.name = "ErgebnisP", .kind = Kind::Label, .parent = "ArbeitsP",
         .bounds = {224, 200, 105, 137}, .colour = ButtonFace, .align = Align::Caption,
         .bevel = Bevel::Raised, .tabOrder = 3},
        {.name = "CheckP", .kind = Kind::Label, .parent = "ArbeitsP", .bounds = {224, 200, 105, 137},
         .text = "?", .colour = Purple, .align = Align::Caption, .bevel = Bevel::Raised,
         .tabOrder = 4},
        {.name = "StartB", .kind = Kind::Button, .parent = "ArbeitsP", .bounds = {8, 472, 329, 33},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Start (neues Feld)")), .colour = ButtonFace,
         .font = Times21BlueBold, .tabOrder = 5},
        {.name = "WeiterB", .kind = Kind::Button, .parent = "ArbeitsP", .bounds = {8, 432, 329, 33},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Weiter (gleiches Feld)")), .colour = ButtonFace,
         .font = Times21BlueBold, .tabOrder = 6},
        {.name = "PunkteP", .kind = Kind::Label, .parent = "ArbeitsP", .bounds = {8, 344, 329, 81},
         .colour = ButtonFace, .font = Font{"Arial Black", 16, Black}, .align = Align::Caption,
         .bevel = Bevel::Raised, .tabOrder = 7},
        {.name = "GleichP", .kind = Kind::Label, .parent = "ArbeitsP", .bounds = {168, 216, 49, 101},
         .colour = ButtonFace, .font = Font{"Arial Black", 48, Black}, .align = Align::Caption,
         .tabOrder = 8},

        // The result field.
        {.name = "ZaehlerL", .kind = Kind::Label, .parent = "ErgebnisP", .bounds = {16, 16, 73, 41},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Zähler")), .font = Sans32,
         .align = Align::Centred},
        {.name = "NennerL", .kind = Kind::Label, .parent = "ErgebnisP", .bounds = {16, 84, 73, 41},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Nenner")), .font = Sans32,
         .align = Align::Centred},
        {.name = "Bruchstrich2L", .kind = Kind::Label, .parent = "ErgebnisP",
         .bounds = {8, 64, 89, 9}, .text = "Bruchstrich2L", .colour = Black},

        // The check field.
        {.name = "Check1L", .kind = Kind::Label, .parent = "CheckP", .bounds = {8, 8, 89, 25},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Lösung")), .font = Sans13Blue,
         .align = Align::Centred, .blinks = true},
        {.name = "Check2L", .kind = Kind::Label, .parent = "CheckP", .bounds = {8, 112, 89, 17},
         .text = shown(QT_TRANSLATE_NOOP("Window", "prüfen")), .font = Sans13Blue,
         .align = Align::Centred, .blinks = true},

        // The score panel.
        {.name = "PunkteTitelL", .kind = Kind::Label, .parent = "PunkteP",
         .bounds = {16, 16, 73, 25}, .text = shown(QT_TRANSLATE_NOOP("Window", "Punkte:"))},
        {.name = "PunkteL", .kind = Kind::Label, .parent = "PunkteP", .bounds = {96, 8, 209, 57},
         .text = "0", .font = Font{"Arial Black", 32, Navy}, .align = Align::Right},
        {.name = "MeldungL", .kind = Kind::Label, .parent = "PunkteP", .bounds = {16, 48, 297, 23},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Level:")), .align = Align::Centred},

        // The equals sign.
        {.name = "GleichL", .kind = Kind::Label, .parent = "GleichP", .bounds = {4, 16, 41, 69},
         .text = "=", .colour = ButtonFace, .align = Align::Centred},

        // The sum row.
        {.name = "zgbL", .kind = Kind::Label, .parent = "SummenP", .bounds = {16, 8, 40, 20},
         .text = "zgbL", .colour = sumBox, .font = sumFigure(Yellow), .align = Align::Centred},
        {.name = "BruchstrichGelbL", .kind = Kind::Label, .parent = "SummenP",
         .bounds = {16, 30, 41, 8}, .colour = Black},
        {.name = "ngbL", .kind = Kind::Label, .parent = "SummenP", .bounds = {16, 40, 40, 20},
         .text = "ngbL", .colour = sumBox, .font = sumFigure(Navy), .align = Align::Centred},
        {.name = "plus1L", .kind = Kind::Label, .parent = "SummenP", .bounds = {56, 24, 25, 20},
         .text = "+", .font = Arial21, .align = Align::Centred},
        {.name = "zhgnL", .kind = Kind::Label, .parent = "SummenP", .bounds = {80, 8, 40, 20},
         .text = "zhgnL", .colour = sumBox, .font = sumFigure(Lime), .align = Align::Centred},
        {.name = "BruchstrichHGruenL", .kind = Kind::Label, .parent = "SummenP",
         .bounds = {80, 30, 41, 8}, .colour = Black},
        {.name = "nhgnL", .kind = Kind::Label, .parent = "SummenP", .bounds = {80, 40, 40, 20},
         .text = "nhgnL", .colour = sumBox, .font = sumFigure(Navy), .align = Align::Centred},
        {.name = "plus2L", .kind = Kind::Label, .parent = "SummenP", .bounds = {120, 24, 25, 20},
         .text = "+", .font = Arial21, .align = Align::Centred},
        {.name = "zhrtL", .kind = Kind::Label, .parent = "SummenP", .bounds = {144, 8, 40, 20},
         .text = "zhrtL", .colour = sumBox, .font = sumFigure(Red), .align = Align::Centred},
        {.name = "BruchstrichHRotL", .kind = Kind::Label, .parent = "SummenP",
         .bounds = {144, 30, 41, 8}, .colour = Black},
        {.name = "nhrtL", .kind = Kind::Label, .parent = "SummenP", .bounds = {144, 40, 40, 20},
         .text = "nhrtL", .colour = sumBox, .font = sumFigure(Navy), .align = Align::Centred},
        {.name = "plus3L", .kind = Kind::Label, .parent = "SummenP", .bounds = {184, 24, 25, 20},
         .text = "+", .font = Arial21, .align = Align::Centred},
        {.name = "zdgnL", .kind = Kind::Label, .parent = "SummenP", .bounds = {208, 8, 40, 20},
         .text = "zdgnL", .colour = sumBox, .font = sumFigure(Green), .align = Align::Centred},
        {.name = "BruchstrichDGruenL", .kind = Kind::Label, .parent = "SummenP",
         .bounds = {208, 30, 41, 8}, .colour = Black},
        {.name = "ndgnL", .kind = Kind::Label, .parent = "SummenP", .bounds = {208, 40, 40, 20},
         .text = "ndgnL", .colour = sumBox, .font = sumFigure(Navy), .align = Align::Centred},
        {.name = "plus4L", .kind = Kind::Label, .parent = "SummenP", .bounds = {248, 24, 25, 20},
         .text = "+", .font = Arial21, .align = Align::Centred},
        {.name = "zdrtL", .kind = Kind::Label, .parent = "SummenP", .bounds = {272, 8, 40, 20},
         .text = "zdrtL", .colour = sumBox, .font = sumFigure(Maroon), .align = Align::Centred},
        {.name = "BruchstrichDRotL", .kind = Kind::Label, .parent = "SummenP",
         .bounds = {272, 30, 41, 8}, .colour = Black},
        {.name = "ndrtL", .kind = Kind::Label, .parent = "SummenP", .bounds = {272, 40, 40, 20},
         .text = "ndrtL", .colour = sumBox, .font = sumFigure(Navy), .align = Align::Centred},
        {.name = "gleich1L", .kind = Kind::Label, .parent = "SummenP", .bounds = {320, 24, 169, 33},
         .text = shown(QT_TRANSLATE_NOOP("Window", "= 1 (Ganzes)")), .font = Arial21,
         .align = Align::Centred},

        // The title bar.
        {.name = "VersionsL", .kind = Kind::Label, .parent = "TitelP", .bounds = {40, 8, 172, 49},
         .text = "Orvelin", .font = Sans13SilverBold, .align = Align::Centred},
        {.name = "TitelL", .kind = Kind::Label, .parent = "TitelP", .bounds = {280, 8, 321, 41},
         .text = "Mosaika", .font = Font{"Times New Roman", 37, Yellow, true, true},
         .align = Align::Centred},
        {.name = "wwwL", .kind = Kind::Label, .parent = "TitelP", .bounds = {680, 8, 172, 41},
         .text = shown(QT_TRANSLATE_NOOP("Window", "Freeware")), .font = Sans13SilverBold,
         .align = Align::Centred},

        // The victory memo and the hint line.
        {.name = "HymneM", .kind = Kind::Memo, .parent = "HymneP", .bounds = {24, 24, 473, 473},
         .text = flow::Hymne(), .colour = WindowColour,
         .font = Font{"Times New Roman", 32, Yellow, true, true}, .align = Align::Centred,
         .tabOrder = 0},
        {.name = "HintL", .kind = Kind::Label, .parent = "HintP", .bounds = {8, 8, 297, 49},
         .text = "HintL", .font = Font{"Arial", 19, Blue, false, true},
         .align = Align::Centred},
    };
}

// Hands out a copy of the font that the captions beside the two entries also name, so a change to
// Sans16 alters both.
Font windowFont()
{
    return Sans16;
}

// Kept apart from the list because the window itself is no Part. It holds only until FormActivate
// gives MosaikaF the colour 0xE060E0.
Colour windowDesignColour()
{
    return Fuchsia;
}

// The span refers to the constant table above, which lasts as long as the program, so callers may
// keep it and have nothing to free. A table local to this function would be gone on return.
std::span<const FaceSubstitute> faceSubstitutes()
{
    return FaceSubstitutes;
}

} // namespace window
