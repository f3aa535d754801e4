// SPDX-License-Identifier: GPL-3.0-or-later
// The game in each of its languages: chosen by the system or by --sprache, every text of a
// whole game read back from the window, every text standing whole in its box, and Qt's own
// words in the same language.

#include "flow/accessible_texts.h"
#include "flow/hints.h"
#include "flow/memo_texts.h"
#include "game/judging.h"
#include "game/penalty.h"
#include "language/language.h"
#include "language_rows.h"
#include "number_pad.h"
#include "player.h"
#include "record/report.h"
#include "record/report_html.h"
#include "record/writer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using fixture::addLanguageRows;
using fixture::Game;
using fixture::Player;

namespace {

// Words that only a German text holds: none may show in another language.
const QStringList GermanWords = {
    QStringLiteral("Quadrat"), QStringLiteral("Bruch"),   QStringLiteral("Niveau"),
    QStringLiteral("Zähler"),  QStringLiteral("Nenner"),  QStringLiteral("Spielfeld"),
    QStringLiteral("Lösung"),  QStringLiteral("Punkte"),  QStringLiteral("leider"),
    QStringLiteral("Weiter"),  QStringLiteral("Starten"), QStringLiteral("Glückwunsch"),
    QStringLiteral("Eingabe"), QStringLiteral("prüfen"),  QStringLiteral("Ganzes"),
    QStringLiteral(" und "),   QStringLiteral(" der "),   QStringLiteral(" ist "),
};

// A label's text, unless it is the component's own name, which a bar or a covered panel
// carries as its caption from the layout and no one reads.
QString textOf(const ui::Label *label)
{
    return label->text() == label->objectName() ? QString() : label->text();
}

// Every text the window shows while it lives, as it changes.
class Witness : public QObject {
public:
    explicit Witness(TMosaikaF &w)
    {
        const auto labels = w.findChildren<ui::Label *>();
        for (ui::Label *label : labels) {
            seen << textOf(label);
            connect(label, &ui::Label::textChanged, this, [this, label] { seen << textOf(label); });
        }
        const auto memos = w.findChildren<ui::Memo *>();
        for (ui::Memo *memo : memos) {
            seen << memo->toPlainText();
            connect(memo, &ui::Memo::textChanged, this,
                    [this, memo] { seen << memo->toPlainText(); });
        }
    }

    QSet<QString> seen;
};

// Environment variables by name.
using Settings = QMap<QString, QString>;

// The program as a shell starts it, with the language settings given and no others.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run runProgram(const QStringList &arguments, const Settings &languageSettings)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QLatin1String(name));
    for (auto it = languageSettings.begin(); it != languageSettings.end(); ++it)
        env.insert(it.key(), it.value());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(MOSAIKA_EXECUTABLE), arguments);
    if (!program.waitForFinished(60000))
        return {};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

Settings lang(const char *value)
{
    return {{QStringLiteral("LANG"), QLatin1String(value)}};
}

// The text stands whole in the label: each line within its width, and no more lines than
// its height holds (a single line may be taller than a small label: "+" is drawn so).
bool fits(const ui::Label *label, const QString &text)
{
    const QFontMetrics metrics(label->font());
    const QRect box = label->rect();
    const QStringList lines = text.split(QLatin1Char('\n'));
    const bool wide = std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
        return metrics.horizontalAdvance(line) > box.width();
    });
    return !wide && lines.size() <= std::max(1, box.height() / metrics.lineSpacing());
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { language::use(QString::fromLatin1(language::Source)); }

    // The system's language when the game speaks it, German otherwise; the option wins.
    void theProgramSpeaksTheSystemsLanguageOrTheOneAskedFor_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QString>("saying");

        const QStringList help{QStringLiteral("--help")};
        QTest::newRow("C") << help << lang("C") << "Aufruf: ";
        QTest::newRow("nothing set") << help << Settings{} << "Aufruf: ";
        QTest::newRow("German") << help << lang("de_DE.UTF-8") << "Zeigt diese Hilfe an und endet.";
        QTest::newRow("English") << help << lang("en_GB.UTF-8") << "Shows this help and ends.";
        QTest::newRow("Turkish") << help << lang("tr_TR.UTF-8") << "Bu yardımı gösterir ve kapanır.";
        QTest::newRow("Ukrainian") << help << lang("uk_UA.UTF-8") << "Показує цю довідку";
        QTest::newRow("French: German") << help << lang("fr_FR.UTF-8") << "Aufruf: ";
        QTest::newRow("a list, the first spoken")
            << help
            << Settings{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:uk:en"}}
            << "Застосування: ";
        QTest::newRow("LC_ALL over LANG")
            << help << Settings{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "tr_TR.UTF-8"}}
            << "Kullanım: ";
        QTest::newRow("--sprache de over English")
            << QStringList{"--sprache", "de", "--help"} << lang("en_GB.UTF-8") << "Aufruf: ";
        QTest::newRow("--sprache=uk over German")
            << QStringList{"--sprache=uk", "--version"} << lang("de_DE.UTF-8")
            << "Mosaika II, версія ";
        QTest::newRow("--sprache tr, Qt's words")
            << QStringList{"--help", "--sprache", "tr"} << lang("C") << "[seçenekler]";
    }
    void theProgramSpeaksTheSystemsLanguageOrTheOneAskedFor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Settings, settings);
        QFETCH(QString, saying);
        const Run run = runProgram(arguments, settings);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(saying), qPrintable(run.out));
    }

    // German stays German whatever the machine's language, byte for byte.
    void germanIsTheSameUnderEverySetting()
    {
        for (const QStringList &arguments : {QStringList{"--help"}, QStringList{"--version"},
                                             QStringList{"--zauber"}, QStringList{"--zoom", "9"}}) {
            const Run plain = runProgram(arguments, lang("C"));
            const Run german = runProgram(arguments, lang("de_DE.UTF-8"));
            const Run asked = runProgram(arguments + QStringList{"--sprache", "de"},
                                         lang("en_GB.UTF-8"));
            QVERIFY(!(plain.out + plain.err).isEmpty());
            QCOMPARE(german.out, plain.out);
            QCOMPARE(german.err, plain.err);
            QCOMPARE(asked.out, plain.out);
            QCOMPARE(asked.err, plain.err);
            QCOMPARE(asked.exitCode, plain.exitCode);
        }
    }

    // An unknown code is refused in the language in use, with the languages to choose from.
    void anUnknownLanguageIsRefusedWithTheList_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("saying");
        QTest::newRow("German") << "de_DE.UTF-8" << "mosaika: --sprache „fr“ geht nicht, erlaubt ist "
                                                    "einer der Codes de (Deutsch), en (English), "
                                                    "tr (Türkçe), uk (Українська).\n"
                                                    "Alle Optionen zeigt „mosaika --help“.\n";
        QTest::newRow("English") << "en_US.UTF-8" << "mosaika: --sprache \"fr\" is not valid, it must be "
                                                     "one of the codes de (Deutsch), en (English), "
                                                     "tr (Türkçe), uk (Українська).\n"
                                                     "\"mosaika --help\" shows all options.\n";
        QTest::newRow("Ukrainian") << "uk_UA.UTF-8" << "mosaika: --sprache «fr» не підходить, дозволено: "
                                                       "один із кодів de (Deutsch)";
    }
    void anUnknownLanguageIsRefusedWithTheList()
    {
        QFETCH(QString, system);
        QFETCH(QString, saying);
        const Run run = runProgram({QStringLiteral("--sprache"), QStringLiteral("fr")},
                                   {{QStringLiteral("LANG"), system}});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith(saying), qPrintable(run.err));
    }

    // The language is a setting like the others: the user's file chooses it over the
    // system's language, an option over the file, and the system's file can fix it. A code
    // the game does not speak in a file is said about, in the language in use, and the game
    // goes on.
    void theSettingsFilesChooseTheLanguage_data()
    {
        QTest::addColumn<QString>("systemFile");
        QTest::addColumn<QString>("userFile");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("saying");
        QTest::addColumn<QString>("warning");
        const QStringList show{QStringLiteral("--einstellungen")};
        QTest::newRow("the user's file") << "" << "Sprache=uk" << show << "Системний файл: " << "";
        QTest::newRow("the system's file") << "Sprache=tr" << "" << show << "Sistem dosyası: " << "";
        QTest::newRow("the user's over the system's")
            << "Sprache=tr" << "Sprache=en" << show << "System file: " << "";
        QTest::newRow("an option over the files")
            << "Sprache=tr" << "Sprache=uk" << QStringList{"--einstellungen", "--sprache", "en"}
            << "System file: " << "";
        QTest::newRow("fixed by the system's file")
            << "Sprache=tr\nGesperrt=Sprache" << "Sprache=uk" << QStringList{"--einstellungen", "--sprache", "en"}
            << "Sistem dosyası: " << "bunu sabitlediği için Sprache, Sprache=tr olarak kalıyor.";
        QTest::newRow("an unknown code: the system's language")
            << "" << "Sprache=fr" << show << "Datei des Systems: "
            << "Sprache=fr geht nicht, erlaubt ist einer der Codes de (Deutsch), en (English), "
               "tr (Türkçe), uk (Українська); es gilt die Vorgabe.";
    }
    void theSettingsFilesChooseTheLanguage()
    {
        QFETCH(QString, systemFile);
        QFETCH(QString, userFile);
        QFETCH(QStringList, arguments);
        QFETCH(QString, saying);
        QFETCH(QString, warning);
        const QTemporaryDir folder;
        const auto write = [&](const QString &where, const QString &text) {
            QDir().mkpath(folder.filePath(where + QStringLiteral("/mosaika")));
            QFile file(folder.filePath(where + QStringLiteral("/mosaika/mosaika.conf")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        };
        if (!systemFile.isEmpty())
            write(QStringLiteral("etc"), systemFile);
        if (!userFile.isEmpty())
            write(QStringLiteral("home"), userFile);
        Settings environment = lang("de_DE.UTF-8");
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), folder.filePath(QStringLiteral("etc")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("home")));
        const Run run = runProgram(arguments, environment);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(saying), qPrintable(run.out));
        // What does not work as set is listed after the settings, not on standard error too.
        QVERIFY2(run.out.contains(warning), qPrintable(run.out));
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    }

    // Sentences with a colour, a try's number or a sum row in them, as each language words
    // them: capitals as the language writes them (Turkish dotted İ), German glued endings.
    void composedTextsAreWholeSentencesOfTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("wrongAgain");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("sum");
        QTest::newRow("de")
            << "de"
            << "Wie groß ist der Anteil der HELLGRÜNen an allen farbigen Quadraten?     Bitte gib "
               "die Anzahl der hellgrünen Quadrate als Zähler und die Anzahl aller Quadrate als "
               "Nenner ein!"
            << "Das ist leider zum 2. Mal falsch! Bitte korrigiere deine Eingabe!  Gesucht ist "
               "der Anteil der GRÜNen an allen farbigen Quadraten!"
            << "hellgrün, Zeile 2, Spalte 3" << "Summe: gelb 1/3 + hellgrün 2/3 = 1 (Ganzes)";
        QTest::newRow("en")
            << "en"
            << "What is the share of the LIGHT GREEN squares among all coloured squares?     "
               "Please enter the number of light green squares as the numerator and the number "
               "of all squares as the denominator!"
            << "Sorry, that is wrong again (try 2)! Please correct your entry!  We are looking "
               "for the share of the GREEN squares among all coloured squares!"
            << "light green, row 2, column 3" << "Sum: yellow 1/3 + light green 2/3 = 1 (whole)";
        QTest::newRow("tr")
            << "tr"
            << "AÇIK YEŞİL karelerin tüm renkli karelerdeki payı nedir?     Lütfen açık yeşil "
               "karelerin sayısını pay, bütün karelerin sayısını payda olarak gir!"
            << "Maalesef 2. kez yanlış! Lütfen girdiğin sayıları düzelt!  Aranan, YEŞİL "
               "karelerin tüm renkli karelerdeki payı!"
            << "açık yeşil, satır 2, sütun 3" << "Toplam: sarı 1/3 + açık yeşil 2/3 = 1 (bütün)";
        QTest::newRow("uk")
            << "uk"
            << "Яка частка СВІТЛО-ЗЕЛЕНИХ квадратів серед усіх кольорових квадратів?     Введи, "
               "будь ласка, кількість світло-зелених квадратів як чисельник, а кількість усіх "
               "квадратів як знаменник!"
            << "На жаль, це вже 2-й раз неправильно! Виправ, будь ласка, свою відповідь!  "
               "Потрібна частка ЗЕЛЕНИХ квадратів серед усіх кольорових квадратів!"
            << "світло-зелений, рядок 2, стовпець 3"
            << "Сума: жовтий 1/3 + світло-зелений 2/3 = 1 (ціле)";
    }
    void composedTextsAreWholeSentencesOfTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, question);
        QFETCH(QString, wrongAgain);
        QFETCH(QString, cell);
        QFETCH(QString, sum);
        language::use(code);
        QCOMPARE(QString::fromStdString(flow::AufgabeText(game::LightGreen, 2)), question);
        QCOMPARE(QString::fromStdString(game::Fehlerfolge(2, 2, game::Green).Meldung), wrongAgain);
        QCOMPARE(QString::fromStdString(flow::Zellname(game::LightGreen, 2, 3)), cell);
        QCOMPARE(QString::fromStdString(flow::Summenname({{game::Yellow, "1", "3"}, {game::LightGreen, "2", "3"}}, true)), sum);
    }

    // The teacher's report speaks the language too; the records' colours stay German in the
    // files and are named in the language on the page.
    void theReportSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("saying");
        QTest::newRow("de") << "de" << QStringList{"  Spiele: 1", "  Am häufigsten falsch: hellgrün (1)",
                                                   "  Typische Fehler: vertauscht: 1 (z. B. x)",
                                                   "<html lang=\"de\">", "<th>Kind</th>", ">02.03.2026 08:15<"};
        QTest::newRow("en") << "en" << QStringList{"  Games: 1", "  Most often wrong: light green (1)",
                                                   "  Typical mistakes: swapped: 1 (e.g. x)",
                                                   "<html lang=\"en\">", "<th>Child</th>", ">02/03/2026 08:15<"};
        QTest::newRow("tr") << "tr" << QStringList{"  Oyunlar: 1", "  En sık yanlış: açık yeşil (1)",
                                                   "  Tipik hatalar: yer değiştirmiş: 1 (ör. x)",
                                                   "<html lang=\"tr\">", "<th>Çocuk</th>", ">02.03.2026 08:15<"};
        QTest::newRow("uk") << "uk" << QStringList{"  Ігор: 1", "  Найчастіше неправильно: світло-зелений (1)",
                                                   "  Типові помилки: переставлено: 1 (напр., x)",
                                                   "<html lang=\"uk\">", "<th>Дитина</th>", ">02.03.2026 08:15<"};
    }
    void theReportSpeaksTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, saying);
        language::use(code);
        const record::ColourFigures lightGreen{game::FarbnameDeutsch(game::LightGreen), 2, 1};
        record::Child anna;
        anna.login = "anna";
        anna.machines = {"pc1"};
        anna.games = 1;
        anna.questions = 2;
        anna.rightAtFirstTry = 1;
        anna.highestLevel = 2;
        anna.highestPoints = 30;
        anna.seconds = 65;
        anna.colours = {lightGreen};
        // The chart's first and last time, written as the language writes a date.
        const QDateTime start(QDate(2026, 3, 2), QTime(8, 15));
        anna.points = {{0, true}, {3, false}, {30, false}};
        anna.first = record::recordTime(start);
        anna.last = record::recordTime(start.addSecs(65));
        anna.mistakes[std::size_t(record::Mistake::Vertauscht)] = {1, "x"};
        record::Report report;
        report.folder = "/klasse";
        report.files = 1;
        report.classes = {{.name = "klasse", .children = {anna}, .colours = {lightGreen}}};
        const QString shown = QString::fromStdString(record::reportText(report) + record::reportHtml(report, {}));
        for (const QString &part : saying)
            QVERIFY2(shown.contains(part), qPrintable(part));
        QCOMPARE(QString::fromStdString(record::colourText(game::LightGreen)), QStringLiteral("hellgrün"));
    }

    // Qt's own words (the parser's, an entry's menu) come in the game's language.
    void qtsOwnWordsAreInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("undo");
        QTest::newRow("de") << "de" << "Aufruf: %1" << "&Rückgängig";
        QTest::newRow("en") << "en" << "Usage: %1" << "&Undo";
        QTest::newRow("tr") << "tr" << "Kullanım: %1" << "&Geri al";
        QTest::newRow("uk") << "uk" << "Застосування: %1" << "&Повернути";
    }
    void qtsOwnWordsAreInTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, usage);
        QFETCH(QString, undo);
        language::use(code);
        QCOMPARE(language::current(), code);
        QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Usage: %1"), usage);
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), undo);
    }

    // A whole game to the victory, with wrong tries, a shown solution and the zero
    // denominator: every text the window shows is in the language.
    void aWholeGameShowsOnlyTheLanguagesTexts_data() { addLanguageRows(); }
    void aWholeGameShowsOnlyTheLanguagesTexts()
    {
        QFETCH(QString, code);
        language::use(code);
        Game g(1, 2024);
        Witness witness(g.w);

        // Wrong tries until the solution shows, then the zero denominator.
        fixture::questionAbout(g.w, game::LightRed, 9);
        for (int i = 0; i < 4; ++i)
            fixture::answer(g.w, QStringLiteral("5"), QStringLiteral("7"));
        fixture::questionAbout(g.w, game::LightGreen, 9);
        fixture::answer(g.w, QStringLiteral("1"), QStringLiteral("0"));
        for (std::uint8_t code = 2; code <= 4; ++code)
            g.w.Hinweis(code);
        g.w.Hinweis(0);

        // The overlays: documentation and dedication shown by clicks.
        fixture::click(g.w, g.w.TitelL);
        fixture::click(g.w, g.w.WidmungsM);

        g.w.Modus('s');
        Player player(g.w, Player::Input::Mouse);
        QVERIFY(fixture::runUntil([&] { return !g.w.HymneP->isHidden(); }));
        QVERIFY2(player.failures.isEmpty(), qPrintable(player.failures.join('\n')));

        // What the window showed is what the language's texts say.
        QVERIFY(witness.seen.contains(QString::fromStdString(game::Fehlerfolge(1, 1, game::LightRed).Meldung)));
        QVERIFY(witness.seen.contains(QString::fromStdString(game::Fehlerfolge(game::CodeLastTry, 4, game::LightRed).Meldung)));
        QVERIFY(witness.seen.contains(
            QString::fromStdString(game::Fehlerfolge(game::CodeZeroDenominator, 0, game::LightGreen).Meldung)));
        QVERIFY(witness.seen.contains(QString::fromStdString(*flow::Hinweistext(4))));
        QVERIFY(witness.seen.contains(QString::fromStdString(flow::Hymne())));
        QCOMPARE(g.w.HymneM->toPlainText(), QString::fromStdString(flow::Hymne()));
        QCOMPARE(g.w.DokuM->toPlainText(), QString::fromStdString(flow::Dokumentation()));
        QCOMPARE(g.w.WidmungsM->toPlainText(), QString::fromStdString(flow::Widmung()));
        QVERIFY(player.asked.filter(QString::fromStdString(flow::AufgabeText(game::Green, 6))).size()
                + player.asked.filter(QString::fromStdString(flow::AufgabeText(game::Red, 6))).size() > 0);

        const QStringList german = [&] {
            QStringList found;
            for (const QString &text : std::as_const(witness.seen)) {
                for (const QString &word : GermanWords) {
                    if (text.contains(word))
                        found << text.left(60);
                }
            }
            return found;
        }();
        if (code == QLatin1String(language::Source)) {
            // The witness sees the German texts it looks for elsewhere.
            QVERIFY(german.size() > 10);
            QCOMPARE(g.w.MeldungL->text(), QStringLiteral("Niveau: für wen bloß?"));
        } else {
            QVERIFY2(german.isEmpty(), qPrintable(german.join(QLatin1Char('\n'))));
            QVERIFY(!witness.seen.contains(QStringLiteral("Niveau: für wen bloß?")));
        }
    }

    // Every text a label can show stands whole in its box, in every language.
    void everyLabelTextFitsItsBox_data() { addLanguageRows(); }
    void everyLabelTextFitsItsBox()
    {
        QFETCH(QString, code);
        language::use(code);
        Game g;
        QList<std::pair<ui::Label *, QString>> shown;
        const auto labels = g.w.findChildren<ui::Label *>();
        for (ui::Label *label : labels) {
            // The result's words lie under the check field until the solution's figures
            // replace them; the cells carry no text.
            const QWidget *parent = label->parentWidget();
            if (parent != g.w.SpielP && parent != g.w.ErgebnisP && !textOf(label).isEmpty())
                shown.append({label, label->text()});
        }
        shown.append({g.w.ZaehlerL, QStringLiteral("144")});
        for (std::uint8_t type : {0, 2, 3, 4})
            shown.append({g.w.HintL, QString::fromStdString(*flow::Hinweistext(type))});
        for (std::uint8_t niveau = 1; niveau <= game::HighestLevel; ++niveau)
            shown.append({g.w.MeldungL, QCoreApplication::translate("Window", "Niveau: %1")
                                            .arg(QString::fromStdString(game::Niveauname(niveau)))});
        for (const auto &[label, text] : shown)
            QVERIFY2(fits(label, text), qPrintable(label->objectName() + QStringLiteral(": ") + text));
        // Fractions, figures and the sum row read left to right in every language.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(g.w.layoutDirection(), Qt::LeftToRight);
        QVERIFY(g.w.zgbL->x() < g.w.plus1L->x() && g.w.plus1L->x() < g.w.zhgnL->x()
                && g.w.zdrtL->x() < g.w.gleich1L->x());
        // The check field's "No!" is drawn larger than the field, as designed: another
        // language's word takes no more room than it.
        const QFontMetrics metrics(g.w.CheckP->font());
        QVERIFY(metrics.horizontalAdvance(QCoreApplication::translate("Window", "No!"))
                <= metrics.horizontalAdvance(QStringLiteral("No!")));
    }

    // The number pad's captions stand whole inside their keys' bevels, in every language;
    // a longer word is drawn smaller, the German ones at the layout's size.
    void everyPadCaptionFitsItsKey_data() { addLanguageRows(); }
    void everyPadCaptionFitsItsKey()
    {
        QFETCH(QString, code);
        language::use(code);
        Game g;
        g.w.showNumberPad();
        for (std::size_t i = 0; i < g.w.numberPad->keyCount(); ++i) {
            const QPushButton *key = g.w.numberPad->key(i);
            const QSize needed = QFontMetrics(key->font()).size(0, key->text());
            const QRect inside = key->rect().adjusted(3, 3, -4, -4); // the bevel, a pressed key's shift
            QVERIFY2(needed.width() <= inside.width() && needed.height() <= inside.height(),
                     qPrintable(key->objectName() + QStringLiteral(": ") + key->text()));
            QVERIFY2(key->font().pixelSize() >= 12, qPrintable(key->objectName()));
            if (code == QLatin1String(language::Source))
                QCOMPARE(key->font().pixelSize(), key->text().size() == 1 ? 40 : 19);
        }
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
