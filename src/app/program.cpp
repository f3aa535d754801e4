// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include <QGuiApplication>
#include <QIcon>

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
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.example.mosaika.svg")));
}

} // namespace app
