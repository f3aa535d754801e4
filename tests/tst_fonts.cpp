// SPDX-License-Identifier: GPL-3.0-or-later
// The window asks for each face of its layout by the Linux face registered for it, not by
// the layout's Windows name. That must change nothing: for every font of the layout, in
// both weights the modes give a panel's caption, the face asked for directly resolves to
// the same family, size, weight and style as Qt's own lookup of the layout's name, and
// draws the same pixels.

#include "form_layout.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Qt's own lookup: the layout's name, resolved through the registered substitutes.
QFont byLayoutName(const ui::FontDef &face)
{
    ui::registerFontSubstitutes();
    QFont font(QString::fromLatin1(face.family));
    font.setPixelSize(face.px);
    const bool black = QLatin1String(face.family) == QLatin1String("Arial Black");
    font.setWeight(black ? QFont::Black : (face.bold ? QFont::Bold : QFont::Normal));
    font.setItalic(face.italic);
    return font;
}

QImage drawn(const QFont &font, const QString &text)
{
    QImage image(400, 2 * font.pixelSize() + 8, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, text);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(ui::FontDef)

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void eachFaceResolvesAsQtResolvesTheLayoutsName_data()
    {
        QTest::addColumn<ui::FontDef>("face");
        QTest::addColumn<bool>("boldToggled");
        QTest::addColumn<QString>("text");
        const auto add = [](const char *name, const ui::FontDef &face, const QString &text) {
            const QString sample = text.isEmpty() ? QStringLiteral("Zähler 12/36 + Größe") : text.left(40);
            QTest::addRow("%s", name) << face << false << sample;
            QTest::addRow("%s, other weight", name) << face << true << sample;
        };
        add("window", ui::windowFont(), {});
        for (const ui::PartRow &row : ui::formLayout()) {
            if (row.font)
                add(row.name, *row.font, row.text);
        }
    }
    void eachFaceResolvesAsQtResolvesTheLayoutsName()
    {
        QFETCH(ui::FontDef, face);
        QFETCH(bool, boldToggled);
        QFETCH(QString, text);
        QFont direct = ui::makeFont(face);
        QFont named = byLayoutName(face);
        if (boldToggled) {
            // As the modes toggle the start and continue panels' captions.
            direct.setBold(!direct.bold());
            named.setBold(!named.bold());
        }
        QCOMPARE(named.family(), QString::fromLatin1(face.family)); // really Qt's lookup of the name
        const QFontInfo got(direct);
        const QFontInfo expected(named);
        QCOMPARE(got.family(), expected.family());
        QCOMPARE(got.pixelSize(), expected.pixelSize());
        QCOMPARE(got.weight(), expected.weight());
        QCOMPARE(got.italic(), expected.italic());
        QCOMPARE(got.styleName(), expected.styleName());
        QCOMPARE(drawn(direct, text), drawn(named, text));
    }

    // The substitutes stand for Windows faces only: a face the layout does not name keeps its name.
    void aFaceWithoutSubstituteKeepsItsName()
    {
        const QFont font = ui::makeFont({"DejaVu Serif", 20, Qt::black});
        QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(font.pixelSize(), 20);
    }
};

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
