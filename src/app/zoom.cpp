// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom.h"

#include "mosaikaf.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace app {

namespace {

const char *const ScaleFactorVariable = "QT_SCALE_FACTOR";

// The primary screen's size in the units a window is laid out in, before any zoom of ours.
QSizeF measureScreen(int argc, char **argv)
{
    qunsetenv(ScaleFactorVariable);
    // The application object may take its own options out of the arguments: it gets a copy.
    std::vector<char *> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    const QGuiApplication probe(count, arguments.data());
    // Without a screen there is nothing to fill: the window stays as designed.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? QSizeF(screen->geometry().size()) : QSizeF(TMosaikaF::OuterSize);
}

// Keeps the layout in the middle of a window larger than designed: its components move
// with the window's centre.
class Centring : public QObject {
public:
    explicit Centring(QWidget *window)
        : QObject(window)
        , window_(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const QSize room = window_->size() - TMosaikaF::OuterSize;
            const QPoint offset(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
            const auto children = window_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (QWidget *child : children)
                child->move(child->pos() + offset - offset_);
            offset_ = offset;
        }
        return false;
    }

private:
    QWidget *window_;
    QPoint offset_;
};

} // namespace

double fillFactor(QSizeF screen, QSizeF window)
{
    return std::min(screen.width() / window.width(), screen.height() / window.height());
}

void prepareZoom(const AidOptions &options, int argc, char **argv)
{
    double factor = 0;
    if (options.vollbild)
        factor = fillFactor(measureScreen(argc, argv), TMosaikaF::OuterSize);
    else if (options.zoom)
        factor = *options.zoom;
    if (factor > 0)
        qputenv(ScaleFactorVariable, QByteArray::number(factor, 'g', 17));
}

void showWindow(QWidget &window, const AidOptions &options)
{
    if (!options.vollbild) {
        window.show();
        const QSize room = window.screen()->availableGeometry().size();
        if (options.zoom && room.expandedTo(TMosaikaF::OuterSize) != room)
            qWarning("%s", qPrintable(QCoreApplication::translate(
                               "AidOptions", "Mit diesem Zoom-Faktor ist das Fenster größer als "
                                             "der Bildschirm; --vollbild wählt den größten "
                                             "Faktor, der passt.")));
        return;
    }
    new Centring(&window);
    // Without a window manager a full-screen request goes unanswered: the window takes the
    // screen's place and size itself.
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
}

} // namespace app
