// SPDX-License-Identifier: GPL-3.0-or-later
// The window zoomed by a factor of 2, as "--zoom 2" starts it: the same layout in logical
// pixels, drawn at twice the resolution, and every click and key where it belongs.

#include "aids.h"
#include "patterns_view.h"
#include "window_input.h"
#include "zoom.h"

using fixture::Game;

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void theLayoutStaysAndIsDrawnAtTwiceTheSize()
    {
        Game g;
        TMosaikaF &w = g.w;
        QCOMPARE(w.devicePixelRatioF(), 2.0);
        QCOMPARE(w.SpielfeldP->geometry(), QRect(16, 80, 521, 521));
        QCOMPARE(w.StartP->mapTo(&w, QPoint(0, 0)), QPoint(560, 552));
        const QPixmap grab = w.grab();
        QCOMPARE(grab.size(), w.size() * 2);
        // The title bar starts where the layout puts it, with its light bevel line.
        const QImage image = grab.toImage();
        const int y = 2 * 30;
        QCOMPARE(image.pixelColor(2 * 16 - 1, y), ui::colour(&w));
        QCOMPARE(image.pixelColor(2 * 16, y), ui::White);
        QCOMPARE(image.pixelColor(2 * 17, y), ui::Purple);
    }

    // Text drawn at the device resolution has edges finer than a logical pixel; text drawn
    // at the logical one and enlarged would come in blocks of 2 x 2 equal pixels.
    void textStaysSharp()
    {
        Game g;
        const QImage title = g.w.TitelL->grab().toImage();
        int edged = 0;
        int split = 0;
        for (int y = 0; y + 1 < title.height(); y += 2) {
            for (int x = 0; x + 1 < title.width(); x += 2) {
                const QRgb a = title.pixel(x, y);
                const bool uniform = title.pixel(x + 1, y) == a && title.pixel(x, y + 1) == a
                    && title.pixel(x + 1, y + 1) == a;
                const bool edge = x >= 2 && title.pixel(x - 2, y) != a;
                edged += edge ? 1 : 0;
                split += edge && !uniform ? 1 : 0;
            }
        }
        QVERIFY(edged > 50);
        QVERIFY2(split * 2 > edged, qPrintable(QStringLiteral("%1 of %2").arg(split).arg(edged)));
    }

    void aBoardIsPlayedByClicksAndKeysThroughTheWindow()
    {
        Game g(1, 7);
        QVERIFY(fixture::playOneBoardThroughTheWindow(g.w));
    }

    void theKeyForThePatternsWorksZoomed()
    {
        Game g;
        QTest::keyClick(g.w.windowHandle(), Qt::Key_F9);
        QVERIFY(g.w.aids->patterns().enabled());
    }
};

int main(int argc, char *argv[])
{
    // A screen on which factor 2 fits: a smaller one would cut the zoom down.
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" MOSAIKA_SOURCE_DIR "/tools/offscreen-3840x2160.json");
    app::AidOptions zoom;
    zoom.zoom = 2.0;
    app::prepareZoom(zoom, argc, argv);
    QApplication app(argc, argv);
    ZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoom.moc"
