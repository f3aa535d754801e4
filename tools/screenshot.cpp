// SPDX-License-Identifier: GPL-3.0-or-later
// Grabs the window to a PNG, as a player sees it: at the start; or on a board of the given
// level, from a fixed seed, after the first ANSWERS questions were answered right (the next
// question open), the score set to one inside the level; or, for level 7, the victory, won
// by playing a level-6 board right from one point below the last threshold. The settings'
// options work as in the game, without the settings files; with --vollbild the picture is
// the whole screen; --sprache chooses the language (German by default, whatever the system's).
//   mosaika_screenshot [--muster] [--zoom FAKTOR | --vollbild] [--ziffernblock] [--sprache CODE]
//                      OUT.png [LEVEL [SEED [ANSWERS]]]

#include "autoplay.h"
#include "command_line.h"
#include "game/tables.h"
#include "language/language.h"
#include "mosaikaf.h"
#include "program.h"
#include "window_setup.h"
#include "zoom.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

namespace {

// A score well inside the level, so that no level message stands in the window.
std::uint16_t scoreInside(int level)
{
    return static_cast<std::uint16_t>((level > 1 ? game::Schwellen[level - 2] : 0) + 10);
}

} // namespace

int main(int argc, char *argv[])
{
    app::Settings settings;
    QStringList rest;
    {
        // The zoom must be known before the window's application is built.
        QCoreApplication reader(argc, argv);
        QCommandLineParser parser;
        app::addSettingOptions(parser);
        parser.process(reader);
        app::OptionValues values;
        QString error;
        if (!app::readSettingOptions(parser, values, error)) {
            qWarning("%s", qPrintable(error));
            return 2;
        }
        settings = app::loadSettings({}, values);
        rest = parser.positionalArguments();
    }
    const app::AidOptions aids = app::aidOptions(settings);
    if (rest.isEmpty()) {
        qWarning("usage: mosaika_screenshot [--muster] [--zoom FAKTOR | --vollbild] [--ziffernblock] "
                 "[--sprache CODE] OUT.png [LEVEL [SEED [ANSWERS]]]");
        return 2;
    }
    app::prepareZoom(aids, argc, argv);
    QApplication app(argc, argv);
    language::use(settings.value(app::keys::Sprache).toString());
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
    app::setUpWindow(w, settings);
    app::showWindow(w, aids);
    QCoreApplication::processEvents(); // the first activation

    int status = 0;
    // Ends the game as "Programm-Ende" does; a locked window stays, so the loop is ended too.
    const auto end = [&] {
        w.EndePClick();
        QCoreApplication::exit(0);
    };
    const auto save = [&] {
        if (!w.grab().save(out))
            status = 1;
        end();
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
        if (!w.HymneP->isHidden() || (autoplay::questionOpen(w) && given == answers && !victory)) {
            player.stop();
            save();
        } else if (autoplay::questionOpen(w)) {
            ++given;
            autoplay::answerRight(w);
        } else if (w.WeiterP->isEnabled()) {
            w.WeiterBClick();
        } else if (w.StartP->isEnabled() && w.stand.Niveau == game::HighestLevel) {
            w.StartBClick();
        } else if (w.StartP->isEnabled()) {
            qWarning("the board ended after %d answers", given);
            status = 1;
            player.stop();
            end();
        }
    });
    QTimer::singleShot(0, &w, [&] {
        player.start(5);
        w.StartBClick();
    });
    app.exec();
    return status;
}
