// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the settings files' reader, as the user's file and as the system's.
// Besides the sanitizers' own findings it stops where the reader breaks its promises: only
// the system's file fixes a key, every setting it reads comes from that file, and reading
// the same file twice gives the same settings and warnings.

#include "settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QTemporaryDir &folder()
{
    static const QTemporaryDir dir;
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = folder().filePath(QStringLiteral("mosaika.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    file.close();

    const app::Settings user = app::loadSettings({QString(), path}, {});
    const app::Settings system = app::loadSettings({path, QString()}, {});
    const app::Settings again = app::loadSettings({path, QString()}, {});
    if (system.warnings != again.warnings)
        std::abort();
    for (const app::Key &key : app::settingKeys()) {
        const app::Setting &mine = user.setting(key.name);
        if (mine.fixed || (mine.source != app::Setting::Source::Default && mine.source != app::Setting::Source::UserFile))
            std::abort();
        if (system.value(key.name) != again.value(key.name))
            std::abort();
    }
    (void)app::describeSettings(system);
    return 0;
}
