// SPDX-License-Identifier: GPL-3.0-or-later
// A build step: draws the program's SVG icon once per size as raw pixels (premultiplied
// ARGB, 32 bits a pixel in the machine's byte order, row after row), so that the program
// neither draws the SVG nor decodes a picture when it starts. Qt's SVG image plugin is
// needed here, at build time, and nowhere else.
//   mosaika_icon_sizes ICON.svg OUTPUT_FOLDER SIZE...   (writes OUTPUT_FOLDER/SIZE.argb)

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: mosaika_icon_sizes ICON.svg OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    const QDir out(args[2]);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "mosaika_icon_sizes: cannot create %s\n", qPrintable(args[2]));
        return 1;
    }
    for (const QString &sizeText : args.mid(3)) {
        const int size = sizeText.toInt();
        QImageReader reader(args[1]);
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) {
            std::fprintf(stderr, "mosaika_icon_sizes: cannot draw %s at %d px: %s (Qt's SVG image plugin, "
                                 "package libqt6svg6, is needed to build)\n",
                         qPrintable(args[1]), size, qPrintable(reader.errorString()));
            return 1;
        }
        const QString file = out.filePath(QStringLiteral("%1.argb").arg(size));
        QFile raw(file);
        const auto bytes = reinterpret_cast<const char *>(image.constBits());
        if (!raw.open(QIODevice::WriteOnly) || raw.write(bytes, image.sizeInBytes()) != image.sizeInBytes()) {
            std::fprintf(stderr, "mosaika_icon_sizes: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
