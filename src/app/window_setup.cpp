// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_setup.h"

#include "aids.h"
#include "board_reader.h"
#include "mosaikaf.h"
#include "patterns_view.h"
#include "settings/classroom.h"
#include "touch_input.h"

namespace app {

// Carries the settings into the window: the class rules become a ui::Classroom, timed by the
// window's own tick length, and the aid options switch on parts of the window. setUpWindow does
// both, and applyAids also works alone with options the caller holds.
ui::Classroom classroomOf(const Settings &settings, std::optional<std::uint16_t> fortsetzung)
{
    return settings::classroomOf(settings.rules(), TMosaikaF::TickMs, fortsetzung);
}

void setUpWindow(TMosaikaF &window, const Settings &settings, std::optional<std::uint16_t> fortsetzung)
{
    window.setClassroom(classroomOf(settings, fortsetzung));
    applyAids(window, aidOptions(settings));
}

void markSettingsProblems(TMosaikaF &window)
{
    //: After the game's name in the window's title; the command is written as it stands.
    window.setWindowTitle(window.windowTitle() + QStringLiteral(" – ")
                          + QCoreApplication::translate("Settings", "Einstellungen prüfen: mosaika --einstellungen"));
}

bool numberPadWanted(const AidOptions &options)
{
    return options.ziffernblock || ui::touchScreenPresent();
}

void applyAids(TMosaikaF &window, const AidOptions &options)
{
    // The patterns and the reader get their option's value either way; the number pad and the
    // pointer are only acted on when wanted, so a later call with them off does not undo them.
    window.aids->patterns().setEnabled(options.muster);
    window.aids->reader().setAsked(options.vorlesen);
    if (numberPadWanted(options))
        window.showNumberPad();
    if (options.ohneMauszeiger)
        ui::hideMousePointer();
}

} // namespace app
