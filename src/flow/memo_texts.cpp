// SPDX-License-Identifier: GPL-3.0-or-later
#include "memo_texts.h"

#include "text/text.h"

namespace flow {

// The adjacent literals join into one string, and that whole string goes to text::translate under
// the context MemoTexts; a changed blank or break therefore makes it a different source text for
// the translations. Five breaks give the six lines, of which the second and fifth are empty. The
// last line carries no break, since one more would add an empty seventh line. The fourth line
// points to the field labelled "Programm-Ende", so this wording fits only while that field can be
// seen.
std::string Einladung()
{
    //: Six lines in the task box before the first board.
    return text::translate("MemoTexts",
                          "Spiel starten:\n"
                          "\n"
                          "Start-Schalter anklicken\n"
                          "(über dem \"Programm-Ende\")\n"
                          "\n"
                          "oder Eingabe-Taste drücken!");
}

// Only the fourth line differs from Einladung: it names a corner, "unten rechts", in place of a
// neighbour that is hidden. Keep the other five lines the same in both, or the task box will word
// the start differently with and without the lock. The function does not look at the lock itself,
// so the caller has to pick between the two. Both variants are written out whole, which lets a
// translation reword either one freely.
std::string EinladungGesperrt()
{
    //: The invitation under the classroom lock: "Programm-Ende" is hidden then, so the start
    //: field is placed without it. Six lines, as the invitation.
    return text::translate("MemoTexts",
                          "Spiel starten:\n"
                          "\n"
                          "Start-Schalter anklicken\n"
                          "(unten rechts)\n"
                          "\n"
                          "oder Eingabe-Taste drücken!");
}

// Nine breaks make the ten lines: the opening literal holds four of them, which push the greeting
// down to line five, and line six is empty as well. The lone break at the end is needed: it ends
// the empty line nine, and the empty tenth line follows it. Without it the text would have nine
// lines. Blank lines alone place the words here, so a translation has to carry the same breaks to
// keep the position.
std::string Hymne()
{
    //: The victory: ten lines, the first four and the last two empty.
    return text::translate("MemoTexts",
                          "\n\n\n\n"
                          "Herzlichen Glückwunsch!\n"
                          "\n"
                          "Du hast mich geschafft -\n"
                          "ich gebe auf!!!\n"
                          "\n");
}

// Eighteen breaks separate the 19 lines, and the last line has none. The first line is the widest
// with 60 characters, so it sets the width needed to show the text without wrapping. The closing
// line describes a behaviour that this function does not provide: if closing by a click ever
// changes, that sentence has to change with it, in the translations too.
std::string Widmung()
{
    //: The dedication: 19 lines, short enough to stand whole in the window; the last
    //: line, after two empty ones, says that a click into it closes it.
    return text::translate("MemoTexts",
                          "Mosaika - ein Spiel für die ersten Berührungen mit Brüchen -\n"
                          "\n"
                          "Gewidmet allen Kindern,\n"
                          "die zum ersten Mal\n"
                          "einen Kuchen, eine Pizza\n"
                          "oder ein buntes Mosaik\n"
                          "in gerechte Teile zerlegen,\n"
                          "\n"
                          "und allen Lehrerinnen und Lehrern,\n"
                          "die ihnen dabei\n"
                          "mit Geduld und Freude\n"
                          "zur Seite stehen.\n"
                          "\n"
                          "Viel Spaß beim Zählen,\n"
                          "Teilen und Kürzen!\n"
                          "Euer Mosaika-Team\n"
                          "\n"
                          "\n"
                          "(Fenster verlassen, indem man reinklickt...)");
}

// The prose restates rules that the code applies, so a change there needs one here: five colours
// from level 3 (Ziehbereich), varying board sizes from level 4 (Spielfeldwahl), full reduction
// from level 5 (beurteilen), sum questions on level 6 (level6). The hyphens at line ends are plain
// characters followed by a break, as in "bun-" and "ten"; rewording a line means wrapping the rest
// of its paragraph again by hand. Count characters and not bytes against the limit, because an
// umlaut takes two bytes in UTF-8.
std::string Dokumentation()
{
    //: The documentation for teachers, laid out by hand: blanks indent, every line at most
    //: 69 characters long, words hyphenated at the line ends.
    return text::translate("MemoTexts",
        "\n"
        "                            Dokumentationstext zu\n"
        "\n"
        "\n"
        "                               M o s a i k a\n"
        "                               ===========\n"
        "\n"
        "\n"
        "       Mosaika ist ein Spiel zum Kennenlernen von Brüchen.\n"
        "\n"
        "       Dieser Dokumentationstext dient der Erläuterung. Er ist in die\n"
        "       folgenden Abschnitte unterteilt:\n"
        "\n"
        "       1. Der Name\n"
        "       2. Vorbereitung\n"
        "       3. Der Aufbau\n"
        "       4. Die Niveaus im Einzelnen\n"
        "       5. Spielende\n"
        "\n"
        "\n"
        "      1. Der Name:  Ein Mosaik ist ein Bild aus vielen kleinen, bun-\n"
        "          ten Steinchen. Das Spielfeld erinnert daran: Es besteht aus\n"
        "          farbigen Quadraten, und gefragt wird, welchen Anteil eine\n"
        "          Farbe am ganzen Bild hat. Daher der Name des Spiels.\n"
        "\n"
        "      2. Vorbereitung:  Das Spiel ist für eine sehr frühe Phase der\n"
        "          Bruchrechnung gedacht. Die Begriffe \"Zähler\" und \"Nenner\"\n"
        "          sollten schon eingeführt sein, ebenso die Gleichheit eines\n"
        "          Bruches mit seiner gekürzten und seiner erweiterten Form,\n"
        "          am besten mit ein paar Übungen an der Tafel. Das beugt auch\n"
        "          einem Missverständnis vor, das auf Niveau 2 zu beobachten\n"
        "          ist: Nach den gelben Quadraten gefragt, stellen sich manche\n"
        "          Kinder alle Quadrate gelb vor, zum Teil von roten oder grü-\n"
        "          nen verdeckt, und antworten mit der Gesamtzahl. Dem sollte\n"
        "          die Lehrkraft vorbeugen.\n"
        "\n"
        "      3. Der Aufbau\n"
        "          Das Spiel hat sechs Schwierigkeitsstufen (Niveaus). Der\n"
        "          Wechsel zwischen ihnen geschieht automatisch nach dem\n"
        "          Punktestand; ein siebtes Niveau dient dem Ausstieg. Links\n"
        "          oben liegt das Spielfeld, anfangs in zwei Farben (bis Ni-\n"
        "          veau 4 mit 36 Quadraten): gelb und hellrot oder gelb und\n"
        "          hellgrün. Gefragt wird nach dem Anteil der hellroten oder\n"
        "          hellgrünen Quadrate; ihre Anzahl ist also der Zähler, 36\n"
        "          der Nenner. Das Kürzen wird in den ersten fünf Niveaus\n"
        "          nicht verlangt, bringt aber von Anfang an mehr Punkte, wenn\n"
        "          es vollständig ist. Ab Niveau 5 wird ein nicht vollständig\n"
        "          gekürzter Bruch zwar angenommen, es wird aber eine weitere\n"
        "          Eingabe verlangt, bis er vollständig gekürzt ist. Zur Wer-\n"
        "          tung: Ein Misserfolg kostet 20 % der Punkte, ein Erfolg\n"
        "          bringt Punkte, die vom Nenner, vom größten gemeinsamen Tei-\n"
        "          ler (\"ggT\") und vom Niveau abhängen.\n"
        "\n"
        "      4. Die Niveaus im einzelnen.\n"
        "         Niveau 1:  Gezählt werden die hellroten oder hellgrünen Qua-\n"
        "             drate unter den 36. Die beiden Farben wechseln ab, damit\n"
        "             die Kinder nicht bloß eine Zahl wiederholen, sondern je-\n"
        "             des Mal neu hinsehen. Wer kürzt, bekommt mehr Punkte.\n"
        "             Das Ergebnisfeld zeigt stets die vollständig gekürzte\n"
        "             Form. Kinder, die nie kürzen, sollte die Lehrkraft auf\n"
        "             dieses Feld hinweisen und mit ihnen den Bruch gemeinsam\n"
        "             kürzen.\n"
        "         Niveau 2 :  Hinzu kommt die Frage nach dem Anteil der übri-\n"
        "             gen, gelben Quadrate. Da das Ergebnis der ersten Frage\n"
        "             sichtbar bleibt, finden die Schnelleren ihn als Diffe-\n"
        "             renz zu 1. Danach wird die Summe beider Brüche gezeigt.\n"
        "         Niveau 3 :  Das Spielfeld ist in fünf Farben aufgeteilt.\n"
        "             Diese Phase bremst die Schnellen etwas; im zweiten Teil\n"
        "             wird wieder die Summe gezeigt.\n"
        "         Niveau 4 :  Das feste Format 6*6 wird aufgegeben. Das ge-\n"
        "             schieht so spät, damit sich die Kinder zuvor an den Nen-\n"
        "             ner 36 und seine Teiler gewöhnen können.\n"
        "         Niveau 5 :  Vollständiges Kürzen wird verlangt. Ein unvoll-\n"
        "             ständig gekürzter Bruch bleibt in der Eingabe stehen,\n"
        "             während darunter eine weitere Eingabe verlangt wird.\n"
        "         Niveau 6 :  Hinzu kommen Fragen nach der Summe der hell- und\n"
        "             dunkelroten oder hell- und dunkelgrünen Flächen. Sie\n"
        "             führen darauf hin, die Nenner gleichnamig zu machen.\n"
        "         (Niveau 7:)  Nach Überschreiten einer oberen Grenze wird ein\n"
        "            siebtes Niveau gesetzt. Bleiben die Antworten richtig,\n"
        "            endet das Spiel nach der laufenden Aufgabe.\n"
        "\n"
        "      5. Spielende. Das Spiel kann jederzeit mit dem entsprechenden\n"
        "          Schalter beendet werden. Auf Niveau 7 endet es in jedem\n"
        "          Fall, mit einer kleinen Bildschirmschau.");
}

} // namespace flow
