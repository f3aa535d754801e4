<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="de">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Starten (neues Spielfeld)</source>
        <translation>Başla (yeni alan)</translation>
    </message>
    <message>
        <source>Beginnt ein neues Spielfeld mit neuen Fragen.</source>
        <translation>Yeni sorularla yeni bir oyun alanı başlatır.</translation>
    </message>
    <message>
        <source>Weiter (gleiches Spielfeld)</source>
        <translation>Devam (aynı alan)</translation>
    </message>
    <message>
        <source>Stellt die nächste Frage zum gleichen Spielfeld.</source>
        <translation>Aynı oyun alanıyla ilgili sonraki soruyu sorar.</translation>
    </message>
    <message>
        <source>Lösung prüfen</source>
        <translation>Çözümü denetle</translation>
    </message>
    <message>
        <source>Prüft deinen Bruch. Danach steht hier die richtige Lösung.</source>
        <translation>Kesrini denetler. Sonra burada doğru çözüm görünür.</translation>
    </message>
    <message>
        <source>Ein Klick zeigt die Widmung.</source>
        <translation>Bir tıklama ithafı gösterir.</translation>
    </message>
    <message>
        <source>Bruchstrich</source>
        <translation>Kesir çizgisi</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Oyun alanı</translation>
    </message>
    <message>
        <source>Die farbigen Quadrate. Jedes Quadrat nennt seine Farbe, seine Zeile und seine Spalte. Ein Klick zeigt oder verbirgt die Anleitung.</source>
        <translation>Renkli kareler. Her kare rengini, satırını ve sütununu söyler. Bir tıklama öğretmen metnini gösterir ya da gizler.</translation>
    </message>
    <message>
        <source>Arbeitsfeld</source>
        <translation>Çalışma alanı</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Hier steht die Frage zum Spielfeld und die Antwort auf deinen Bruch.</source>
        <translation>Burada oyun alanıyla ilgili soru ve kesrine verilen yanıt yer alır.</translation>
    </message>
    <message>
        <source>Zähler:</source>
        <translation>Pay:</translation>
    </message>
    <message>
        <source>Nenner:</source>
        <translation>Payda:</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>Die Anzahl der Quadrate in der gefragten Farbe.</source>
        <translation>Sorulan renkteki karelerin sayısı.</translation>
    </message>
    <message>
        <source>Nenner</source>
        <translation>Payda</translation>
    </message>
    <message>
        <source>Die Anzahl aller Quadrate.</source>
        <translation>Bütün karelerin sayısı.</translation>
    </message>
    <message>
        <source>Gleichheitszeichen</source>
        <translation>Eşittir işareti</translation>
    </message>
    <message>
        <source>Es hat die Farbe, nach der gefragt ist.</source>
        <translation>Sorulan rengi taşır.</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Die richtige Lösung als gekürzter Bruch.</source>
        <translation>Doğru çözüm, sadeleştirilmiş kesir olarak.</translation>
    </message>
    <message>
        <source>Zähler der Lösung</source>
        <translation>Çözümün payı</translation>
    </message>
    <message>
        <source>Nenner der Lösung</source>
        <translation>Çözümün paydası</translation>
    </message>
    <message>
        <source>Punktestand</source>
        <translation>Puan durumu</translation>
    </message>
    <message>
        <source>Punkte:</source>
        <translation>Puan:</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Das Niveau, das dein Punktestand erreicht hat.</source>
        <translation>Puanının ulaştığı seviye.</translation>
    </message>
    <message>
        <source>Programm-Ende</source>
        <translation>Oyunu kapat</translation>
    </message>
    <message>
        <source>Beendet das Spiel.</source>
        <translation>Oyunu bitirir.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Die Anteile, die du auf diesem Spielfeld schon gefunden hast.</source>
        <translation>Bu oyun alanında şimdiye kadar bulduğun paylar.</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Öğretmen metni</translation>
    </message>
    <message>
        <source>Der Text für Lehrerinnen und Lehrer über das Spiel. Ein Klick auf das Spielfeld verbirgt ihn.</source>
        <translation>Öğretmenler için oyun hakkında metin. Oyun alanına bir tıklama onu gizler.</translation>
    </message>
    <message>
        <source>Widmung</source>
        <translation>İthaf</translation>
    </message>
    <message>
        <source>Ein Klick schließt die Widmung.</source>
        <translation>Bir tıklama ithafı kapatır.</translation>
    </message>
    <message>
        <source>Sieg</source>
        <translation>Zafer</translation>
    </message>
    <message>
        <source>Siegerehrung</source>
        <translation>Zafer töreni</translation>
    </message>
    <message>
        <source>Du hast alle Niveaus geschafft.</source>
        <translation>Bütün seviyeleri başardın.</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <extracomment>A board cell without a colour: its row and column, counted from 1.</extracomment>
        <translation>satır %1, sütun %2</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3</source>
        <extracomment>A board cell: %1 its colour, %2 its row, %3 its column, counted from 1.</extracomment>
        <translation>%1, satır %2, sütun %3</translation>
    </message>
    <message>
        <source>%1 %2/%3</source>
        <extracomment>One fraction of the sum row: %1 its colour, %2 over %3 the fraction.</extracomment>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>Summe: %1 = 1 (Ganzes)</source>
        <extracomment>The sum row read out when it adds up to one whole. %1: &quot;gelb 1/3 + hellgrün 2/3&quot;.</extracomment>
        <translation>Toplam: %1 = 1 (bütün)</translation>
    </message>
    <message>
        <source>Summe: %1</source>
        <extracomment>The sum row read out. %1: &quot;gelb 1/3 + hellgrün 2/3&quot;.</extracomment>
        <translation>Toplam: %1</translation>
    </message>
    <message>
        <source>Richtige Antworten bringen Punkte. Nach einer falschen bleiben vier Fünftel der Punkte, abgerundet.</source>
        <translation>Doğru yanıtlar puan kazandırır. Yanlış bir yanıttan sonra puanların beşte dördü kalır (aşağı yuvarlanır).</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Satır %1</translation>
    </message>
    <message>
        <source>Spalte %1</source>
        <translation>Sütun %1</translation>
    </message>
    <message>
        <source>Die farbigen Quadrate in Zeilen und Spalten. Die Pfeiltasten gehen von Quadrat zu Quadrat, Pos1 und Ende an den Anfang und das Ende der Zeile, Bild auf und Bild ab nach oben und unten in der Spalte, Strg+Pos1 und Strg+Ende zum ersten und letzten Quadrat.</source>
        <translation>Satırlar ve sütunlar hâlinde renkli kareler. Ok tuşları kareden kareye, Home ve End satırın başına ve sonuna, Page Up ve Page Down sütunda yukarı ve aşağı, Ctrl+Home ve Ctrl+End ilk ve son kareye gider.</translation>
    </message>
    <message>
        <source>Ändere zuerst deine Antwort, dann prüfe ich sie wieder.</source>
        <translation>Önce yanıtını değiştir, sonra onu yeniden denetlerim.</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>gelb</source>
        <translation>sarı</translation>
    </message>
    <message>
        <source>hellgrün</source>
        <translation>açık yeşil</translation>
    </message>
    <message>
        <source>hellrot</source>
        <translation>açık kırmızı</translation>
    </message>
    <message>
        <source>dunkelgrün</source>
        <translation>koyu yeşil</translation>
    </message>
    <message>
        <source>dunkelrot</source>
        <translation>koyu kırmızı</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>kırmızı</translation>
    </message>
</context>
<context>
    <name>ColoursInSentences</name>
    <message>
        <source>gelb</source>
        <extracomment>A colour as the sentences of the questions and corrections use it (see there).</extracomment>
        <translation>sarı</translation>
    </message>
    <message>
        <source>hellgrün</source>
        <translation>açık yeşil</translation>
    </message>
    <message>
        <source>hellrot</source>
        <translation>açık kırmızı</translation>
    </message>
    <message>
        <source>dunkelgrün</source>
        <translation>koyu yeşil</translation>
    </message>
    <message>
        <source>dunkelrot</source>
        <translation>koyu kırmızı</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>kırmızı</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2
Alle Optionen zeigt „%1 --help“.</source>
        <extracomment>A wrong command line. %1: the program&apos;s name, %2: what is wrong.</extracomment>
        <translation>%1: %2
Bütün seçenekleri &quot;%1 --help&quot; gösterir.</translation>
    </message>
    <message>
        <source>Mosaika II – ein Lernspiel für die ersten Stunden der Bruchrechnung.</source>
        <translation>Mosaika II – kesirlerle ilk dersler için bir öğrenme oyunu.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an und endet.</source>
        <translation>Bu yardımı gösterir ve kapanır.</translation>
    </message>
    <message>
        <source>Zeigt die Version an und endet.</source>
        <translation>Sürümü gösterir ve kapanır.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“.</source>
        <translation>Beklenmeyen argüman &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Mosaika II, Version %1
Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).</source>
        <extracomment>%1: the version number.</extracomment>
        <translation>Mosaika II, sürüm %1
GNU Genel Kamu Lisansı, sürüm 3 ya da sonrası (GPL-3.0-or-later) altında özgür yazılım.</translation>
    </message>
    <message>
        <source>Datei: %1=%2.</source>
        <extracomment>How a key is written in a settings file. %1: the key, %2: its value.</extracomment>
        <translation>Dosya: %1=%2.</translation>
    </message>
    <message>
        <source>Datei: %1=%2, Vorgabe %3.</source>
        <extracomment>How a key is written in a settings file. %1: the key, %2: its value, %3: its default.</extracomment>
        <translation>Dosya: %1=%2, varsayılan %3.</translation>
    </message>
    <message>
        <source>Einstellungsdateien: /etc/xdg/mosaika/mosaika.conf für alle Anmeldungen (von der IT eingerichtet) und ~/.config/mosaika/mosaika.conf für die eigene, im INI-Format, mit den Schlüsseln, die oben nach „Datei:“ stehen. Die eigene Datei geht der des Systems vor, eine Option beiden. Nur in der Datei des Systems gilt:</source>
        <extracomment>After the options in --help. „Datei:“ as in the options&apos; texts above it.</extracomment>
        <translation>Ayar dosyaları: Bütün oturumlar için /etc/xdg/mosaika/mosaika.conf (bilgi işlem tarafından kurulur) ve her kullanıcının kendisi için ~/.config/mosaika/mosaika.conf; INI biçiminde, yukarıda &quot;Dosya:&quot; sonrasında yazan anahtarlarla. Kullanıcı dosyası sistem dosyasından, bir seçenek ise ikisinden de önce gelir. Yalnızca sistem dosyasında geçerli olan:</translation>
    </message>
    <message>
        <source>Unbekannte Option „%1“.</source>
        <translation>Bilinmeyen seçenek &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unbekannte Optionen: %1.</source>
        <translation>Bilinmeyen seçenekler: %1.</translation>
    </message>
    <message>
        <source>Die Plattform wählt die Umgebungsvariable QT_QPA_PLATFORM, zum Beispiel: QT_QPA_PLATFORM=offscreen %1</source>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>Platformu QT_QPA_PLATFORM ortam değişkeni seçer, örneğin: QT_QPA_PLATFORM=offscreen %1</translation>
    </message>
    <message>
        <source>Nach „--%1“ fehlt ein Wert.</source>
        <translation>&quot;--%1&quot; sonrasında bir değer eksik.</translation>
    </message>
    <message>
        <source>--%1 „%2“ geht nicht, erlaubt ist %3.</source>
        <extracomment>%1: the option, %2: the value given, %3: what is allowed.</extracomment>
        <translation>--%1 &quot;%2&quot; geçersiz, değer %3 olmalı.</translation>
    </message>
    <message>
        <source>--zoom und --vollbild gehen nicht zusammen: --vollbild wählt den Faktor selbst.</source>
        <translation>--zoom ve --vollbild birlikte kullanılamaz: --vollbild faktörü kendisi seçer.</translation>
    </message>
    <message>
        <source>Zeigt jede Einstellung, die gilt, und woher sie kommt, und endet.</source>
        <translation>Geçerli her ayarı ve nereden geldiğini gösterir ve kapanır.</translation>
    </message>
    <message>
        <source>%1 spielt weiter mit %2 Punkten aus dem letzten Spiel.</source>
        <extracomment>%1: the login, %2: the points.</extracomment>
        <translation>%1, son oyundaki %2 puanla devam ediyor.</translation>
    </message>
    <message>
        <source>Für %1 gibt es kein Spiel fortzusetzen; es beginnt auf dem Startniveau.</source>
        <extracomment>%1: the login.</extracomment>
        <translation>%1 için devam edilecek oyun yok; oyun başlangıç seviyesinde başlar.</translation>
    </message>
    <message>
        <source>Nicht alles gilt, wie es dasteht:</source>
        <translation>Her şey yazıldığı gibi geçerli değil:</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Klicke nach der Eingabe
auf das blaue Fragezeichen!</source>
        <extracomment>Every hint is two lines that must fit the hint box: keep each line short.</extracomment>
        <translation>Sayıları girince mavi
soru işaretine tıkla!</translation>
    </message>
    <message>
        <source>Du hast (noch) keinen
Zähler eingegeben!</source>
        <translation>(Henüz) bir pay
girmedin!</translation>
    </message>
    <message>
        <source>Du hast (noch) keinen
Nenner eingegeben!</source>
        <translation>(Henüz) bir payda
girmedin!</translation>
    </message>
    <message>
        <source>Du hast den VERBOTENEN
Nenner 0 eingegeben!!!</source>
        <translation>YASAK olan 0 paydasını
girdin!!!</translation>
    </message>
</context>
<context>
    <name>Judging</name>
    <message>
        <source>Der Bruch stimmt zwar, aber er lässt sich vereinfachen (kürzen). Dividiere Zähler und Nenner durch einen gemeinsamen Teiler!</source>
        <translation>Kesir doğru, ama sadeleştirilebilir. Payı ve paydayı ortak bir bölene böl!</translation>
    </message>
    <message>
        <source>Jawohl! Der Bruch bringt`s!</source>
        <translation>Evet! Bu kesir tam isabet!</translation>
    </message>
    <message>
        <source>Jawohl, das stimmt!   Allerdings lässt sich der Bruch noch vereinfachen (siehe rechts). Das wird jedoch erst auf einem höheren Niveau verlangt.</source>
        <translation>Evet, doğru!   Ama kesir daha da sadeleştirilebilir (sağa bak). Bu ancak daha yüksek bir seviyede istenir.</translation>
    </message>
    <message>
        <source>Der Bruch ist optimal! Weiter so!</source>
        <translation>Kesir mükemmel! Böyle devam!</translation>
    </message>
    <message>
        <source>Der Bruch ist goldrichtig! Super!</source>
        <translation>Kesir tıpatıp doğru! Süper!</translation>
    </message>
    <message>
        <source>Bärenstark! Besser geht`s nicht!</source>
        <translation>Harika! Bundan iyisi olamaz!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Anfänger(innen)</source>
        <translation>Yeni başlayanlar</translation>
    </message>
    <message>
        <source>Fortgeschrittene</source>
        <translation>İlerleyenler</translation>
    </message>
    <message>
        <source>Durchblicker(innen)</source>
        <translation>Kavrayanlar</translation>
    </message>
    <message>
        <source>Fachleute</source>
        <translation>Uzmanlar</translation>
    </message>
    <message>
        <source>Spitzenkräfte</source>
        <translation>Yıldızlar</translation>
    </message>
    <message>
        <source>absolute Gurus</source>
        <translation>Büyük ustalar</translation>
    </message>
    <message>
        <source>für wen bloß?</source>
        <translation>kim için acaba?</translation>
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
        <translation>Oyunu başlat:

Başla düğmesine tıkla
(&quot;Oyunu kapat&quot; üstünde)

ya da Enter tuşuna bas!</translation>
    </message>
    <message>
        <source>



Herzlichen Glückwunsch!

Du hast mich geschafft -
ich gebe auf!!!

</source>
        <extracomment>The victory: ten lines, the first four and the last two empty.</extracomment>
        <translation>



Tebrikler!

Beni yendin -
pes ediyorum!!!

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
        <translation>Mosaika - kesirlerle ilk tanışma için bir oyun -

İlk kez bir pastayı,
bir pizzayı
ya da renkli bir mozaiği
adil parçalara bölen
bütün çocuklara

ve onların yanında
sabırla ve sevinçle
duran bütün
öğretmenlere adanmıştır.

Saymanın, bölmenin
ve sadeleştirmenin tadını çıkarın!
Mosaika ekibiniz


(Pencereden çıkmak için içine tıklayın...)</translation>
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
                            Belgeleme metni:


                               M o s a i k a
                               ===========


       Mosaika, kesirleri tanımak için bir oyundur.

       Bu belgeleme metni oyunu açıklar. Şu bölümlerden oluşur:

       1. Ad
       2. Hazırlık
       3. Yapı
       4. Tek tek seviyeler
       5. Oyunun sonu


      1. Ad:  Mozaik, birçok küçük, renkli taştan oluşan bir
          resimdir. Oyun alanı bunu hatırlatır: Renkli karelerden
          oluşur ve bir rengin bütün resimdeki payı sorulur.
          Oyunun adı buradan gelir.

      2. Hazırlık:  Oyun, kesir öğretiminin çok erken bir evresi
          için düşünülmüştür. &quot;Pay&quot; ve &quot;payda&quot; kavramları ile bir
          kesrin sadeleştirilmiş ve genişletilmiş biçimleriyle
          eşitliği önceden, en iyisi tahtada birkaç alıştırmayla
          tanıtılmış olmalıdır. Bu, 2. seviyede görülen bir yanlış
          anlamayı da önler: Sarı kareler sorulduğunda bazı
          çocuklar bütün kareleri sarı, bir kısmını kırmızı ya da
          yeşil karelerle örtülmüş düşünür ve toplam sayıyla yanıt
          verir. Öğretmen bunu önlemelidir.

      3. Yapı
          Oyunun altı zorluk seviyesi vardır. Seviyeler arasındaki
          geçiş puana göre kendiliğinden olur; yedinci seviye
          çıkışa hizmet eder. Oyun alanı sol üsttedir, başta iki
          renklidir (4. seviyeye kadar 36 kare): sarı ve açık
          kırmızı ya da sarı ve açık yeşil. Açık kırmızı ya da
          açık yeşil karelerin payı sorulur; yani onların sayısı
          pay, 36 da paydadır. İlk beş seviyede sadeleştirme
          istenmez, ama tam yapıldığında baştan itibaren daha çok
          puan kazandırır. 5. seviyeden itibaren tam
          sadeleştirilmemiş bir kesir kabul edilir, ama tam
          sadeleştirilene kadar yeni bir giriş istenir. Puanlama:
          Bir başarısızlık puanların %20&apos;sine mal olur, bir başarı
          paydaya, en büyük ortak bölene (&quot;EBOB&quot;) ve seviyeye
          bağlı puan kazandırır.

      4. Tek tek seviyeler.
         Seviye 1:  36 kare arasındaki açık kırmızı ya da açık
             yeşil kareler sayılır. İki renk sırayla gelir;
             böylece çocuklar bir sayıyı yalnızca tekrarlamaz, her
             seferinde yeniden bakar. Sadeleştiren daha çok puan
             alır. Sonuç alanı her zaman tam sadeleştirilmiş
             biçimi gösterir. Öğretmen, hiç sadeleştirmeyen
             çocuklara bu alanı göstermeli ve kesri onlarla
             birlikte sadeleştirmelidir.
         Seviye 2 :  Kalan sarı karelerin payı sorusu eklenir. İlk
             sorunun sonucu görünür kaldığı için hızlı öğrenciler
             onu 1&apos;e olan fark olarak bulur. Sonra iki kesrin
             toplamı gösterilir.
         Seviye 3 :  Oyun alanı beş renge bölünür. Bu evre hızlı
             öğrencileri biraz yavaşlatır; ikinci bölümünde toplam
             yeniden gösterilir.
         Seviye 4 :  Sabit 6*6 biçiminden vazgeçilir. Bu, çocuklar
             önce 36 paydasına ve onun bölenlerine alışabilsin
             diye bu kadar geç olur.
         Seviye 5 :  Tam sadeleştirme istenir. Tam
             sadeleştirilmemiş bir kesir girişte kalır, altında
             yeni bir giriş istenir.
         Seviye 6 :  Açık ve koyu kırmızı ya da açık ve koyu yeşil
             alanların toplamı soruları eklenir. Bunlar paydaları
             eşitlemeye götürür.
         (Seviye 7:)  Bir üst sınır aşılınca yedinci seviyeye
            geçilir. Yanıtlar doğru kalırsa oyun o anki sorudan
            sonra biter.

      5. Oyunun sonu.  Oyun, ilgili düğmeyle her an bitirilebilir.
          7. seviyede her durumda küçük bir ekran gösterisiyle
          biter.</translation>
    </message>
    <message>
        <source>Spiel starten:

Start-Schalter anklicken
(unten rechts)

oder Eingabe-Taste drücken!</source>
        <extracomment>The invitation under the classroom lock: &quot;Programm-Ende&quot; is hidden then, so the start field is placed without it. Six lines, as the invitation.</extracomment>
        <translation>Oyunu başlat:

Başla düğmesine tıkla
(sağ altta)

ya da Enter tuşuna bas!</translation>
    </message>
</context>
<context>
    <name>Mistakes</name>
    <message>
        <source>Anteil am Rest</source>
        <extracomment>A typical mistake: the squares of the other colours taken as the whole (5/31 for 5/36).</extracomment>
        <translation>kalanın payı</translation>
    </message>
    <message>
        <source>vertauscht</source>
        <extracomment>A typical mistake: numerator and denominator swapped.</extracomment>
        <translation>yer değiştirmiş</translation>
    </message>
    <message>
        <source>andere Farbe</source>
        <extracomment>A typical mistake: the share of another colour than the one asked.</extracomment>
        <translation>başka renk</translation>
    </message>
    <message>
        <source>verzählt</source>
        <extracomment>A typical mistake: one or two squares miscounted.</extracomment>
        <translation>yanlış sayılmış</translation>
    </message>
    <message>
        <source>nicht gekürzt</source>
        <extracomment>A typical mistake: the right value, not reduced where the level asks for it.</extracomment>
        <translation>sadeleştirilmemiş</translation>
    </message>
    <message>
        <source>Das Kind nimmt die Felder der anderen Farben als das Ganze (5/31 statt 5/36); es hilft, zuerst alle Felder zählen zu lassen: Sie sind der Nenner.</source>
        <translation>Çocuk diğer renklerin karelerini bütün olarak alıyor (5/36 yerine 5/31); önce bütün kareleri saydırmak yardımcı olur: Onlar paydadır.</translation>
    </message>
    <message>
        <source>Zähler und Nenner stehen vertauscht (36/5 statt 5/36); es hilft, oben die gefärbten und unten alle Felder zeigen zu lassen.</source>
        <translation>Pay ile payda yer değiştirmiş (5/36 yerine 36/5); boyalı kareleri üstte, bütün kareleri altta göstermek yardımcı olur.</translation>
    </message>
    <message>
        <source>Das Kind gibt den Anteil einer anderen Farbe an als der gefragten; es hilft, die gefragte Farbe vor dem Zählen nennen und zeigen zu lassen.</source>
        <translation>Çocuk sorulan rengin değil, başka bir rengin payını veriyor; saymadan önce sorulan rengi söyletip göstertmek yardımcı olur.</translation>
    </message>
    <message>
        <source>Ein oder zwei Felder zu viel oder zu wenig gezählt (6/36 statt 5/36); es hilft, Reihe für Reihe zu zählen und mitzuschreiben.</source>
        <translation>Bir ya da iki kare fazla veya eksik sayılmış (5/36 yerine 6/36); satır satır sayıp not almak yardımcı olur.</translation>
    </message>
    <message>
        <source>Der Wert stimmt, aber der Bruch ist nicht gekürzt, was ab Niveau 5 verlangt wird (10/36 statt 5/18); es hilft, Zähler und Nenner durch dieselbe Zahl zu teilen, bis keine mehr passt.</source>
        <translation>Değer doğru, ama kesir 5. seviyeden itibaren istendiği gibi sadeleştirilmemiş (5/18 yerine 10/36); pay ile paydayı, uyan sayı kalmayana dek aynı sayıya bölmek yardımcı olur.</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Löschen</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Zähler
↕
Nenner</source>
        <extracomment>The key that moves between the two entries: three short lines in a small key.</extracomment>
        <translation>Pay
↕
Payda</translation>
    </message>
    <message>
        <source>Zähler/Nenner</source>
        <extracomment>The same key, as a screen reader names it.</extracomment>
        <translation>Pay/Payda</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Ziffernblock</source>
        <translation>Sayı tuş takımı</translation>
    </message>
</context>
<context>
    <name>Penalty</name>
    <message>
        <source>Das ist leider falsch!  Bitte korrigiere deine Eingabe!  Gesucht ist der Anteil der %1en an allen farbigen Quadraten!</source>
        <extracomment>The first wrong try. %1: the asked colour in capitals, as in the questions.</extracomment>
        <translation>Maalesef yanlış!  Lütfen girdiğin sayıları düzelt!  Aranan, %1 karelerin tüm renkli karelerdeki payı!</translation>
    </message>
    <message>
        <source>Das ist leider zum %1. Mal falsch! Bitte korrigiere deine Eingabe!  Gesucht ist der Anteil der %2en an allen farbigen Quadraten!</source>
        <extracomment>The second or third wrong try. %1: the number of the try (2 or 3), %2: the asked colour in capitals, as in the questions.</extracomment>
        <translation>Maalesef %1. kez yanlış! Lütfen girdiğin sayıları düzelt!  Aranan, %2 karelerin tüm renkli karelerdeki payı!</translation>
    </message>
    <message>
        <source>Das ist leider zum %1. Mal falsch! Ich zeige dir jetzt das richtige Ergebnis für den Anteil der %2en an allen farbigen Quadraten!</source>
        <extracomment>The fourth wrong try: the solution is shown. %1: the number of the try (4), %2: the asked colour in capitals, as in the questions.</extracomment>
        <translation>Maalesef %1. kez yanlış! Şimdi sana %2 karelerin tüm renkli karelerdeki payı için doğru sonucu gösteriyorum!</translation>
    </message>
    <message>
        <source>Du hast den schlimmsten aller Fehler begangen: Die Eingabe von 0 als Nenner setzt deine Punkte auf 0 zurück! </source>
        <translation>En büyük hatayı yaptın: Payda olarak 0 girmek puanlarını yeniden 0 yapar! </translation>
    </message>
    <message>
        <source>Fällt dir GAR NICHTS ein? -      Ich zeige dir jetzt das richtige Ergebnis für den Anteil der %1en an allen farbigen Quadraten!</source>
        <extracomment>No answer for three minutes: the solution is shown. %1: the asked colour in capitals, as in the questions.</extracomment>
        <translation>Aklına HİÇBİR ŞEY gelmiyor mu? -      Şimdi sana %1 karelerin tüm renkli karelerdeki payı için doğru sonucu gösteriyorum!</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Wie groß ist die SUMME der Anteile aller %1en an allen farbigen Quadraten?     Bitte gib die Anzahl der %2en Quadrate als Zähler und die Anzahl aller Quadrate als Nenner ein und vereinfache, wenn möglich!</source>
        <extracomment>A sum question. %1: the colour in capitals (&quot;GRÜN&quot;), %2: the same colour in small letters (&quot;grün&quot;), both as the sentence needs them (see the context ColoursInSentences). The five blanks after the question mark are part of it.</extracomment>
        <translation>Bütün %1 karelerin tüm renkli karelerdeki paylarının TOPLAMI nedir?     Lütfen %2 karelerin sayısını pay, bütün karelerin sayısını payda olarak gir ve mümkünse sadeleştir!</translation>
    </message>
    <message>
        <source>Wie groß ist der Anteil der %1en an allen farbigen Quadraten?     Bitte gib die Anzahl der %2en Quadrate als Zähler und die Anzahl aller Quadrate als Nenner ein und vereinfache, wenn möglich!</source>
        <extracomment>The question about one colour from level 4 on, which asks for the reduced form. %1: the colour in capitals (&quot;GELB&quot;), %2: in small letters (&quot;gelb&quot;).</extracomment>
        <translation>%1 karelerin tüm renkli karelerdeki payı nedir?     Lütfen %2 karelerin sayısını pay, bütün karelerin sayısını payda olarak gir ve mümkünse sadeleştir!</translation>
    </message>
    <message>
        <source>Wie groß ist der Anteil der %1en an allen farbigen Quadraten?     Bitte gib die Anzahl der %2en Quadrate als Zähler und die Anzahl aller Quadrate als Nenner ein!</source>
        <extracomment>The question about one colour on levels 1 to 3. %1: the colour in capitals (&quot;HELLROT&quot;), %2: in small letters (&quot;hellrot&quot;).</extracomment>
        <translation>%1 karelerin tüm renkli karelerdeki payı nedir?     Lütfen %2 karelerin sayısını pay, bütün karelerin sayısını payda olarak gir!</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Der Ordner „%1“ existiert nicht.</source>
        <translation>&quot;%1&quot; klasörü yok.</translation>
    </message>
    <message>
        <source>Die Seite „%1“ kann nicht geschrieben werden.</source>
        <translation>&quot;%1&quot; sayfası yazılamıyor.</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>klasör</translation>
    </message>
    <message>
        <source>Zeigt die Auswertung aller Aufzeichnungen im Ordner und seinen Unterordnern, je Kind, und endet.</source>
        <translation>Klasördeki ve alt klasörlerindeki bütün kayıtların değerlendirmesini çocuk çocuk gösterir ve kapanır.</translation>
    </message>
    <message>
        <source>Schreibt die Auswertung zusätzlich als Seite für den Browser in die Datei (nur mit --auswertung).</source>
        <translation>Değerlendirmeyi ayrıca tarayıcı için bir sayfa olarak dosyaya yazar (yalnızca --auswertung ile).</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>dosya</translation>
    </message>
    <message>
        <source>Nach „--%1“ fehlt ein Name.</source>
        <translation>&quot;--%1&quot; sonrasında bir ad eksik.</translation>
    </message>
    <message>
        <source>--html geht nur zusammen mit --auswertung.</source>
        <translation>--html yalnızca --auswertung ile birlikte olur.</translation>
    </message>
    <message>
        <source>Der Protokoll-Ordner „%1“ existiert nicht.</source>
        <translation>&quot;%1&quot; kayıt klasörü yok.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Ordner.</source>
        <translation>&quot;%1&quot; bir klasör değil.</translation>
    </message>
    <message>
        <source>In den Protokoll-Ordner „%1“ darf nicht geschrieben werden.</source>
        <translation>&quot;%1&quot; kayıt klasörüne yazılamaz.</translation>
    </message>
    <message>
        <source>Der Protokoll-Ordner „%1“ ist voll.</source>
        <translation>&quot;%1&quot; kayıt klasörü dolu.</translation>
    </message>
    <message>
        <source>Jedes Spiel wird in „%1“ aufgezeichnet.</source>
        <translation>Her oyun &quot;%1&quot; içine kaydediliyor.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht angelegt werden.</source>
        <translation>&quot;%1&quot; dosyası oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht weitergeschrieben werden; der Ordner ist voll oder nicht mehr erreichbar.</source>
        <translation>&quot;%1&quot; dosyasına artık yazılamıyor; klasör dolu ya da artık erişilemiyor.</translation>
    </message>
    <message>
        <source> Das Spiel geht ohne Aufzeichnung weiter.</source>
        <translation> Oyun kayıt olmadan sürüyor.</translation>
    </message>
    <message>
        <source>Die Auswertung steht als Seite in „%1“.</source>
        <translation>Değerlendirme &quot;%1&quot; dosyasına sayfa olarak yazıldı.</translation>
    </message>
    <message>
        <source>Es wird nichts aufgezeichnet.</source>
        <translation>Hiçbir şey kaydedilmiyor.</translation>
    </message>
    <message>
        <source>Nach „--%1“ steht „%2“; erwartet wird ein Tag wie 2026-09-01.</source>
        <extracomment>%1: the option, %2: what was given.</extracomment>
        <translation>&quot;--%1&quot; sonrasında &quot;%2&quot; var; 2026-09-01 gibi bir gün bekleniyor.</translation>
    </message>
    <message>
        <source>Erlaubt --html, eine Datei zu ersetzen, die keine Seite der Auswertung ist.</source>
        <translation>--html seçeneğinin, değerlendirme sayfası olmayan bir dosyanın yerine yazmasına izin verir.</translation>
    </message>
    <message>
        <source>Öffnet die Auswertung des Ordners (ohne Ordner: des Protokoll-Ordners) als Seite im Browser und endet.</source>
        <translation>Klasörün (klasör verilmezse kayıt klasörünün) değerlendirmesini tarayıcıda sayfa olarak açar ve çıkar.</translation>
    </message>
    <message>
        <source>Wertet nur Spiele aus, die an diesem Tag oder später begannen.</source>
        <translation>Yalnızca bu gün ya da sonra başlayan oyunları değerlendirir.</translation>
    </message>
    <message>
        <source>JJJJ-MM-TT</source>
        <translation>YYYY-AA-GG</translation>
    </message>
    <message>
        <source>Wertet nur Spiele aus, die an diesem Tag oder früher begannen.</source>
        <translation>Yalnızca bu gün ya da önce başlayan oyunları değerlendirir.</translation>
    </message>
    <message>
        <source>--ersetzen geht nur zusammen mit --html.</source>
        <translation>--ersetzen yalnızca --html ile birlikte kullanılabilir.</translation>
    </message>
    <message>
        <source>--bericht und --auswertung gehen nicht zusammen.</source>
        <translation>--bericht ile --auswertung birlikte kullanılamaz.</translation>
    </message>
    <message>
        <source>--von und --bis gehen nur zusammen mit --auswertung oder --bericht.</source>
        <translation>--von ve --bis yalnızca --auswertung ya da --bericht ile birlikte kullanılabilir.</translation>
    </message>
    <message>
        <source>Der Tag nach --bis liegt vor dem nach --von.</source>
        <translation>--bis sonrasındaki gün, --von sonrasındakinden önce.</translation>
    </message>
    <message>
        <source>„%1“ ist eine Datei, kein Ordner; die Auswertung liest einen Ordner mit Aufzeichnungen.</source>
        <translation>&quot;%1&quot; bir dosya, klasör değil; değerlendirme kayıtların bulunduğu bir klasörü okur.</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon, und es ist keine Seite der Auswertung; --ersetzen ersetzt es.</source>
        <translation>&quot;%1&quot; zaten var ve bir değerlendirme sayfası değil; --ersetzen onun yerine yazar.</translation>
    </message>
    <message>
        <source>Es ist kein Ordner angegeben und kein Protokoll-Ordner eingestellt.</source>
        <translation>Klasör verilmedi ve kayıt klasörü ayarlanmamış.</translation>
    </message>
    <message>
        <source>Die Auswertung steht als Seite in „%1“; der Browser lässt sich nicht öffnen.</source>
        <translation>Değerlendirme &quot;%1&quot; dosyasına sayfa olarak yazıldı; tarayıcı açılamıyor.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>%1 (Summe)</source>
        <extracomment>A sum colour in the report. %1: the colour, &quot;grün&quot;.</extracomment>
        <translation>%1 (toplam)</translation>
    </message>
    <message>
        <source>%1 % (%2 von %3)</source>
        <translation>%%1 (%3 sorudan %2)</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Kinder: %1 · Spiele: %2 · Fragen: %3 · Aufzeichnungen: %4</source>
        <translation>Çocuklar: %1 · Oyunlar: %2 · Sorular: %3 · Kayıtlar: %4</translation>
    </message>
    <message>
        <source>Auswertung von „%1“</source>
        <translation>&quot;%1&quot; değerlendirmesi</translation>
    </message>
    <message>
        <source>Nicht lesbare Zeilen (übersprungen): %1</source>
        <translation>Okunamayan satırlar (atlandı): %1</translation>
    </message>
    <message>
        <source>Dateien, die keine Aufzeichnung sind (übersprungen): %1</source>
        <translation>Kayıt olmayan dosyalar (atlandı): %1</translation>
    </message>
    <message>
        <source>In diesem Ordner liegen keine Aufzeichnungen mit Fragen.</source>
        <translation>Bu klasörde sorular içeren kayıt yok.</translation>
    </message>
    <message>
        <source>%1 (Rechner: %2)</source>
        <translation>%1 (bilgisayarlar: %2)</translation>
    </message>
    <message>
        <source>  Spiele: %1</source>
        <translation>  Oyunlar: %1</translation>
    </message>
    <message>
        <source>  Fragen: %1</source>
        <translation>  Sorular: %1</translation>
    </message>
    <message>
        <source>  Beim ersten Versuch richtig: %1</source>
        <translation>  İlk denemede doğru: %1</translation>
    </message>
    <message>
        <source>  Höchstes Niveau: %1</source>
        <translation>  En yüksek seviye: %1</translation>
    </message>
    <message>
        <source>  Höchste Punktzahl: %1</source>
        <translation>  En yüksek puan: %1</translation>
    </message>
    <message>
        <source>  Zeit für die Fragen: %1</source>
        <translation>  Sorular için süre: %1</translation>
    </message>
    <message>
        <source>  Am häufigsten falsch: %1</source>
        <translation>  En sık yanlış: %1</translation>
    </message>
    <message>
        <source>Die Klasse nach Farben, beim ersten Versuch richtig:</source>
        <translation>Renklere göre sınıf, ilk denemede doğru:</translation>
    </message>
    <message>
        <source>Punkte von %1 nach jeder Frage</source>
        <translation>Her sorudan sonra %1 adlı çocuğun puanları</translation>
    </message>
    <message>
        <source>%1 ab %2</source>
        <extracomment>Where a level begins in a child&apos;s chart. %1: the level&apos;s name, %2: its lowest score.</extracomment>
        <translation>%2 ve üstü: %1</translation>
    </message>
    <message>
        <source>Die Klasse im Überblick</source>
        <translation>Bir bakışta sınıf</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Çocuk</translation>
    </message>
    <message>
        <source>Spiele</source>
        <translation>Oyunlar</translation>
    </message>
    <message>
        <source>Fragen</source>
        <translation>Sorular</translation>
    </message>
    <message>
        <source>Beim ersten Versuch richtig</source>
        <translation>İlk denemede doğru</translation>
    </message>
    <message>
        <source>Höchstes Niveau</source>
        <translation>En yüksek seviye</translation>
    </message>
    <message>
        <source>Höchste Punktzahl</source>
        <translation>En yüksek puan</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Am häufigsten falsch</source>
        <translation>En sık yanlış</translation>
    </message>
    <message>
        <source>Beim ersten Versuch richtig, nach Kindern</source>
        <translation>İlk denemede doğru, çocuklara göre</translation>
    </message>
    <message>
        <source>Beim ersten Versuch richtig, nach Farben</source>
        <translation>İlk denemede doğru, renklere göre</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Bilgisayarlar</translation>
    </message>
    <message>
        <source>Zeit für die Fragen</source>
        <translation>Sorular için süre</translation>
    </message>
    <message>
        <source>Punkte nach jeder Frage</source>
        <translation>Her sorudan sonra puanlar</translation>
    </message>
    <message>
        <source>Gestrichelt: wo ein Niveau beginnt. Gepunktet senkrecht: ein neues Spiel.</source>
        <translation>Kesikli: bir seviyenin başladığı yer. Dikey noktalı: yeni bir oyun.</translation>
    </message>
    <message>
        <source>Mosaika II – Auswertung</source>
        <translation>Mosaika II – değerlendirme</translation>
    </message>
    <message>
        <source>dd.MM.yyyy &apos;um&apos; HH:mm</source>
        <extracomment>When the report was made: a date format (Qt&apos;s QDateTime::toString).</extracomment>
        <translation>dd.MM.yyyy &apos;saat&apos; HH:mm</translation>
    </message>
    <message>
        <source>Ordner: %1</source>
        <translation>Klasör: %1</translation>
    </message>
    <message>
        <source>Erstellt am %1</source>
        <translation>Oluşturulma: %1</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A time: %1 hours and %2 minutes.</extracomment>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A time: %1 minutes and %2 seconds.</extracomment>
        <translation>%1 dk %2 sn</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <extracomment>The first and last question&apos;s time under a child&apos;s chart: a date format (Qt&apos;s QDateTime::toString).</extracomment>
        <translation>dd.MM.yyyy HH:mm</translation>
    </message>
    <message>
        <source>%1 statt %2</source>
        <extracomment>An example of a mistake: %1 the try, %2 the share it was typed for: &quot;5/31 statt 5/36&quot;.</extracomment>
        <translation>%2 yerine %1</translation>
    </message>
    <message>
        <source>keine Leserechte</source>
        <translation>okuma izni yok</translation>
    </message>
    <message>
        <source>eine Verknüpfung, die aus dem Ordner hinausführt; nicht gelesen</source>
        <translation>klasörün dışına çıkan bir bağlantı; okunmadı</translation>
    </message>
    <message>
        <source>keine Aufzeichnung des Spiels</source>
        <translation>oyunun bir kaydı değil</translation>
    </message>
    <message>
        <source>nicht lesbar</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>abgeschnitten</source>
        <translation>kesik</translation>
    </message>
    <message>
        <source>„%1“ in einer Datei von „%2“</source>
        <extracomment>%1: the login in the line, %2: the file&apos;s owner.</extracomment>
        <translation>&quot;%2&quot; kullanıcısının dosyasında &quot;%1&quot;</translation>
    </message>
    <message>
        <source>„%1“ in einer Datei, deren Name einen anderen nennt</source>
        <translation>adı başka birini gösteren bir dosyada &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: %2 (z. B. %3)</source>
        <extracomment>A kind of mistake in a child&apos;s report: %1 its name, %2 how often, %3 an example.</extracomment>
        <translation>%1: %2 (ör. %3)</translation>
    </message>
    <message>
        <source>Spiele vom %1 bis %2</source>
        <translation>%1 ile %2 arasındaki oyunlar</translation>
    </message>
    <message>
        <source>Spiele ab %1</source>
        <translation>%1 tarihinden itibaren oyunlar</translation>
    </message>
    <message>
        <source>Spiele bis %1</source>
        <translation>%1 tarihine kadar oyunlar</translation>
    </message>
    <message>
        <source>%1, Zeile %2: %3</source>
        <extracomment>A place in the records: %1 the file, %2 the line, %3 what is wrong there.</extracomment>
        <translation>%1, satır %2: %3</translation>
    </message>
    <message>
        <source>Kinder: %1 · Spiele: %2 · Fragen: %3</source>
        <translation>Çocuklar: %1 · Oyunlar: %2 · Sorular: %3</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>ve %1 tane daha</translation>
    </message>
    <message>
        <source>  Typische Fehler: %1</source>
        <translation>  Tipik hatalar: %1</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Nicht lesbar, fehlt in der Auswertung: %1</source>
        <translation>Okunamayan, değerlendirmede eksik: %1</translation>
    </message>
    <message>
        <source>Unter anderem Namen geschrieben: %1</source>
        <translation>Başka bir ad altında yazılmış: %1</translation>
    </message>
    <message>
        <source>Klasse „%1“</source>
        <translation>&quot;%1&quot; sınıfı</translation>
    </message>
    <message>
        <source>Häufigster Fehler der Klasse: %1</source>
        <translation>Sınıfın en sık hatası: %1</translation>
    </message>
    <message>
        <source>Typische Fehler</source>
        <translation>Tipik hatalar</translation>
    </message>
    <message>
        <source>Die Klassen im Überblick</source>
        <translation>Sınıflara genel bakış</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Sınıf</translation>
    </message>
    <message>
        <source>Kinder</source>
        <translation>Çocuklar</translation>
    </message>
    <message>
        <source>Häufigster Fehler</source>
        <translation>En sık hata</translation>
    </message>
    <message>
        <source>Beim ersten Versuch richtig, nach Klassen</source>
        <translation>İlk denemede doğru, sınıflara göre</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>The days of a report&apos;s range: a date format (Qt&apos;s QDate::toString).</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>dasselbe Spiel wie %1</source>
        <extracomment>A file of a game read from another copy: %1 the copy read.</extracomment>
        <translation>%1 ile aynı oyun</translation>
    </message>
    <message>
        <source>Mehrfach gesammelt, einmal gezählt: %1</source>
        <translation>Birden çok kez toplanan, bir kez sayılan: %1</translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>Die Auswertung entsteht in diesem Browser aus den Aufzeichnungen, die Sie wählen; nichts davon wird hochgeladen.</source>
        <translation>Değerlendirme, seçtiğiniz kayıtlardan bu tarayıcıda hazırlanır; hiçbiri karşıya yüklenmez.</translation>
    </message>
    <message>
        <source>Ordner mit Aufzeichnungen wählen</source>
        <translation>Kayıt klasörünü seçin</translation>
    </message>
    <message>
        <source>Heruntergeladene Dateien wählen</source>
        <translation>İndirilen dosyaları seçin</translation>
    </message>
    <message>
        <source>Seite speichern</source>
        <translation>Sayfayı kaydet</translation>
    </message>
    <message>
        <source>Aufzeichnungen</source>
        <extracomment>The folder that files picked one by one are reported as.</extracomment>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>nicht lesbar; inzwischen verschoben, umbenannt oder gelöscht?</source>
        <extracomment>A file picked in the browser that could no longer be read.</extracomment>
        <translation>okunamıyor; o zamandan beri taşındı, yeniden adlandırıldı ya da silindi mi?</translation>
    </message>
    <message>
        <source>kein lesbares ZIP-Archiv</source>
        <translation>okunabilir bir ZIP arşivi değil</translation>
    </message>
    <message>
        <source>im Archiv verschlüsselt oder auf eine Art gepackt, die diese Seite nicht entpackt</source>
        <translation>arşivde şifrelenmiş ya da bu sayfanın açamadığı bir biçimde sıkıştırılmış</translation>
    </message>
    <message>
        <source>im Archiv beschädigt</source>
        <translation>arşivde hasarlı</translation>
    </message>
    <message>
        <source>Auch ein heruntergeladenes Archiv (.zip) lässt sich wählen; Ordner, Dateien und Archive lassen sich hierher ziehen.</source>
        <translation>İndirilmiş bir arşiv (.zip) de seçilebilir; klasörler, dosyalar ve arşivler buraya sürüklenebilir.</translation>
    </message>
    <message>
        <source>Die Auswertung ist nicht gelungen (%1). Bitte wählen Sie die Aufzeichnungen noch einmal.</source>
        <extracomment>%1: what went wrong, as the browser says it.</extracomment>
        <translation>Değerlendirme yapılamadı (%1). Lütfen kayıtları yeniden seçin.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Die Datei lässt sich nicht lesen; ihre Einstellungen gelten nicht.</source>
        <translation>Dosya okunamıyor; içindeki ayarlar geçerli değil.</translation>
    </message>
    <message>
        <source>Den Schlüssel „%1“ gibt es nicht; erlaubt sind %2.</source>
        <translation>&quot;%1&quot; diye bir anahtar yok; izin verilen anahtarlar: %2.</translation>
    </message>
    <message>
        <source>%1 gilt nur in der Datei des Systems, nicht hier.</source>
        <translation>%1 yalnızca sistem dosyasında geçerlidir, burada değil.</translation>
    </message>
    <message>
        <source>%1=%2 geht nicht, erlaubt ist %3; %4</source>
        <translation>%1=%2 geçersiz, değer %3 olmalı; %4</translation>
    </message>
    <message>
        <source>es bleibt bei %1=%2.</source>
        <translation>%1=%2 olarak kalıyor.</translation>
    </message>
    <message>
        <source>es gilt die Vorgabe.</source>
        <translation>varsayılan değer geçerli.</translation>
    </message>
    <message>
        <source>es gilt die Vorgabe %1=%2.</source>
        <translation>varsayılan %1=%2 geçerli.</translation>
    </message>
    <message>
        <source>%1 bleibt bei %1=%2, so wie %3 es festlegt.</source>
        <translation>%3 bunu sabitlediği için %1, %1=%2 olarak kalıyor.</translation>
    </message>
    <message>
        <source>%1 gilt nicht zusammen mit %2=%3, so wie %4 es festlegt.</source>
        <translation>%4 bunu sabitlediği için %1, %2=%3 ile birlikte geçerli değil.</translation>
    </message>
    <message>
        <source>Zoom und Vollbild gehen nicht zusammen: Vollbild wählt den Faktor selbst, der Zoom gilt nicht.</source>
        <translation>Zoom ve Vollbild birlikte kullanılamaz: Vollbild faktörü kendisi seçer, Zoom geçerli olmaz.</translation>
    </message>
    <message>
        <source>Gesperrt nennt „%1“, einen Schlüssel, den es nicht gibt; erlaubt sind %2.</source>
        <translation>Gesperrt, var olmayan bir anahtar olan &quot;%1&quot; anahtarını içeriyor; izin verilen anahtarlar: %2.</translation>
    </message>
    <message>
        <source>%1: keine</source>
        <extracomment>%1: which file, &quot;Datei des Systems&quot; or &quot;Eigene Datei&quot;.</extracomment>
        <translation>%1: yok</translation>
    </message>
    <message>
        <source>%1: %2 (nicht vorhanden)</source>
        <extracomment>%1: which file, %2: where it would be.</extracomment>
        <translation>%1: %2 (yok)</translation>
    </message>
    <message>
        <source>Datei des Systems</source>
        <translation>Sistem dosyası</translation>
    </message>
    <message>
        <source>Eigene Datei</source>
        <translation>Kullanıcı dosyası</translation>
    </message>
    <message>
        <source>Vorgabe</source>
        <translation>varsayılan</translation>
    </message>
    <message>
        <source>aus %1</source>
        <translation>kaynak: %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>%1 seçeneği</translation>
    </message>
    <message>
        <source>, dort festgelegt</source>
        <translation>, orada sabitlenmiş</translation>
    </message>
    <message>
        <source>, festgelegt in %1</source>
        <translation>, sabitlendiği yer: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>One language in the list of languages. %1: its code, %2: its name in itself.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>„ja“ oder „nein“</source>
        <translation>&quot;ja&quot; ya da &quot;nein&quot;</translation>
    </message>
    <message>
        <source>eine ganze Zahl von 1 bis 6</source>
        <translation>1 ile 6 arasında bir tam sayı</translation>
    </message>
    <message>
        <source>Faktor</source>
        <extracomment>The value of --zoom, as the help names it.</extracomment>
        <translation>faktör</translation>
    </message>
    <message>
        <source>eine Zahl von %1 bis %2, zum Beispiel 2 oder 1,5</source>
        <extracomment>%1 and %2: the smallest and the largest factor.</extracomment>
        <translation>%1 ile %2 arasında bir sayı, örneğin 2 ya da 1,5</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <extracomment>The value of --ruhezeit, as the help names it.</extracomment>
        <translation>saniye</translation>
    </message>
    <message>
        <source>eine ganze Zahl von %1 bis %2 oder „aus“</source>
        <extracomment>%1 and %2: the shortest and the longest time in seconds; „aus“ is written as it stands.</extracomment>
        <translation>%1 ile %2 arasında bir tam sayı ya da &quot;aus&quot;</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of --sprache, as the help names it.</extracomment>
        <translation>KOD</translation>
    </message>
    <message>
        <source>einer der Codes %1</source>
        <extracomment>%1: the languages, &quot;de (Deutsch), en (English), ...&quot;.</extracomment>
        <translation>%1 kodlarından biri</translation>
    </message>
    <message>
        <source>Ordner</source>
        <extracomment>The value of --protokoll, as the help names it.</extracomment>
        <translation>klasör</translation>
    </message>
    <message>
        <source>der Name eines Ordners</source>
        <translation>bir klasörün adı</translation>
    </message>
    <message>
        <source>Namen von Schlüsseln, durch Kommas getrennt</source>
        <translation>virgülle ayrılmış anahtar adları</translation>
    </message>
    <message>
        <source>Muster auf den Farben, für farbenblinde Kinder. Die Taste %1 schaltet sie jederzeit ein und aus.</source>
        <extracomment>%1: the key that switches the patterns, &quot;F9&quot;.</extracomment>
        <translation>Renk körü çocuklar için renklerin üzerinde desenler. %1 tuşu onları her an açar ve kapatır.</translation>
    </message>
    <message>
        <source>Vergrößert das ganze Fenster um den Faktor (%1 bis %2), zum Beispiel 2 oder 1,5 für den Beamer.</source>
        <extracomment>%1 and %2: the smallest and the largest factor.</extracomment>
        <translation>Bütün pencereyi faktör kadar büyütür (%1 ile %2 arası), örneğin projeksiyon için 2 ya da 1,5.</translation>
    </message>
    <message>
        <source>Füllt den ganzen Bildschirm, so groß es in gleichen Verhältnissen geht.</source>
        <translation>Oranları koruyarak bütün ekranı olabildiğince doldurur.</translation>
    </message>
    <message>
        <source>Das Spielfeld wird für Screenreader zu einer Tabelle, die man mit Tab erreicht und mit den Pfeiltasten Quadrat für Quadrat abgeht, auch wenn kein Screenreader erkannt wird.</source>
        <translation>Oyun alanını ekran okuyucular için bir tabloya dönüştürür; tabloya Tab ile ulaşılır ve ok tuşlarıyla kare kare gezilir. Bu, hiçbir ekran okuyucu algılanmasa da olur.</translation>
    </message>
    <message>
        <source>Zeigt neben dem Spiel einen Ziffernblock zum Tippen mit dem Finger, auch ohne Touchscreen. Mit Touchscreen erscheint er von selbst.</source>
        <translation>Dokunmatik ekran olmasa da oyunun yanında parmakla dokunmak için bir sayı tuş takımı gösterir. Dokunmatik ekranda tuş takımı kendiliğinden görünür.</translation>
    </message>
    <message>
        <source>Blendet den Mauszeiger über dem Fenster aus, etwa an der interaktiven Tafel.</source>
        <translation>Pencerenin üzerinde fare imlecini gizler, örneğin etkileşimli tahtada.</translation>
    </message>
    <message>
        <source>So viele Sekunden ohne Prüfen (%1 bis %2), dann antwortet das Spiel selbst, zeigt die Lösung und setzt die Punkte auf 0, oder es startet selbst ein Spielfeld. „aus“: Das Spiel wartet, so lange es dauert.</source>
        <extracomment>%1 and %2: the shortest and the longest time in seconds; „aus“ is written as it stands.</extracomment>
        <translation>Bu kadar saniye denetleme olmazsa (%1 ile %2 arası) oyun kendisi yanıt verir, çözümü gösterir ve puanı 0 yapar ya da kendiliğinden bir oyun alanı başlatır. &quot;aus&quot;: Oyun ne kadar sürerse sürsün bekler.</translation>
    </message>
    <message>
        <source>Tippen in Zähler oder Nenner zählt als Tätigkeit und beginnt die Ruhezeit von vorn; sonst zählt nur das Prüfen.</source>
        <translation>Paya ya da paydaya yazmak da etkinlik sayılır ve bekleme süresini (Ruhezeit) yeniden başlatır; aksi hâlde yalnızca denetlemek sayılır.</translation>
    </message>
    <message>
        <source>Sperre für den Unterricht: Das Fenster füllt den Bildschirm, „Programm-Ende“ fehlt, und es lässt sich nicht schließen. Nur die Lehrkraft beendet das Spiel mit %1.</source>
        <extracomment>%1: the teacher&apos;s keys as a keyboard labels them.</extracomment>
        <translation>Ders için kilit: Pencere ekranı doldurur, &quot;Oyunu kapat&quot; yoktur ve pencere kapatılamaz. Oyunu yalnızca öğretmen %1 ile bitirebilir.</translation>
    </message>
    <message>
        <source>Spricht die Sprache CODE (%1). Ohne diese Einstellung spricht das Spiel die Sprache des Systems, wenn es sie spricht, sonst Deutsch.</source>
        <extracomment>%1: the codes to choose from, &quot;de, en, tr, uk&quot;.</extracomment>
        <translation>KOD dilini konuşur (%1). Bu ayar olmadan oyun, biliyorsa sistemin dilini, bilmiyorsa Almancayı konuşur.</translation>
    </message>
    <message>
        <source>Zeichnet jede beantwortete Frage in einer eigenen Datei dieses Spiels im Ordner auf (ohne diese Einstellung wird nichts gespeichert).</source>
        <translation>Yanıtlanan her soruyu klasöre, her oyun için ayrı bir dosyaya kaydeder (bu ayar olmadan hiçbir şey kaydedilmez).</translation>
    </message>
    <message>
        <source>Nur in der Datei des Systems: Diese Schlüssel ändern weder die eigene Datei noch eine Option, zum Beispiel Gesperrt=Kiosk,Protokoll.</source>
        <translation>Yalnızca sistem dosyasında: Bu anahtarları ne kullanıcı dosyası ne de bir seçenek değiştirebilir, örneğin Gesperrt=Kiosk,Protokoll.</translation>
    </message>
    <message>
        <source>Strg+Alt+Umschalt+E</source>
        <extracomment>The teacher&apos;s keys as a keyboard in this language labels them.</extracomment>
        <translation>Ctrl+Alt+Shift+E</translation>
    </message>
    <message>
        <source>Die Zeile ist kein Text in UTF-8; sie gilt nicht.</source>
        <translation>Satır UTF-8 metni değil; geçerli değil.</translation>
    </message>
    <message>
        <source>Die Zeile ist weder ein Kommentar noch Schlüssel=Wert; sie gilt nicht.</source>
        <translation>Satır ne bir yorum ne de Anahtar=Değer; geçerli değil.</translation>
    </message>
    <message>
        <source>Fortsetzen geht nur mit einem Protokoll-Ordner; jedes Spiel beginnt auf dem Startniveau.</source>
        <translation>Fortsetzen yalnızca bir kayıt klasörüyle çalışır; her oyun başlangıç seviyesinde başlar.</translation>
    </message>
    <message>
        <source>Beginnt auf Niveau N (1 bis 6), mit einem Viertel mehr als den Punkten, bei denen es beginnt, so dass ein Fehler das Niveau nicht gleich kostet. Ein Kind, das gestern Niveau 4 erreicht hat, fängt dort wieder an.</source>
        <translation>Oyun N seviyesinde (1 ile 6 arası), o seviyenin başladığı puanın dörtte biri fazlasıyla başlar; böylece tek bir hata seviyeyi hemen kaybettirmez. Dün 4. seviyeye ulaşan bir çocuk oradan yeniden başlar.</translation>
    </message>
    <message>
        <source>Mit Protokoll: Jedes Kind beginnt mit den Punkten, mit denen sein letztes Spiel im Protokoll-Ordner endete, so dass die Klasse weiterspielt, wo sie aufgehört hat. Ein gewonnenes Spiel und ein Kind ohne Aufzeichnung beginnen auf dem Startniveau.</source>
        <translation>Protokoll ile: Her çocuk, kayıt klasöründeki son oyununun bittiği puanla başlar; böylece sınıf kaldığı yerden devam eder. Kazanılmış bir oyundan sonra ve kaydı olmayan bir çocuk için oyun başlangıç seviyesinde başlar.</translation>
    </message>
    <message>
        <source>Einstellungen prüfen: mosaika --einstellungen</source>
        <extracomment>After the game&apos;s name in the window&apos;s title; the command is written as it stands.</extracomment>
        <translation>ayarları denetleyin: mosaika --einstellungen</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Das Spiel ist beendet. Du kannst dieses Fenster jetzt schließen.</source>
        <extracomment>The page&apos;s notice after &quot;Programm-Ende&quot; in the browser, where a tab cannot close itself.</extracomment>
        <translation>Oyun bitti. Bu pencereyi şimdi kapatabilirsin.</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <extracomment>The button on the browser page&apos;s notice that starts the game afresh.</extracomment>
        <translation>Yeni oyun</translation>
    </message>
    <message>
        <source>Den Parameter „%1“ kennt das Spiel nicht; er bleibt unbeachtet.</source>
        <extracomment>A parameter in the page&apos;s address that the game does not know. %1: its name.</extracomment>
        <translation>Oyun “%1” parametresini tanımıyor; dikkate alınmıyor.</translation>
    </message>
    <message>
        <source>„%2“ geht nicht für „%1“; es gilt „%3“.</source>
        <extracomment>A parameter of the page&apos;s address with a value the game cannot use. %1: the parameter, %2: the value, %3: the value that holds instead.</extracomment>
        <translation>“%2”, “%1” için geçerli değil; “%3” geçerli.</translation>
    </message>
    <message>
        <source>Im Browser ohne Wirkung: %1.</source>
        <extracomment>The settings that a page cannot follow (a zoom, ...). %1: their keys, &quot;Zoom, Vorlesen&quot;.</extracomment>
        <translation>Tarayıcıda etkisi yok: %1.</translation>
    </message>
    <message>
        <source>Der Speicher dieses Browsers ist voll; das Protokoll wird nicht weitergeschrieben.</source>
        <extracomment>The browser&apos;s storage is full: no more lines of the class record are kept.</extracomment>
        <translation>Bu tarayıcının belleği dolu; kayıt artık yazılmıyor.</translation>
    </message>
    <message>
        <source>Protokolle in diesem Browser</source>
        <extracomment>Title of the teacher&apos;s panel in the browser (opened by the teacher&apos;s keys).</extracomment>
        <translation>Bu tarayıcıdaki kayıtlar</translation>
    </message>
    <message>
        <source>Gespeicherte Spiele: %1</source>
        <extracomment>%1: how many games&apos; record files the browser keeps.</extracomment>
        <translation>Kayıtlı oyunlar: %1</translation>
    </message>
    <message>
        <source>Alle herunterladen</source>
        <extracomment>Button: saves every record file as one archive (.zip).</extracomment>
        <translation>Tümünü indir</translation>
    </message>
    <message>
        <source>Alle löschen …</source>
        <extracomment>Button: asks, then removes every record file from the browser.</extracomment>
        <translation>Tümünü sil …</translation>
    </message>
    <message>
        <source>Alle Protokolle in diesem Browser löschen?</source>
        <translation>Bu tarayıcıdaki tüm kayıtlar silinsin mi?</translation>
    </message>
    <message>
        <source>Ja, löschen</source>
        <translation>Evet, sil</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Auswertung öffnen</source>
        <extracomment>Link to the report page, which reads the downloaded records.</extracomment>
        <translation>Değerlendirmeyi aç</translation>
    </message>
    <message>
        <source>Spiel beenden</source>
        <extracomment>Button: ends a game locked for the class.</extracomment>
        <translation>Oyunu bitir</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Lernpaket für die Lernplattform herunterladen</source>
        <extracomment>Button: saves the game with the class&apos;s settings as a package (SCORM, .zip) for the school&apos;s learning platform (Moodle, ILIAS, OPAL).</extracomment>
        <translation>Öğrenme platformu için paketi indir</translation>
    </message>
    <message>
        <source>Das Lernpaket ließ sich nicht zusammenstellen; bitte mit Netz noch einmal versuchen.</source>
        <extracomment>The package for the learning platform could not be made (say, without network).</extracomment>
        <translation>Paket oluşturulamadı; lütfen internet bağlantısıyla yeniden deneyin.</translation>
    </message>
    <message>
        <source>Die Lernplattform speichert die Ergebnisse gerade nicht. Du kannst trotzdem weiterspielen.</source>
        <extracomment>The learning platform (Moodle, ...) does not take the game&apos;s results; the child plays on.</extracomment>
        <translation>Öğrenme platformu şu anda sonuçları kaydetmiyor. Yine de oynamaya devam edebilirsin.</translation>
    </message>
    <message>
        <source>Dieser Browser lässt kein Protokoll speichern (ein privates Fenster oder eine Einstellung); das Spiel geht ohne Protokoll weiter.</source>
        <extracomment>The browser does not let the page store the class record (a private window, a setting).</extracomment>
        <translation>Bu tarayıcı kayıt saklanmasına izin vermiyor (gizli pencere ya da bir ayar); oyun kayıtsız devam ediyor.</translation>
    </message>
    <message>
        <source>Die Daten dieser Seite wurden während des Spiels gelöscht, mit den Protokollen bis dahin; das Protokoll geht von hier an weiter.</source>
        <extracomment>The site&apos;s data (with the class record) was cleared in the browser while a game ran.</extracomment>
        <translation>Bu sayfanın verileri oyun sırasında, o ana kadarki kayıtlarla birlikte silindi; kayıt buradan itibaren devam ediyor.</translation>
    </message>
    <message>
        <source>Der Browser sagt nicht zu, das Protokoll dauerhaft zu behalten (ein privates Fenster löscht es beim Schließen); bitte bald einsammeln.</source>
        <extracomment>The browser did not grant persistent storage: it may delete the record when space runs short, and a private window deletes it when it closes.</extracomment>
        <translation>Tarayıcı kaydı kalıcı olarak saklayacağını garanti etmiyor (gizli pencere kapanırken siler); lütfen kısa sürede toplayın.</translation>
    </message>
    <message>
        <source>Alle teilen …</source>
        <extracomment>Button on a tablet: hands every record file, as one archive, to the device&apos;s share sheet.</extracomment>
        <translation>Tümünü paylaş …</translation>
    </message>
    <message>
        <source>„Alle teilen …“ schickt das Archiv über das Teilen-Menü des Geräts an Ihren Rechner: per E-Mail, AirDrop, Nearby Share oder in eine Cloud.</source>
        <extracomment>On a tablet that can share files: how the archive gets to the teacher&apos;s computer.</extracomment>
        <translation>“Tümünü paylaş …” arşivi cihazın paylaş menüsüyle bilgisayarınıza gönderir: e-posta, AirDrop, Nearby Share ya da bir bulut ile.</translation>
    </message>
    <message>
        <source>„Alle herunterladen“ legt das Archiv in die Downloads des Geräts; von dort kommt es per Kabel, E-Mail oder Cloud an Ihren Rechner.</source>
        <extracomment>On a tablet that cannot share files: how the archive gets to the teacher&apos;s computer.</extracomment>
        <translation>“Tümünü indir” arşivi cihazın İndirilenler klasörüne koyar; oradan kablo, e-posta ya da bulut ile bilgisayarınıza ulaşır.</translation>
    </message>
    <message>
        <source>Hinweise</source>
        <extracomment>Heading of what the teacher should know: problems with the settings and the record.</extracomment>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>%1: Die Datei ist größer als %2 KiB, größer als jede echte Einstellungsdatei; keine ihrer Einstellungen gilt.</source>
        <extracomment>The settings file is larger than any real one. %1: its name, %2: the size allowed in KiB.</extracomment>
        <translation>%1: Dosya %2 KiB’tan büyük, hiçbir gerçek ayar dosyası bu kadar büyük olmaz; ayarlarının hiçbiri geçerli değil.</translation>
    </message>
    <message>
        <source>Der Server ist nicht zu erreichen</source>
        <extracomment>Why the settings file could not be had: no answer from the school&apos;s server.</extracomment>
        <translation>Sunucuya ulaşılamıyor</translation>
    </message>
    <message>
        <source>Der Server antwortet mit einem Fehler (%1)</source>
        <extracomment>Why the settings file could not be had. %1: the server&apos;s status, such as 503.</extracomment>
        <translation>Sunucu bir hatayla yanıt veriyor (%1)</translation>
    </message>
    <message>
        <source>%1: %2; es gelten die Einstellungen vom letzten Start.</source>
        <extracomment>%1: the settings file&apos;s name, %2: why it could not be had from the server.</extracomment>
        <translation>%1: %2; son başlatmadaki ayarlar geçerli.</translation>
    </message>
    <message>
        <source>%1: %2, und kein früherer Stand ist gespeichert: zur Sicherheit ist das Spiel gesperrt und führt ein Protokoll.</source>
        <extracomment>%1: the settings file&apos;s name, %2: why it could not be had from the server. The page then locks the game for the class and keeps the record, in case the file asks for them.</extracomment>
        <translation>%1: %2 ve daha önceki bir kopya saklı değil: güvenlik için oyun kilitli ve kayıt tutuyor.</translation>
    </message>
    <message>
        <source>Ersatz für %1</source>
        <extracomment>Where the settings come from when the settings file could not be had (?einstellungen).</extracomment>
        <translation>%1 yerine geçen</translation>
    </message>
    <message>
        <source>… und %1 weitere Zeilen, die nicht gelten.</source>
        <extracomment>The last line of a long list of problems with the settings. %1: how many more there are (2 or more).</extracomment>
        <translation>… ve geçerli olmayan %1 satır daha.</translation>
    </message>
    <message>
        <source>Nicht alles gilt, wie es dasteht: %1 Hinweise, aufgelistet unter ?einstellungen.</source>
        <extracomment>The line over the game when the settings have several problems. %1: how many.</extracomment>
        <translation>Her şey yazıldığı gibi geçerli değil: %1 not, ?einstellungen altında listeleniyor.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist zu schmal für das Spiel. Drehe das Gerät bitte quer.</source>
        <extracomment>Shown instead of the game on a device held upright whose screen is too narrow for it.</extracomment>
        <translation>Ekran oyun için çok dar. Lütfen cihazı yan çevir.</translation>
    </message>
    <message>
        <source>Der Bildschirm ist zu klein für das Spiel. Spiele bitte an einem Tablet oder Computer, oder mach das Fenster größer.</source>
        <extracomment>Shown instead of the game on a screen (a phone, a small window) too small to read it.</extracomment>
        <translation>Ekran oyun için çok küçük. Lütfen bir tablette ya da bilgisayarda oyna veya pencereyi büyüt.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Freeware</source>
        <translation>Ücretsiz</translation>
    </message>
    <message>
        <source>No!</source>
        <extracomment>The check field after a wrong try.</extracomment>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Doku-Text: Auf das Spielfeld (hier oben) klicken!</source>
        <translation>Öğretmen metni: Oyun alanına (yukarıda) tıkla!</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Oyun alanı</translation>
    </message>
    <message>
        <source>Programm-Ende</source>
        <translation>Oyunu kapat</translation>
    </message>
    <message>
        <source>Weiter (gleiches Spielfeld)</source>
        <translation>Devam (aynı alan)</translation>
    </message>
    <message>
        <source>Starten (neues Spielfeld)</source>
        <translation>Başla (yeni alan)</translation>
    </message>
    <message>
        <source>Zähler:</source>
        <translation>Pay:</translation>
    </message>
    <message>
        <source>Nenner:</source>
        <translation>Payda:</translation>
    </message>
    <message>
        <source>Start (neues Feld)</source>
        <translation>Başla (yeni alan)</translation>
    </message>
    <message>
        <source>Weiter (gleiches Feld)</source>
        <translation>Devam (aynı alan)</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>Nenner</source>
        <translation>Payda</translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation>Çözümü</translation>
    </message>
    <message>
        <source>prüfen</source>
        <translation>denetle</translation>
    </message>
    <message>
        <source>Punkte:</source>
        <translation>Puan:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Seviye:</translation>
    </message>
    <message>
        <source>= 1 (Ganzes)</source>
        <translation>= 1 (bütün)</translation>
    </message>
    <message>
        <source>Niveau: %1</source>
        <extracomment>The level under the score. %1: the level&apos;s name.</extracomment>
        <translation>Seviye: %1</translation>
    </message>
    <message>
        <source>Wow!!! Du hast das nächsthöhere Niveau erreicht!</source>
        <translation>Vay!!! Bir üst seviyeye çıktın!</translation>
    </message>
    <message>
        <source>Oh! Damit rutschst du leider im Niveau zurück...</source>
        <translation>Eyvah! Maalesef bir seviye geriye düştün...</translation>
    </message>
</context>
<context>
    <name>Zoom</name>
    <message>
        <source>Mit dem Zoom-Faktor %1 wäre das Fenster größer als der Bildschirm; es erscheint mit dem Faktor %2, dem größten, der passt.</source>
        <extracomment>%1: the factor asked for, %2: the one used.</extracomment>
        <translation>%1 yakınlaştırma faktörüyle pencere ekrandan büyük olurdu; sığan en büyük faktör olan %2 ile açılıyor.</translation>
    </message>
</context>
</TS>
