// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom.h"

#include "mosaikaf.h"
#include "window_setup.h"
#include "language/language.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace app {

namespace {

const char *const ScaleFactorVariable = "QT_SCALE_FACTOR";

// The primary screen's size, and the part of it left to windows (without panels and task
// bars), in the units a window is laid out in, before any zoom of ours; and the window's
// size, which counts the number pad where a touch screen will show it.
struct ScreenSizes {
    QSizeF whole;
    QSizeF available;
    QSizeF window;
};

ScreenSizes measureScreen(const AidOptions &options, int argc, char **argv)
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
    if (!screen)
        return {window, window, window};
    return {screen->geometry().size(), screen->availableGeometry().size(), window};
}

QString written(double number)
{
    return language::locale().toString(number, 'g', 3);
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

// Moves a window that reaches beyond the screen's available area back into it, as far as it
// fits: a zoomed window at the layout's place may overhang the bottom by a few pixels.
void keepOnScreen(QWidget &window)
{
    const QRect room = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QPoint inside(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())),
                        std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    if (inside != frame.topLeft())
        window.move(inside);
}

} // namespace

double fillFactor(QSizeF screen, QSizeF window)
{
    return std::min(screen.width() / window.width(), screen.height() / window.height());
}

double fittingFactor(double asked, QSizeF available, QSizeF window)
{
    return std::min(asked, fillFactor(available, window));
}

void prepareZoom(const AidOptions &options, int argc, char **argv)
{
    double factor = 0;
    if (options.vollbild) {
        const ScreenSizes sizes = measureScreen(options, argc, argv);
        factor = fillFactor(sizes.whole, sizes.window);
    } else if (options.zoom) {
        const ScreenSizes sizes = measureScreen(options, argc, argv);
        factor = fittingFactor(*options.zoom, sizes.available, sizes.window);
        if (factor < *options.zoom)
            //: %1: the factor asked for, %2: the one used.
            qWarning("%s", qPrintable(language::translated(
                                          "Zoom", QT_TRANSLATE_NOOP("Zoom",
                                                                    "Mit dem Zoom-Faktor %1 wäre das Fenster größer "
                                                                    "als der Bildschirm; es erscheint mit dem Faktor "
                                                                    "%2, dem größten, der passt."))
                                          .arg(written(*options.zoom), written(factor))));
    }
    if (factor > 0)
        qputenv(ScaleFactorVariable, QByteArray::number(factor, 'g', 17));
}

void showWindow(TMosaikaF &window, const AidOptions &options)
{
    if (!options.vollbild && !options.kiosk) {
        window.show();
        keepOnScreen(window);
        return;
    }
    new Centring(&window);
    // Without a window manager a full-screen request goes unanswered: the window takes the
    // screen's place and size itself.
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
}

} // namespace app
