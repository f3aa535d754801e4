// SPDX-License-Identifier: GPL-3.0-or-later
#include "aid_options.h"

#include "settings.h"

namespace app {

AidOptions aidOptions(const Settings &settings)
{
    AidOptions options;
    options.muster = settings.value(keys::Muster).toBool();
    options.kiosk = settings.value(keys::Kiosk).toBool();
    options.vorlesen = settings.value(keys::Vorlesen).toBool();
    options.ziffernblock = settings.value(keys::Ziffernblock).toBool();
    options.ohneMauszeiger = settings.value(keys::OhneMauszeiger).toBool();
    if (settings.isSet(keys::Zoom))
        options.zoom = settings.value(keys::Zoom).toDouble();
    // The locked window fills the screen: at the factor asked for, or at the one that fits.
    options.vollbild = settings.value(keys::Vollbild).toBool() || (options.kiosk && !options.zoom);
    // Two fixed keys may still ask for both; the full screen chooses its factor.
    if (options.vollbild)
        options.zoom.reset();
    return options;
}

} // namespace app
