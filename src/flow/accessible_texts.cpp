// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_texts.h"

#include "game/tables.h"
#include "language/language.h"

#include <QCoreApplication>
#include <QStringList>

namespace flow {

namespace {

using K = AccessibleKind;

// Holds the German wording for assistive tools and puts it together with what the window shows. A
// table with one row per component gives the fixed name, description and kind; accessibleText
// finds a row by the component's name, and accessibleName joins that row with the shown text. The
// functions after it build sentences for the board's cells, headings and sum row from values the
// caller passes in. All wording is looked up in the translation context AccessibleTexts, and a
// text without a translation stays German.
QString said(const char *text)
{
    return QCoreApplication::translate("AccessibleTexts", text);
}

// Builds the whole table in the language in force when it runs, since each text is translated here
// and stored as a finished QString. QT_TRANSLATE_NOOP only marks a literal for the translation
// tools; said does the lookup at run time. The context in the macro must therefore be the one said
// uses, or the translation is not found and the German text appears.
std::vector<AccessibleText> makeTexts()
{
    // The seven fraction lines of the window share this one name, so it is translated once.
    const QString bar = said(QT_TRANSLATE_NOOP("AccessibleTexts", "Bruchstrich"));
    // A row that stops early takes the defaults of AccessibleText: kind Text, and the shown text
    // left out of the name. A label whose content changes, such as PunkteL, needs the final true,
    // or only its fixed name would be read. The component names are lookup keys and are not
    // translated.
    return {
        // The board.
        {"SpielfeldP", {}, {}, K::Unpresented}, // the board's frame
        {"SpielP", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Spielfeld")),
         said(QT_TRANSLATE_NOOP("AccessibleTexts",
                                "Die farbigen Quadrate. Jedes Quadrat nennt seine Farbe, seine Zeile und "
                                "seine Spalte. Ein Klick zeigt oder verbirgt die Anleitung.")),
         K::Group},

        // The question and the answer.
        {"ArbeitsP", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Arbeitsfeld")), {}, K::Group},
        {"AufgabeM", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Aufgabe")),
         said(QT_TRANSLATE_NOOP("AccessibleTexts",
                                "Hier steht die Frage zum Spielfeld und die Antwort auf deinen Bruch."))},
        {"ZaehlerEingabeL", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Zähler:"))},
        {"NennerEingabeL", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Nenner:"))},
        {"ZaehlerE", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Zähler")),
         said(QT_TRANSLATE_NOOP("AccessibleTexts",
                                "Die Anzahl der Quadrate in der gefragten Farbe."))},
        {"NennerE", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Nenner")), said(QT_TRANSLATE_NOOP("AccessibleTexts",
                                                                                                 "Die Anzahl aller Quadrate."))},
        {"Bruchstrich1L", bar},
        {"GleichP", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Gleichheitszeichen")), {}, K::Group},
        {"GleichL", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Gleichheitszeichen")),
         said(QT_TRANSLATE_NOOP("AccessibleTexts", "Es hat die Farbe, nach der gefragt ist."))},
        // The check field, drawn over its button, and its two lines.
        {"CheckP", {}, {}, K::Unpresented},
        {"Check1L", {}, {}, K::Unpresented},
        {"Check2L", {}, {}, K::Unpresented},
        {"CheckB", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Lösung prüfen")),
         said(QT_TRANSLATE_NOOP("AccessibleTexts",
                                "Prüft deinen Bruch. Danach steht hier die richtige Lösung."))},
        {"ErgebnisP", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Ergebnis")),
         said(QT_TRANSLATE_NOOP("AccessibleTexts", "Die richtige Lösung als gekürzter Bruch.")), K::Group},
        {"ZaehlerL", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Zähler der Lösung")), {}, K::Text, true},
        {"NennerL", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Nenner der Lösung")), {}, K::Text, true},
        {"Bruchstrich2L", bar},

        // The score and the level.
        {"PunkteP", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Punktestand")), {}, K::Group},
        {"PunkteTitelL", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Punkte:"))},
        {"PunkteL", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Punkte")),
         said(QT_TRANSLATE_NOOP("AccessibleTexts",
                                "Richtige Antworten bringen Punkte. Nach einer falschen bleiben vier "
                                "Fünftel der Punkte, abgerundet.")),
         K::Text,
         true},
        {"MeldungL", {}, said(QT_TRANSLATE_NOOP("AccessibleTexts",
                                                "Das Niveau, das dein Punktestand erreicht hat.")), K::Text,
         true},

        // Starting, continuing, ending.
        // The panels are drawn over the buttons that take the focus.
        {"StartP", {}, {}, K::Unpresented},
        {"StartB", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Starten (neues Spielfeld)")),
         said(QT_TRANSLATE_NOOP("AccessibleTexts", "Beginnt ein neues Spielfeld mit neuen Fragen."))},
        {"WeiterP", {}, {}, K::Unpresented},
        {"WeiterB", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Weiter (gleiches Spielfeld)")),
         said(QT_TRANSLATE_NOOP("AccessibleTexts",
                                "Stellt die nächste Frage zum gleichen Spielfeld."))},
        {"EndeP", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Programm-Ende")), said(QT_TRANSLATE_NOOP("AccessibleTexts",
                                                                                                      "Beendet das Spiel.")), K::Button},
        {"HintP", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Hinweis")), {}, K::Group},
        {"HintL", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Hinweis")), {}, K::Text, true},

        // Below the board and across the top.
        {"SummenP", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Summe")),
         said(QT_TRANSLATE_NOOP("AccessibleTexts",
                                "Die Anteile, die du auf diesem Spielfeld schon gefunden hast.")), K::Group},
        {"TitelP", QStringLiteral("Mosaika"), said(QT_TRANSLATE_NOOP("AccessibleTexts",
                                                                     "Ein Klick zeigt die Widmung.")),
         K::Button},
        {"TitelL", {}, {}, K::Unpresented}, // the title's lettering
        {"BruchstrichGelbL", bar},
        {"BruchstrichHGruenL", bar},
        {"BruchstrichHRotL", bar},
        {"BruchstrichDGruenL", bar},
        {"BruchstrichDRotL", bar},

        // The overlays.
        {"DokuM", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Anleitung")),
         said(QT_TRANSLATE_NOOP("AccessibleTexts",
                                "Der Text für Lehrerinnen und Lehrer über das Spiel. Ein Klick auf das "
                                "Spielfeld verbirgt ihn."))},
        {"WidmungsM", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Widmung")), said(QT_TRANSLATE_NOOP("AccessibleTexts",
                                                                                                    "Ein Klick schließt die Widmung."))},
        {"HymneP", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Sieg")), {}, K::Group},
        {"HymneM", said(QT_TRANSLATE_NOOP("AccessibleTexts", "Siegerehrung")),
         said(QT_TRANSLATE_NOOP("AccessibleTexts", "Du hast alle Niveaus geschafft."))},

        // Not seen: what it shows is read out at once.
        {AnnouncementName, {}, {}, K::Alert, true},
    };
}

} // namespace

// The caller gets a reference to the shared table, not a copy.
const std::vector<AccessibleText> &accessibleTexts()
{
    // Being static, the holder is made on the first call and kept for later ones. It is given the
    // function makeTexts, not a finished table, so the texts are not translated while the program
    // is still loading.
    static language::InLanguage<std::vector<AccessibleText>> texts(makeTexts);
    return texts.get();
}

// Returns a pointer into the shared table, so the caller must not delete it.
const AccessibleText *accessibleText(const QString &component)
{
    // A plain search from the top: if a component were listed twice, the first row would win.
    for (const AccessibleText &row : accessibleTexts()) {
        // The comparison is exact, including upper and lower case, and reads the key as Latin-1,
        // so keys should stay plain ASCII.
        if (component == QLatin1String(row.component))
            return &row;
    }
    // A component without a row is no error; accessibleName accepts the null pointer and falls
    // back on the shown text.
    return nullptr;
}

// Covers three cases in turn: no row, a row whose name stands alone, and a row that takes the
// shown text in. For PunkteL showing 12 the result is "Punkte: 12"; for GleichL it is
// "Gleichheitszeichen", whatever the label shows.
QString accessibleName(const AccessibleText *row, const QString &shown)
{
    // Trims both ends and turns each run of white space into one blank, so a text of nothing but
    // line breaks counts as empty below.
    const QString text = shown.simplified();
    if (!row)
        return text;
    // With nothing shown the name stands alone, which avoids a dangling colon: an empty PunkteL
    // reads "Punkte", not "Punkte: ".
    if (!row->withText || text.isEmpty())
        return row->name;
    // MeldungL and the announcement component have no name of their own, so their text is read
    // without a leading colon.
    return row->name.isEmpty() ? text : row->name + QStringLiteral(": ") + text;
}

// The row and column are written as passed, so a caller that counts from 0 must add 1 first.
QString Zellname(std::optional<std::uint8_t> colour, int row, int column)
{
    // Tests whether a colour is present, not its value: colour index 0 is a colour like the others
    // and gets the longer sentence.
    if (!colour)
        //: A board cell without a colour: its row and column, counted from 1.
        return QCoreApplication::translate("AccessibleTexts", "Zeile %1, Spalte %2")
            .arg(row)
            .arg(column);
    //: A board cell: %1 its colour, %2 its row, %3 its column, counted from 1.
    return QCoreApplication::translate("AccessibleTexts", "%1, Zeile %2, Spalte %3")
        .arg(QString::fromStdString(game::Farbname(*colour)))
        .arg(row)
        .arg(column);
}

// Adds no offset: the caller passes 1 for the first row.
QString Zeilenname(int row)
{
    return QCoreApplication::translate("AccessibleTexts", "Zeile %1").arg(row);
}

// Counts like Zeilenname, so headings and cell names agree on a place.
QString Spaltenname(int column)
{
    return QCoreApplication::translate("AccessibleTexts", "Spalte %1").arg(column);
}

// The key names have to match what cursorMove does: Pos1 and Ende are Home and End in BoardKeys,
// Bild auf and Bild ab are PageUp and PageDown. A change to the keys there needs a change to this
// text.
QString SpielfeldTasten()
{
    return QCoreApplication::translate("AccessibleTexts",
                                       "Die farbigen Quadrate in Zeilen und Spalten. Die Pfeiltasten gehen von "
                                       "Quadrat zu Quadrat, Pos1 und Ende an den Anfang und das Ende der "
                                       "Zeile, Bild auf und Bild ab nach oben und unten in der Spalte, Strg+Pos1 "
                                       "und Strg+Ende zum ersten und letzten Quadrat.");
}

// Joins the terms in the order given and neither adds nor reduces them; whether they make a whole
// is the caller's word in whole. Terms 1/4 in gelb and 2/4 in hellgrün, with whole false, give
// "Summe: gelb 1/4 + hellgrün 2/4".
QString Summenname(const std::vector<SumTerm> &terms, bool whole)
{
    QStringList parts;
    // The figures are strings and go in unchanged. All three are filled in by one arg call, so a
    // percent sign inside one of them is not taken for a place marker.
    for (const SumTerm &term : terms)
        //: One fraction of the sum row: %1 its colour, %2 over %3 the fraction.
        parts << QCoreApplication::translate("AccessibleTexts", "%1 %2/%3")
                     .arg(QString::fromStdString(game::Farbname(term.colour)), term.zaehler, term.nenner);
    // The plus sign stands only between terms: one term has none, and an empty list leaves nothing
    // after "Summe: ".
    const QString sum = parts.join(QStringLiteral(" + "));
    if (whole)
        //: The sum row read out when it adds up to one whole. %1: "gelb 1/3 + hellgrün 2/3".
        return QCoreApplication::translate("AccessibleTexts", "Summe: %1 = 1 (Ganzes)").arg(sum);
    //: The sum row read out. %1: "gelb 1/3 + hellgrün 2/3".
    return QCoreApplication::translate("AccessibleTexts", "Summe: %1").arg(sum);
}

} // namespace flow
