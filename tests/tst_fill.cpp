// SPDX-License-Identifier: GPL-3.0-or-later
// The window filling a screen of 1920 x 1080, as "--vollbild" starts it: the largest
// uniform factor, the layout centred, and every click and key where it belongs.

#include "window_input.h"
#include "zoom.h"

#include <QScreen>

namespace {

app::AidOptions filling()
{
    app::AidOptions options;
    options.vollbild = true;
    return options;
}

} // namespace

class FillTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        w_ = std::make_unique<TMosaikaF>();
        w_->Timer1->setInterval(1);
        app::showWindow(*w_, filling());
        QCoreApplication::processEvents();
        QVERIFY(w_->aktiviert());
        w_->zufall.seed(7);
    }
    void cleanup() { w_.reset(); }

    void theWindowFillsTheScreenAtTheLargestFactor()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1080.0 / 719);
        QCOMPARE(w_->windowHandle()->geometry(), QGuiApplication::primaryScreen()->geometry());
        QCOMPARE(w_->grab().size(), QSize(1920, 1080));
        QCOMPARE(w_->height(), 719);
    }

    void theLayoutStandsInTheMiddle()
    {
        const int margin = (w_->width() - TMosaikaF::OuterSize.width()) / 2;
        QVERIFY(margin > 150);
        QCOMPARE(w_->SpielfeldP->geometry(), QRect(margin + 16, 80, 521, 521));
        QCOMPARE(w_->StartP->geometry(), QRect(margin + 560, 552, 329, 33));
        QCOMPARE(w_->SpielP->geometry(), QRect(4, 4, 513, 513)); // inside its frame as ever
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
    // A virtual screen the size of a classroom projector's.
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" MOSAIKA_SOURCE_DIR "/tools/offscreen-1920x1080.json");
    app::prepareZoom(filling(), argc, argv);
    QApplication app(argc, argv);
    FillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fill.moc"
