// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepared_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <cstring>
#include <map>

namespace app {

namespace {

// Serves an icon from raw pixel files, each named by its side in pixels. The constructor indexes
// only the paths; size and picture requests both pick a side through chosenSide, and pixmap then
// reads that file anew. With an empty index they give a null size or pixmap.
class PreparedIconEngine : public QIconEngine {
public:
    explicit PreparedIconEngine(const QString &folder)
    {
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
            // A base name that is not a number gives 0, which leaves the file out.
            const int size = file.baseName().toInt();
            if (size > 0)
                files_.emplace(size, file.filePath());
        }
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto &entry : files_)
            sizes.append(QSize(entry.first, entry.first));
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = chosenSide(size);
        return side > 0 ? QSize(side, side) : QSize();
    }

    // The smallest picture that fills the size, or the largest there is; never scaled up.
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = chosenSide(size);
        if (side <= 0)
            return {};
        const QResource raw(files_.at(side));
        const QByteArray pixels = raw.uncompressedData();
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // The data carries no header: side 48 needs exactly 48 × 48 × 4 = 9216 bytes, and another
        // length gives a null pixmap.
        if (pixels.size() != image.sizeInBytes())
            return {};
        // Resource data need not be aligned for 32-bit pixels: copied, not wrapped.
        std::memcpy(image.bits(), pixels.constData(), pixels.size());
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Drawing into rect stretches the picture to fill it, so here it can be scaled up.
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine *clone() const override { return new PreparedIconEngine(*this); }
    QString key() const override { return QStringLiteral("PreparedIconEngine"); }

private:
    int chosenSide(const QSize &size) const
    {
        if (files_.empty())
            return 0;
        // With sides 16, 32 and 64, a request for 20 × 40 looks up 40 and gets 64; 100 finds none
        // and falls back to 64.
        const auto fits = files_.lower_bound(std::max(size.width(), size.height()));
        return fits != files_.end() ? fits->first : files_.rbegin()->first;
    }

    std::map<int, QString> files_; // side in pixels → resource path
};

} // namespace

QIcon preparedIcon(const QString &folder)
{
    // The QIcon owns the engine and deletes it.
    return QIcon(new PreparedIconEngine(folder));
}

} // namespace app
