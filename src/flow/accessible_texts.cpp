// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_texts.h"

#include "game/tables.h"

#include <QStringList>

namespace flow {

namespace {

using K = AccessibleKind;

std::vector<AccessibleText> makeTexts()
{
    const QString bar = QStringLiteral("Bruchstrich");
    return {
        // The board.
        {"SpielfeldP", {}, {}, K::Unpresented}, // the board's frame
        {"SpielP", QStringLiteral("Spielfeld"),
         QStringLiteral("Die farbigen Quadrate. Jedes Quadrat nennt seine Farbe, seine Zeile und "
                        "seine Spalte. Ein Klick zeigt oder verbirgt die Anleitung."),
         K::Group},

        // The question and the answer.
        {"ArbeitsP", QStringLiteral("Arbeitsfeld"), {}, K::Group},
        {"AufgabeM", QStringLiteral("Aufgabe"),
         QStringLiteral("Hier steht die Frage zum Spielfeld und die Antwort auf deinen Bruch.")},
        {"ZaehlerEingabeL", QStringLiteral("Zähler:")},
        {"NennerEingabeL", QStringLiteral("Nenner:")},
        {"ZaehlerE", QStringLiteral("Zähler"),
         QStringLiteral("Die Anzahl der Quadrate in der gefragten Farbe.")},
        {"NennerE", QStringLiteral("Nenner"), QStringLiteral("Die Anzahl aller Quadrate.")},
        {"Bruchstrich1L", bar},
        {"GleichP", QStringLiteral("Gleichheitszeichen"), {}, K::Group},
        {"GleichL", QStringLiteral("Gleichheitszeichen"),
         QStringLiteral("Es hat die Farbe, nach der gefragt ist.")},
        // The check field, drawn over its button, and its two lines.
        {"CheckP", {}, {}, K::Unpresented},
        {"Check1L", {}, {}, K::Unpresented},
        {"Check2L", {}, {}, K::Unpresented},
        {"CheckB", QStringLiteral("Lösung prüfen"),
         QStringLiteral("Prüft deinen Bruch. Danach steht hier die richtige Lösung.")},
        {"ErgebnisP", QStringLiteral("Ergebnis"),
         QStringLiteral("Die richtige Lösung als gekürzter Bruch."), K::Group},
        {"ZaehlerL", QStringLiteral("Zähler der Lösung"), {}, K::Text, true},
        {"NennerL", QStringLiteral("Nenner der Lösung"), {}, K::Text, true},
        {"Bruchstrich2L", bar},

        // The score and the level.
        {"PunkteP", QStringLiteral("Punktestand"), {}, K::Group},
        {"PunkteTitelL", QStringLiteral("Punkte:")},
        {"PunkteL", QStringLiteral("Punkte"),
         QStringLiteral("Richtige Antworten bringen Punkte. Nach einer falschen bleiben vier "
                        "Fünftel der Punkte, abgerundet."),
         K::Text,
         true},
        {"MeldungL", {}, QStringLiteral("Das Niveau, das dein Punktestand erreicht hat."), K::Text,
         true},

        // Starting, continuing, ending.
        // The panels are drawn over the buttons that take the focus.
        {"StartP", {}, {}, K::Unpresented},
        {"StartB", QStringLiteral("Starten (neues Spielfeld)"),
         QStringLiteral("Beginnt ein neues Spielfeld mit neuen Fragen.")},
        {"WeiterP", {}, {}, K::Unpresented},
        {"WeiterB", QStringLiteral("Weiter (gleiches Spielfeld)"),
         QStringLiteral("Stellt die nächste Frage zum gleichen Spielfeld.")},
        {"EndeP", QStringLiteral("Programm-Ende"), QStringLiteral("Beendet das Spiel."), K::Button},
        {"HintP", QStringLiteral("Hinweis"), {}, K::Group},
        {"HintL", QStringLiteral("Hinweis"), {}, K::Text, true},

        // Below the board and across the top.
        {"SummenP", QStringLiteral("Summe"),
         QStringLiteral("Die Anteile, die du auf diesem Spielfeld schon gefunden hast."), K::Group},
        {"TitelP", QStringLiteral("Mosaika"), QStringLiteral("Ein Klick zeigt die Widmung."),
         K::Button},
        {"TitelL", {}, {}, K::Unpresented}, // the title's lettering
        {"BruchstrichGelbL", bar},
        {"BruchstrichHGruenL", bar},
        {"BruchstrichHRotL", bar},
        {"BruchstrichDGruenL", bar},
        {"BruchstrichDRotL", bar},

        // The overlays.
        {"DokuM", QStringLiteral("Anleitung"),
         QStringLiteral("Der Text für Lehrerinnen und Lehrer über das Spiel. Ein Klick auf das "
                        "Spielfeld verbirgt ihn.")},
        {"WidmungsM", QStringLiteral("Widmung"), QStringLiteral("Ein Klick schließt die Widmung.")},
        {"HymneP", QStringLiteral("Sieg"), {}, K::Group},
        {"HymneM", QStringLiteral("Siegerehrung"),
         QStringLiteral("Du hast alle Niveaus geschafft.")},

        // Not seen: what it shows is read out at once.
        {AnnouncementName, {}, {}, K::Alert, true},
    };
}

} // namespace

const std::vector<AccessibleText> &accessibleTexts()
{
    static const std::vector<AccessibleText> texts = makeTexts();
    return texts;
}

const AccessibleText *accessibleText(const QString &component)
{
    for (const AccessibleText &row : accessibleTexts()) {
        if (component == QLatin1String(row.component))
            return &row;
    }
    return nullptr;
}

QString accessibleName(const AccessibleText *row, const QString &shown)
{
    const QString text = shown.simplified();
    if (!row)
        return text;
    if (!row->withText || text.isEmpty())
        return row->name;
    return row->name.isEmpty() ? text : row->name + QStringLiteral(": ") + text;
}

QString Zellname(std::optional<std::uint8_t> colour, int row, int column)
{
    const QString place = QStringLiteral("Zeile %1, Spalte %2").arg(row).arg(column);
    return colour ? game::Farbname(*colour) + QStringLiteral(", ") + place : place;
}

QString SpielfeldTasten()
{
    return QStringLiteral("Die farbigen Quadrate in Zeilen und Spalten. Die Pfeiltasten gehen von "
                          "Quadrat zu Quadrat, Pos1 und Ende an den Anfang und das Ende der "
                          "Zeile, Bild auf und Bild ab nach oben und unten in der Spalte, Strg+Pos1 "
                          "und Strg+Ende zum ersten und letzten Quadrat.");
}

QString AntwortUnveraendert()
{
    return QStringLiteral("Ändere zuerst deine Antwort, dann prüfe ich sie wieder.");
}

QString Summenname(const std::vector<SumTerm> &terms, bool whole)
{
    QStringList parts;
    for (const SumTerm &term : terms)
        parts << game::Farbname(term.colour) + QLatin1Char(' ') + term.zaehler + QLatin1Char('/')
                + term.nenner;
    QString name = QStringLiteral("Summe: ") + parts.join(QStringLiteral(" + "));
    if (whole)
        name += QStringLiteral(" = 1 (Ganzes)");
    return name;
}

} // namespace flow
