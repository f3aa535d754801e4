// SPDX-License-Identifier: GPL-3.0-or-later
// The entries' style copies an entry's panel where the copy gives the very pixels the
// application's style draws there, and draws it anew everywhere else: on a plain backdrop
// every repaint takes the copy, on a patterned one only those whose rounded corners lie over
// one colour. Either way the pixels are those of a plain entry.

#include "entry_style.h"

#include <QLineEdit>
#include <QStyleFactory>
#include <QTest>

#include <memory>
#include <string_view>

namespace {

// The application's style, counting the entry panels it is asked to draw.
class CountingStyle : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelLineEdit)
            ++panels;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    mutable int panels = 0;
};

class OpenEntry : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    using QLineEdit::cursorRect;
};

// An entry as the game places one: on a coloured panel, in a large face, in its own colour.
struct Scene {
    explicit Scene(QStyle *style, const QBrush &backdrop, const QColor &base, bool focused)
    {
        window.resize(200, 120);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setBrush(QPalette::Window, backdrop);
        window.setPalette(palette);
        entry = new OpenEntry(&window);
        if (style)
            entry->setStyle(style);
        entry->setGeometry(80, 40, 73, 45);
        QFont font = entry->font();
        font.setPixelSize(32);
        entry->setFont(font);
        palette = entry->palette();
        palette.setColor(QPalette::Base, base);
        entry->setPalette(palette);
        window.show();
        if (focused) {
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            entry->setFocus();
            QVERIFY(entry->hasFocus());
        }
    }

    // The window repainted in the region of the entry given, over a colour no one paints.
    QImage repainted(const QRect &inEntry)
    {
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        window.render(&image, QPoint(), QRegion(inEntry.translated(entry->pos())));
        return image;
    }

    QWidget window;
    OpenEntry *entry = nullptr;
};

} // namespace

class TestEntryStyle : public QObject {
    Q_OBJECT

private slots:
    // A caret that does not blink is always drawn, so that two paints agree.
    void initTestCase() { QApplication::setCursorFlashTime(0); }

    void theRepaintedPixelsAreThoseOfAPlainEntry_data()
    {
        QTest::addColumn<QBrush>("backdrop");
        QTest::addColumn<QColor>("base");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("copied");
        const QColor silver(192, 192, 192), aqua(0, 255, 255), navy(0, 0, 128), white(Qt::white);
        const QBrush checked(navy, Qt::Dense4Pattern);
        for (bool focused : {false, true}) {
            const char *focus = focused ? "focused" : "unfocused";
            for (const auto &[name, backdrop, base] :
                 {std::tuple{"aqua on silver", QBrush(silver), aqua}, std::tuple{"white on navy", QBrush(navy), white},
                  std::tuple{"aqua on aqua", QBrush(aqua), aqua}, std::tuple{"white on a pattern", checked, white}}) {
                const bool patterned = backdrop.style() != Qt::SolidPattern;
                // On the pattern the caret's sliver may or may not reach over one colour only.
                for (const auto &[part, overOneColour] :
                     {std::pair{"caret", true}, std::pair{"inside", true}, std::pair{"corner", !patterned},
                      std::pair{"whole", !patterned}})
                    if (!patterned || std::string_view(part) != "caret")
                        QTest::addRow("%s, %s, %s", name, focus, part)
                        << backdrop << base << focused << QString::fromLatin1(part) << overOneColour;
            }
        }
    }
    void theRepaintedPixelsAreThoseOfAPlainEntry()
    {
        QFETCH(QBrush, backdrop);
        QFETCH(QColor, base);
        QFETCH(bool, focused);
        QFETCH(QString, part);
        QFETCH(bool, copied);

        Scene plain(nullptr, backdrop, base, focused);
        const QRect whole = plain.entry->rect();
        const QRect region = part == "caret"    ? plain.entry->cursorRect() & whole
                             : part == "inside" ? QRect(20, 10, 12, 20)
                             : part == "corner" ? QRect(0, 0, 4, 4)
                                                : whole;
        const QImage wholeDrawn = plain.repainted(whole);
        const QImage regionDrawn = plain.repainted(region);
        plain.window.hide();

        auto *counting = new CountingStyle;
        const auto style = std::make_unique<ui::EntryStyle>(counting);
        Scene styled(style.get(), backdrop, base, focused);
        QCOMPARE(styled.repainted(whole), wholeDrawn);
        QCOMPARE(styled.repainted(region), regionDrawn); // the panels for this region made
        const int drawnBefore = counting->panels;
        QCOMPARE(styled.repainted(region), regionDrawn);
        QCOMPARE(counting->panels == drawnBefore, copied);
    }

    // A panel is drawn once per state and colour: blinks of the caret draw nothing anew, a
    // new colour is drawn once and then copied too.
    void eachStateIsDrawnOnce()
    {
        auto *counting = new CountingStyle;
        const auto style = std::make_unique<ui::EntryStyle>(counting);
        Scene scene(style.get(), QBrush(QColor(192, 192, 192)), QColor(0, 255, 255), true);
        scene.repainted(scene.entry->rect());
        const int drawn = counting->panels;
        for (int blink = 0; blink < 10; ++blink)
            scene.repainted(scene.entry->cursorRect());
        QCOMPARE(counting->panels, drawn);

        QPalette palette = scene.entry->palette();
        palette.setColor(QPalette::Base, Qt::yellow);
        scene.entry->setPalette(palette);
        scene.repainted(scene.entry->cursorRect());
        const int drawnInYellow = counting->panels;
        QVERIFY(drawnInYellow > drawn);
        for (int blink = 0; blink < 10; ++blink)
            scene.repainted(scene.entry->cursorRect());
        QCOMPARE(counting->panels, drawnInYellow);
    }
};

QTEST_MAIN(TestEntryStyle)
#include "tst_entry_style.moc"
