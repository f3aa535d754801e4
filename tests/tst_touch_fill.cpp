// SPDX-License-Identifier: GPL-3.0-or-later
// The window with the number pad filling a screen of 1920 x 1080, as "--vollbild
// --ziffernblock" starts it: the pad costs the game nothing of its size there, the layout
// and the pad stand together in the middle, and a board is played by touch alone.

#include "player.h"
#include "window_setup.h"
#include "zoom.h"

#include <QScreen>

namespace {

app::AidOptions fillingWithPad()
{
    app::AidOptions options;
    options.vollbild = true;
    options.ziffernblock = true;
    return options;
}

} // namespace

class TouchFillTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        w_ = std::make_unique<TMosaikaF>();
        w_->Timer1->setInterval(1);
        app::applyAids(*w_, fillingWithPad());
        w_->numberPad->setLightDuration(1);
        app::showWindow(*w_, fillingWithPad());
        QCoreApplication::processEvents();
        QVERIFY(w_->aktiviert());
        w_->zufall.seed(7);
    }
    void cleanup() { w_.reset(); }

    void thePadCostsTheGameNothingOfItsSize()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1080.0 / 719);
        QCOMPARE(w_->windowHandle()->geometry(), QGuiApplication::primaryScreen()->geometry());
        QCOMPARE(w_->grab().size(), QSize(1920, 1080));
    }

    void theLayoutAndThePadStandTogetherInTheMiddle()
    {
        const int margin = (w_->width() - w_->outerSize().width()) / 2;
        QVERIFY(margin > 0);
        QCOMPARE(w_->SpielfeldP->geometry(), QRect(margin + 16, 80, 521, 521));
        QCOMPARE(w_->numberPad->geometry(), pad::padBounds().translated(margin, 0));
        QVERIFY(w_->rect().contains(w_->numberPad->geometry()));
    }

    void aBoardIsPlayedByTouchAlone()
    {
        fixture::Player player(*w_, fixture::Player::Input::Touch);
        player.starts = false;
        fixture::tap(*w_, w_->StartP);
        QCOMPARE(player.asked.size(), 1);
        QVERIFY2(player.failures.isEmpty(), qPrintable(player.failures.join('\n')));
        QCOMPARE(w_->stand.Punkte, 3);
    }

private:
    std::unique_ptr<TMosaikaF> w_;
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" MOSAIKA_SOURCE_DIR "/tools/offscreen-1920x1080.json");
    app::prepareZoom(fillingWithPad(), argc, argv);
    QApplication app(argc, argv);
    TouchFillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_touch_fill.moc"
