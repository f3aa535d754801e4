// SPDX-License-Identifier: GPL-3.0-or-later
// Grabs the window to a PNG, as a player sees it: at the start; or on a board of the given
// level, from a fixed seed, after the first ANSWERS questions were answered right (the next
// question open), the score set to one inside the level; or, for level 7, the victory, won
// by playing a level-6 board right from one point below the last threshold. The aids'
// options work as in the game; with --vollbild the picture is the whole screen; --sprache
// chooses the language (German by default, whatever the system's).
//   mosaika_screenshot [--muster] [--zoom FAKTOR | --vollbild] [--sprache CODE] OUT.png
//                      [LEVEL [SEED [ANSWERS]]]

#include "aid_options.h"
#include "aids.h"
#include "game/tables.h"
#include "language/language.h"
#include "mosaikaf.h"
#include "patterns_view.h"
#include "program.h"
#include "zoom.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <numeric>

namespace {

// A score well inside the level, so that no level message stands in the window.
std::uint16_t scoreInside(int level)
{
    return static_cast<std::uint16_t>((level > 1 ? game::Schwellen[level - 2] : 0) + 10);
}

// The open question's colour share, fully reduced, typed into the entries and checked.
void answerRight(TMosaikaF &w)
{
    const int count = w.stand.Anzahl[w.stand.gefragterIndex()];
    const int cells = w.stand.Zeilen * w.stand.Spalten;
    const int g = count > 0 ? std::gcd(count, cells) : 1;
    w.ZaehlerE->setText(QString::number(count / g));
    w.NennerE->setText(QString::number(cells / g));
    w.CheckPClick();
}

bool questionOpen(const TMosaikaF &w)
{
    return !w.HintP->isHidden() && !w.CheckP->isHidden() && w.CheckP->isEnabled()
        && !w.stand.Beantwortet && w.stand.AnzeigePunkte == w.stand.Punkte;
}

} // namespace

int main(int argc, char *argv[])
{
    app::AidOptions aids;
    QStringList rest;
    QString sprache = QString::fromLatin1(language::Source);
    {
        // The zoom must be known before the window's application is built.
        QCoreApplication reader(argc, argv);
        QCommandLineParser parser;
        app::addAidOptions(parser);
        const QCommandLineOption languageOption(QStringLiteral("sprache"), QString(),
                                                QStringLiteral("CODE"));
        parser.addOption(languageOption);
        parser.process(reader);
        if (parser.isSet(languageOption))
            sprache = parser.value(languageOption);
        aids = app::readAidOptions(parser);
        rest = parser.positionalArguments();
    }
    if (!aids.error.isEmpty()) {
        qWarning("%s", qPrintable(aids.error));
        return 2;
    }
    if (!language::isAvailable(sprache)) {
        qWarning("languages: %s", qPrintable(language::available().join(QStringLiteral(", "))));
        return 2;
    }
    if (rest.isEmpty()) {
        qWarning("usage: mosaika_screenshot [--muster] [--zoom FAKTOR | --vollbild] "
                 "[--sprache CODE] OUT.png [LEVEL [SEED [ANSWERS]]]");
        return 2;
    }
    app::prepareZoom(aids, argc, argv);
    QApplication app(argc, argv);
    language::use(sprache);
    app::setProgramIcon();
    const QString out = rest.at(0);
    const int level = rest.size() > 1 ? rest.at(1).toInt() : 0;
    const auto seed = rest.size() > 2 ? rest.at(2).toUInt() : 1u;
    const int answers = rest.size() > 3 ? rest.at(3).toInt() : 0;
    if (level < 0 || level > game::HighestLevel || answers < 0) {
        qWarning("LEVEL is 0 to 7, ANSWERS 0 or more");
        return 2;
    }

    TMosaikaF w;
    w.aids->patterns().setEnabled(aids.muster);
    app::showWindow(w, aids);
    QCoreApplication::processEvents(); // the first activation

    int status = 0;
    const auto save = [&] {
        if (!w.grab().save(out))
            status = 1;
        w.EndePClick();
    };
    if (level == 0) {
        save();
        return status;
    }

    // Game time runs fast: score counts and waits take milliseconds.
    w.Timer1->setInterval(1);
    w.zufall.seed(seed);
    const bool victory = level == game::HighestLevel;
    w.stand.Niveau = static_cast<std::uint8_t>(victory ? level - 1 : level);
    w.stand.Punkte = victory ? game::Schwellen.back() - 1 : scoreInside(level);
    w.stand.AnzeigePunkte = w.stand.Punkte - 1; // the start counts the last point and names the level

    // Plays as a child would, one step at a time, until the picture stands.
    int given = 0;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, &w, [&] {
        if (!w.HymneP->isHidden() || (questionOpen(w) && given == answers && !victory)) {
            player.stop();
            save();
        } else if (questionOpen(w)) {
            ++given;
            answerRight(w);
        } else if (w.WeiterP->isEnabled()) {
            w.WeiterBClick();
        } else if (w.StartP->isEnabled() && w.stand.Niveau == game::HighestLevel) {
            w.StartBClick();
        } else if (w.StartP->isEnabled()) {
            qWarning("the board ended after %d answers", given);
            status = 1;
            player.stop();
            w.EndePClick();
        }
    });
    QTimer::singleShot(0, &w, [&] {
        player.start(5);
        w.StartBClick();
    });
    app.exec();
    return status;
}
