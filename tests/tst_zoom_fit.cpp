// SPDX-License-Identifier: GPL-3.0-or-later
// A zoom asked for that is too large for the screen: the window comes at the largest factor
// that fits the screen's available area, whole on the screen, and standard error says so.
// Runs once per screen size (see CMakeLists.txt); the asked factor is 2.

#include "window_input.h"
#include "zoom.h"

#include <QScreen>

namespace {

QStringList warnings;
// What a zoom of 1, which every screen here has room for, left behind.
QStringList warningsWhenItFits;
QByteArray factorWhenItFits;

app::AidOptions zoomOf2()
{
    app::AidOptions options;
    options.zoom = 2.0;
    return options;
}

void recordWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

} // namespace

class ZoomFitTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        w_ = std::make_unique<TMosaikaF>();
        w_->Timer1->setInterval(1);
        app::showWindow(*w_, zoomOf2());
        QCoreApplication::processEvents();
        QVERIFY(w_->aktiviert());
        w_->zufall.seed(7);
    }
    void cleanup() { w_.reset(); }

    // A zoom the screen has room for is used as asked, without a word.
    void aZoomThatFitsSaysNothing()
    {
        QVERIFY2(warningsWhenItFits.isEmpty(), qPrintable(warningsWhenItFits.join('\n')));
        QCOMPARE(factorWhenItFits, QByteArray("1"));
    }

    void theWindowComesAtTheLargestFactorThatFits()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSizeF room = screen->availableGeometry().size() * screen->devicePixelRatio();
        const double factor = std::min(room.width() / 922, room.height() / 719);
        QVERIFY(factor < 2);
        // Qt keeps the factor to about five digits.
        QVERIFY2(std::abs(w_->devicePixelRatioF() - factor) < 1e-4,
                 qPrintable(QString::number(w_->devicePixelRatioF())));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains(QStringLiteral("Zoom-Faktor 2"))
                     && warnings[0].contains(
                         QLocale(QLocale::German).toString(factor, 'g', 3)),
                 qPrintable(warnings[0]));
    }

    void everyControlIsOnTheScreen()
    {
        const QRect room = w_->screen()->availableGeometry();
        QVERIFY2(room.contains(w_->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(w_->frameGeometry().x())
                                .arg(w_->frameGeometry().y())
                                .arg(w_->frameGeometry().width())
                                .arg(w_->frameGeometry().height())));
        for (QWidget *control : {static_cast<QWidget *>(w_->StartP), static_cast<QWidget *>(w_->EndeP),
                                 static_cast<QWidget *>(w_->SpielfeldP)}) {
            const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
            QVERIFY2(room.contains(global), qPrintable(control->objectName()));
        }
    }

    void aBoardIsPlayedByClicksAndKeysThroughTheWindow()
    {
        QVERIFY(fixture::playOneBoardThroughTheWindow(*w_));
    }

private:
    std::unique_ptr<TMosaikaF> w_;
};

int main(int argc, char *argv[])
{
    // The screen comes from the test's environment: QT_QPA_PLATFORM names its configuration.
    qInstallMessageHandler(recordWarning);
    app::AidOptions fits;
    fits.zoom = 1.0;
    app::prepareZoom(fits, argc, argv);
    warningsWhenItFits = std::exchange(warnings, {});
    factorWhenItFits = qgetenv("QT_SCALE_FACTOR");
    app::prepareZoom(zoomOf2(), argc, argv);
    qInstallMessageHandler(nullptr);
    QApplication app(argc, argv);
    ZoomFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoom_fit.moc"
