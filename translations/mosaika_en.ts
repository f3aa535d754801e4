<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Starten (neues Spielfeld)</source>
        <translation>Start (new board)</translation>
    </message>
    <message>
        <source>Beginnt ein neues Spielfeld mit neuen Fragen.</source>
        <translation>Begins a new board with new questions.</translation>
    </message>
    <message>
        <source>Weiter (gleiches Spielfeld)</source>
        <translation>Next (same board)</translation>
    </message>
    <message>
        <source>Stellt die nächste Frage zum gleichen Spielfeld.</source>
        <translation>Asks the next question about the same board.</translation>
    </message>
    <message>
        <source>Lösung prüfen</source>
        <translation>Check answer</translation>
    </message>
    <message>
        <source>Prüft deinen Bruch. Danach steht hier die richtige Lösung.</source>
        <translation>Checks your fraction. Then the right answer shows here.</translation>
    </message>
    <message>
        <source>Ein Klick zeigt die Widmung.</source>
        <translation>A click shows the dedication.</translation>
    </message>
    <message>
        <source>Bruchstrich</source>
        <translation>Fraction bar</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Die farbigen Quadrate. Jedes Quadrat nennt seine Farbe, seine Zeile und seine Spalte. Ein Klick zeigt oder verbirgt die Anleitung.</source>
        <translation>The coloured squares. Each square tells its colour, its row and its column. A click shows or hides the teachers&apos; text.</translation>
    </message>
    <message>
        <source>Arbeitsfeld</source>
        <translation>Work area</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Hier steht die Frage zum Spielfeld und die Antwort auf deinen Bruch.</source>
        <translation>Here is the question about the board and the answer to your fraction.</translation>
    </message>
    <message>
        <source>Zähler:</source>
        <translation>Numerator:</translation>
    </message>
    <message>
        <source>Nenner:</source>
        <translation>Denominator:</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Numerator</translation>
    </message>
    <message>
        <source>Die Anzahl der Quadrate in der gefragten Farbe.</source>
        <translation>The number of squares in the colour asked for.</translation>
    </message>
    <message>
        <source>Nenner</source>
        <translation>Denominator</translation>
    </message>
    <message>
        <source>Die Anzahl aller Quadrate.</source>
        <translation>The number of all squares.</translation>
    </message>
    <message>
        <source>Gleichheitszeichen</source>
        <translation>Equals sign</translation>
    </message>
    <message>
        <source>Es hat die Farbe, nach der gefragt ist.</source>
        <translation>It has the colour that is asked for.</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Die richtige Lösung als gekürzter Bruch.</source>
        <translation>The right answer as a reduced fraction.</translation>
    </message>
    <message>
        <source>Zähler der Lösung</source>
        <translation>Numerator of the answer</translation>
    </message>
    <message>
        <source>Nenner der Lösung</source>
        <translation>Denominator of the answer</translation>
    </message>
    <message>
        <source>Punktestand</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Punkte:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Das Niveau, das dein Punktestand erreicht hat.</source>
        <translation>The level your score has reached.</translation>
    </message>
    <message>
        <source>Programm-Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Beendet das Spiel.</source>
        <translation>Ends the game.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Die Anteile, die du auf diesem Spielfeld schon gefunden hast.</source>
        <translation>The shares you have already found on this board.</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Teachers&apos; text</translation>
    </message>
    <message>
        <source>Der Text für Lehrerinnen und Lehrer über das Spiel. Ein Klick auf das Spielfeld verbirgt ihn.</source>
        <translation>The text for teachers about the game. A click on the board hides it.</translation>
    </message>
    <message>
        <source>Widmung</source>
        <translation>Dedication</translation>
    </message>
    <message>
        <source>Ein Klick schließt die Widmung.</source>
        <translation>A click closes the dedication.</translation>
    </message>
    <message>
        <source>Sieg</source>
        <translation>Victory</translation>
    </message>
    <message>
        <source>Siegerehrung</source>
        <translation>Victory ceremony</translation>
    </message>
    <message>
        <source>Du hast alle Niveaus geschafft.</source>
        <translation>You have mastered every level.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <extracomment>A board cell without a colour: its row and column, counted from 1.</extracomment>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3</source>
        <extracomment>A board cell: %1 its colour, %2 its row, %3 its column, counted from 1.</extracomment>
        <translation>%1, row %2, column %3</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <extracomment>One fraction of the sum row: %1 its colour, %2 over %3 the fraction.</extracomment>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>Summe: %1 = 1 (Ganzes)</source>
        <extracomment>The sum row read out when it adds up to one whole. %1: &quot;gelb 1/3 + hellgrün 2/3&quot;.</extracomment>
        <translation>Sum: %1 = 1 (whole)</translation>
    </message>
    <message>
        <source>Summe: %1</source>
        <extracomment>The sum row read out. %1: &quot;gelb 1/3 + hellgrün 2/3&quot;.</extracomment>
        <translation>Sum: %1</translation>
    </message>
    <message>
        <source>Richtige Antworten bringen Punkte. Nach einer falschen bleiben vier Fünftel der Punkte, abgerundet.</source>
        <translation>Right answers earn points. After a wrong one, four fifths of the points remain, rounded down.</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Spalte %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Die farbigen Quadrate in Zeilen und Spalten. Die Pfeiltasten gehen von Quadrat zu Quadrat, Pos1 und Ende an den Anfang und das Ende der Zeile, Bild auf und Bild ab nach oben und unten in der Spalte, Strg+Pos1 und Strg+Ende zum ersten und letzten Quadrat.</source>
        <translation>The coloured squares in rows and columns. The arrow keys go from square to square, Home and End to the start and end of the row, Page Up and Page Down up and down the column, Ctrl+Home and Ctrl+End to the first and last square.</translation>
    </message>
    <message>
        <source>Ändere zuerst deine Antwort, dann prüfe ich sie wieder.</source>
        <translation>Change your answer first, then I will check it again.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>gelb</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>hellgrün</source>
        <translation>light green</translation>
    </message>
    <message>
        <source>hellrot</source>
        <translation>light red</translation>
    </message>
    <message>
        <source>dunkelgrün</source>
        <translation>dark green</translation>
    </message>
    <message>
        <source>dunkelrot</source>
        <translation>dark red</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>green</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>red</translation>
    </message>
</context>
<context>
    <name>ColoursInSentences</name>
    <message>
        <source>gelb</source>
        <extracomment>A colour as the sentences of the questions and corrections use it (see there).</extracomment>
        <translation>yellow</translation>
    </message>
    <message>
        <source>hellgrün</source>
        <translation>light green</translation>
    </message>
    <message>
        <source>hellrot</source>
        <translation>light red</translation>
    </message>
    <message>
        <source>dunkelgrün</source>
        <translation>dark green</translation>
    </message>
    <message>
        <source>dunkelrot</source>
        <translation>dark red</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>green</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>red</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2
Alle Optionen zeigt „%1 --help“.</source>
        <extracomment>A wrong command line. %1: the program&apos;s name, %2: what is wrong.</extracomment>
        <translation>%1: %2
&quot;%1 --help&quot; shows all options.</translation>
    </message>
    <message>
        <source>Mosaika II – ein Lernspiel für die ersten Stunden der Bruchrechnung.</source>
        <translation>Mosaika II – a learning game for the first lessons on fractions.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an und endet.</source>
        <translation>Shows this help and ends.</translation>
    </message>
    <message>
        <source>Zeigt die Version an und endet.</source>
        <translation>Shows the version and ends.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“.</source>
        <translation>Unexpected argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Mosaika II, Version %1
Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).</source>
        <extracomment>%1: the version number.</extracomment>
        <translation>Mosaika II, version %1
Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Datei: %1=%2.</source>
        <extracomment>How a key is written in a settings file. %1: the key, %2: its value.</extracomment>
        <translation>File: %1=%2.</translation>
    </message>
    <message>
        <source>Datei: %1=%2, Vorgabe %3.</source>
        <extracomment>How a key is written in a settings file. %1: the key, %2: its value, %3: its default.</extracomment>
        <translation>File: %1=%2, default %3.</translation>
    </message>
    <message>
        <source>Einstellungsdateien: /etc/xdg/mosaika/mosaika.conf für alle Anmeldungen (von der IT eingerichtet) und ~/.config/mosaika/mosaika.conf für die eigene, im INI-Format, mit den Schlüsseln, die oben nach „Datei:“ stehen. Die eigene Datei geht der des Systems vor, eine Option beiden. Nur in der Datei des Systems gilt:</source>
        <extracomment>After the options in --help. „Datei:“ as in the options&apos; texts above it.</extracomment>
        <translation>Settings files: /etc/xdg/mosaika/mosaika.conf for all logins (set up by IT) and ~/.config/mosaika/mosaika.conf for each user&apos;s own, in INI format, with the keys shown above after &quot;File:&quot;. The user file takes precedence over the system file, and an option over both. The following applies only in the system file:</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“.</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unbekannte Optionen: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Die Plattform wählt die Umgebungsvariable QT_QPA_PLATFORM, zum Beispiel: QT_QPA_PLATFORM=offscreen %1</source>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>The environment variable QT_QPA_PLATFORM chooses the platform, for example: QT_QPA_PLATFORM=offscreen %1</translation>
    </message>
    <message>
        <source>Nach „--%1“ fehlt ein Wert.</source>
        <translation>A value is missing after &quot;--%1&quot;.</translation>
    </message>
    <message>
        <source>--%1 „%2“ geht nicht, erlaubt ist %3.</source>
        <extracomment>%1: the option, %2: the value given, %3: what is allowed.</extracomment>
        <translation>--%1 &quot;%2&quot; is not valid, it must be %3.</translation>
    </message>
    <message>
        <source>--zoom und --vollbild gehen nicht zusammen: --vollbild wählt den Faktor selbst.</source>
        <translation>--zoom and --vollbild do not go together: --vollbild chooses the factor itself.</translation>
    </message>
    <message>
        <source>Zeigt jede Einstellung, die gilt, und woher sie kommt, und endet.</source>
        <translation>Shows every setting in effect and where it comes from, and ends.</translation>
    </message>
    <message>
        <source>%1 spielt weiter mit %2 Punkten aus dem letzten Spiel.</source>
        <extracomment>%1: the login, %2: the points.</extracomment>
        <translation>%1 goes on with %2 points from the last game.</translation>
    </message>
    <message>
        <source>Für %1 gibt es kein Spiel fortzusetzen; es beginnt auf dem Startniveau.</source>
        <extracomment>%1: the login.</extracomment>
        <translation>There is no game to continue for %1; it starts at the start level.</translation>
    </message>
    <message>
        <source>Nicht alles gilt, wie es dasteht:</source>
        <translation>Not everything applies as written:</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Klicke nach der Eingabe
auf das blaue Fragezeichen!</source>
        <extracomment>Every hint is two lines that must fit the hint box: keep each line short.</extracomment>
        <translation>When you have entered it,
click the blue question mark!</translation>
    </message>
    <message>
        <source>Du hast (noch) keinen
Zähler eingegeben!</source>
        <translation>You have not entered
a numerator (yet)!</translation>
    </message>
    <message>
        <source>Du hast (noch) keinen
Nenner eingegeben!</source>
        <translation>You have not entered
a denominator (yet)!</translation>
    </message>
    <message>
        <source>Du hast den VERBOTENEN
Nenner 0 eingegeben!!!</source>
        <translation>You have entered the
FORBIDDEN denominator 0!!!</translation>
    </message>
</context>
<context>
    <name>Judging</name>
    <message>
        <source>Der Bruch stimmt zwar, aber er lässt sich vereinfachen (kürzen). Dividiere Zähler und Nenner durch einen gemeinsamen Teiler!</source>
        <translation>The fraction is right, but it can be simplified (reduced). Divide the numerator and the denominator by a common factor!</translation>
    </message>
    <message>
        <source>Jawohl! Der Bruch bringt`s!</source>
        <translation>Yes! That fraction does it!</translation>
    </message>
    <message>
        <source>Jawohl, das stimmt!   Allerdings lässt sich der Bruch noch vereinfachen (siehe rechts). Das wird jedoch erst auf einem höheren Niveau verlangt.</source>
        <translation>Yes, that is right!   The fraction can still be simplified, though (see on the right). But that is only asked for on a higher level.</translation>
    </message>
    <message>
        <source>Der Bruch ist optimal! Weiter so!</source>
        <translation>The fraction is perfect! Keep it up!</translation>
    </message>
    <message>
        <source>Der Bruch ist goldrichtig! Super!</source>
        <translation>The fraction is spot on! Super!</translation>
    </message>
    <message>
        <source>Bärenstark! Besser geht`s nicht!</source>
        <translation>Brilliant! It doesn&apos;t get any better!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Anfänger(innen)</source>
        <translation>Beginners</translation>
    </message>
    <message>
        <source>Fortgeschrittene</source>
        <translation>Improvers</translation>
    </message>
    <message>
        <source>Durchblicker(innen)</source>
        <translation>Sharp Eyes</translation>
    </message>
    <message>
        <source>Fachleute</source>
        <translation>Experts</translation>
    </message>
    <message>
        <source>Spitzenkräfte</source>
        <translation>Top Talents</translation>
    </message>
    <message>
        <source>absolute Gurus</source>
        <translation>absolute Gurus</translation>
    </message>
    <message>
        <source>für wen bloß?</source>
        <translation>who on earth?</translation>
    </message>
</context>
<context>
    <name>MemoTexts</name>
    <message>
        <source>Spiel starten:

Start-Schalter anklicken
(über dem &quot;Programm-Ende&quot;)

oder Eingabe-Taste drücken!</source>
        <extracomment>Six lines in the task box before the first board.</extracomment>
        <translation>Start the game:

Click the start button
(above &quot;Quit&quot;)

or press the Enter key!</translation>
    </message>
    <message>
        <source>



Herzlichen Glückwunsch!

Du hast mich geschafft -
ich gebe auf!!!

</source>
        <extracomment>The victory: ten lines, the first four and the last two empty.</extracomment>
        <translation>



Congratulations!

You have beaten me -
I give up!!!

</translation>
    </message>
    <message>
        <source>Mosaika - ein Spiel für die ersten Berührungen mit Brüchen -

Gewidmet allen Kindern,
die zum ersten Mal
einen Kuchen, eine Pizza
oder ein buntes Mosaik
in gerechte Teile zerlegen,

und allen Lehrerinnen und Lehrern,
die ihnen dabei
mit Geduld und Freude
zur Seite stehen.

Viel Spaß beim Zählen,
Teilen und Kürzen!
Euer Mosaika-Team


(Fenster verlassen, indem man reinklickt...)</source>
        <extracomment>The dedication: 19 lines, short enough to stand whole in the window; the last line, after two empty ones, says that a click into it closes it.</extracomment>
        <translation>Mosaika - a game for the first encounters with fractions -

Dedicated to all children
who for the first time
cut a cake, a pizza
or a colourful mosaic
into fair shares,

and to all teachers
who stand by their side
with patience and joy
while they do it.

Have fun counting,
sharing and reducing!
Your Mosaika team


(Click into this window to leave it...)</translation>
    </message>
    <message>
        <source>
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
          Bruchrechnung gedacht. Die Begriffe &quot;Zähler&quot; und &quot;Nenner&quot;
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
          ler (&quot;ggT&quot;) und vom Niveau abhängen.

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
          Fall, mit einer kleinen Bildschirmschau.</source>
        <extracomment>The documentation for teachers, laid out by hand: blanks indent, every line at most 69 characters long, words hyphenated at the line ends.</extracomment>
        <translation>
                            Documentation for


                               M o s a i k a
                               ===========


       Mosaika is a game for getting to know fractions.

       This text explains the game. It is divided into the
       following sections:

       1. The name
       2. Preparation
       3. The structure
       4. The levels one by one
       5. End of the game


      1. The name:  A mosaic is a picture made of many small,
          colourful stones. The board recalls it: it consists of
          coloured squares, and the question is what share of the
          whole picture one colour takes. Hence the name of the
          game.

      2. Preparation:  The game is meant for a very early phase of
          teaching fractions. The terms &quot;numerator&quot; and
          &quot;denominator&quot; should already have been introduced, and
          so should the equality of a fraction with its reduced
          and its expanded forms, best with a few exercises on the
          blackboard. This also prevents a misconception seen at
          level 2: asked for the yellow squares, some children
          imagine all squares yellow, partly covered by red or
          green ones, and answer with the total. The teacher
          should prevent it.

      3. The structure
          The game has six levels of difficulty. The change
          between them happens automatically by the score; a
          seventh level serves as the exit. The board lies at the
          top left, at first in two colours (up to level 4 with 36
          squares): yellow and light red, or yellow and light
          green. The question asks for the share of the light red
          or light green squares, so their count is the numerator
          and 36 the denominator. Reducing is not required in the
          first five levels, but it earns more points from the
          start when it is complete. From level 5 on, a fraction
          that is not fully reduced is accepted, but a further
          entry is required until it is. The scoring: a failure
          costs 20 % of the points, a success earns points that
          depend on the denominator, the greatest common divisor
          (&quot;gcd&quot;) and the level.

      4. The levels one by one.
         Level 1:  The light red or light green squares among the
             36 are counted. The two colours take turns, so that
             the children do not just repeat a number but look
             afresh each time. Reducing earns more points. The
             result field always shows the fully reduced form. The
             teacher should point children who never reduce to
             this field and reduce the fraction together with
             them.
         Level 2 :  The question for the share of the remaining
             yellow squares is added. As the result of the first
             question stays in view, the quicker pupils find it as
             the difference to 1. Then the sum of both fractions
             is shown.
         Level 3 :  The board is divided into five colours. This
             phase slows the quick pupils down a little; in its
             second part the sum is shown again.
         Level 4 :  The fixed 6*6 format is given up. This happens
             so late so that the children first get used to the
             denominator 36 and its divisors.
         Level 5 :  Complete reduction is required. An
             incompletely reduced fraction stays in the entry,
             while a further entry is asked for below it.
         Level 6 :  Questions for the sum of the light and dark
             red or the light and dark green areas are added. They
             lead to making the denominators equal.
         (Level 7:)  After an upper limit is passed, a seventh
            level is set. If the answers stay right, the game ends
            after the current question.

      5. End of the game.  The game can be ended at any time with
          the corresponding button. At level 7 it ends in any
          case, with a small screen show.</translation>
    </message>
    <message>
        <source>Spiel starten:

Start-Schalter anklicken
(unten rechts)

oder Eingabe-Taste drücken!</source>
        <extracomment>The invitation under the classroom lock: &quot;Programm-Ende&quot; is hidden then, so the start field is placed without it. Six lines, as the invitation.</extracomment>
        <translation>Start the game:

Click the start button
(bottom right)

or press the Enter key!</translation>
    </message>
</context>
<context>
    <name>Mistakes</name>
    <message>
        <source>Anteil am Rest</source>
        <extracomment>A typical mistake: the squares of the other colours taken as the whole (5/31 for 5/36).</extracomment>
        <translation>share of the rest</translation>
    </message>
    <message>
        <source>vertauscht</source>
        <extracomment>A typical mistake: numerator and denominator swapped.</extracomment>
        <translation>swapped</translation>
    </message>
    <message>
        <source>andere Farbe</source>
        <extracomment>A typical mistake: the share of another colour than the one asked.</extracomment>
        <translation>another colour</translation>
    </message>
    <message>
        <source>verzählt</source>
        <extracomment>A typical mistake: one or two squares miscounted.</extracomment>
        <translation>miscounted</translation>
    </message>
    <message>
        <source>nicht gekürzt</source>
        <extracomment>A typical mistake: the right value, not reduced where the level asks for it.</extracomment>
        <translation>not reduced</translation>
    </message>
    <message>
        <source>Das Kind nimmt die Felder der anderen Farben als das Ganze (5/31 statt 5/36); es hilft, zuerst alle Felder zählen zu lassen: Sie sind der Nenner.</source>
        <translation>The child takes the squares of the other colours as the whole (5/31 for 5/36); it helps to have all squares counted first: they are the denominator.</translation>
    </message>
    <message>
        <source>Zähler und Nenner stehen vertauscht (36/5 statt 5/36); es hilft, oben die gefärbten und unten alle Felder zeigen zu lassen.</source>
        <translation>Numerator and denominator are swapped (36/5 for 5/36); it helps to have the coloured squares shown on top and all squares below.</translation>
    </message>
    <message>
        <source>Das Kind gibt den Anteil einer anderen Farbe an als der gefragten; es hilft, die gefragte Farbe vor dem Zählen nennen und zeigen zu lassen.</source>
        <translation>The child gives the share of another colour than the one asked; it helps to have the colour asked named and pointed at before counting.</translation>
    </message>
    <message>
        <source>Ein oder zwei Felder zu viel oder zu wenig gezählt (6/36 statt 5/36); es hilft, Reihe für Reihe zu zählen und mitzuschreiben.</source>
        <translation>One or two squares too many or too few counted (6/36 for 5/36); it helps to count row by row and write the numbers down.</translation>
    </message>
    <message>
        <source>Der Wert stimmt, aber der Bruch ist nicht gekürzt, was ab Niveau 5 verlangt wird (10/36 statt 5/18); es hilft, Zähler und Nenner durch dieselbe Zahl zu teilen, bis keine mehr passt.</source>
        <translation>The value is right, but the fraction is not reduced, as level 5 and above ask (10/36 for 5/18); it helps to divide numerator and denominator by the same number until none fits.</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zähler
↕
Nenner</source>
        <extracomment>The key that moves between the two entries: three short lines in a small key.</extracomment>
        <translation>Num.
↕
Den.</translation>
    </message>
    <message>
        <source>Zähler/Nenner</source>
        <extracomment>The same key, as a screen reader names it.</extracomment>
        <translation>Numerator/Denominator</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Ziffernblock</source>
        <translation>Number pad</translation>
    </message>
</context>
<context>
    <name>Penalty</name>
    <message>
        <source>Das ist leider falsch!  Bitte korrigiere deine Eingabe!  Gesucht ist der Anteil der %1en an allen farbigen Quadraten!</source>
        <extracomment>The first wrong try. %1: the asked colour in capitals, as in the questions.</extracomment>
        <translation>Sorry, that is wrong!  Please correct your entry!  We are looking for the share of the %1 squares among all coloured squares!</translation>
    </message>
    <message>
        <source>Das ist leider zum %1. Mal falsch! Bitte korrigiere deine Eingabe!  Gesucht ist der Anteil der %2en an allen farbigen Quadraten!</source>
        <extracomment>The second or third wrong try. %1: the number of the try (2 or 3), %2: the asked colour in capitals, as in the questions.</extracomment>
        <translation>Sorry, that is wrong again (try %1)! Please correct your entry!  We are looking for the share of the %2 squares among all coloured squares!</translation>
    </message>
    <message>
        <source>Das ist leider zum %1. Mal falsch! Ich zeige dir jetzt das richtige Ergebnis für den Anteil der %2en an allen farbigen Quadraten!</source>
        <extracomment>The fourth wrong try: the solution is shown. %1: the number of the try (4), %2: the asked colour in capitals, as in the questions.</extracomment>
        <translation>Sorry, that is wrong again (try %1)! Now I will show you the right result for the share of the %2 squares among all coloured squares!</translation>
    </message>
    <message>
        <source>Du hast den schlimmsten aller Fehler begangen: Die Eingabe von 0 als Nenner setzt deine Punkte auf 0 zurück! </source>
        <translation>You have made the worst mistake of all: entering 0 as the denominator sets your points back to 0! </translation>
    </message>
    <message>
        <source>Fällt dir GAR NICHTS ein? -      Ich zeige dir jetzt das richtige Ergebnis für den Anteil der %1en an allen farbigen Quadraten!</source>
        <extracomment>No answer for three minutes: the solution is shown. %1: the asked colour in capitals, as in the questions.</extracomment>
        <translation>Can&apos;t you think of ANYTHING? -      Now I will show you the right result for the share of the %1 squares among all coloured squares!</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Wie groß ist die SUMME der Anteile aller %1en an allen farbigen Quadraten?     Bitte gib die Anzahl der %2en Quadrate als Zähler und die Anzahl aller Quadrate als Nenner ein und vereinfache, wenn möglich!</source>
        <extracomment>A sum question. %1: the colour in capitals (&quot;GRÜN&quot;), %2: the same colour in small letters (&quot;grün&quot;), both as the sentence needs them (see the context ColoursInSentences). The five blanks after the question mark are part of it.</extracomment>
        <translation>What is the SUM of the shares of all %1 squares among all coloured squares?     Please enter the number of %2 squares as the numerator and the number of all squares as the denominator, and simplify if you can!</translation>
    </message>
    <message>
        <source>Wie groß ist der Anteil der %1en an allen farbigen Quadraten?     Bitte gib die Anzahl der %2en Quadrate als Zähler und die Anzahl aller Quadrate als Nenner ein und vereinfache, wenn möglich!</source>
        <extracomment>The question about one colour from level 4 on, which asks for the reduced form. %1: the colour in capitals (&quot;GELB&quot;), %2: in small letters (&quot;gelb&quot;).</extracomment>
        <translation>What is the share of the %1 squares among all coloured squares?     Please enter the number of %2 squares as the numerator and the number of all squares as the denominator, and simplify if you can!</translation>
    </message>
    <message>
        <source>Wie groß ist der Anteil der %1en an allen farbigen Quadraten?     Bitte gib die Anzahl der %2en Quadrate als Zähler und die Anzahl aller Quadrate als Nenner ein!</source>
        <extracomment>The question about one colour on levels 1 to 3. %1: the colour in capitals (&quot;HELLROT&quot;), %2: in small letters (&quot;hellrot&quot;).</extracomment>
        <translation>What is the share of the %1 squares among all coloured squares?     Please enter the number of %2 squares as the numerator and the number of all squares as the denominator!</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Der Ordner „%1“ existiert nicht.</source>
        <translation>The folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Die Seite „%1“ kann nicht geschrieben werden.</source>
        <translation>The page &quot;%1&quot; cannot be written.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Zeigt die Auswertung aller Aufzeichnungen im Ordner und seinen Unterordnern, je Kind, und endet.</source>
        <translation>Shows the report of all records in the folder and its subfolders, child by child, and ends.</translation>
    </message>
    <message>
        <source>Schreibt die Auswertung zusätzlich als Seite für den Browser in die Datei (nur mit --auswertung).</source>
        <translation>Also writes the report as a page for the browser into the file (only with --auswertung).</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Nach „--%1“ fehlt ein Name.</source>
        <translation>A name is missing after &quot;--%1&quot;.</translation>
    </message>
    <message>
        <source>--html geht nur zusammen mit --auswertung.</source>
        <translation>--html only goes together with --auswertung.</translation>
    </message>
    <message>
        <source>Der Protokoll-Ordner „%1“ existiert nicht.</source>
        <translation>The record folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner.</source>
        <translation>&quot;%1&quot; is not a folder.</translation>
    </message>
    <message>
        <source>In den Protokoll-Ordner „%1“ darf nicht geschrieben werden.</source>
        <translation>The record folder &quot;%1&quot; may not be written to.</translation>
    </message>
    <message>
        <source>Der Protokoll-Ordner „%1“ ist voll.</source>
        <translation>The record folder &quot;%1&quot; is full.</translation>
    </message>
    <message>
        <source>Jedes Spiel wird in „%1“ aufgezeichnet.</source>
        <translation>Every game is recorded in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht angelegt werden.</source>
        <translation>The file &quot;%1&quot; cannot be created.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht weitergeschrieben werden; der Ordner ist voll oder nicht mehr erreichbar.</source>
        <translation>The file &quot;%1&quot; cannot be written any further; the folder is full or no longer reachable.</translation>
    </message>
    <message>
        <source> Das Spiel geht ohne Aufzeichnung weiter.</source>
        <translation> The game goes on without recording.</translation>
    </message>
    <message>
        <source>Die Auswertung steht als Seite in „%1“.</source>
        <translation>The report has been written as a page to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Es wird nichts aufgezeichnet.</source>
        <translation>Nothing is being recorded.</translation>
    </message>
    <message>
        <source>Nach „--%1“ steht „%2“; erwartet wird ein Tag wie 2026-09-01.</source>
        <extracomment>%1: the option, %2: what was given.</extracomment>
        <translation>&quot;--%1&quot; is followed by &quot;%2&quot;; a day such as 2026-09-01 is expected.</translation>
    </message>
    <message>
        <source>Erlaubt --html, eine Datei zu ersetzen, die keine Seite der Auswertung ist.</source>
        <translation>Lets --html replace a file that is not a page of the report.</translation>
    </message>
    <message>
        <source>Öffnet die Auswertung des Ordners (ohne Ordner: des Protokoll-Ordners) als Seite im Browser und endet.</source>
        <translation>Opens the report on the folder (without a folder: on the record folder) as a page in the browser and exits.</translation>
    </message>
    <message>
        <source>Wertet nur Spiele aus, die an diesem Tag oder später begannen.</source>
        <translation>Reports only on games started on this day or later.</translation>
    </message>
    <message>
        <source>JJJJ-MM-TT</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Wertet nur Spiele aus, die an diesem Tag oder früher begannen.</source>
        <translation>Reports only on games started on this day or earlier.</translation>
    </message>
    <message>
        <source>--ersetzen geht nur zusammen mit --html.</source>
        <translation>--ersetzen works only together with --html.</translation>
    </message>
    <message>
        <source>--bericht und --auswertung gehen nicht zusammen.</source>
        <translation>--bericht and --auswertung do not go together.</translation>
    </message>
    <message>
        <source>--von und --bis gehen nur zusammen mit --auswertung oder --bericht.</source>
        <translation>--von and --bis work only together with --auswertung or --bericht.</translation>
    </message>
    <message>
        <source>Der Tag nach --bis liegt vor dem nach --von.</source>
        <translation>The day after --bis lies before the one after --von.</translation>
    </message>
    <message>
        <source>„%1“ ist eine Datei, kein Ordner; die Auswertung liest einen Ordner mit Aufzeichnungen.</source>
        <translation>&quot;%1&quot; is a file, not a folder; the report reads a folder of records.</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon, und es ist keine Seite der Auswertung; --ersetzen ersetzt es.</source>
        <translation>&quot;%1&quot; exists already and is not a page of the report; --ersetzen replaces it.</translation>
    </message>
    <message>
        <source>Es ist kein Ordner angegeben und kein Protokoll-Ordner eingestellt.</source>
        <translation>No folder is given and no record folder is set.</translation>
    </message>
    <message>
        <source>Die Auswertung steht als Seite in „%1“; der Browser lässt sich nicht öffnen.</source>
        <translation>The report has been written as a page to &quot;%1&quot;; the browser cannot be opened.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 (Summe)</source>
        <extracomment>A sum colour in the report. %1: the colour, &quot;grün&quot;.</extracomment>
        <translation>%1 (sum)</translation>
    </message>
    <message>
        <source>%1 % (%2 von %3)</source>
        <translation>%1 % (%2 of %3)</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Kinder: %1 · Spiele: %2 · Fragen: %3 · Aufzeichnungen: %4</source>
        <translation>Children: %1 · Games: %2 · Questions: %3 · Records: %4</translation>
    </message>
    <message>
        <source>Auswertung von „%1“</source>
        <translation>Report of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Nicht lesbare Zeilen (übersprungen): %1</source>
        <translation>Unreadable lines (skipped): %1</translation>
    </message>
    <message>
        <source>Dateien, die keine Aufzeichnung sind (übersprungen): %1</source>
        <translation>Files that are not records (skipped): %1</translation>
    </message>
    <message>
        <source>In diesem Ordner liegen keine Aufzeichnungen mit Fragen.</source>
        <translation>There are no records with questions in this folder.</translation>
    </message>
    <message>
        <source>%1 (Rechner: %2)</source>
        <translation>%1 (computers: %2)</translation>
    </message>
    <message>
        <source>  Spiele: %1</source>
        <translation>  Games: %1</translation>
    </message>
    <message>
        <source>  Fragen: %1</source>
        <translation>  Questions: %1</translation>
    </message>
    <message>
        <source>  Beim ersten Versuch richtig: %1</source>
        <translation>  Right at the first try: %1</translation>
    </message>
    <message>
        <source>  Höchstes Niveau: %1</source>
        <translation>  Highest level: %1</translation>
    </message>
    <message>
        <source>  Höchste Punktzahl: %1</source>
        <translation>  Highest score: %1</translation>
    </message>
    <message>
        <source>  Zeit für die Fragen: %1</source>
        <translation>  Time for the questions: %1</translation>
    </message>
    <message>
        <source>  Am häufigsten falsch: %1</source>
        <translation>  Most often wrong: %1</translation>
    </message>
    <message>
        <source>Die Klasse nach Farben, beim ersten Versuch richtig:</source>
        <translation>The class by colours, right at the first try:</translation>
    </message>
    <message>
        <source>Punkte von %1 nach jeder Frage</source>
        <translation>Points of %1 after each question</translation>
    </message>
    <message>
        <source>%1 ab %2</source>
        <extracomment>Where a level begins in a child&apos;s chart. %1: the level&apos;s name, %2: its lowest score.</extracomment>
        <translation>%1 from %2</translation>
    </message>
    <message>
        <source>Die Klasse im Überblick</source>
        <translation>The class at a glance</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Fragen</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Beim ersten Versuch richtig</source>
        <translation>Right at the first try</translation>
    </message>
    <message>
        <source>Höchstes Niveau</source>
        <translation>Highest level</translation>
    </message>
    <message>
        <source>Höchste Punktzahl</source>
        <translation>Highest score</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Am häufigsten falsch</source>
        <translation>Most often wrong</translation>
    </message>
    <message>
        <source>Beim ersten Versuch richtig, nach Kindern</source>
        <translation>Right at the first try, by children</translation>
    </message>
    <message>
        <source>Beim ersten Versuch richtig, nach Farben</source>
        <translation>Right at the first try, by colours</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Computers</translation>
    </message>
    <message>
        <source>Zeit für die Fragen</source>
        <translation>Time for the questions</translation>
    </message>
    <message>
        <source>Punkte nach jeder Frage</source>
        <translation>Points after each question</translation>
    </message>
    <message>
        <source>Gestrichelt: wo ein Niveau beginnt. Gepunktet senkrecht: ein neues Spiel.</source>
        <translation>Dashed: where a level begins. Dotted upright: a new game.</translation>
    </message>
    <message>
        <source>Mosaika II – Auswertung</source>
        <translation>Mosaika II – report</translation>
    </message>
    <message>
        <source>dd.MM.yyyy &apos;um&apos; HH:mm</source>
        <extracomment>When the report was made: a date format (Qt&apos;s QDateTime::toString).</extracomment>
        <translation>dd/MM/yyyy &apos;at&apos; HH:mm</translation>
    </message>
    <message>
        <source>Ordner: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>Erstellt am %1</source>
        <translation>Made on %1</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A time: %1 hours and %2 minutes.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A time: %1 minutes and %2 seconds.</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <extracomment>The first and last question&apos;s time under a child&apos;s chart: a date format (Qt&apos;s QDateTime::toString).</extracomment>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <source>%1 statt %2</source>
        <extracomment>An example of a mistake: %1 the try, %2 the share it was typed for: &quot;5/31 statt 5/36&quot;.</extracomment>
        <translation>%1 for %2</translation>
    </message>
    <message>
        <source>keine Leserechte</source>
        <translation>no permission to read</translation>
    </message>
    <message>
        <source>eine Verknüpfung, die aus dem Ordner hinausführt; nicht gelesen</source>
        <translation>a link that leads out of the folder; not read</translation>
    </message>
    <message>
        <source>keine Aufzeichnung des Spiels</source>
        <translation>not one of the game&apos;s records</translation>
    </message>
    <message>
        <source>nicht lesbar</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>abgeschnitten</source>
        <translation>cut off</translation>
    </message>
    <message>
        <source>„%1“ in einer Datei von „%2“</source>
        <extracomment>%1: the login in the line, %2: the file&apos;s owner.</extracomment>
        <translation>&quot;%1&quot; in a file of &quot;%2&quot;</translation>
    </message>
    <message>
        <source>„%1“ in einer Datei, deren Name einen anderen nennt</source>
        <translation>&quot;%1&quot; in a file whose name names someone else</translation>
    </message>
    <message>
        <source>%1: %2 (z. B. %3)</source>
        <extracomment>A kind of mistake in a child&apos;s report: %1 its name, %2 how often, %3 an example.</extracomment>
        <translation>%1: %2 (e.g. %3)</translation>
    </message>
    <message>
        <source>Spiele vom %1 bis %2</source>
        <translation>Games from %1 to %2</translation>
    </message>
    <message>
        <source>Spiele ab %1</source>
        <translation>Games from %1</translation>
    </message>
    <message>
        <source>Spiele bis %1</source>
        <translation>Games until %1</translation>
    </message>
    <message>
        <source>%1, Zeile %2: %3</source>
        <extracomment>A place in the records: %1 the file, %2 the line, %3 what is wrong there.</extracomment>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>Kinder: %1 · Spiele: %2 · Fragen: %3</source>
        <translation>Children: %1 · Games: %2 · Questions: %3</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>  Typische Fehler: %1</source>
        <translation>  Typical mistakes: %1</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Nicht lesbar, fehlt in der Auswertung: %1</source>
        <translation>Unreadable, missing from the report: %1</translation>
    </message>
    <message>
        <source>Unter anderem Namen geschrieben: %1</source>
        <translation>Written under another name: %1</translation>
    </message>
    <message>
        <source>Klasse „%1“</source>
        <translation>Class &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Häufigster Fehler der Klasse: %1</source>
        <translation>The class&apos;s most common mistake: %1</translation>
    </message>
    <message>
        <source>Typische Fehler</source>
        <translation>Typical mistakes</translation>
    </message>
    <message>
        <source>Die Klassen im Überblick</source>
        <translation>The classes at a glance</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Kinder</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>Häufigster Fehler</source>
        <translation>Most common mistake</translation>
    </message>
    <message>
        <source>Beim ersten Versuch richtig, nach Klassen</source>
        <translation>Right at the first try, by class</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>The days of a report&apos;s range: a date format (Qt&apos;s QDate::toString).</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>dasselbe Spiel wie %1</source>
        <extracomment>A file of a game read from another copy: %1 the copy read.</extracomment>
        <translation>the same game as %1</translation>
    </message>
    <message>
        <source>Mehrfach gesammelt, einmal gezählt: %1</source>
        <translation>Collected more than once, counted once: %1</translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>Die Auswertung entsteht in diesem Browser aus den Aufzeichnungen, die Sie wählen; nichts davon wird hochgeladen.</source>
        <translation>The report is made in this browser from the records you choose; none of them is uploaded.</translation>
    </message>
    <message>
        <source>Ordner mit Aufzeichnungen wählen</source>
        <translation>Choose a folder of records</translation>
    </message>
    <message>
        <source>Heruntergeladene Dateien wählen</source>
        <translation>Choose downloaded files</translation>
    </message>
    <message>
        <source>Seite speichern</source>
        <translation>Save the page</translation>
    </message>
    <message>
        <source>Aufzeichnungen</source>
        <extracomment>The folder that files picked one by one are reported as.</extracomment>
        <translation>Records</translation>
    </message>
    <message>
        <source>nicht lesbar; inzwischen verschoben, umbenannt oder gelöscht?</source>
        <extracomment>A file picked in the browser that could no longer be read.</extracomment>
        <translation>cannot be read; moved, renamed or deleted since?</translation>
    </message>
    <message>
        <source>kein lesbares ZIP-Archiv</source>
        <translation>not a readable ZIP archive</translation>
    </message>
    <message>
        <source>im Archiv verschlüsselt oder auf eine Art gepackt, die diese Seite nicht entpackt</source>
        <translation>encrypted in the archive, or packed in a way this page does not unpack</translation>
    </message>
    <message>
        <source>im Archiv beschädigt</source>
        <translation>damaged in the archive</translation>
    </message>
    <message>
        <source>Auch ein heruntergeladenes Archiv (.zip) lässt sich wählen; Ordner, Dateien und Archive lassen sich hierher ziehen.</source>
        <translation>A downloaded archive (.zip) can be chosen too; folders, files and archives can be dragged here.</translation>
    </message>
    <message>
        <source>Die Auswertung ist nicht gelungen (%1). Bitte wählen Sie die Aufzeichnungen noch einmal.</source>
        <extracomment>%1: what went wrong, as the browser says it.</extracomment>
        <translation>The report could not be made (%1). Please choose the records again.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Die Datei lässt sich nicht lesen; ihre Einstellungen gelten nicht.</source>
        <translation>The file cannot be read; its settings do not apply.</translation>
    </message>
    <message>
        <source>Den Schlüssel „%1“ gibt es nicht; erlaubt sind %2.</source>
        <translation>There is no key &quot;%1&quot;; the allowed keys are %2.</translation>
    </message>
    <message>
        <source>%1 gilt nur in der Datei des Systems, nicht hier.</source>
        <translation>%1 only applies in the system file, not here.</translation>
    </message>
    <message>
        <source>%1=%2 geht nicht, erlaubt ist %3; %4</source>
        <translation>%1=%2 is not valid, it must be %3; %4</translation>
    </message>
    <message>
        <source>es bleibt bei %1=%2.</source>
        <translation>it stays at %1=%2.</translation>
    </message>
    <message>
        <source>es gilt die Vorgabe.</source>
        <translation>the default applies.</translation>
    </message>
    <message>
        <source>es gilt die Vorgabe %1=%2.</source>
        <translation>the default %1=%2 applies.</translation>
    </message>
    <message>
        <source>%1 bleibt bei %1=%2, so wie %3 es festlegt.</source>
        <translation>%1 stays at %1=%2, as fixed by %3.</translation>
    </message>
    <message>
        <source>%1 gilt nicht zusammen mit %2=%3, so wie %4 es festlegt.</source>
        <translation>%1 does not apply together with %2=%3, as fixed by %4.</translation>
    </message>
    <message>
        <source>Zoom und Vollbild gehen nicht zusammen: Vollbild wählt den Faktor selbst, der Zoom gilt nicht.</source>
        <translation>Zoom and Vollbild do not go together: Vollbild chooses the factor itself, so Zoom does not apply.</translation>
    </message>
    <message>
        <source>Gesperrt nennt „%1“, einen Schlüssel, den es nicht gibt; erlaubt sind %2.</source>
        <translation>Gesperrt names &quot;%1&quot;, a key that does not exist; the allowed keys are %2.</translation>
    </message>
    <message>
        <source>%1: keine</source>
        <extracomment>%1: which file, &quot;Datei des Systems&quot; or &quot;Eigene Datei&quot;.</extracomment>
        <translation>%1: none</translation>
    </message>
    <message>
        <source>%1: %2 (nicht vorhanden)</source>
        <extracomment>%1: which file, %2: where it would be.</extracomment>
        <translation>%1: %2 (does not exist)</translation>
    </message>
    <message>
        <source>Datei des Systems</source>
        <translation>System file</translation>
    </message>
    <message>
        <source>Eigene Datei</source>
        <translation>User file</translation>
    </message>
    <message>
        <source>Vorgabe</source>
        <translation>default</translation>
    </message>
    <message>
        <source>aus %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>option %1</translation>
    </message>
    <message>
        <source>, dort festgelegt</source>
        <translation>, fixed there</translation>
    </message>
    <message>
        <source>, festgelegt in %1</source>
        <translation>, fixed in %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>One language in the list of languages. %1: its code, %2: its name in itself.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>„ja“ oder „nein“</source>
        <translation>&quot;ja&quot; or &quot;nein&quot;</translation>
    </message>
    <message>
        <source>eine ganze Zahl von 1 bis 6</source>
        <translation>a whole number from 1 to 6</translation>
    </message>
    <message>
        <source>Faktor</source>
        <extracomment>The value of --zoom, as the help names it.</extracomment>
        <translation>factor</translation>
    </message>
    <message>
        <source>eine Zahl von %1 bis %2, zum Beispiel 2 oder 1,5</source>
        <extracomment>%1 and %2: the smallest and the largest factor.</extracomment>
        <translation>a number from %1 to %2, for example 2 or 1.5</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <extracomment>The value of --ruhezeit, as the help names it.</extracomment>
        <translation>seconds</translation>
    </message>
    <message>
        <source>eine ganze Zahl von %1 bis %2 oder „aus“</source>
        <extracomment>%1 and %2: the shortest and the longest time in seconds; „aus“ is written as it stands.</extracomment>
        <translation>a whole number from %1 to %2, or &quot;aus&quot;</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of --sprache, as the help names it.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>einer der Codes %1</source>
        <extracomment>%1: the languages, &quot;de (Deutsch), en (English), ...&quot;.</extracomment>
        <translation>one of the codes %1</translation>
    </message>
    <message>
        <source>Ordner</source>
        <extracomment>The value of --protokoll, as the help names it.</extracomment>
        <translation>folder</translation>
    </message>
    <message>
        <source>der Name eines Ordners</source>
        <translation>the name of a folder</translation>
    </message>
    <message>
        <source>Namen von Schlüsseln, durch Kommas getrennt</source>
        <translation>key names, separated by commas</translation>
    </message>
    <message>
        <source>Muster auf den Farben, für farbenblinde Kinder. Die Taste %1 schaltet sie jederzeit ein und aus.</source>
        <extracomment>%1: the key that switches the patterns, &quot;F9&quot;.</extracomment>
        <translation>Patterns on the colours, for colour-blind children. The key %1 switches them on and off at any time.</translation>
    </message>
    <message>
        <source>Vergrößert das ganze Fenster um den Faktor (%1 bis %2), zum Beispiel 2 oder 1,5 für den Beamer.</source>
        <extracomment>%1 and %2: the smallest and the largest factor.</extracomment>
        <translation>Enlarges the whole window by the factor (%1 to %2), for example 2 or 1.5 for the projector.</translation>
    </message>
    <message>
        <source>Füllt den ganzen Bildschirm, so groß es in gleichen Verhältnissen geht.</source>
        <translation>Fills the whole screen, as large as it can while keeping the same proportions.</translation>
    </message>
    <message>
        <source>Das Spielfeld wird für Screenreader zu einer Tabelle, die man mit Tab erreicht und mit den Pfeiltasten Quadrat für Quadrat abgeht, auch wenn kein Screenreader erkannt wird.</source>
        <translation>Turns the board into a table for screen readers, which you reach with Tab and go through square by square with the arrow keys, even if no screen reader is detected.</translation>
    </message>
    <message>
        <source>Zeigt neben dem Spiel einen Ziffernblock zum Tippen mit dem Finger, auch ohne Touchscreen. Mit Touchscreen erscheint er von selbst.</source>
        <translation>Shows a number pad next to the game for typing with a finger, even without a touchscreen. With a touchscreen it appears by itself.</translation>
    </message>
    <message>
        <source>Blendet den Mauszeiger über dem Fenster aus, etwa an der interaktiven Tafel.</source>
        <translation>Hides the mouse pointer over the window, for example at an interactive whiteboard.</translation>
    </message>
    <message>
        <source>So viele Sekunden ohne Prüfen (%1 bis %2), dann antwortet das Spiel selbst, zeigt die Lösung und setzt die Punkte auf 0, oder es startet selbst ein Spielfeld. „aus“: Das Spiel wartet, so lange es dauert.</source>
        <extracomment>%1 and %2: the shortest and the longest time in seconds; „aus“ is written as it stands.</extracomment>
        <translation>After this many seconds without checking (%1 to %2), the game answers by itself, shows the right answer and sets the points to 0, or it starts a board by itself. &quot;aus&quot;: the game waits as long as it takes.</translation>
    </message>
    <message>
        <source>Tippen in Zähler oder Nenner zählt als Tätigkeit und beginnt die Ruhezeit von vorn; sonst zählt nur das Prüfen.</source>
        <translation>Typing in the numerator or denominator counts as activity and starts the idle time (Ruhezeit) again; otherwise only checking counts.</translation>
    </message>
    <message>
        <source>Sperre für den Unterricht: Das Fenster füllt den Bildschirm, „Programm-Ende“ fehlt, und es lässt sich nicht schließen. Nur die Lehrkraft beendet das Spiel mit %1.</source>
        <extracomment>%1: the teacher&apos;s keys as a keyboard labels them.</extracomment>
        <translation>Lock for lessons: the window fills the screen, there is no &quot;Quit&quot;, and it cannot be closed. Only the teacher can end the game, with %1.</translation>
    </message>
    <message>
        <source>Spricht die Sprache CODE (%1). Ohne diese Einstellung spricht das Spiel die Sprache des Systems, wenn es sie spricht, sonst Deutsch.</source>
        <extracomment>%1: the codes to choose from, &quot;de, en, tr, uk&quot;.</extracomment>
        <translation>Speaks the language CODE (%1). Without this setting the game speaks the system&apos;s language if it knows it, otherwise German.</translation>
    </message>
    <message>
        <source>Zeichnet jede beantwortete Frage in einer eigenen Datei dieses Spiels im Ordner auf (ohne diese Einstellung wird nichts gespeichert).</source>
        <translation>Records every answered question in the folder, in a separate file for each game (without this setting nothing is saved).</translation>
    </message>
    <message>
        <source>Nur in der Datei des Systems: Diese Schlüssel ändern weder die eigene Datei noch eine Option, zum Beispiel Gesperrt=Kiosk,Protokoll.</source>
        <translation>Only in the system file: neither the user file nor an option can change these keys, for example Gesperrt=Kiosk,Protokoll.</translation>
    </message>
    <message>
        <source>Strg+Alt+Umschalt+E</source>
        <extracomment>The teacher&apos;s keys as a keyboard in this language labels them.</extracomment>
        <translation>Ctrl+Alt+Shift+E</translation>
    </message>
    <message>
        <source>Die Zeile ist kein Text in UTF-8; sie gilt nicht.</source>
        <translation>The line is not UTF-8 text; it does not apply.</translation>
    </message>
    <message>
        <source>Die Zeile ist weder ein Kommentar noch Schlüssel=Wert; sie gilt nicht.</source>
        <translation>The line is neither a comment nor Key=Value; it does not apply.</translation>
    </message>
    <message>
        <source>Fortsetzen geht nur mit einem Protokoll-Ordner; jedes Spiel beginnt auf dem Startniveau.</source>
        <translation>Fortsetzen needs a record folder; every game starts at the start level.</translation>
    </message>
    <message>
        <source>Beginnt auf Niveau N (1 bis 6), mit einem Viertel mehr als den Punkten, bei denen es beginnt, so dass ein Fehler das Niveau nicht gleich kostet. Ein Kind, das gestern Niveau 4 erreicht hat, fängt dort wieder an.</source>
        <translation>Starts at level N (1 to 6), with a quarter more than the points at which that level begins, so that one mistake does not cost the level at once. A child who reached level 4 yesterday starts there again.</translation>
    </message>
    <message>
        <source>Mit Protokoll: Jedes Kind beginnt mit den Punkten, mit denen sein letztes Spiel im Protokoll-Ordner endete, so dass die Klasse weiterspielt, wo sie aufgehört hat. Ein gewonnenes Spiel und ein Kind ohne Aufzeichnung beginnen auf dem Startniveau.</source>
        <translation>With Protokoll: every child starts with the points their last game in the record folder ended with, so that the class goes on where it stopped. After a game that was won, and for a child without a record, the game starts at the start level.</translation>
    </message>
    <message>
        <source>Einstellungen prüfen: mosaika --einstellungen</source>
        <extracomment>After the game&apos;s name in the window&apos;s title; the command is written as it stands.</extracomment>
        <translation>check the settings: mosaika --einstellungen</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Das Spiel ist beendet. Du kannst dieses Fenster jetzt schließen.</source>
        <extracomment>The page&apos;s notice after &quot;Programm-Ende&quot; in the browser, where a tab cannot close itself.</extracomment>
        <translation>The game is over. You can close this window now.</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>The button on the browser page&apos;s notice that starts the game afresh.</extracomment>
        <translation>New game</translation>
    </message>
    <message>
        <source>Den Parameter „%1“ kennt das Spiel nicht; er bleibt unbeachtet.</source>
        <extracomment>A parameter in the page&apos;s address that the game does not know. %1: its name.</extracomment>
        <translation>The game does not know the parameter “%1”; it is ignored.</translation>
    </message>
    <message>
        <source>„%2“ geht nicht für „%1“; es gilt „%3“.</source>
        <extracomment>A parameter of the page&apos;s address with a value the game cannot use. %1: the parameter, %2: the value, %3: the value that holds instead.</extracomment>
        <translation>“%2” does not work for “%1”; “%3” holds.</translation>
    </message>
    <message>
        <source>Im Browser ohne Wirkung: %1.</source>
        <extracomment>The settings that a page cannot follow (a zoom, ...). %1: their keys, &quot;Zoom, Vorlesen&quot;.</extracomment>
        <translation>No effect in the browser: %1.</translation>
    </message>
    <message>
        <source>Der Speicher dieses Browsers ist voll; das Protokoll wird nicht weitergeschrieben.</source>
        <extracomment>The browser&apos;s storage is full: no more lines of the class record are kept.</extracomment>
        <translation>This browser&apos;s storage is full; the record is not written any further.</translation>
    </message>
    <message>
        <source>Protokolle in diesem Browser</source>
        <extracomment>Title of the teacher&apos;s panel in the browser (opened by the teacher&apos;s keys).</extracomment>
        <translation>Records in this browser</translation>
    </message>
    <message>
        <source>Gespeicherte Spiele: %1</source>
        <extracomment>%1: how many games&apos; record files the browser keeps.</extracomment>
        <translation>Games stored: %1</translation>
    </message>
    <message>
        <source>Alle herunterladen</source>
        <extracomment>Button: saves every record file as one archive (.zip).</extracomment>
        <translation>Download all</translation>
    </message>
    <message>
        <source>Alle löschen …</source>
        <extracomment>Button: asks, then removes every record file from the browser.</extracomment>
        <translation>Delete all …</translation>
    </message>
    <message>
        <source>Alle Protokolle in diesem Browser löschen?</source>
        <translation>Delete all records in this browser?</translation>
    </message>
    <message>
        <source>Ja, löschen</source>
        <translation>Yes, delete</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Auswertung öffnen</source>
        <extracomment>Link to the report page, which reads the downloaded records.</extracomment>
        <translation>Open the report</translation>
    </message>
    <message>
        <source>Spiel beenden</source>
        <extracomment>Button: ends a game locked for the class.</extracomment>
        <translation>End the game</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Lernpaket für die Lernplattform herunterladen</source>
        <extracomment>Button: saves the game with the class&apos;s settings as a package (SCORM, .zip) for the school&apos;s learning platform (Moodle, ILIAS, OPAL).</extracomment>
        <translation>Download the package for the learning platform</translation>
    </message>
    <message>
        <source>Das Lernpaket ließ sich nicht zusammenstellen; bitte mit Netz noch einmal versuchen.</source>
        <extracomment>The package for the learning platform could not be made (say, without network).</extracomment>
        <translation>The package could not be put together; please try again with a network connection.</translation>
    </message>
    <message>
        <source>Die Lernplattform speichert die Ergebnisse gerade nicht. Du kannst trotzdem weiterspielen.</source>
        <extracomment>The learning platform (Moodle, ...) does not take the game&apos;s results; the child plays on.</extracomment>
        <translation>The learning platform is not saving the results right now. You can keep playing anyway.</translation>
    </message>
    <message>
        <source>Dieser Browser lässt kein Protokoll speichern (ein privates Fenster oder eine Einstellung); das Spiel geht ohne Protokoll weiter.</source>
        <extracomment>The browser does not let the page store the class record (a private window, a setting).</extracomment>
        <translation>This browser does not let the record be stored (a private window or a setting); the game goes on without a record.</translation>
    </message>
    <message>
        <source>Die Daten dieser Seite wurden während des Spiels gelöscht, mit den Protokollen bis dahin; das Protokoll geht von hier an weiter.</source>
        <extracomment>The site&apos;s data (with the class record) was cleared in the browser while a game ran.</extracomment>
        <translation>This site&apos;s data was deleted during the game, with the records up to then; the record goes on from here.</translation>
    </message>
    <message>
        <source>Der Browser sagt nicht zu, das Protokoll dauerhaft zu behalten (ein privates Fenster löscht es beim Schließen); bitte bald einsammeln.</source>
        <extracomment>The browser did not grant persistent storage: it may delete the record when space runs short, and a private window deletes it when it closes.</extracomment>
        <translation>The browser does not promise to keep the record for good (a private window deletes it on closing); please collect it soon.</translation>
    </message>
    <message>
        <source>Alle teilen …</source>
        <extracomment>Button on a tablet: hands every record file, as one archive, to the device&apos;s share sheet.</extracomment>
        <translation>Share all …</translation>
    </message>
    <message>
        <source>„Alle teilen …“ schickt das Archiv über das Teilen-Menü des Geräts an Ihren Rechner: per E-Mail, AirDrop, Nearby Share oder in eine Cloud.</source>
        <extracomment>On a tablet that can share files: how the archive gets to the teacher&apos;s computer.</extracomment>
        <translation>“Share all …” sends the archive to your computer through the device&apos;s share menu: by e-mail, AirDrop, Nearby Share or to a cloud.</translation>
    </message>
    <message>
        <source>„Alle herunterladen“ legt das Archiv in die Downloads des Geräts; von dort kommt es per Kabel, E-Mail oder Cloud an Ihren Rechner.</source>
        <extracomment>On a tablet that cannot share files: how the archive gets to the teacher&apos;s computer.</extracomment>
        <translation>“Download all” puts the archive in the device&apos;s downloads; from there it gets to your computer by cable, e-mail or a cloud.</translation>
    </message>
    <message>
        <source>Hinweise</source>
        <extracomment>Heading of what the teacher should know: problems with the settings and the record.</extracomment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>%1: Die Datei ist größer als %2 KiB, größer als jede echte Einstellungsdatei; keine ihrer Einstellungen gilt.</source>
        <extracomment>The settings file is larger than any real one. %1: its name, %2: the size allowed in KiB.</extracomment>
        <translation>%1: The file is larger than %2 KiB, larger than any real settings file; none of its settings apply.</translation>
    </message>
    <message>
        <source>Der Server ist nicht zu erreichen</source>
        <extracomment>Why the settings file could not be had: no answer from the school&apos;s server.</extracomment>
        <translation>The server cannot be reached</translation>
    </message>
    <message>
        <source>Der Server antwortet mit einem Fehler (%1)</source>
        <extracomment>Why the settings file could not be had. %1: the server&apos;s status, such as 503.</extracomment>
        <translation>The server answers with an error (%1)</translation>
    </message>
    <message>
        <source>%1: %2; es gelten die Einstellungen vom letzten Start.</source>
        <extracomment>%1: the settings file&apos;s name, %2: why it could not be had from the server.</extracomment>
        <translation>%1: %2; the settings of the last start apply.</translation>
    </message>
    <message>
        <source>%1: %2, und kein früherer Stand ist gespeichert: zur Sicherheit ist das Spiel gesperrt und führt ein Protokoll.</source>
        <extracomment>%1: the settings file&apos;s name, %2: why it could not be had from the server. The page then locks the game for the class and keeps the record, in case the file asks for them.</extracomment>
        <translation>%1: %2, and no earlier copy is stored: to be safe, the game is locked and keeps a record.</translation>
    </message>
    <message>
        <source>Ersatz für %1</source>
        <extracomment>Where the settings come from when the settings file could not be had (?einstellungen).</extracomment>
        <translation>stand-in for %1</translation>
    </message>
    <message>
        <source>… und %1 weitere Zeilen, die nicht gelten.</source>
        <extracomment>The last line of a long list of problems with the settings. %1: how many more there are (2 or more).</extracomment>
        <translation>… and %1 more lines that do not apply.</translation>
    </message>
    <message>
        <source>Nicht alles gilt, wie es dasteht: %1 Hinweise, aufgelistet unter ?einstellungen.</source>
        <extracomment>The line over the game when the settings have several problems. %1: how many.</extracomment>
        <translation>Not everything applies as written: %1 notes, listed under ?einstellungen.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist zu schmal für das Spiel. Drehe das Gerät bitte quer.</source>
        <extracomment>Shown instead of the game on a device held upright whose screen is too narrow for it.</extracomment>
        <translation>The screen is too narrow for the game. Please turn the device sideways.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist zu klein für das Spiel. Spiele bitte an einem Tablet oder Computer, oder mach das Fenster größer.</source>
        <extracomment>Shown instead of the game on a screen (a phone, a small window) too small to read it.</extracomment>
        <translation>The screen is too small for the game. Please play on a tablet or a computer, or make the window larger.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Freeware</source>
        <translation>Freeware</translation>
    </message>
    <message>
        <source>No!</source>
        <extracomment>The check field after a wrong try.</extracomment>
        <translation>No!</translation>
    </message>
    <message>
        <source>Doku-Text: Auf das Spielfeld (hier oben) klicken!</source>
        <translation>Teachers&apos; text: click on the board (up here)!</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Programm-Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Weiter (gleiches Spielfeld)</source>
        <translation>Next (same board)</translation>
    </message>
    <message>
        <source>Starten (neues Spielfeld)</source>
        <translation>Start (new board)</translation>
    </message>
    <message>
        <source>Zähler:</source>
        <translation>Num.:</translation>
    </message>
    <message>
        <source>Nenner:</source>
        <translation>Den.:</translation>
    </message>
    <message>
        <source>Start (neues Feld)</source>
        <translation>Start (new board)</translation>
    </message>
    <message>
        <source>Weiter (gleiches Feld)</source>
        <translation>Next (same board)</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Num.</translation>
    </message>
    <message>
        <source>Nenner</source>
        <translation>Den.</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>prüfen</source>
        <translation>answer</translation>
    </message>
    <message>
        <source>Punkte:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>= 1 (Ganzes)</source>
        <translation>= 1 (whole)</translation>
    </message>
    <message>
        <source>Niveau: %1</source>
        <extracomment>The level under the score. %1: the level&apos;s name.</extracomment>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Wow!!! Du hast das nächsthöhere Niveau erreicht!</source>
        <translation>Wow!!! You have reached the next level!</translation>
    </message>
    <message>
        <source>Oh! Damit rutschst du leider im Niveau zurück...</source>
        <translation>Oh! Sorry, that takes you back a level...</translation>
    </message>
</context>
<context>
    <name>Zoom</name>
    <message>
        <source>Mit dem Zoom-Faktor %1 wäre das Fenster größer als der Bildschirm; es erscheint mit dem Faktor %2, dem größten, der passt.</source>
        <extracomment>%1: the factor asked for, %2: the one used.</extracomment>
        <translation>With the zoom factor %1 the window would be larger than the screen; it appears with the factor %2, the largest that fits.</translation>
    </message>
</context>
</TS>
