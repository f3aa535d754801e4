// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entries' style: the application's own, except that an entry's sunken panel is drawn
// once per size, state, palette and backdrop and copied from then on wherever the copy gives
// the very same pixels. A caret blinks twice a second in a sliver of the entry, and the
// platform's style strokes the whole rounded frame anew for each blink.

#include <QImage>
#include <QPointer>
#include <QProxyStyle>
#include <QRegion>

#include <utility>
#include <vector>

namespace ui {

class EntryStyle : public QProxyStyle {
public:
    // The style the panels come from; the application's style when none is given.
    explicit EntryStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Look {
        QSize size;
        int state;
        qint64 palette;
        int lineWidth;
        Qt::LayoutDirection direction;
        QImage::Format format;
        bool operator==(const Look &) const = default;
    };
    struct Panel {
        Look look;
        QRegion blending; // the panel's pixels that depend on what lies under them
        std::vector<std::pair<QRgb, QImage>> overBackdrops; // the panel over each colour
    };
    const QImage *copyFor(const QStyleOption &option, int lineWidth, QPainter &painter,
                          const QWidget *widget) const;
    Panel &panel(const Look &look, const QStyleOption &option, const QWidget *widget) const;
    const QImage &over(Panel &panel, QRgb backdrop, const QStyleOption &option, const QWidget *widget) const;

    mutable std::vector<Panel> panels_;
    // The entry being painted and the region its paint event repaints.
    QPointer<const QWidget> painting_;
    QRegion region_;
};

} // namespace ui
