// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "prepared_icon.h"

#include <QGuiApplication>

namespace app {

void nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("mosaika"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MOSAIKA_VERSION));
    // Lets a Wayland desktop find the entry, and with it the icon, for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.mosaika"));
}

void setProgramIcon()
{
    // Drawn from the desktop's SVG when the program was built: nothing is drawn at start.
    QGuiApplication::setWindowIcon(preparedIcon(QStringLiteral(":/icons")));
}

} // namespace app
