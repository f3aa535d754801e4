// SPDX-License-Identifier: GPL-3.0-or-later
// Captions that fit their panels in every language: a caption too wide or too high for its
// panel is painted smaller rather than cut off, and the check field's answer to a wrong try
// stands whole. With MOSAIKA_SCREENSHOTS naming a folder, the work area after a wrong try,
// as the player sees it, is saved there as check_<language>.png for the README.

#include "game_fixture.h"
#include "language/language.h"
#include "language_rows.h"

#include <QDir>

using fixture::Game;

namespace {

// The panel painted alone, without the components lying on it.
QImage alone(ui::Label *label)
{
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), {});
    return image;
}

// The pixels along the inside of the panel's bevel (its edge, where it has none) that are not
// its background: where a caption was cut off.
int inkOnTheEdge(ui::Label *label)
{
    const QImage image = alone(label);
    const QRect inner = label->bevel() == ui::Label::Bevel::Raised ? label->rect().adjusted(1, 1, -1, -1)
                                                                 : label->rect();
    const QRgb background = ui::colour(label).rgb();
    int ink = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        ink += image.pixel(inner.left(), y) != background;
        ink += image.pixel(inner.right(), y) != background;
    }
    for (int x = inner.left(); x <= inner.right(); ++x) {
        ink += image.pixel(x, inner.top()) != background;
        ink += image.pixel(x, inner.bottom()) != background;
    }
    return ink;
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { language::use(QString::fromLatin1(language::Source)); }

    // "No!" and its translations in the heavy 64-pixel face are wider than the check field.
    void theCheckFieldShowsAWrongTryWhole_data() { fixture::addLanguageRows(); }
    void theCheckFieldShowsAWrongTryWhole()
    {
        QFETCH(QString, code);
        language::use(code);
        Game g;
        TMosaikaF &w = g.w;
        fixture::questionAbout(w, game::LightRed, 9);
        QCOMPARE(w.CheckP->paintedFont().pixelSize(), 64); // "?" fits as it is
        fixture::answer(w, QStringLiteral("1"), QStringLiteral("3"));
        QCOMPARE(w.CheckP->palette().color(QPalette::Window), ui::Red);
        QVERIFY(w.CheckP->text() != QStringLiteral("?"));
        QCOMPARE(inkOnTheEdge(w.CheckP), 0);
        // Smaller, but still the largest text in the work area, and shown.
        QVERIFY(w.CheckP->paintedFont().pixelSize() >= 32);
        const QImage shown = alone(w.CheckP);
        int textRows = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixelColor(x, y) == ui::Blue) {
                    ++textRows;
                    break;
                }
            }
        }
        QVERIFY2(textRows >= 20, qPrintable(QString::number(textRows)));

        const QString folder = qEnvironmentVariable("MOSAIKA_SCREENSHOTS");
        if (!folder.isEmpty())
            QVERIFY(w.grab(w.ArbeitsP->geometry()).save(QDir(folder).filePath(QStringLiteral("check_%1.png").arg(code))));
    }

    // Every panel's caption (centred both ways), as the layout and the game set them,
    // stands whole in every language; so does a caption longer than any of them.
    void everyCaptionStandsWholeInItsPanel_data() { fixture::addLanguageRows(); }
    void everyCaptionStandsWholeInItsPanel()
    {
        QFETCH(QString, code);
        language::use(code);
        Game g;
        int captions = 0;
        for (ui::Label *label : g.w.findChildren<ui::Label *>()) {
            if (label->alignment() != Qt::AlignCenter || label->text().isEmpty())
                continue;
            ++captions;
            QVERIFY2(inkOnTheEdge(label) == 0, qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
        }
        QVERIFY(captions >= 5);
        g.w.EndeP->setText(QStringLiteral("Programm-Ende und noch viel mehr"));
        QCOMPARE(inkOnTheEdge(g.w.EndeP), 0);
    }
};

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
