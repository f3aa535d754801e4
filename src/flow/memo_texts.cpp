// SPDX-License-Identifier: GPL-3.0-or-later
#include "memo_texts.h"

namespace flow {

QString Einladung()
{
    return QStringLiteral("Spiel starten:\n"
                          "\n"
                          "Start-Schalter anklicken\n"
                          "(über dem \"Programm-Ende\")\n"
                          "\n"
                          "oder Eingabe-Taste drücken!");
}

QString Hymne()
{
    return QStringLiteral("\n\n\n\n"
                          "Herzlichen Glückwunsch!\n"
                          "\n"
                          "Du hast mich geschafft -\n"
                          "ich gebe auf!!!\n"
                          "\n");
}

QString Widmung()
{
    return QStringLiteral("Mosaika - ein Spiel für die ersten Berührungen mit Brüchen -\n"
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

QString Dokumentation()
{
    // Laid out by hand for the memo: blanks indent, lines stay within 69 characters.
    static const QString text = QString::fromUtf8(R"TEXT(
                            Dokumentationstext zu


                               M o s a i k a
                               ===========


       Mosaika ist ein Spiel zum Kennenlernen von Brüchen.

       Dieser Dokumentationstext dient der Erläuterung. Er ist in die
       folgenden Abschnitte unterteilt:

       1. Der Name
       2. Vorbereitung
       3. Der Aufbau
       4. Die Niveaus im Einzelnen
       5. Spielende


      1. Der Name:  Ein Mosaik ist ein Bild aus vielen kleinen, bun-
          ten Steinchen. Das Spielfeld erinnert daran: Es besteht aus
          farbigen Quadraten, und gefragt wird, welchen Anteil eine
          Farbe am ganzen Bild hat. Daher der Name des Spiels.

      2. Vorbereitung:  Das Spiel ist für eine sehr frühe Phase der
          Bruchrechnung gedacht. Die Begriffe "Zähler" und "Nenner"
          sollten schon eingeführt sein, ebenso die Gleichheit eines
          Bruches mit seiner gekürzten und seiner erweiterten Form,
          am besten mit ein paar Übungen an der Tafel. Das beugt auch
          einem Missverständnis vor, das auf Niveau 2 zu beobachten
          ist: Nach den gelben Quadraten gefragt, stellen sich manche
          Kinder alle Quadrate gelb vor, zum Teil von roten oder grü-
          nen verdeckt, und antworten mit der Gesamtzahl. Dem sollte
          die Lehrkraft vorbeugen.

      3. Der Aufbau
          Das Spiel hat sechs Schwierigkeitsstufen (Niveaus). Der
          Wechsel zwischen ihnen geschieht automatisch nach dem
          Punktestand; ein siebtes Niveau dient dem Ausstieg. Links
          oben liegt das Spielfeld, anfangs in zwei Farben (bis Ni-
          veau 4 mit 36 Quadraten): gelb und hellrot oder gelb und
          hellgrün. Gefragt wird nach dem Anteil der hellroten oder
          hellgrünen Quadrate; ihre Anzahl ist also der Zähler, 36
          der Nenner. Das Kürzen wird in den ersten fünf Niveaus
          nicht verlangt, bringt aber von Anfang an mehr Punkte, wenn
          es vollständig ist. Ab Niveau 5 wird ein nicht vollständig
          gekürzter Bruch zwar angenommen, es wird aber eine weitere
          Eingabe verlangt, bis er vollständig gekürzt ist. Zur Wer-
          tung: Ein Misserfolg kostet 20 % der Punkte, ein Erfolg
          bringt Punkte, die vom Nenner, vom größten gemeinsamen Tei-
          ler ("ggT") und vom Niveau abhängen.

      4. Die Niveaus im einzelnen.
         Niveau 1:  Gezählt werden die hellroten oder hellgrünen Qua-
             drate unter den 36. Die beiden Farben wechseln ab, damit
             die Kinder nicht bloß eine Zahl wiederholen, sondern je-
             des Mal neu hinsehen. Wer kürzt, bekommt mehr Punkte.
             Das Ergebnisfeld zeigt stets die vollständig gekürzte
             Form. Kinder, die nie kürzen, sollte die Lehrkraft auf
             dieses Feld hinweisen und mit ihnen den Bruch gemeinsam
             kürzen.
         Niveau 2 :  Hinzu kommt die Frage nach dem Anteil der übri-
             gen, gelben Quadrate. Da das Ergebnis der ersten Frage
             sichtbar bleibt, finden die Schnelleren ihn als Diffe-
             renz zu 1. Danach wird die Summe beider Brüche gezeigt.
         Niveau 3 :  Das Spielfeld ist in fünf Farben aufgeteilt.
             Diese Phase bremst die Schnellen etwas; im zweiten Teil
             wird wieder die Summe gezeigt.
         Niveau 4 :  Das feste Format 6*6 wird aufgegeben. Das ge-
             schieht so spät, damit sich die Kinder zuvor an den Nen-
             ner 36 und seine Teiler gewöhnen können.
         Niveau 5 :  Vollständiges Kürzen wird verlangt. Ein unvoll-
             ständig gekürzter Bruch bleibt in der Eingabe stehen,
             während darunter eine weitere Eingabe verlangt wird.
         Niveau 6 :  Hinzu kommen Fragen nach der Summe der hell- und
             dunkelroten oder hell- und dunkelgrünen Flächen. Sie
             führen darauf hin, die Nenner gleichnamig zu machen.
         (Niveau 7:)  Nach Überschreiten einer oberen Grenze wird ein
            siebtes Niveau gesetzt. Bleiben die Antworten richtig,
            endet das Spiel nach der laufenden Aufgabe.

      5. Spielende. Das Spiel kann jederzeit mit dem entsprechenden
          Schalter beendet werden. Auf Niveau 7 endet es in jedem
          Fall, mit einer kleinen Bildschirmschau.)TEXT");
    return text;
}

} // namespace flow
