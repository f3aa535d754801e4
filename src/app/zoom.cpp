// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom.h"

#include "mosaikaf.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace app {

namespace {

const char *const ScaleFactorVariable = "QT_SCALE_FACTOR";

// The factor at which the window fills the primary screen, measured before any zoom of ours.
double measureFill(const AidOptions &options, int argc, char **argv)
{
    qunsetenv(ScaleFactorVariable);
    // The application object may take its own options out of the arguments: it gets a copy.
    std::vector<char *> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    const QGuiApplication probe(count, arguments.data());
    const QSizeF window = TMosaikaF::outerSizeFor(numberPadWanted(options));
    // Without a screen there is nothing to fill: the window stays as designed.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return fillFactor(screen ? QSizeF(screen->geometry().size()) : window, window);
}

// Keeps the layout in the middle of a window larger than designed: its components move
// with the window's centre.
class Centring : public QObject {
public:
    explicit Centring(TMosaikaF *window)
        : QObject(window)
        , window_(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const QSize room = window_->size() - window_->outerSize();
            const QPoint offset(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
            const auto children = window_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            for (QWidget *child : children)
                child->move(child->pos() + offset - offset_);
            offset_ = offset;
        }
        return false;
    }

private:
    TMosaikaF *window_;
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
        factor = measureFill(options, argc, argv);
    else if (options.zoom)
        factor = *options.zoom;
    if (factor > 0)
        qputenv(ScaleFactorVariable, QByteArray::number(factor, 'g', 17));
}

void showWindow(TMosaikaF &window, const AidOptions &options)
{
    if (!options.vollbild) {
        window.show();
        const QSize room = window.screen()->availableGeometry().size();
        if (options.zoom && room.expandedTo(window.outerSize()) != room)
            qWarning("Mit diesem Zoom-Faktor ist das Fenster größer als der Bildschirm; "
                     "--vollbild wählt den größten Faktor, der passt.");
        return;
    }
    new Centring(&window);
    // Without a window manager a full-screen request goes unanswered: the window takes the
    // screen's place and size itself.
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
}

} // namespace app
