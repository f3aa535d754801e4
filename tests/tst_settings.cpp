// SPDX-License-Identifier: GPL-3.0-or-later
// The settings from their four sources: defaults, the system-wide file, the user's file and
// the command line, each over the one before; keys the system fixes; values not allowed.
// Every file lives in a temporary folder: the developer's own settings are never read.

#include "command_line.h"
#include "program.h"
#include "record/writer.h"
#include "settings.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// One test's pair of settings files. `dir` must stay declared before `paths`, because members are
// initialised in order of declaration and `paths` asks `dir` for its names. The folder goes away
// with the object, so a test keeps its `Files` alive for as long as it reads from those paths.
struct Files {
    QTemporaryDir dir;
    app::SettingsFiles paths{dir.filePath(QStringLiteral("etc/mosaika.conf")),
                             dir.filePath(QStringLiteral("home/mosaika.conf"))};

    // Writes the text (empty: no file) as the system's and the user's file.
    Files(const QString &system, const QString &user)
    {
        write(paths.system, system);
        write(paths.user, user);
    }

    // Static, so that a test with its own folder can use it too, as the one on the XDG directories
    // does.
    static void write(const QString &path, const QString &text)
    {
        // Only a null string means no file. An empty but not null string, such as the "" in the
        // rows on the window's size, still creates a file, with nothing in it.
        if (text.isNull())
            return;
        // The folders `etc` and `home` are not there yet, and opening a QFile for writing does not
        // create missing folders.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // QVERIFY here would only return from this helper and let the test go on without its file;
        // qFatal ends the whole run instead.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        // Opened without QIODevice::Text, so line ends and a byte order mark reach the disk
        // exactly as the row spells them. The file is flushed and closed when `file` goes out of
        // scope, before anything reads it.
        file.write(text.toUtf8());
    }
};

// Runs the real reading of the command line on the two temporary files. The program's name is put
// in front because the argument list starts with it, as argv does; `options` holds only what
// follows.
app::CommandLine readWith(const Files &files, const QStringList &options = {})
{
    return app::readCommandLine(QStringList{QStringLiteral("mosaika")} + options, files.paths);
}

using Source = app::Setting::Source;

} // namespace

// Each test writes its files, lets the program read them and compares the outcome. Qt Test runs
// the private slots as tests and takes the rows for a slot from the slot of the same name ending
// in `_data`, so the two must be renamed together. A failed check returns from the test function
// at once.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the first test, so the program has its name by the time
    // any settings are read.
    void initTestCase() { app::nameProgram(); }

    void withoutFilesAndOptionsEverySettingIsItsDefault()
    {
        const Files files{QString(), QString()};
        const app::CommandLine line = readWith(files);
        // `exitCode` is an optional, and this asks whether it is empty, not whether it is 0:
        // printing the settings ends with a code of 0, while an empty one means that the game
        // starts.
        QVERIFY(!line.exitCode);
        QVERIFY(line.settings.warnings.isEmpty());
        // Goes through the program's own table of keys, so a new key is checked without a change
        // here. The value is written back in the form a file uses and must equal the fallback text
        // of the table.
        for (const app::Key &key : app::settingKeys()) {
            const app::Setting &setting = line.settings.setting(key.name);
            QCOMPARE(setting.source, Source::Default);
            QVERIFY(!setting.fixed);
            QCOMPARE(key.kind->write(setting.value), key.fallback);
        }
        // The loop above compares the table with itself and would accept a changed default. These
        // two numbers are written out so that such a change shows up.
        QCOMPARE(line.settings.value(app::keys::Startniveau).toInt(), 1);
        QCOMPARE(line.settings.value(app::keys::Ruhezeit).toInt(), 180);
        QVERIFY(!line.settings.isSet(app::keys::Zoom));
        QVERIFY(!line.aids.muster && !line.aids.zoom && !line.aids.vollbild && !line.aids.kiosk);
    }

    void aLaterSourceOverridesAnEarlierOne_data()
    {
        // The columns must be filled in this order and fetched by these names and types; Qt Test
        // checks that only while the test runs, not when it is compiled.
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // as a file writes it
        QTest::addColumn<int>("source");

        // A null string, which `Files::write` takes as no file at all.
        const QString none;
        QTest::newRow("system file") << "Startniveau=3\n" << none << QStringList{} << "Startniveau"
                                     << "3" << int(Source::SystemFile);
        QTest::newRow("user over system") << "Startniveau=3\n" << "Startniveau=4\n" << QStringList{}
                                          << "Startniveau" << "4" << int(Source::UserFile);
        QTest::newRow("option over both")
            << "Startniveau=3\n" << "Startniveau=4\n" << QStringList{"--startniveau", "5"}
            << "Startniveau" << "5" << int(Source::Option);
        QTest::newRow("system kept where the user is silent")
            << "Muster=ja\nRuhezeit=600\n" << "Startniveau=2\n" << QStringList{} << "Ruhezeit"
            << "600" << int(Source::SystemFile);
        // Keys under [General] count as if they stood under no group. Another group becomes part
        // of the key: Kiosk under [Mosaika] is reported as the unknown key Mosaika/Kiosk in the
        // rows on values not allowed.
        QTest::newRow("a group named General") << none << "[General]\nKiosk=ja\n" << QStringList{}
                                               << "Kiosk" << "ja" << int(Source::UserFile);
        // "an" is read as yes and comes back as "ja": the expected value is the one spelling the
        // program writes, not the text in the file.
        QTest::newRow("a switch written as an")
            << none << "TippenZaehlt=an\n" << QStringList{} << "TippenZaehlt" << "ja"
            << int(Source::UserFile);
        QTest::newRow("idle clock off") << "Ruhezeit=aus\n" << none << QStringList{} << "Ruhezeit"
                                        << "aus" << int(Source::SystemFile);
        // The comma is a decimal sign here and must not split the value into a list, as it does
        // for Gesperrt.
        QTest::newRow("zoom with a comma, unquoted")
            << none << "Zoom=1,5\n" << QStringList{} << "Zoom" << "1,5" << int(Source::UserFile);
        // Blanks around the equals sign are dropped, and a point is accepted but written back as a
        // comma: 2.5 becomes 2,5.
        QTest::newRow("zoom with a point") << none << "Zoom = 2.5\n" << QStringList{} << "Zoom"
                                           << "2,5" << int(Source::UserFile);
        QTest::newRow("a switch from the command line")
            << "Kiosk=nein\n" << none << QStringList{"--kiosk"} << "Kiosk" << "ja"
            << int(Source::Option);
        // Zoom and full screen exclude each other, so the later source that sets one clears the
        // other. The cleared key takes on the source that cleared it, which is why Vollbild is
        // "nein" with Option as its origin, although no option named it.
        QTest::newRow("zoom option clears the user's full screen")
            << none << "Vollbild=ja\n" << QStringList{"--zoom", "2"} << "Vollbild" << "nein"
            << int(Source::Option);
        // The same rule between the two files: Zoom=2 becomes empty and its origin is the user's
        // file, which does not mention Zoom. No warning is due, unlike when both stand in one
        // file.
        QTest::newRow("full screen in the user's file clears the system's zoom")
            << "Zoom=2\n" << "Vollbild=ja\n" << QStringList{} << "Zoom" << "" << int(Source::UserFile);
    }
    void aLaterSourceOverridesAnEarlierOne()
    {
        QFETCH(QString, system);
        QFETCH(QString, user);
        QFETCH(QStringList, options);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, source);
        const Files files(system, user);
        const app::CommandLine line = readWith(files, options);
        QVERIFY(!line.exitCode);
        // Without this a row could reach the expected value although its file was partly refused.
        // The warnings are joined so that a failure prints them.
        QVERIFY2(line.settings.warnings.isEmpty(), qPrintable(line.settings.warnings.join('\n')));
        const app::Setting &setting = line.settings.setting(key);
        QCOMPARE(app::findKey(key)->kind->write(setting.value), value);
        QCOMPARE(int(setting.source), source);
    }

    void theSystemFileFixesTheKeysItNames()
    {
        // Three ways to fix a key: Kiosk with a value in the same file, Startniveau and Ruhezeit
        // without one. The odd capitals and the missing blank after a comma check that the list is
        // read loosely.
        const Files files(QStringLiteral("Kiosk=ja\nGesperrt=Kiosk, startniveau,RUHEZEIT\n"),
                          QStringLiteral("Kiosk=nein\nStartniveau=5\nMuster=ja\n"));
        const app::CommandLine line =
            readWith(files, {"--startniveau", "4", "--ruhezeit", "aus", "--zoom", "2"});
        QVERIFY(!line.exitCode);
        const app::Settings &s = line.settings;
        // Fixed at the system file's value, or at the default where it gives none.
        QCOMPARE(s.value(app::keys::Kiosk).toBool(), true);
        QCOMPARE(s.setting(app::keys::Kiosk).source, Source::SystemFile);
        // Neither the 5 from the user's file nor the 4 from the option gets through. The system's
        // file fixes the key without giving a value, so the default 1 stands.
        QCOMPARE(s.value(app::keys::Startniveau).toInt(), 1);
        QCOMPARE(s.setting(app::keys::Startniveau).source, Source::Default);
        QCOMPARE(s.value(app::keys::Ruhezeit).toInt(), 180);
        for (const QString &key : {app::keys::Kiosk, app::keys::Startniveau, app::keys::Ruhezeit})
            QVERIFY(s.setting(key).fixed);
        // What is not fixed follows the usual order.
        QCOMPARE(s.value(app::keys::Muster).toBool(), true);
        QCOMPARE(s.value(app::keys::Zoom).toDouble(), 2.0);
        QVERIFY(!s.setting(app::keys::Muster).fixed);
        // The names come back in the order listed but in the spelling of the key table:
        // "startniveau" and "RUHEZEIT" become Startniveau and Ruhezeit.
        QCOMPARE(s.value(app::keys::Gesperrt).toStringList(),
                 QStringList({"Kiosk", "Startniveau", "Ruhezeit"}));
        // Each refused change is said once, with the file that fixes the key.
        QCOMPARE(s.warnings.size(), 4);
        // The four refusals are Kiosk and Startniveau from the user's file, then --startniveau and
        // --ruhezeit. The user's file is read before the options, so index 0 is its Kiosk and
        // index 2 is the first option.
        QVERIFY2(s.warnings.at(0).contains(files.paths.user), qPrintable(s.warnings.at(0)));
        QVERIFY2(s.warnings.at(0).contains(QStringLiteral("Kiosk bleibt bei Kiosk=ja, so wie %1 es "
                                                          "festlegt.")
                                               .arg(files.paths.system)),
                 qPrintable(s.warnings.at(0)));
        QVERIFY2(s.warnings.at(2).contains(QStringLiteral("--startniveau: Startniveau bleibt bei "
                                                          "Startniveau=1")),
                 qPrintable(s.warnings.at(2)));
        // The locked window fills the screen at the factor asked for.
        QVERIFY(line.aids.kiosk);
        // Zoom is not in the fixed list, so the option sets it even though the window is locked.
        QCOMPARE(line.aids.zoom.value_or(0), 2.0);
    }

    // One German line names the file, the key and what is allowed; the value before stands.
    void aValueNotAllowedIsLeftOutWithOneLine_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("user");
        // Chooses which of the two paths the warning has to begin with.
        QTest::addColumn<bool>("inUserFile");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // what stands instead
        // A part of the warning, not all of it: the text is searched for inside the line.
        QTest::addColumn<QString>("saying");

        const QString none;
        QTest::newRow("level 9") << none << "Startniveau=9\n" << true << "Startniveau" << "1"
                                 << "Startniveau=9 geht nicht, erlaubt ist eine ganze Zahl von 1 "
                                    "bis 6; es gilt die Vorgabe Startniveau=1.";
        // What stands is the value from the source before, 3, and not the default 1; the message
        // says "es bleibt bei" instead of "es gilt die Vorgabe".
        QTest::newRow("level 9 over the system's 3")
            << "Startniveau=3\n" << "Startniveau=9\n" << true << "Startniveau" << "3"
            << "es bleibt bei Startniveau=3.";
        // The default of Zoom is empty, so the message ends at "Vorgabe" without repeating a key
        // and value.
        QTest::newRow("zoom abc") << "Zoom=abc\n" << none << false << "Zoom" << ""
                                  << "Zoom=abc geht nicht, erlaubt ist eine Zahl von 0,5 bis 5, zum Beispiel 2 oder 1,5; "
                                     "es gilt die Vorgabe.";
        QTest::newRow("zoom 7") << none << "Zoom=7\n" << true << "Zoom" << "" << "Zoom=7 geht nicht";
        // An unknown key has no value of its own to look at, so the row checks that Startniveau is
        // still at its default.
        QTest::newRow("an unknown key")
            << none << "Farbe=rot\n" << true << "Startniveau" << "1"
            << "Den Schlüssel „Farbe“ gibt es nicht; erlaubt sind Startniveau, Muster, Zoom, Vollbild";
        QTest::newRow("a key in a group")
            << "[Mosaika]\nKiosk=ja\n" << none << false << "Kiosk" << "nein"
            << "Den Schlüssel „Mosaika/Kiosk“ gibt es nicht";
        QTest::newRow("a switch neither yes nor no")
            << none << "Muster=vielleicht\n" << true << "Muster" << "nein"
            << "Muster=vielleicht geht nicht, erlaubt ist „ja“ oder „nein“";
        QTest::newRow("idle time too short")
            << none << "Ruhezeit=60\n" << true << "Ruhezeit" << "180"
            << "Ruhezeit=60 geht nicht, erlaubt ist eine ganze Zahl von 180 bis 3600 oder „aus“";
        QTest::newRow("fixing in the user's file")
            << none << "Gesperrt=Kiosk\n" << true << "Kiosk" << "nein"
            << "Gesperrt gilt nur in der Datei des Systems";
        // Only the unknown name is dropped. The rest of the list holds, so Gesperrt is left with
        // Kiosk.
        QTest::newRow("fixing an unknown key")
            << "Gesperrt=Kiosk,Farbe\n" << none << false << "Gesperrt" << "Kiosk"
            << "Gesperrt nennt „Farbe“, einen Schlüssel, den es nicht gibt";
        // With the row for level 7 this checks both ends of the range from 1 to 6, each by the
        // first number outside it.
        QTest::newRow("level 0") << none << "Startniveau=0\n" << true << "Startniveau" << "1"
                                 << "Startniveau=0 geht nicht, erlaubt ist eine ganze Zahl von 1 bis 6";
        QTest::newRow("level 7") << none << "Startniveau=7\n" << true << "Startniveau" << "1"
                                 << "Startniveau=7 geht nicht, erlaubt ist eine ganze Zahl von 1 bis 6";
        QTest::newRow("the line is named")
            << none << "# Kommentar\n\nMuster=ja\nStartniveau=9\n" << true << "Startniveau" << "1"
            << "/home/mosaika.conf:4: Startniveau=9 geht nicht";
        QTest::newRow("a value with its comment, not allowed")
            << none << "Startniveau=9 # neun\n" << true << "Startniveau" << "1" << ":1: Startniveau=9 geht nicht";
        QTest::newRow("a line without a value")
            << none << "Kiosk ja\n" << true << "Kiosk" << "nein"
            << ":1: Die Zeile ist weder ein Kommentar noch Schlüssel=Wert; sie gilt nicht.";
        // Here the value itself is kept: Fortsetzen stays "ja", and the warning says only that it
        // has no effect without a folder for the record.
        QTest::newRow("resuming without a record")
            << "Fortsetzen=ja\n" << none << false << "Fortsetzen" << "ja"
            << "Fortsetzen geht nur mit einem Protokoll-Ordner; jedes Spiel beginnt auf dem Startniveau.";
        // Within one file neither line is later in the sense of the sources, so the clash is
        // reported, and Zoom ends up empty.
        QTest::newRow("zoom and full screen in one file")
            << "Zoom=2\nVollbild=ja\n" << none << false << "Zoom" << ""
            << "Zoom und Vollbild gehen nicht zusammen";
    }
    void aValueNotAllowedIsLeftOutWithOneLine()
    {
        QFETCH(QString, system);
        QFETCH(QString, user);
        QFETCH(bool, inUserFile);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, saying);
        const Files files(system, user);
        const app::CommandLine line = readWith(files);
        QVERIFY(!line.exitCode); // the game starts
        // Exactly one warning, so a bad value is not reported a second time by a later step.
        QCOMPARE(line.settings.warnings.size(), 1);
        const QString warning = line.settings.warnings.first();
        const QString file = inUserFile ? files.paths.user : files.paths.system;
        // The colon after the path closes the file's name; where the line is known, its number
        // comes next, as in ":4:".
        QVERIFY2(warning.startsWith(QStringLiteral("mosaika: %1:").arg(file)), qPrintable(warning));
        QVERIFY2(warning.contains(saying), qPrintable(warning));
        QVERIFY(!warning.contains(QLatin1Char('\n')));
        QCOMPARE(app::findKey(key)->kind->write(line.settings.value(key)), value);
    }

    // Lines that begin with # or ; are comments, and so is what follows " #" or " ;" after
    // a value; keys are found in any case.
    void commentsAndTheCaseOfKeysAreAsATeacherWritesThem_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // as a file writes it
        QTest::newRow("a comment after a switch") << "Kiosk=ja # Sperre\n" << "Kiosk" << "ja";
        QTest::newRow("a comment after a number") << "Startniveau=3 ; drei\n" << "Startniveau" << "3";
        QTest::newRow("a comment after a tab") << "Ruhezeit=aus\t# nie\n" << "Ruhezeit" << "aus";
        QTest::newRow("comment lines of both kinds")
            << "; Kommentar\n# Kommentar = auch\n   # eingerückt\nMuster=ja\n" << "Muster" << "ja";
        // The comment is cut off first and an empty value is left. It still counts as given by the
        // file: the test below expects SystemFile as the source in this row too, not Default.
        QTest::newRow("a comment in place of a value") << "Zoom= # keiner\n" << "Zoom" << "";
        QTest::newRow("a key in small letters") << "startniveau=3\n" << "Startniveau" << "3";
        QTest::newRow("a key in capitals") << "KIOSK = JA\n" << "Kiosk" << "ja";
        // No blank stands before the sign, so it belongs to the folder's name and starts no
        // comment.
        QTest::newRow("a sign in a folder's name") << "Protokoll=/srv/klasse#5\n" << "Protokoll" << "/srv/klasse#5";
        // Inside the quotes " ;" is part of the value; only what follows the closing quote is cut
        // off as a comment.
        QTest::newRow("a quoted value keeps its signs")
            << "Protokoll=\"/srv/klasse 5 ; b\"  # Kommentar\n" << "Protokoll" << "/srv/klasse 5 ; b";
        // The row looks at Kiosk, on the second line, where a carriage return left behind would
        // spoil "ja". The first line, with the mark in front of Muster, is covered by the check
        // that there are no warnings.
        QTest::newRow("Windows line ends and a byte order mark")
            << "\uFEFFMuster=nein\r\nKiosk=ja\r\n" << "Kiosk" << "ja";
    }
    void commentsAndTheCaseOfKeysAreAsATeacherWritesThem()
    {
        QFETCH(QString, system);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const Files files(system, QString());
        const app::CommandLine line = readWith(files);
        QVERIFY2(line.settings.warnings.isEmpty(), qPrintable(line.settings.warnings.join('\n')));
        const app::Setting &setting = line.settings.setting(key);
        QCOMPARE(app::findKey(key)->kind->write(setting.value), value);
        QCOMPARE(setting.source, Source::SystemFile);
    }

    // Bytes that are not text, and signs a terminal or a title bar acts on, are never shown
    // as they are: a line that is not UTF-8 is named by its number, other signs are escaped.
    void whatIsNotTextIsNeverEchoed()
    {
        QTemporaryDir dir;
        // `Files` is not used here because it writes its text through toUtf8, which cannot produce
        // the broken bytes this test needs. The second path is empty: there is no user's file.
        const app::SettingsFiles paths{dir.filePath(QStringLiteral("mosaika.conf")), QString()};
        QFile file(paths.system);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One problem on each line: bytes that are not UTF-8, an escape sign in a key, escape and
        // bell in a value, and a sign that turns the writing direction in the list of fixed keys.
        // The last literal is split because F and a are hex digits, and "\xaeFa" would be read as
        // a single escape.
        file.write("Zoom=2\xff\xfe\n\x1b[2JKiosk=ja\nMuster=\x1b]0;x\x07\nGesperrt=Kiosk,\xe2\x80\xae" "Farbe\n");
        // Closed before the settings are read, so that the buffered bytes are on disk.
        file.close();
        const app::CommandLine line = app::readCommandLine({"mosaika"}, paths);
        const QStringList &warnings = line.settings.warnings;
        QCOMPARE(warnings.size(), 4);
        QVERIFY2(warnings.at(0).contains(QStringLiteral(":1: Die Zeile ist kein Text in UTF-8")), qPrintable(warnings.at(0)));
        QVERIFY2(warnings.at(1).contains(QStringLiteral(":2: Den Schlüssel „\\x1B[2JKiosk“ gibt es nicht")),
                 qPrintable(warnings.at(1)));
        QVERIFY2(warnings.at(2).contains(QStringLiteral(":3: Muster=\\x1B]0;x\\x07 geht nicht")),
                 qPrintable(warnings.at(2)));
        QVERIFY2(warnings.at(3).contains(QStringLiteral("Gesperrt nennt „\\u202EFarbe“")), qPrintable(warnings.at(3)));
        // The same escape sequence in three places: as an option's value, as an argument on its
        // own and as an option's name.
        const QStringList options[] = {{"mosaika", "--zoom", "\x1b[31m"}, {"mosaika", "\x1b[31m"},
                                       {"mosaika", "--\x1b[31m"}};
        QStringList said = warnings;
        for (const QStringList &arguments : options) {
            const app::CommandLine refused = app::readCommandLine(arguments);
            QCOMPARE(refused.exitCode.value_or(-1), 1);
            QVERIFY2(refused.text.contains(QStringLiteral("\\x1B[31m")), qPrintable(refused.text));
            said << refused.text;
        }
        // Goes over the warnings and the three refusals together. Line breaks may stay; other
        // control signs and invisible format signs may not. U+FFFD is what Qt puts in place of
        // bytes it cannot decode, so finding it would mean that broken input was shown after all.
        for (const QString &text : said) {
            for (const QChar c : text)
                QVERIFY2(c == QLatin1Char('\n') || (c.category() != QChar::Other_Control && c != QChar(0xFFFD)
                                                    && c.category() != QChar::Other_Format),
                         qPrintable(text));
        }
    }

    void aFileThatCannotBeReadIsSaidAndLeftOut_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("not readable") << false;
        QTest::newRow("a folder in its place") << true;
    }
    void aFileThatCannotBeReadIsSaidAndLeftOut()
    {
        QFETCH(bool, folder);
        // Level 4 differs from the default 1, so the 1 expected further down proves that nothing
        // was taken from the file.
        const Files files{QStringLiteral("Startniveau=4\n"), QString()};
        if (folder) {
            // The file has to go first, as a folder cannot be created under a name that is taken.
            QVERIFY(QFile::remove(files.paths.system));
            QVERIFY(QDir().mkpath(files.paths.system));
        } else {
            QFile::setPermissions(files.paths.system, QFileDevice::WriteOwner);
            // Root may read a file whatever its permissions say, so the case cannot be set up
            // there and the row is skipped, not failed.
            if (QFileInfo(files.paths.system).isReadable())
                QSKIP("the file stays readable (run as root)");
        }
        const app::CommandLine line = readWith(files);
        QVERIFY(!line.exitCode);
        QCOMPARE(line.settings.value(app::keys::Startniveau).toInt(), 1);
        QCOMPARE(line.settings.warnings.size(), 1);
        const QString saying = QStringLiteral("%1: Die Datei lässt sich nicht lesen").arg(files.paths.system);
        QVERIFY2(line.settings.warnings.first().contains(saying), qPrintable(line.settings.warnings.first()));
        // Said where the teacher looks: in the window's title, and among the settings.
        QCOMPARE(line.warnings, line.settings.warnings);
        QVERIFY(app::hasSettingsProblems(line));
        // When the settings are printed, the warning is part of that text and `warnings` stays
        // empty; otherwise the same line would be said twice.
        const app::CommandLine shown = readWith(files, {"--einstellungen"});
        QVERIFY2(shown.text.contains(saying), qPrintable(shown.text));
        QVERIFY(shown.warnings.isEmpty());
    }

    // On the command line a wrong value is refused at once: who typed it is there to see it.
    void aWrongOptionValueIsRefused_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("saying");
        QTest::newRow("level 9") << QStringList{"--startniveau", "9"}
                                 << "--startniveau „9“ geht nicht, erlaubt ist eine ganze Zahl von 1 bis 6.";
        // Also covers the spelling with an equals sign; the other rows that give a value pass it
        // as a separate argument.
        QTest::newRow("level 0") << QStringList{"--startniveau=0"} << "--startniveau „0“ geht nicht";
        QTest::newRow("level 7") << QStringList{"--startniveau", "7"} << "--startniveau „7“ geht nicht";
        QTest::newRow("idle none") << QStringList{"--ruhezeit", "nie"} << "--ruhezeit „nie“ geht nicht";
        // A missing value has a message of its own, without the list of what is allowed.
        QTest::newRow("no level") << QStringList{"--startniveau"} << "Nach „--startniveau“ fehlt ein Wert.";
    }
    void aWrongOptionValueIsRefused()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, saying);
        const Files files{QString(), QString()};
        const app::CommandLine line = readWith(files, options);
        // -1 stands for no exit code at all, so a command line accepted by mistake fails here with
        // a clear number.
        QCOMPARE(line.exitCode.value_or(-1), 1);
        QVERIFY2(line.text.contains(saying), qPrintable(line.text));
    }

    void everySettingIsShownWithItsOrigin()
    {
        const Files files(QStringLiteral("Startniveau=3\nKiosk=ja\nGesperrt=Kiosk\n"),
                          QStringLiteral("Muster=ja\nZoom=abc\n"));
        const app::CommandLine line = readWith(files, {"--einstellungen", "--ruhezeit", "600"});
        QCOMPARE(line.exitCode.value_or(-1), 0);
        const QStringList lines = line.text.split(QLatin1Char('\n'));
        // Finds the line of one key. The equals sign belongs to the search, so a key does not
        // match a longer one that begins alike, and `simplified` turns runs of blanks into one, so
        // the tests do not depend on how the columns are aligned. Without a match the result is an
        // empty string.
        const auto lineOf = [&](const QString &key) {
            for (const QString &l : lines) {
                if (l.startsWith(key + QLatin1Char('=')))
                    return l.simplified();
            }
            return QString();
        };
        QCOMPARE(lines.at(0), QStringLiteral("Datei des Systems: %1").arg(files.paths.system));
        QCOMPARE(lines.at(1), QStringLiteral("Eigene Datei: %1").arg(files.paths.user));
        QCOMPARE(lineOf("Startniveau"), QStringLiteral("Startniveau=3 aus %1").arg(files.paths.system));
        QCOMPARE(lineOf("Muster"), QStringLiteral("Muster=ja aus %1").arg(files.paths.user));
        // An empty value with its origin: nothing stands between the equals sign and "Vorgabe",
        // because the user's "abc" was refused.
        QCOMPARE(lineOf("Zoom"), QStringLiteral("Zoom= Vorgabe"));
        QCOMPARE(lineOf("Ruhezeit"), QStringLiteral("Ruhezeit=600 Option --ruhezeit"));
        QCOMPARE(lineOf("TippenZaehlt"), QStringLiteral("TippenZaehlt=nein Vorgabe"));
        QCOMPARE(lineOf("Kiosk"), QStringLiteral("Kiosk=ja aus %1, dort festgelegt").arg(files.paths.system));
        QCOMPARE(lineOf("Gesperrt"), QStringLiteral("Gesperrt=Kiosk aus %1").arg(files.paths.system));
        for (const app::Key &key : app::settingKeys())
            QVERIFY2(!lineOf(key.name).isEmpty(), qPrintable(key.name));
        // The bad zoom is said after the settings, once, and not on standard error as well.
        QCOMPARE(line.settings.warnings.size(), 1);
        QVERIFY(line.warnings.isEmpty());
        // The text must end with the warning, so nothing may be printed after this last block.
        QVERIFY2(line.text.endsWith(QStringLiteral("\n\nNicht alles gilt, wie es dasteht:\n")
                                    + line.settings.warnings.first()),
                 qPrintable(line.text));
        QVERIFY(line.settings.warnings.first().contains(QStringLiteral("Zoom=abc geht nicht")));
        QVERIFY(app::hasSettingsProblems(line));
    }

    void theHelpNamesEveryKeyAndItsOption()
    {
        // `simplified` joins wrapped lines, so that an expected phrase is found even where the
        // help breaks it.
        const QString help = app::readCommandLine({"mosaika", "--help"}).text.simplified();
        for (const app::Key &key : app::settingKeys()) {
            QVERIFY2(help.contains(key.name + QLatin1Char('=')), qPrintable(key.name));
            // A key may come without an option; then only its form in the file has to be in the
            // help.
            if (!key.option.isEmpty())
                QVERIFY2(help.contains(QStringLiteral("--") + key.option), qPrintable(key.option));
        }
        for (const char *part : {"--einstellungen", "/etc/xdg/mosaika/mosaika.conf",
                                 "~/.config/mosaika/mosaika.conf", "--startniveau <N>",
                                 "Datei: Startniveau=<N>, Vorgabe 1.", "Strg+Alt+Umschalt+E",
                                 "--ruhezeit <Sekunden>"})
            QVERIFY2(help.contains(QString::fromUtf8(part)), qPrintable(help));
    }

    // The locked window fills the screen: at the zoom asked for, or at the factor that fits.
    void theWindowsSizeFollowsTheSettings_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<double>("zoom"); // 0: none
        QTest::addColumn<bool>("vollbild");
        QTest::addColumn<bool>("kiosk");
        QTest::newRow("as designed") << "" << QStringList{} << 0.0 << false << false;
        // `aids.vollbild` is worked out, not copied: the setting Vollbild was not given, but a
        // locked window without a zoom fills the screen. With a zoom of 1,5, in the next row, it
        // is false and the factor decides.
        QTest::newRow("locked") << "" << QStringList{"--kiosk"} << 0.0 << true << true;
        QTest::newRow("locked at a zoom") << "Kiosk=ja\n" << QStringList{"--zoom", "1,5"} << 1.5 << false << true;
        QTest::newRow("locked, full screen") << "Kiosk=ja\nVollbild=ja\n" << QStringList{} << 0.0 << true << true;
        // Vollbild is fixed, so the zoom option may not clear it as it would in the usual order.
        // The zoom gives way instead and none is left.
        QTest::newRow("both fixed: the full screen chooses")
            << "Vollbild=ja\nGesperrt=Vollbild\n" << QStringList{"--zoom", "2"} << 0.0 << true << false;
    }
    void theWindowsSizeFollowsTheSettings()
    {
        QFETCH(QString, system);
        QFETCH(QStringList, options);
        QFETCH(double, zoom);
        QFETCH(bool, vollbild);
        QFETCH(bool, kiosk);
        const Files files{system, QString()};
        const app::AidOptions aids = readWith(files, options).aids;
        QCOMPARE(aids.zoom.value_or(0.0), zoom);
        QCOMPARE(aids.vollbild, vollbild);
        QCOMPARE(aids.kiosk, kiosk);
    }

    // Nothing is recorded unless a folder is set; IT can forbid a record by fixing the key.
    void theRecordFolderIsASetting_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("folder");
        const QString none;
        QTest::newRow("off by default") << none << none << QStringList{} << "";
        QTest::newRow("for every login") << "Protokoll=/srv/klasse-5b\n" << none << QStringList{}
                                         << "/srv/klasse-5b";
        QTest::newRow("the option first") << none << "Protokoll=/a\n" << QStringList{"--protokoll", "/b"}
                                          << "/b";
        // Fixing the key without a value fixes its empty default, so both the user's folder and
        // the option are refused and nothing is recorded.
        QTest::newRow("forbidden by IT") << "Gesperrt=Protokoll\n" << "Protokoll=/a\n"
                                         << QStringList{"--protokoll", "/b"} << "";
    }
    void theRecordFolderIsASetting()
    {
        QFETCH(QString, system);
        QFETCH(QString, user);
        QFETCH(QStringList, options);
        QFETCH(QString, folder);
        const Files files{system, user};
        const app::CommandLine line = readWith(files, options);
        QVERIFY(!line.exitCode);
        QCOMPARE(line.record.protokoll, folder);
        // The settings say what the record does with it, a folder that cannot take it too.
        const QString shown = readWith(files, options + QStringList{"--einstellungen"}).text;
        // The blocks of the text are separated by empty lines, and the third one, index 2, must be
        // exactly the record's status. `value` gives an empty string if there are fewer blocks, so
        // the check fails without reading past the end. The next check counts on the folders named
        // in the rows not existing on the machine; in the row "forbidden by IT" the folder is
        // empty, and the refusals are the problem.
        QVERIFY2(shown.split(QStringLiteral("\n\n")).value(2) == record::recordStatus(folder), qPrintable(shown));
        // A folder that does not exist is a problem to show, like a setting refused.
        QCOMPARE(app::hasSettingsProblems(line), !folder.isEmpty() || !line.settings.warnings.isEmpty());
    }

    // The sample system file as shipped changes nothing and says nothing.
    void theSampleFileAsShippedStartsWithoutAWarning()
    {
        QFile sample(QStringLiteral(MOSAIKA_SOURCE_DIR "/packaging/mosaika.conf.example"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QTemporaryDir dir;
        const app::SettingsFiles paths{dir.filePath(QStringLiteral("mosaika.conf")), QString()};
        // Copied as it is, so the file is tested byte for byte. QFile::copy does not overwrite,
        // which is no hindrance in a fresh folder.
        QVERIFY(sample.copy(paths.system));
        const app::CommandLine line = app::readCommandLine({"mosaika", "--einstellungen"}, paths);
        QVERIFY2(line.settings.warnings.isEmpty(), qPrintable(line.settings.warnings.join('\n')));
        QVERIFY(!app::hasSettingsProblems(line));
        // Every key must still have its default as its source: a single example left active in the
        // sample would show here, even if its value equals the default.
        for (const app::Key &key : app::settingKeys())
            QVERIFY2(line.settings.setting(key.name).source == Source::Default, qPrintable(key.name));
    }

    // The sample system file names every key, and each example in it is allowed.
    void theSampleFileShowsEveryKey()
    {
        QFile sample(QStringLiteral(MOSAIKA_SOURCE_DIR "/packaging/mosaika.conf.example"));
        QVERIFY(sample.open(QIODevice::ReadOnly | QIODevice::Text));
        // Matches only where the key follows the sign directly, so "#Zoom=" is an example while "#
        // Zoom" stays a comment. The multiline option lets ^ match at the start of each line and
        // not just at the start of the text.
        static const QRegularExpression example(QStringLiteral("^#(\\w+=)"), QRegularExpression::MultilineOption);
        const QString text = QString::fromUtf8(sample.readAll());
        // `replace` changes the string it is called on, so it works on a copy; the untouched text
        // is needed below. "#Zoom=2" becomes "Zoom=2".
        const Files files{QString(text).replace(example, QStringLiteral("\\1")), QString()};
        const app::CommandLine line = readWith(files);
        // All the examples are active at once, so they must also go together: Zoom with a factor
        // beside Vollbild=ja would bring a warning.
        QVERIFY2(line.settings.warnings.isEmpty(), qPrintable(line.settings.warnings.join('\n')));
        for (const app::Key &key : app::settingKeys()) {
            QVERIFY2(line.settings.setting(key.name).source == Source::SystemFile, qPrintable(key.name));
            // Looks in the original text, where the example must still be commented out.
            QVERIFY2(text.contains(QStringLiteral("#%1=").arg(key.name)), qPrintable(key.name));
        }
    }

    // The files are found through the XDG base directories: the user's in XDG_CONFIG_HOME,
    // the system's the first one in XDG_CONFIG_DIRS that exists.
    void theFilesAreFoundThroughTheXdgDirectories()
    {
        QTemporaryDir dir;
        const QString home = dir.filePath(QStringLiteral("home"));
        const QString first = dir.filePath(QStringLiteral("first"));
        const QString second = dir.filePath(QStringLiteral("second"));
        // Only the second folder gets a file; the first is not even created, so the search has to
        // go past it.
        Files::write(second + QStringLiteral("/mosaika/mosaika.conf"), QStringLiteral("Startniveau=2\n"));
        const QByteArray oldHome = qgetenv("XDG_CONFIG_HOME");
        const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_HOME", home.toUtf8());
        qputenv("XDG_CONFIG_DIRS", (first + QLatin1Char(':') + second).toUtf8());
        // Runs however the test is left, also when a failed check returns early, so the changed
        // variables do not reach later tests. It is declared after the saved values it refers to
        // and so runs before they are destroyed.
        const auto restore = qScopeGuard([&] {
            for (const auto &[name, old] : {std::pair{"XDG_CONFIG_HOME", oldHome}, {"XDG_CONFIG_DIRS", oldDirs}}) {
                // qgetenv gives a null array for a variable that was not set and an empty one for
                // a variable set to nothing, and each is put back as it was.
                if (old.isNull())
                    qunsetenv(name);
                else
                    qputenv(name, old);
            }
        });
        const app::SettingsFiles found = app::SettingsFiles::find();
        // The user's path is given although neither the file nor its folder exists.
        QCOMPARE(found.user, home + QStringLiteral("/mosaika/mosaika.conf"));
        QCOMPARE(found.system, second + QStringLiteral("/mosaika/mosaika.conf"));
        // Where none exists, the first is where IT would put it.
        QVERIFY(QFile::remove(found.system));
        // With the last file gone the answer moves from the second folder to the first, so `find`
        // looks at the disk again on each call.
        QCOMPARE(app::SettingsFiles::find().system, first + QStringLiteral("/mosaika/mosaika.conf"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
