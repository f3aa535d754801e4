<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="de">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Starten (neues Spielfeld)</source>
        <translation>Почати (нове поле)</translation>
    </message>
    <message>
        <source>Beginnt ein neues Spielfeld mit neuen Fragen.</source>
        <translation>Починає нове ігрове поле з новими запитаннями.</translation>
    </message>
    <message>
        <source>Weiter (gleiches Spielfeld)</source>
        <translation>Далі (те саме поле)</translation>
    </message>
    <message>
        <source>Stellt die nächste Frage zum gleichen Spielfeld.</source>
        <translation>Ставить наступне запитання про те саме ігрове поле.</translation>
    </message>
    <message>
        <source>Lösung prüfen</source>
        <translation>Перевір відповідь</translation>
    </message>
    <message>
        <source>Prüft deinen Bruch. Danach steht hier die richtige Lösung.</source>
        <translation>Перевіряє твій дріб. Потім тут з’являється правильна відповідь.</translation>
    </message>
    <message>
        <source>Ein Klick zeigt die Widmung.</source>
        <translation>Клацання показує присвяту.</translation>
    </message>
    <message>
        <source>Bruchstrich</source>
        <translation>Риска дробу</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>Die farbigen Quadrate. Jedes Quadrat nennt seine Farbe, seine Zeile und seine Spalte. Ein Klick zeigt oder verbirgt die Anleitung.</source>
        <translation>Кольорові квадрати. Кожен квадрат називає свій колір, рядок і стовпець. Клацання показує або ховає текст для вчителів.</translation>
    </message>
    <message>
        <source>Arbeitsfeld</source>
        <translation>Робоча область</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Hier steht die Frage zum Spielfeld und die Antwort auf deinen Bruch.</source>
        <translation>Тут запитання про ігрове поле і відповідь на твій дріб.</translation>
    </message>
    <message>
        <source>Zähler:</source>
        <translation>Чисельник:</translation>
    </message>
    <message>
        <source>Nenner:</source>
        <translation>Знаменник:</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Чисельник</translation>
    </message>
    <message>
        <source>Die Anzahl der Quadrate in der gefragten Farbe.</source>
        <translation>Кількість квадратів потрібного кольору.</translation>
    </message>
    <message>
        <source>Nenner</source>
        <translation>Знаменник</translation>
    </message>
    <message>
        <source>Die Anzahl aller Quadrate.</source>
        <translation>Кількість усіх квадратів.</translation>
    </message>
    <message>
        <source>Gleichheitszeichen</source>
        <translation>Знак рівності</translation>
    </message>
    <message>
        <source>Es hat die Farbe, nach der gefragt ist.</source>
        <translation>Він має колір, про який запитують.</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Die richtige Lösung als gekürzter Bruch.</source>
        <translation>Правильна відповідь як скорочений дріб.</translation>
    </message>
    <message>
        <source>Zähler der Lösung</source>
        <translation>Чисельник відповіді</translation>
    </message>
    <message>
        <source>Nenner der Lösung</source>
        <translation>Знаменник відповіді</translation>
    </message>
    <message>
        <source>Punktestand</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>Punkte:</source>
        <translation>Бали:</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Бали</translation>
    </message>
    <message>
        <source>Das Niveau, das dein Punktestand erreicht hat.</source>
        <translation>Рівень, якого досяг твій рахунок.</translation>
    </message>
    <message>
        <source>Programm-Ende</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Beendet das Spiel.</source>
        <translation>Завершує гру.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Die Anteile, die du auf diesem Spielfeld schon gefunden hast.</source>
        <translation>Частки, які ти вже знайшов на цьому полі.</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Текст для вчителів</translation>
    </message>
    <message>
        <source>Der Text für Lehrerinnen und Lehrer über das Spiel. Ein Klick auf das Spielfeld verbirgt ihn.</source>
        <translation>Текст про гру для вчительок і вчителів. Клацання на ігрове поле ховає його.</translation>
    </message>
    <message>
        <source>Widmung</source>
        <translation>Присвята</translation>
    </message>
    <message>
        <source>Ein Klick schließt die Widmung.</source>
        <translation>Клацання закриває присвяту.</translation>
    </message>
    <message>
        <source>Sieg</source>
        <translation>Перемога</translation>
    </message>
    <message>
        <source>Siegerehrung</source>
        <translation>Нагородження</translation>
    </message>
    <message>
        <source>Du hast alle Niveaus geschafft.</source>
        <translation>Усі рівні пройдено.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <extracomment>A board cell without a colour: its row and column, counted from 1.</extracomment>
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3</source>
        <extracomment>A board cell: %1 its colour, %2 its row, %3 its column, counted from 1.</extracomment>
        <translation>%1, рядок %2, стовпець %3</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <extracomment>One fraction of the sum row: %1 its colour, %2 over %3 the fraction.</extracomment>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>Summe: %1 = 1 (Ganzes)</source>
        <extracomment>The sum row read out when it adds up to one whole. %1: &quot;gelb 1/3 + hellgrün 2/3&quot;.</extracomment>
        <translation>Сума: %1 = 1 (ціле)</translation>
    </message>
    <message>
        <source>Summe: %1</source>
        <extracomment>The sum row read out. %1: &quot;gelb 1/3 + hellgrün 2/3&quot;.</extracomment>
        <translation>Сума: %1</translation>
    </message>
    <message>
        <source>Richtige Antworten bringen Punkte. Nach einer falschen bleiben vier Fünftel der Punkte, abgerundet.</source>
        <translation>Правильні відповіді приносять бали. Після неправильної залишається чотири п’ятих балів, округлених донизу.</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Рядок %1</translation>
    </message>
    <message>
        <source>Spalte %1</source>
        <translation>Стовпець %1</translation>
    </message>
    <message>
        <source>Die farbigen Quadrate in Zeilen und Spalten. Die Pfeiltasten gehen von Quadrat zu Quadrat, Pos1 und Ende an den Anfang und das Ende der Zeile, Bild auf und Bild ab nach oben und unten in der Spalte, Strg+Pos1 und Strg+Ende zum ersten und letzten Quadrat.</source>
        <translation>Кольорові квадрати в рядках і стовпцях. Клавіші зі стрілками переходять від квадрата до квадрата, Home і End — на початок і в кінець рядка, Page Up і Page Down — угору й униз стовпцем, Ctrl+Home і Ctrl+End — до першого й останнього квадрата.</translation>
    </message>
    <message>
        <source>Ändere zuerst deine Antwort, dann prüfe ich sie wieder.</source>
        <translation>Спочатку зміни відповідь, а тоді я перевірю її ще раз.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>gelb</source>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>hellgrün</source>
        <translation>світло-зелений</translation>
    </message>
    <message>
        <source>hellrot</source>
        <translation>світло-червоний</translation>
    </message>
    <message>
        <source>dunkelgrün</source>
        <translation>темно-зелений</translation>
    </message>
    <message>
        <source>dunkelrot</source>
        <translation>темно-червоний</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>зелений</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>червоний</translation>
    </message>
</context>
<context>
    <name>ColoursInSentences</name>
    <message>
        <source>gelb</source>
        <extracomment>A colour as the sentences of the questions and corrections use it (see there).</extracomment>
        <translation>жовтих</translation>
    </message>
    <message>
        <source>hellgrün</source>
        <translation>світло-зелених</translation>
    </message>
    <message>
        <source>hellrot</source>
        <translation>світло-червоних</translation>
    </message>
    <message>
        <source>dunkelgrün</source>
        <translation>темно-зелених</translation>
    </message>
    <message>
        <source>dunkelrot</source>
        <translation>темно-червоних</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>зелених</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>червоних</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2
Alle Optionen zeigt „%1 --help“.</source>
        <extracomment>A wrong command line. %1: the program&apos;s name, %2: what is wrong.</extracomment>
        <translation>%1: %2
Усі параметри показує «%1 --help».</translation>
    </message>
    <message>
        <source>Mosaika II – ein Lernspiel für die ersten Stunden der Bruchrechnung.</source>
        <translation>Mosaika II – навчальна гра для перших уроків про дроби.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an und endet.</source>
        <translation>Показує цю довідку і завершує роботу.</translation>
    </message>
    <message>
        <source>Zeigt die Version an und endet.</source>
        <translation>Показує версію і завершує роботу.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>Mosaika II, Version %1
Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).</source>
        <extracomment>%1: the version number.</extracomment>
        <translation>Mosaika II, версія %1
Вільне програмне забезпечення за ліцензією GNU General Public License версії 3 або новішої (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Datei: %1=%2.</source>
        <extracomment>How a key is written in a settings file. %1: the key, %2: its value.</extracomment>
        <translation>Файл: %1=%2.</translation>
    </message>
    <message>
        <source>Datei: %1=%2, Vorgabe %3.</source>
        <extracomment>How a key is written in a settings file. %1: the key, %2: its value, %3: its default.</extracomment>
        <translation>Файл: %1=%2, типово %3.</translation>
    </message>
    <message>
        <source>Einstellungsdateien: /etc/xdg/mosaika/mosaika.conf für alle Anmeldungen (von der IT eingerichtet) und ~/.config/mosaika/mosaika.conf für die eigene, im INI-Format, mit den Schlüsseln, die oben nach „Datei:“ stehen. Die eigene Datei geht der des Systems vor, eine Option beiden. Nur in der Datei des Systems gilt:</source>
        <extracomment>After the options in --help. „Datei:“ as in the options&apos; texts above it.</extracomment>
        <translation>Файли налаштувань: /etc/xdg/mosaika/mosaika.conf для всіх облікових записів (його налаштовує ІТ-служба) і ~/.config/mosaika/mosaika.conf — власний файл кожного користувача, у форматі INI, з ключами, наведеними вище після «Файл:». Власний файл має перевагу над системним, а параметр — над обома. Лише в системному файлі діє:</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“.</source>
        <translation>Невідомий параметр «%1».</translation>
    </message>
    <message>
        <source>Unbekannte Optionen: %1.</source>
        <translation>Невідомі параметри: %1.</translation>
    </message>
    <message>
        <source>Die Plattform wählt die Umgebungsvariable QT_QPA_PLATFORM, zum Beispiel: QT_QPA_PLATFORM=offscreen %1</source>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>Платформу вибирає змінна середовища QT_QPA_PLATFORM, наприклад: QT_QPA_PLATFORM=offscreen %1</translation>
    </message>
    <message>
        <source>Nach „--%1“ fehlt ein Wert.</source>
        <translation>Після «--%1» бракує значення.</translation>
    </message>
    <message>
        <source>--%1 „%2“ geht nicht, erlaubt ist %3.</source>
        <extracomment>%1: the option, %2: the value given, %3: what is allowed.</extracomment>
        <translation>--%1 «%2» не підходить, дозволено: %3.</translation>
    </message>
    <message>
        <source>--zoom und --vollbild gehen nicht zusammen: --vollbild wählt den Faktor selbst.</source>
        <translation>--zoom і --vollbild разом не працюють: --vollbild сам вибирає множник.</translation>
    </message>
    <message>
        <source>Zeigt jede Einstellung, die gilt, und woher sie kommt, und endet.</source>
        <translation>Показує всі чинні налаштування і звідки вони взялися, і завершує роботу.</translation>
    </message>
    <message>
        <source>%1 spielt weiter mit %2 Punkten aus dem letzten Spiel.</source>
        <extracomment>%1: the login, %2: the points.</extracomment>
        <translation>%1 продовжує з %2 балами з останньої гри.</translation>
    </message>
    <message>
        <source>Für %1 gibt es kein Spiel fortzusetzen; es beginnt auf dem Startniveau.</source>
        <extracomment>%1: the login.</extracomment>
        <translation>Для %1 немає гри, яку можна продовжити; гра починається з початкового рівня.</translation>
    </message>
    <message>
        <source>Nicht alles gilt, wie es dasteht:</source>
        <translation>Не все діє так, як написано:</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Klicke nach der Eingabe
auf das blaue Fragezeichen!</source>
        <extracomment>Every hint is two lines that must fit the hint box: keep each line short.</extracomment>
        <translation>Після введення клацни
на синій знак питання!</translation>
    </message>
    <message>
        <source>Du hast (noch) keinen
Zähler eingegeben!</source>
        <translation>Чисельник (ще)
не введено!</translation>
    </message>
    <message>
        <source>Du hast (noch) keinen
Nenner eingegeben!</source>
        <translation>Знаменник (ще)
не введено!</translation>
    </message>
    <message>
        <source>Du hast den VERBOTENEN
Nenner 0 eingegeben!!!</source>
        <translation>Знаменник 0
ЗАБОРОНЕНИЙ!!!</translation>
    </message>
</context>
<context>
    <name>Judging</name>
    <message>
        <source>Der Bruch stimmt zwar, aber er lässt sich vereinfachen (kürzen). Dividiere Zähler und Nenner durch einen gemeinsamen Teiler!</source>
        <translation>Дріб правильний, але його можна спростити (скоротити). Поділи чисельник і знаменник на спільний дільник!</translation>
    </message>
    <message>
        <source>Jawohl! Der Bruch bringt`s!</source>
        <translation>Так! Цей дріб те, що треба!</translation>
    </message>
    <message>
        <source>Jawohl, das stimmt!   Allerdings lässt sich der Bruch noch vereinfachen (siehe rechts). Das wird jedoch erst auf einem höheren Niveau verlangt.</source>
        <translation>Так, правильно!   Щоправда, дріб ще можна скоротити (дивись праворуч). Але цього вимагають лише на вищому рівні.</translation>
    </message>
    <message>
        <source>Der Bruch ist optimal! Weiter so!</source>
        <translation>Дріб ідеальний! Так тримати!</translation>
    </message>
    <message>
        <source>Der Bruch ist goldrichtig! Super!</source>
        <translation>Дріб абсолютно правильний! Супер!</translation>
    </message>
    <message>
        <source>Bärenstark! Besser geht`s nicht!</source>
        <translation>Чудово! Краще не буває!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Anfänger(innen)</source>
        <translation>Початківці</translation>
    </message>
    <message>
        <source>Fortgeschrittene</source>
        <translation>Просунуті</translation>
    </message>
    <message>
        <source>Durchblicker(innen)</source>
        <translation>Кмітливі</translation>
    </message>
    <message>
        <source>Fachleute</source>
        <translation>Фахівці</translation>
    </message>
    <message>
        <source>Spitzenkräfte</source>
        <translation>Зірки</translation>
    </message>
    <message>
        <source>absolute Gurus</source>
        <translation>Справжні гуру</translation>
    </message>
    <message>
        <source>für wen bloß?</source>
        <translation>для кого ж це?</translation>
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
        <translation>Почати гру:

клацни кнопку «Почати»
(над «Вихід»)

або натисни клавішу Enter!</translation>
    </message>
    <message>
        <source>



Herzlichen Glückwunsch!

Du hast mich geschafft -
ich gebe auf!!!

</source>
        <extracomment>The victory: ten lines, the first four and the last two empty.</extracomment>
        <translation>



Щиро вітаю!

Перемога за тобою -
я здаюся!!!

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
        <translation>Mosaika - гра для першого знайомства з дробами -

Присвячується всім дітям,
які вперше
ділять торт, піцу
або барвисту мозаїку
на справедливі частини,

і всім учителькам і вчителям,
які при цьому
з терпінням і радістю
їм допомагають.

Приємно вам рахувати,
ділити і скорочувати!
Ваша команда Mosaika


(Щоб закрити вікно, клацніть у ньому...)</translation>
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
                            Документація до


                               M o s a i k a
                               ===========


       Mosaika — це гра для знайомства з дробами.

       Цей текст пояснює гру. Він поділений на такі розділи:

       1. Назва
       2. Підготовка
       3. Будова
       4. Рівні по черзі
       5. Кінець гри


      1. Назва:  Мозаїка — це картина з багатьох маленьких
          кольорових камінців. Ігрове поле нагадує її: воно
          складається з кольорових квадратів, і запитують, яку
          частку всієї картини займає один колір. Звідси назва
          гри.

      2. Підготовка:  Гра призначена для дуже раннього етапу
          вивчення дробів. Поняття «чисельник» і «знаменник» мають
          бути вже відомі, так само як рівність дробу з його
          скороченою і розширеною формами, найкраще після кількох
          вправ на дошці. Це також запобігає непорозумінню, яке
          трапляється на рівні 2: коли запитують про жовті
          квадрати, деякі діти уявляють, що всі квадрати жовті й
          частково закриті червоними або зеленими, і відповідають
          загальною кількістю. Учитель має цьому запобігти.

      3. Будова
          Гра має шість рівнів складності. Перехід між ними
          відбувається автоматично за рахунком; сьомий рівень
          служить для виходу. Ігрове поле розташоване вгорі
          ліворуч, спочатку у двох кольорах (до рівня 4 з 36
          квадратів): жовтий і світло-червоний або жовтий і
          світло-зелений. Запитують про частку світло-червоних або
          світло-зелених квадратів; отже, їхня кількість — це
          чисельник, а 36 — знаменник. На перших п’яти рівнях
          скорочувати не обов’язково, але повне скорочення з
          самого початку приносить більше балів. З рівня 5 не
          повністю скорочений дріб приймається, але потрібне нове
          введення, доки дріб не буде скорочено повністю.
          Оцінювання: невдача коштує 20 % балів, успіх приносить
          бали, що залежать від знаменника, найбільшого спільного
          дільника («НСД») і рівня.

      4. Рівні по черзі.
         Рівень 1:  Рахують світло-червоні або світло-зелені
             квадрати серед 36. Два кольори чергуються, щоб діти
             не просто повторювали число, а щоразу дивилися
             заново. Хто скорочує, отримує більше балів. Поле
             результату завжди показує повністю скорочену форму.
             Дітям, які ніколи не скорочують, учитель має показати
             це поле і скоротити дріб разом з ними.
         Рівень 2 :  Додається запитання про частку решти, жовтих
             квадратів. Оскільки результат першого запитання
             залишається видимим, швидші учні знаходять її як
             різницю до 1. Потім показують суму обох дробів.
         Рівень 3 :  Ігрове поле поділене на п’ять кольорів. Цей
             етап трохи гальмує швидких учнів; у другій частині
             знову показують суму.
         Рівень 4 :  Від сталого формату 6*6 відмовляються. Це
             відбувається так пізно, щоб діти спершу звикли до
             знаменника 36 та його дільників.
         Рівень 5 :  Потрібне повне скорочення. Не повністю
             скорочений дріб залишається у полі введення, а під
             ним вимагається нове введення.
         Рівень 6 :  Додаються запитання про суму світло- і
             темно-червоних або світло- і темно-зелених областей.
             Вони підводять до зведення дробів до спільного
             знаменника.
         (Рівень 7:)  Після перевищення верхньої межі
            встановлюється сьомий рівень. Якщо відповіді
            залишаються правильними, гра закінчується після
            поточного завдання.

      5. Кінець гри.  Гру можна будь-коли завершити відповідною
          кнопкою. На рівні 7 вона завершується в будь-якому разі
          невеликим показом на екрані.</translation>
    </message>
    <message>
        <source>Spiel starten:

Start-Schalter anklicken
(unten rechts)

oder Eingabe-Taste drücken!</source>
        <extracomment>The invitation under the classroom lock: &quot;Programm-Ende&quot; is hidden then, so the start field is placed without it. Six lines, as the invitation.</extracomment>
        <translation>Почати гру:

клацни кнопку «Почати»
(праворуч унизу)

або натисни клавішу Enter!</translation>
    </message>
</context>
<context>
    <name>Mistakes</name>
    <message>
        <source>Anteil am Rest</source>
        <extracomment>A typical mistake: the squares of the other colours taken as the whole (5/31 for 5/36).</extracomment>
        <translation>частка решти</translation>
    </message>
    <message>
        <source>vertauscht</source>
        <extracomment>A typical mistake: numerator and denominator swapped.</extracomment>
        <translation>переставлено</translation>
    </message>
    <message>
        <source>andere Farbe</source>
        <extracomment>A typical mistake: the share of another colour than the one asked.</extracomment>
        <translation>інший колір</translation>
    </message>
    <message>
        <source>verzählt</source>
        <extracomment>A typical mistake: one or two squares miscounted.</extracomment>
        <translation>помилка в підрахунку</translation>
    </message>
    <message>
        <source>nicht gekürzt</source>
        <extracomment>A typical mistake: the right value, not reduced where the level asks for it.</extracomment>
        <translation>не скорочено</translation>
    </message>
    <message>
        <source>Das Kind nimmt die Felder der anderen Farben als das Ganze (5/31 statt 5/36); es hilft, zuerst alle Felder zählen zu lassen: Sie sind der Nenner.</source>
        <translation>Дитина бере клітинки інших кольорів за ціле (5/31 замість 5/36); допомагає спочатку полічити всі клітинки: вони — знаменник.</translation>
    </message>
    <message>
        <source>Zähler und Nenner stehen vertauscht (36/5 statt 5/36); es hilft, oben die gefärbten und unten alle Felder zeigen zu lassen.</source>
        <translation>Чисельник і знаменник переставлено (36/5 замість 5/36); допомагає показати зверху зафарбовані клітинки, а знизу — всі.</translation>
    </message>
    <message>
        <source>Das Kind gibt den Anteil einer anderen Farbe an als der gefragten; es hilft, die gefragte Farbe vor dem Zählen nennen und zeigen zu lassen.</source>
        <translation>Дитина називає частку іншого кольору, ніж запитаний; допомагає перед підрахунком назвати й показати запитаний колір.</translation>
    </message>
    <message>
        <source>Ein oder zwei Felder zu viel oder zu wenig gezählt (6/36 statt 5/36); es hilft, Reihe für Reihe zu zählen und mitzuschreiben.</source>
        <translation>Полічено на одну-дві клітинки більше чи менше (6/36 замість 5/36); допомагає лічити рядок за рядком і записувати.</translation>
    </message>
    <message>
        <source>Der Wert stimmt, aber der Bruch ist nicht gekürzt, was ab Niveau 5 verlangt wird (10/36 statt 5/18); es hilft, Zähler und Nenner durch dieselbe Zahl zu teilen, bis keine mehr passt.</source>
        <translation>Значення правильне, але дріб не скорочено, а з рівня 5 це потрібно (10/36 замість 5/18); допомагає ділити чисельник і знаменник на одне число, доки таке є.</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Löschen</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>Zähler
↕
Nenner</source>
        <extracomment>The key that moves between the two entries: three short lines in a small key.</extracomment>
        <translation>Чис.
↕
Знам.</translation>
    </message>
    <message>
        <source>Zähler/Nenner</source>
        <extracomment>The same key, as a screen reader names it.</extracomment>
        <translation>Чисельник/знаменник</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Ziffernblock</source>
        <translation>Цифрова клавіатура</translation>
    </message>
</context>
<context>
    <name>Penalty</name>
    <message>
        <source>Das ist leider falsch!  Bitte korrigiere deine Eingabe!  Gesucht ist der Anteil der %1en an allen farbigen Quadraten!</source>
        <extracomment>The first wrong try. %1: the asked colour in capitals, as in the questions.</extracomment>
        <translation>На жаль, це неправильно!  Виправ, будь ласка, свою відповідь!  Потрібна частка %1 квадратів серед усіх кольорових квадратів!</translation>
    </message>
    <message>
        <source>Das ist leider zum %1. Mal falsch! Bitte korrigiere deine Eingabe!  Gesucht ist der Anteil der %2en an allen farbigen Quadraten!</source>
        <extracomment>The second or third wrong try. %1: the number of the try (2 or 3), %2: the asked colour in capitals, as in the questions.</extracomment>
        <translation>На жаль, це вже %1-й раз неправильно! Виправ, будь ласка, свою відповідь!  Потрібна частка %2 квадратів серед усіх кольорових квадратів!</translation>
    </message>
    <message>
        <source>Das ist leider zum %1. Mal falsch! Ich zeige dir jetzt das richtige Ergebnis für den Anteil der %2en an allen farbigen Quadraten!</source>
        <extracomment>The fourth wrong try: the solution is shown. %1: the number of the try (4), %2: the asked colour in capitals, as in the questions.</extracomment>
        <translation>На жаль, це вже %1-й раз неправильно! Зараз я покажу тобі правильний результат для частки %2 квадратів серед усіх кольорових квадратів!</translation>
    </message>
    <message>
        <source>Du hast den schlimmsten aller Fehler begangen: Die Eingabe von 0 als Nenner setzt deine Punkte auf 0 zurück! </source>
        <translation>Це найгірша з усіх помилок: якщо ввести 0 як знаменник, твої бали знову стають 0! </translation>
    </message>
    <message>
        <source>Fällt dir GAR NICHTS ein? -      Ich zeige dir jetzt das richtige Ergebnis für den Anteil der %1en an allen farbigen Quadraten!</source>
        <extracomment>No answer for three minutes: the solution is shown. %1: the asked colour in capitals, as in the questions.</extracomment>
        <translation>Тобі ЗОВСІМ НІЧОГО не спадає на думку? -      Зараз я покажу тобі правильний результат для частки %1 квадратів серед усіх кольорових квадратів!</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Wie groß ist die SUMME der Anteile aller %1en an allen farbigen Quadraten?     Bitte gib die Anzahl der %2en Quadrate als Zähler und die Anzahl aller Quadrate als Nenner ein und vereinfache, wenn möglich!</source>
        <extracomment>A sum question. %1: the colour in capitals (&quot;GRÜN&quot;), %2: the same colour in small letters (&quot;grün&quot;), both as the sentence needs them (see the context ColoursInSentences). The five blanks after the question mark are part of it.</extracomment>
        <translation>Яка СУМА часток усіх %1 квадратів серед усіх кольорових квадратів?     Введи, будь ласка, кількість %2 квадратів як чисельник, а кількість усіх квадратів як знаменник і скороти, якщо можна!</translation>
    </message>
    <message>
        <source>Wie groß ist der Anteil der %1en an allen farbigen Quadraten?     Bitte gib die Anzahl der %2en Quadrate als Zähler und die Anzahl aller Quadrate als Nenner ein und vereinfache, wenn möglich!</source>
        <extracomment>The question about one colour from level 4 on, which asks for the reduced form. %1: the colour in capitals (&quot;GELB&quot;), %2: in small letters (&quot;gelb&quot;).</extracomment>
        <translation>Яка частка %1 квадратів серед усіх кольорових квадратів?     Введи, будь ласка, кількість %2 квадратів як чисельник, а кількість усіх квадратів як знаменник і скороти, якщо можна!</translation>
    </message>
    <message>
        <source>Wie groß ist der Anteil der %1en an allen farbigen Quadraten?     Bitte gib die Anzahl der %2en Quadrate als Zähler und die Anzahl aller Quadrate als Nenner ein!</source>
        <extracomment>The question about one colour on levels 1 to 3. %1: the colour in capitals (&quot;HELLROT&quot;), %2: in small letters (&quot;hellrot&quot;).</extracomment>
        <translation>Яка частка %1 квадратів серед усіх кольорових квадратів?     Введи, будь ласка, кількість %2 квадратів як чисельник, а кількість усіх квадратів як знаменник!</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Der Ordner „%1“ existiert nicht.</source>
        <translation>Теки «%1» не існує.</translation>
    </message>
    <message>
        <source>Die Seite „%1“ kann nicht geschrieben werden.</source>
        <translation>Сторінку «%1» не вдається записати.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>тека</translation>
    </message>
    <message>
        <source>Zeigt die Auswertung aller Aufzeichnungen im Ordner und seinen Unterordnern, je Kind, und endet.</source>
        <translation>Показує підсумок усіх записів у теці та її підтеках для кожної дитини і завершує роботу.</translation>
    </message>
    <message>
        <source>Schreibt die Auswertung zusätzlich als Seite für den Browser in die Datei (nur mit --auswertung).</source>
        <translation>Додатково записує підсумок у файл як сторінку для браузера (лише з --auswertung).</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Nach „--%1“ fehlt ein Name.</source>
        <translation>Після «--%1» бракує назви.</translation>
    </message>
    <message>
        <source>--html geht nur zusammen mit --auswertung.</source>
        <translation>--html працює лише разом з --auswertung.</translation>
    </message>
    <message>
        <source>Der Protokoll-Ordner „%1“ existiert nicht.</source>
        <translation>Теки для записів «%1» не існує.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner.</source>
        <translation>«%1» — не тека.</translation>
    </message>
    <message>
        <source>In den Protokoll-Ordner „%1“ darf nicht geschrieben werden.</source>
        <translation>У теку для записів «%1» не можна писати.</translation>
    </message>
    <message>
        <source>Der Protokoll-Ordner „%1“ ist voll.</source>
        <translation>Тека для записів «%1» заповнена.</translation>
    </message>
    <message>
        <source>Jedes Spiel wird in „%1“ aufgezeichnet.</source>
        <translation>Кожна гра записується в «%1».</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht angelegt werden.</source>
        <translation>Файл «%1» не вдається створити.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht weitergeschrieben werden; der Ordner ist voll oder nicht mehr erreichbar.</source>
        <translation>Файл «%1» більше не вдається записувати; тека заповнена або більше не доступна.</translation>
    </message>
    <message>
        <source> Das Spiel geht ohne Aufzeichnung weiter.</source>
        <translation> Гра триває без запису.</translation>
    </message>
    <message>
        <source>Die Auswertung steht als Seite in „%1“.</source>
        <translation>Підсумок записано як сторінку в «%1».</translation>
    </message>
    <message>
        <source>Es wird nichts aufgezeichnet.</source>
        <translation>Нічого не записується.</translation>
    </message>
    <message>
        <source>Nach „--%1“ steht „%2“; erwartet wird ein Tag wie 2026-09-01.</source>
        <extracomment>%1: the option, %2: what was given.</extracomment>
        <translation>Після «--%1» стоїть «%2»; очікується день на зразок 2026-09-01.</translation>
    </message>
    <message>
        <source>Erlaubt --html, eine Datei zu ersetzen, die keine Seite der Auswertung ist.</source>
        <translation>Дозволяє --html замінити файл, який не є сторінкою підсумку.</translation>
    </message>
    <message>
        <source>Öffnet die Auswertung des Ordners (ohne Ordner: des Protokoll-Ordners) als Seite im Browser und endet.</source>
        <translation>Відкриває підсумок теки (без теки — теки запису) як сторінку в браузері й завершує роботу.</translation>
    </message>
    <message>
        <source>Wertet nur Spiele aus, die an diesem Tag oder später begannen.</source>
        <translation>Підсумовує лише ігри, розпочаті цього дня або пізніше.</translation>
    </message>
    <message>
        <source>JJJJ-MM-TT</source>
        <translation>РРРР-ММ-ДД</translation>
    </message>
    <message>
        <source>Wertet nur Spiele aus, die an diesem Tag oder früher begannen.</source>
        <translation>Підсумовує лише ігри, розпочаті цього дня або раніше.</translation>
    </message>
    <message>
        <source>--ersetzen geht nur zusammen mit --html.</source>
        <translation>--ersetzen працює лише разом із --html.</translation>
    </message>
    <message>
        <source>--bericht und --auswertung gehen nicht zusammen.</source>
        <translation>--bericht і --auswertung не можна поєднувати.</translation>
    </message>
    <message>
        <source>--von und --bis gehen nur zusammen mit --auswertung oder --bericht.</source>
        <translation>--von і --bis працюють лише разом із --auswertung або --bericht.</translation>
    </message>
    <message>
        <source>Der Tag nach --bis liegt vor dem nach --von.</source>
        <translation>День після --bis раніший за день після --von.</translation>
    </message>
    <message>
        <source>„%1“ ist eine Datei, kein Ordner; die Auswertung liest einen Ordner mit Aufzeichnungen.</source>
        <translation>«%1» — це файл, а не тека; підсумок читає теку із записами.</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon, und es ist keine Seite der Auswertung; --ersetzen ersetzt es.</source>
        <translation>«%1» уже існує і не є сторінкою підсумку; --ersetzen замінить його.</translation>
    </message>
    <message>
        <source>Es ist kein Ordner angegeben und kein Protokoll-Ordner eingestellt.</source>
        <translation>Теку не вказано, і теку запису не налаштовано.</translation>
    </message>
    <message>
        <source>Die Auswertung steht als Seite in „%1“; der Browser lässt sich nicht öffnen.</source>
        <translation>Підсумок записано як сторінку в «%1»; браузер не вдається відкрити.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 (Summe)</source>
        <extracomment>A sum colour in the report. %1: the colour, &quot;grün&quot;.</extracomment>
        <translation>%1 (сума)</translation>
    </message>
    <message>
        <source>%1 % (%2 von %3)</source>
        <translation>%1 % (%2 з %3)</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Kinder: %1 · Spiele: %2 · Fragen: %3 · Aufzeichnungen: %4</source>
        <translation>Дітей: %1 · Ігор: %2 · Запитань: %3 · Записів: %4</translation>
    </message>
    <message>
        <source>Auswertung von „%1“</source>
        <translation>Підсумок «%1»</translation>
    </message>
    <message>
        <source>Nicht lesbare Zeilen (übersprungen): %1</source>
        <translation>Нечитабельні рядки (пропущено): %1</translation>
    </message>
    <message>
        <source>Dateien, die keine Aufzeichnung sind (übersprungen): %1</source>
        <translation>Файли, що не є записами (пропущено): %1</translation>
    </message>
    <message>
        <source>In diesem Ordner liegen keine Aufzeichnungen mit Fragen.</source>
        <translation>У цій теці немає записів із запитаннями.</translation>
    </message>
    <message>
        <source>%1 (Rechner: %2)</source>
        <translation>%1 (комп’ютери: %2)</translation>
    </message>
    <message>
        <source>  Spiele: %1</source>
        <translation>  Ігор: %1</translation>
    </message>
    <message>
        <source>  Fragen: %1</source>
        <translation>  Запитань: %1</translation>
    </message>
    <message>
        <source>  Beim ersten Versuch richtig: %1</source>
        <translation>  Правильно з першої спроби: %1</translation>
    </message>
    <message>
        <source>  Höchstes Niveau: %1</source>
        <translation>  Найвищий рівень: %1</translation>
    </message>
    <message>
        <source>  Höchste Punktzahl: %1</source>
        <translation>  Найбільше балів: %1</translation>
    </message>
    <message>
        <source>  Zeit für die Fragen: %1</source>
        <translation>  Час на запитання: %1</translation>
    </message>
    <message>
        <source>  Am häufigsten falsch: %1</source>
        <translation>  Найчастіше неправильно: %1</translation>
    </message>
    <message>
        <source>Die Klasse nach Farben, beim ersten Versuch richtig:</source>
        <translation>Клас за кольорами, правильно з першої спроби:</translation>
    </message>
    <message>
        <source>Punkte von %1 nach jeder Frage</source>
        <translation>Бали %1 після кожного запитання</translation>
    </message>
    <message>
        <source>%1 ab %2</source>
        <extracomment>Where a level begins in a child&apos;s chart. %1: the level&apos;s name, %2: its lowest score.</extracomment>
        <translation>%1 від %2</translation>
    </message>
    <message>
        <source>Die Klasse im Überblick</source>
        <translation>Клас загалом</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Дитина</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>Ігри</translation>
    </message>
    <message>
        <source>Fragen</source>
        <translation>Запитання</translation>
    </message>
    <message>
        <source>Beim ersten Versuch richtig</source>
        <translation>Правильно з першої спроби</translation>
    </message>
    <message>
        <source>Höchstes Niveau</source>
        <translation>Найвищий рівень</translation>
    </message>
    <message>
        <source>Höchste Punktzahl</source>
        <translation>Найбільше балів</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Am häufigsten falsch</source>
        <translation>Найчастіше неправильно</translation>
    </message>
    <message>
        <source>Beim ersten Versuch richtig, nach Kindern</source>
        <translation>Правильно з першої спроби, за дітьми</translation>
    </message>
    <message>
        <source>Beim ersten Versuch richtig, nach Farben</source>
        <translation>Правильно з першої спроби, за кольорами</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Комп’ютери</translation>
    </message>
    <message>
        <source>Zeit für die Fragen</source>
        <translation>Час на запитання</translation>
    </message>
    <message>
        <source>Punkte nach jeder Frage</source>
        <translation>Бали після кожного запитання</translation>
    </message>
    <message>
        <source>Gestrichelt: wo ein Niveau beginnt. Gepunktet senkrecht: ein neues Spiel.</source>
        <translation>Штрихова лінія: де починається рівень. Вертикальна пунктирна: нова гра.</translation>
    </message>
    <message>
        <source>Mosaika II – Auswertung</source>
        <translation>Mosaika II – підсумок</translation>
    </message>
    <message>
        <source>dd.MM.yyyy &apos;um&apos; HH:mm</source>
        <extracomment>When the report was made: a date format (Qt&apos;s QDateTime::toString).</extracomment>
        <translation>dd.MM.yyyy &apos;о&apos; HH:mm</translation>
    </message>
    <message>
        <source>Ordner: %1</source>
        <translation>Тека: %1</translation>
    </message>
    <message>
        <source>Erstellt am %1</source>
        <translation>Створено %1</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A time: %1 hours and %2 minutes.</extracomment>
        <translation>%1 год %2 хв</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A time: %1 minutes and %2 seconds.</extracomment>
        <translation>%1 хв %2 с</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <extracomment>The first and last question&apos;s time under a child&apos;s chart: a date format (Qt&apos;s QDateTime::toString).</extracomment>
        <translation>dd.MM.yyyy HH:mm</translation>
    </message>
    <message>
        <source>%1 statt %2</source>
        <extracomment>An example of a mistake: %1 the try, %2 the share it was typed for: &quot;5/31 statt 5/36&quot;.</extracomment>
        <translation>%1 замість %2</translation>
    </message>
    <message>
        <source>keine Leserechte</source>
        <translation>немає права на читання</translation>
    </message>
    <message>
        <source>eine Verknüpfung, die aus dem Ordner hinausführt; nicht gelesen</source>
        <translation>посилання, що веде за межі теки; не прочитано</translation>
    </message>
    <message>
        <source>keine Aufzeichnung des Spiels</source>
        <translation>не запис гри</translation>
    </message>
    <message>
        <source>nicht lesbar</source>
        <translation>нечитабельний</translation>
    </message>
    <message>
        <source>abgeschnitten</source>
        <translation>обірваний</translation>
    </message>
    <message>
        <source>„%1“ in einer Datei von „%2“</source>
        <extracomment>%1: the login in the line, %2: the file&apos;s owner.</extracomment>
        <translation>«%1» у файлі користувача «%2»</translation>
    </message>
    <message>
        <source>„%1“ in einer Datei, deren Name einen anderen nennt</source>
        <translation>«%1» у файлі, назва якого називає когось іншого</translation>
    </message>
    <message>
        <source>%1: %2 (z. B. %3)</source>
        <extracomment>A kind of mistake in a child&apos;s report: %1 its name, %2 how often, %3 an example.</extracomment>
        <translation>%1: %2 (напр., %3)</translation>
    </message>
    <message>
        <source>Spiele vom %1 bis %2</source>
        <translation>Ігри з %1 до %2</translation>
    </message>
    <message>
        <source>Spiele ab %1</source>
        <translation>Ігри від %1</translation>
    </message>
    <message>
        <source>Spiele bis %1</source>
        <translation>Ігри до %1</translation>
    </message>
    <message>
        <source>%1, Zeile %2: %3</source>
        <extracomment>A place in the records: %1 the file, %2 the line, %3 what is wrong there.</extracomment>
        <translation>%1, рядок %2: %3</translation>
    </message>
    <message>
        <source>Kinder: %1 · Spiele: %2 · Fragen: %3</source>
        <translation>Дітей: %1 · Ігор: %2 · Запитань: %3</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>і ще %1</translation>
    </message>
    <message>
        <source>  Typische Fehler: %1</source>
        <translation>  Типові помилки: %1</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>жодної</translation>
    </message>
    <message>
        <source>Nicht lesbar, fehlt in der Auswertung: %1</source>
        <translation>Нечитабельне, бракує в підсумку: %1</translation>
    </message>
    <message>
        <source>Unter anderem Namen geschrieben: %1</source>
        <translation>Записано під іншим ім’ям: %1</translation>
    </message>
    <message>
        <source>Klasse „%1“</source>
        <translation>Клас «%1»</translation>
    </message>
    <message>
        <source>Häufigster Fehler der Klasse: %1</source>
        <translation>Найчастіша помилка класу: %1</translation>
    </message>
    <message>
        <source>Typische Fehler</source>
        <translation>Типові помилки</translation>
    </message>
    <message>
        <source>Die Klassen im Überblick</source>
        <translation>Класи коротко</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Kinder</source>
        <translation>Діти</translation>
    </message>
    <message>
        <source>Häufigster Fehler</source>
        <translation>Найчастіша помилка</translation>
    </message>
    <message>
        <source>Beim ersten Versuch richtig, nach Klassen</source>
        <translation>Правильно з першої спроби, за класами</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>The days of a report&apos;s range: a date format (Qt&apos;s QDate::toString).</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>dasselbe Spiel wie %1</source>
        <extracomment>A file of a game read from another copy: %1 the copy read.</extracomment>
        <translation>та сама гра, що й %1</translation>
    </message>
    <message>
        <source>Mehrfach gesammelt, einmal gezählt: %1</source>
        <translation>Зібрано кілька разів, враховано один раз: %1</translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>Die Auswertung entsteht in diesem Browser aus den Aufzeichnungen, die Sie wählen; nichts davon wird hochgeladen.</source>
        <translation>Підсумок складається в цьому браузері із записів, які ви обираєте; жоден із них не вивантажується.</translation>
    </message>
    <message>
        <source>Ordner mit Aufzeichnungen wählen</source>
        <translation>Обрати теку із записами</translation>
    </message>
    <message>
        <source>Heruntergeladene Dateien wählen</source>
        <translation>Обрати завантажені файли</translation>
    </message>
    <message>
        <source>Seite speichern</source>
        <translation>Зберегти сторінку</translation>
    </message>
    <message>
        <source>Aufzeichnungen</source>
        <extracomment>The folder that files picked one by one are reported as.</extracomment>
        <translation>Записи</translation>
    </message>
    <message>
        <source>nicht lesbar; inzwischen verschoben, umbenannt oder gelöscht?</source>
        <extracomment>A file picked in the browser that could no longer be read.</extracomment>
        <translation>не вдається прочитати; тим часом переміщено, перейменовано чи видалено?</translation>
    </message>
    <message>
        <source>kein lesbares ZIP-Archiv</source>
        <translation>не ZIP-архів, який можна прочитати</translation>
    </message>
    <message>
        <source>im Archiv verschlüsselt oder auf eine Art gepackt, die diese Seite nicht entpackt</source>
        <translation>в архіві зашифровано або запаковано так, що ця сторінка не може розпакувати</translation>
    </message>
    <message>
        <source>im Archiv beschädigt</source>
        <translation>пошкоджено в архіві</translation>
    </message>
    <message>
        <source>Auch ein heruntergeladenes Archiv (.zip) lässt sich wählen; Ordner, Dateien und Archive lassen sich hierher ziehen.</source>
        <translation>Можна обрати й завантажений архів (.zip); теки, файли й архіви можна перетягнути сюди.</translation>
    </message>
    <message>
        <source>Die Auswertung ist nicht gelungen (%1). Bitte wählen Sie die Aufzeichnungen noch einmal.</source>
        <extracomment>%1: what went wrong, as the browser says it.</extracomment>
        <translation>Не вдалося скласти підсумок (%1). Будь ласка, оберіть записи ще раз.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Die Datei lässt sich nicht lesen; ihre Einstellungen gelten nicht.</source>
        <translation>Файл не вдається прочитати; його налаштування не діють.</translation>
    </message>
    <message>
        <source>Den Schlüssel „%1“ gibt es nicht; erlaubt sind %2.</source>
        <translation>Ключа «%1» немає; дозволені ключі: %2.</translation>
    </message>
    <message>
        <source>%1 gilt nur in der Datei des Systems, nicht hier.</source>
        <translation>%1 діє лише в системному файлі, не тут.</translation>
    </message>
    <message>
        <source>%1=%2 geht nicht, erlaubt ist %3; %4</source>
        <translation>%1=%2 не підходить, дозволено: %3; %4</translation>
    </message>
    <message>
        <source>es bleibt bei %1=%2.</source>
        <translation>лишається %1=%2.</translation>
    </message>
    <message>
        <source>es gilt die Vorgabe.</source>
        <translation>діє типове значення.</translation>
    </message>
    <message>
        <source>es gilt die Vorgabe %1=%2.</source>
        <translation>діє типове значення %1=%2.</translation>
    </message>
    <message>
        <source>%1 bleibt bei %1=%2, so wie %3 es festlegt.</source>
        <translation>%1 лишається %1=%2, як визначає %3.</translation>
    </message>
    <message>
        <source>%1 gilt nicht zusammen mit %2=%3, so wie %4 es festlegt.</source>
        <translation>%1 не діє разом із %2=%3, як визначає %4.</translation>
    </message>
    <message>
        <source>Zoom und Vollbild gehen nicht zusammen: Vollbild wählt den Faktor selbst, der Zoom gilt nicht.</source>
        <translation>Zoom і Vollbild разом не працюють: Vollbild сам вибирає множник, тож Zoom не діє.</translation>
    </message>
    <message>
        <source>Gesperrt nennt „%1“, einen Schlüssel, den es nicht gibt; erlaubt sind %2.</source>
        <translation>Gesperrt називає «%1», а такого ключа немає; дозволені ключі: %2.</translation>
    </message>
    <message>
        <source>%1: keine</source>
        <extracomment>%1: which file, &quot;Datei des Systems&quot; or &quot;Eigene Datei&quot;.</extracomment>
        <translation>%1: немає</translation>
    </message>
    <message>
        <source>%1: %2 (nicht vorhanden)</source>
        <extracomment>%1: which file, %2: where it would be.</extracomment>
        <translation>%1: %2 (не існує)</translation>
    </message>
    <message>
        <source>Datei des Systems</source>
        <translation>Системний файл</translation>
    </message>
    <message>
        <source>Eigene Datei</source>
        <translation>Власний файл</translation>
    </message>
    <message>
        <source>Vorgabe</source>
        <translation>типове значення</translation>
    </message>
    <message>
        <source>aus %1</source>
        <translation>з %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>параметр %1</translation>
    </message>
    <message>
        <source>, dort festgelegt</source>
        <translation>, закріплено там</translation>
    </message>
    <message>
        <source>, festgelegt in %1</source>
        <translation>, закріплено в %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>One language in the list of languages. %1: its code, %2: its name in itself.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>„ja“ oder „nein“</source>
        <translation>«ja» або «nein»</translation>
    </message>
    <message>
        <source>eine ganze Zahl von 1 bis 6</source>
        <translation>ціле число від 1 до 6</translation>
    </message>
    <message>
        <source>Faktor</source>
        <extracomment>The value of --zoom, as the help names it.</extracomment>
        <translation>множник</translation>
    </message>
    <message>
        <source>eine Zahl von %1 bis %2, zum Beispiel 2 oder 1,5</source>
        <extracomment>%1 and %2: the smallest and the largest factor.</extracomment>
        <translation>число від %1 до %2, наприклад 2 або 1,5</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <extracomment>The value of --ruhezeit, as the help names it.</extracomment>
        <translation>секунди</translation>
    </message>
    <message>
        <source>eine ganze Zahl von %1 bis %2 oder „aus“</source>
        <extracomment>%1 and %2: the shortest and the longest time in seconds; „aus“ is written as it stands.</extracomment>
        <translation>ціле число від %1 до %2 або «aus»</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of --sprache, as the help names it.</extracomment>
        <translation>КОД</translation>
    </message>
    <message>
        <source>einer der Codes %1</source>
        <extracomment>%1: the languages, &quot;de (Deutsch), en (English), ...&quot;.</extracomment>
        <translation>один із кодів %1</translation>
    </message>
    <message>
        <source>Ordner</source>
        <extracomment>The value of --protokoll, as the help names it.</extracomment>
        <translation>тека</translation>
    </message>
    <message>
        <source>der Name eines Ordners</source>
        <translation>назва теки</translation>
    </message>
    <message>
        <source>Namen von Schlüsseln, durch Kommas getrennt</source>
        <translation>назви ключів через кому</translation>
    </message>
    <message>
        <source>Muster auf den Farben, für farbenblinde Kinder. Die Taste %1 schaltet sie jederzeit ein und aus.</source>
        <extracomment>%1: the key that switches the patterns, &quot;F9&quot;.</extracomment>
        <translation>Візерунки на кольорах для дітей, які не розрізняють кольорів. Клавіша %1 будь-коли вмикає і вимикає їх.</translation>
    </message>
    <message>
        <source>Vergrößert das ganze Fenster um den Faktor (%1 bis %2), zum Beispiel 2 oder 1,5 für den Beamer.</source>
        <extracomment>%1 and %2: the smallest and the largest factor.</extracomment>
        <translation>Збільшує все вікно в задану кількість разів (від %1 до %2), наприклад 2 або 1,5 для проєктора.</translation>
    </message>
    <message>
        <source>Füllt den ganzen Bildschirm, so groß es in gleichen Verhältnissen geht.</source>
        <translation>Заповнює весь екран, наскільки дозволяють незмінні пропорції.</translation>
    </message>
    <message>
        <source>Das Spielfeld wird für Screenreader zu einer Tabelle, die man mit Tab erreicht und mit den Pfeiltasten Quadrat für Quadrat abgeht, auch wenn kein Screenreader erkannt wird.</source>
        <translation>Ігрове поле стає для програм зчитування з екрана таблицею, до якої переходять клавішею Tab і яку обходять клавішами зі стрілками квадрат за квадратом, навіть якщо програму зчитування з екрана не виявлено.</translation>
    </message>
    <message>
        <source>Zeigt neben dem Spiel einen Ziffernblock zum Tippen mit dem Finger, auch ohne Touchscreen. Mit Touchscreen erscheint er von selbst.</source>
        <translation>Показує поруч із грою цифрову клавіатуру, щоб натискати пальцем, навіть без сенсорного екрана. Якщо сенсорний екран є, вона з’являється сама.</translation>
    </message>
    <message>
        <source>Blendet den Mauszeiger über dem Fenster aus, etwa an der interaktiven Tafel.</source>
        <translation>Ховає вказівник миші над вікном, наприклад біля інтерактивної дошки.</translation>
    </message>
    <message>
        <source>So viele Sekunden ohne Prüfen (%1 bis %2), dann antwortet das Spiel selbst, zeigt die Lösung und setzt die Punkte auf 0, oder es startet selbst ein Spielfeld. „aus“: Das Spiel wartet, so lange es dauert.</source>
        <extracomment>%1 and %2: the shortest and the longest time in seconds; „aus“ is written as it stands.</extracomment>
        <translation>Через стільки секунд без перевірки (від %1 до %2) гра сама відповідає, показує правильну відповідь і скидає бали до 0 або сама починає ігрове поле. «aus»: гра чекає скільки завгодно.</translation>
    </message>
    <message>
        <source>Tippen in Zähler oder Nenner zählt als Tätigkeit und beginnt die Ruhezeit von vorn; sonst zählt nur das Prüfen.</source>
        <translation>Введення в чисельник чи знаменник вважається дією і знову запускає час очікування (Ruhezeit); інакше враховується лише перевірка.</translation>
    </message>
    <message>
        <source>Sperre für den Unterricht: Das Fenster füllt den Bildschirm, „Programm-Ende“ fehlt, und es lässt sich nicht schließen. Nur die Lehrkraft beendet das Spiel mit %1.</source>
        <extracomment>%1: the teacher&apos;s keys as a keyboard labels them.</extracomment>
        <translation>Блокування для уроку: вікно заповнює екран, кнопки «Вихід» немає, і вікно не можна закрити. Лише вчитель може завершити гру комбінацією %1.</translation>
    </message>
    <message>
        <source>Spricht die Sprache CODE (%1). Ohne diese Einstellung spricht das Spiel die Sprache des Systems, wenn es sie spricht, sonst Deutsch.</source>
        <extracomment>%1: the codes to choose from, &quot;de, en, tr, uk&quot;.</extracomment>
        <translation>Говорить мовою КОД (%1). Без цього налаштування гра говорить мовою системи, якщо знає її, а інакше — німецькою.</translation>
    </message>
    <message>
        <source>Zeichnet jede beantwortete Frage in einer eigenen Datei dieses Spiels im Ordner auf (ohne diese Einstellung wird nichts gespeichert).</source>
        <translation>Записує кожне запитання, на яке дано відповідь, у теку, в окремий файл для кожної гри (без цього налаштування нічого не зберігається).</translation>
    </message>
    <message>
        <source>Nur in der Datei des Systems: Diese Schlüssel ändern weder die eigene Datei noch eine Option, zum Beispiel Gesperrt=Kiosk,Protokoll.</source>
        <translation>Лише в системному файлі: ці ключі не можуть змінити ні власний файл, ні параметр, наприклад Gesperrt=Kiosk,Protokoll.</translation>
    </message>
    <message>
        <source>Strg+Alt+Umschalt+E</source>
        <extracomment>The teacher&apos;s keys as a keyboard in this language labels them.</extracomment>
        <translation>Ctrl+Alt+Shift+E</translation>
    </message>
    <message>
        <source>Die Zeile ist kein Text in UTF-8; sie gilt nicht.</source>
        <translation>Рядок не є текстом у UTF-8; він не діє.</translation>
    </message>
    <message>
        <source>Die Zeile ist weder ein Kommentar noch Schlüssel=Wert; sie gilt nicht.</source>
        <translation>Рядок не є ні коментарем, ні Ключ=Значення; він не діє.</translation>
    </message>
    <message>
        <source>Fortsetzen geht nur mit einem Protokoll-Ordner; jedes Spiel beginnt auf dem Startniveau.</source>
        <translation>Fortsetzen працює лише з текою для записів; кожна гра починається з початкового рівня.</translation>
    </message>
    <message>
        <source>Beginnt auf Niveau N (1 bis 6), mit einem Viertel mehr als den Punkten, bei denen es beginnt, so dass ein Fehler das Niveau nicht gleich kostet. Ein Kind, das gestern Niveau 4 erreicht hat, fängt dort wieder an.</source>
        <translation>Починає з рівня N (від 1 до 6) з балами на чверть більшими, ніж ті, з яких цей рівень починається, щоб одна помилка не коштувала рівня одразу. Дитина, яка вчора дійшла до рівня 4, знову починає звідти.</translation>
    </message>
    <message>
        <source>Mit Protokoll: Jedes Kind beginnt mit den Punkten, mit denen sein letztes Spiel im Protokoll-Ordner endete, so dass die Klasse weiterspielt, wo sie aufgehört hat. Ein gewonnenes Spiel und ein Kind ohne Aufzeichnung beginnen auf dem Startniveau.</source>
        <translation>З Protokoll: кожна дитина починає з балами, якими закінчилася її остання гра в теці для записів, тож клас продовжує там, де зупинився. Після виграної гри й для дитини без записів гра починається з початкового рівня.</translation>
    </message>
    <message>
        <source>Einstellungen prüfen: mosaika --einstellungen</source>
        <extracomment>After the game&apos;s name in the window&apos;s title; the command is written as it stands.</extracomment>
        <translation>перевірте налаштування: mosaika --einstellungen</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Das Spiel ist beendet. Du kannst dieses Fenster jetzt schließen.</source>
        <extracomment>The page&apos;s notice after &quot;Programm-Ende&quot; in the browser, where a tab cannot close itself.</extracomment>
        <translation>Гру завершено. Тепер можна закрити це вікно.</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>The button on the browser page&apos;s notice that starts the game afresh.</extracomment>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Den Parameter „%1“ kennt das Spiel nicht; er bleibt unbeachtet.</source>
        <extracomment>A parameter in the page&apos;s address that the game does not know. %1: its name.</extracomment>
        <translation>Гра не знає параметра «%1»; його не враховано.</translation>
    </message>
    <message>
        <source>„%2“ geht nicht für „%1“; es gilt „%3“.</source>
        <extracomment>A parameter of the page&apos;s address with a value the game cannot use. %1: the parameter, %2: the value, %3: the value that holds instead.</extracomment>
        <translation>«%2» не підходить для «%1»; діє «%3».</translation>
    </message>
    <message>
        <source>Im Browser ohne Wirkung: %1.</source>
        <extracomment>The settings that a page cannot follow (a zoom, ...). %1: their keys, &quot;Zoom, Vorlesen&quot;.</extracomment>
        <translation>У браузері не діє: %1.</translation>
    </message>
    <message>
        <source>Der Speicher dieses Browsers ist voll; das Protokoll wird nicht weitergeschrieben.</source>
        <extracomment>The browser&apos;s storage is full: no more lines of the class record are kept.</extracomment>
        <translation>Сховище цього браузера заповнене; протокол далі не записується.</translation>
    </message>
    <message>
        <source>Protokolle in diesem Browser</source>
        <extracomment>Title of the teacher&apos;s panel in the browser (opened by the teacher&apos;s keys).</extracomment>
        <translation>Протоколи в цьому браузері</translation>
    </message>
    <message>
        <source>Gespeicherte Spiele: %1</source>
        <extracomment>%1: how many games&apos; record files the browser keeps.</extracomment>
        <translation>Збережені ігри: %1</translation>
    </message>
    <message>
        <source>Alle herunterladen</source>
        <extracomment>Button: saves every record file as one archive (.zip).</extracomment>
        <translation>Завантажити всі</translation>
    </message>
    <message>
        <source>Alle löschen …</source>
        <extracomment>Button: asks, then removes every record file from the browser.</extracomment>
        <translation>Видалити всі …</translation>
    </message>
    <message>
        <source>Alle Protokolle in diesem Browser löschen?</source>
        <translation>Видалити всі протоколи в цьому браузері?</translation>
    </message>
    <message>
        <source>Ja, löschen</source>
        <translation>Так, видалити</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Auswertung öffnen</source>
        <extracomment>Link to the report page, which reads the downloaded records.</extracomment>
        <translation>Відкрити звіт</translation>
    </message>
    <message>
        <source>Spiel beenden</source>
        <extracomment>Button: ends a game locked for the class.</extracomment>
        <translation>Завершити гру</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Lernpaket für die Lernplattform herunterladen</source>
        <extracomment>Button: saves the game with the class&apos;s settings as a package (SCORM, .zip) for the school&apos;s learning platform (Moodle, ILIAS, OPAL).</extracomment>
        <translation>Завантажити пакет для навчальної платформи</translation>
    </message>
    <message>
        <source>Das Lernpaket ließ sich nicht zusammenstellen; bitte mit Netz noch einmal versuchen.</source>
        <extracomment>The package for the learning platform could not be made (say, without network).</extracomment>
        <translation>Не вдалося зібрати пакет; спробуйте ще раз, коли буде мережа.</translation>
    </message>
    <message>
        <source>Die Lernplattform speichert die Ergebnisse gerade nicht. Du kannst trotzdem weiterspielen.</source>
        <extracomment>The learning platform (Moodle, ...) does not take the game&apos;s results; the child plays on.</extracomment>
        <translation>Навчальна платформа зараз не зберігає результати. Ти все одно можеш грати далі.</translation>
    </message>
    <message>
        <source>Dieser Browser lässt kein Protokoll speichern (ein privates Fenster oder eine Einstellung); das Spiel geht ohne Protokoll weiter.</source>
        <extracomment>The browser does not let the page store the class record (a private window, a setting).</extracomment>
        <translation>Цей браузер не дозволяє зберігати протокол (приватне вікно або налаштування); гра триває без протоколу.</translation>
    </message>
    <message>
        <source>Die Daten dieser Seite wurden während des Spiels gelöscht, mit den Protokollen bis dahin; das Protokoll geht von hier an weiter.</source>
        <extracomment>The site&apos;s data (with the class record) was cleared in the browser while a game ran.</extracomment>
        <translation>Дані цієї сторінки видалено під час гри разом із протоколами до того моменту; протокол триває звідси.</translation>
    </message>
    <message>
        <source>Der Browser sagt nicht zu, das Protokoll dauerhaft zu behalten (ein privates Fenster löscht es beim Schließen); bitte bald einsammeln.</source>
        <extracomment>The browser did not grant persistent storage: it may delete the record when space runs short, and a private window deletes it when it closes.</extracomment>
        <translation>Браузер не обіцяє зберігати протокол назавжди (приватне вікно видаляє його при закритті); будь ласка, заберіть його найближчим часом.</translation>
    </message>
    <message>
        <source>Alle teilen …</source>
        <extracomment>Button on a tablet: hands every record file, as one archive, to the device&apos;s share sheet.</extracomment>
        <translation>Поділитися всіма …</translation>
    </message>
    <message>
        <source>„Alle teilen …“ schickt das Archiv über das Teilen-Menü des Geräts an Ihren Rechner: per E-Mail, AirDrop, Nearby Share oder in eine Cloud.</source>
        <extracomment>On a tablet that can share files: how the archive gets to the teacher&apos;s computer.</extracomment>
        <translation>«Поділитися всіма …» надсилає архів на ваш комп’ютер через меню «Поділитися» пристрою: електронною поштою, AirDrop, Nearby Share або в хмару.</translation>
    </message>
    <message>
        <source>„Alle herunterladen“ legt das Archiv in die Downloads des Geräts; von dort kommt es per Kabel, E-Mail oder Cloud an Ihren Rechner.</source>
        <extracomment>On a tablet that cannot share files: how the archive gets to the teacher&apos;s computer.</extracomment>
        <translation>«Завантажити всі» зберігає архів у завантаженнях пристрою; звідти він потрапляє на ваш комп’ютер кабелем, електронною поштою або через хмару.</translation>
    </message>
    <message>
        <source>Hinweise</source>
        <extracomment>Heading of what the teacher should know: problems with the settings and the record.</extracomment>
        <translation>Примітки</translation>
    </message>
    <message>
        <source>%1: Die Datei ist größer als %2 KiB, größer als jede echte Einstellungsdatei; keine ihrer Einstellungen gilt.</source>
        <extracomment>The settings file is larger than any real one. %1: its name, %2: the size allowed in KiB.</extracomment>
        <translation>%1: Файл більший за %2 КіБ, більший за будь-який справжній файл налаштувань; жодне з його налаштувань не діє.</translation>
    </message>
    <message>
        <source>Der Server ist nicht zu erreichen</source>
        <extracomment>Why the settings file could not be had: no answer from the school&apos;s server.</extracomment>
        <translation>Сервер недоступний</translation>
    </message>
    <message>
        <source>Der Server antwortet mit einem Fehler (%1)</source>
        <extracomment>Why the settings file could not be had. %1: the server&apos;s status, such as 503.</extracomment>
        <translation>Сервер відповідає помилкою (%1)</translation>
    </message>
    <message>
        <source>%1: %2; es gelten die Einstellungen vom letzten Start.</source>
        <extracomment>%1: the settings file&apos;s name, %2: why it could not be had from the server.</extracomment>
        <translation>%1: %2; діють налаштування з останнього запуску.</translation>
    </message>
    <message>
        <source>%1: %2, und kein früherer Stand ist gespeichert: zur Sicherheit ist das Spiel gesperrt und führt ein Protokoll.</source>
        <extracomment>%1: the settings file&apos;s name, %2: why it could not be had from the server. The page then locks the game for the class and keeps the record, in case the file asks for them.</extracomment>
        <translation>%1: %2, і жодної попередньої копії не збережено: з міркувань безпеки гру заблоковано, і вона веде протокол.</translation>
    </message>
    <message>
        <source>Ersatz für %1</source>
        <extracomment>Where the settings come from when the settings file could not be had (?einstellungen).</extracomment>
        <translation>заміна для %1</translation>
    </message>
    <message>
        <source>… und %1 weitere Zeilen, die nicht gelten.</source>
        <extracomment>The last line of a long list of problems with the settings. %1: how many more there are (2 or more).</extracomment>
        <translation>… і ще %1 рядків, які не діють.</translation>
    </message>
    <message>
        <source>Nicht alles gilt, wie es dasteht: %1 Hinweise, aufgelistet unter ?einstellungen.</source>
        <extracomment>The line over the game when the settings have several problems. %1: how many.</extracomment>
        <translation>Не все діє так, як написано: %1 приміток, перелічених у ?einstellungen.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist zu schmal für das Spiel. Drehe das Gerät bitte quer.</source>
        <extracomment>Shown instead of the game on a device held upright whose screen is too narrow for it.</extracomment>
        <translation>Екран завузький для гри. Будь ласка, поверни пристрій горизонтально.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist zu klein für das Spiel. Spiele bitte an einem Tablet oder Computer, oder mach das Fenster größer.</source>
        <extracomment>Shown instead of the game on a screen (a phone, a small window) too small to read it.</extracomment>
        <translation>Екран замалий для гри. Будь ласка, грай на планшеті чи комп’ютері або збільш вікно.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Freeware</source>
        <translation>Безкоштовно</translation>
    </message>
    <message>
        <source>No!</source>
        <extracomment>The check field after a wrong try.</extracomment>
        <translation>Ні!</translation>
    </message>
    <message>
        <source>Doku-Text: Auf das Spielfeld (hier oben) klicken!</source>
        <translation>Текст для вчителів: клацни на ігрове поле (угорі)!</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>Programm-Ende</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Weiter (gleiches Spielfeld)</source>
        <translation>Далі (те саме поле)</translation>
    </message>
    <message>
        <source>Starten (neues Spielfeld)</source>
        <translation>Почати (нове поле)</translation>
    </message>
    <message>
        <source>Zähler:</source>
        <translation>Чис.:</translation>
    </message>
    <message>
        <source>Nenner:</source>
        <translation>Знам.:</translation>
    </message>
    <message>
        <source>Start (neues Feld)</source>
        <translation>Почати (нове поле)</translation>
    </message>
    <message>
        <source>Weiter (gleiches Feld)</source>
        <translation>Далі (те саме поле)</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Чис.</translation>
    </message>
    <message>
        <source>Nenner</source>
        <translation>Знам.</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Перевір</translation>
    </message>
    <message>
        <source>prüfen</source>
        <translation>відповідь</translation>
    </message>
    <message>
        <source>Punkte:</source>
        <translation>Бали:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Рівень:</translation>
    </message>
    <message>
        <source>= 1 (Ganzes)</source>
        <translation>= 1 (ціле)</translation>
    </message>
    <message>
        <source>Niveau: %1</source>
        <extracomment>The level under the score. %1: the level&apos;s name.</extracomment>
        <translation>Рівень: %1</translation>
    </message>
    <message>
        <source>Wow!!! Du hast das nächsthöhere Niveau erreicht!</source>
        <translation>Ого!!! Тепер у тебе наступний рівень!</translation>
    </message>
    <message>
        <source>Oh! Damit rutschst du leider im Niveau zurück...</source>
        <translation>Ой! На жаль, тепер ти на рівень нижче...</translation>
    </message>
</context>
<context>
    <name>Zoom</name>
    <message>
        <source>Mit dem Zoom-Faktor %1 wäre das Fenster größer als der Bildschirm; es erscheint mit dem Faktor %2, dem größten, der passt.</source>
        <extracomment>%1: the factor asked for, %2: the one used.</extracomment>
        <translation>З множником масштабу %1 вікно було б більшим за екран; воно з’являється з множником %2, найбільшим, який вміщується.</translation>
    </message>
</context>
</TS>
