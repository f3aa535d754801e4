// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label or panel as the game's layout knows them: an opaque rectangle in its colour
// (its parent's when it has none of its own), an optional raised one-pixel bevel, and a
// text clipped to the rectangle. It paints its font colour whether enabled or not, so a
// disabled panel shows exactly the colour the game gave it. A click on it lands here and
// goes no further; a double click is one click.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QTextLayout>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace ui {

// Draws a bevel of the given width inside the rectangle: the first colour above and left,
// the second below and right.
void paintBevel(QPainter &painter, const QRect &r, int width, const QColor &topLeft,
                const QColor &bottomRight);

class Label : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    enum class Bevel { None, Raised };

    explicit Label(QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);

    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

    Bevel bevel() const { return bevel_; }
    void setBevel(Bevel bevel);

    // A text wider or higher than the rectangle is painted in a smaller font, as large as
    // fits, rather than clipped: a panel's caption in a language with longer words.
    bool shrinksToFit() const { return shrinksToFit_; }
    void setShrinksToFit(bool shrinks);
    // The font the text is painted in: the label's own, or smaller where that must fit.
    QFont paintedFont() const;

    // A colour of the label's own for its text, ahead of its palette's and not passed on to
    // its children. Changing it repaints only the text's pixels and changes no palette: a
    // label that blinks changes it twice a second.
    void setTextColour(const QColor &colour);
    bool hasOwnTextColour() const { return ownTextColour_.has_value(); }
    // The colour its text is painted in, the backdrop's aside.
    QColor textColour() const;
    // The rectangle that holds every pixel of the text as last painted; the whole label
    // when the text, the font or the size changed since.
    QRect textRect() const;

    // Painted over the background and under the text: how the aids mark a component. It
    // may give the text another colour than the font's, to keep it readable over what it
    // painted.
    using Backdrop = std::function<std::optional<QColor>(QPainter &painter, const QRect &inner)>;
    void setBackdrop(Backdrop backdrop);

signals:
    void clicked();
    void textChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // The text laid out once for its font and place, drawn as QPainter::drawText(rect,
    // alignment, text) draws it, without laying it out again at every paint.
    struct Layout {
        QString text;
        QFont widgetFont;
        QFont font;
        QRect inner;
        Qt::Alignment alignment;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        std::unique_ptr<QTextLayout> layout;
        std::vector<QPointF> origins; // where each line is drawn
        QRect ink;                    // every pixel the text may touch
    };
    const Layout &laidOut(const QFont &font, const QRect &inner);
    static void drawLines(QPainter &painter, const Layout &text, const QRect &inner, const QColor &colour);
    bool copyText(QPainter &painter, const QRect &dirty, const QColor &background, const QRect &inner);
    QRect innerRect() const;
    bool layoutCurrent() const;

    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    Bevel bevel_ = Bevel::None;
    bool shrinksToFit_ = false;
    bool pressed_ = false;
    Backdrop backdrop_;
    std::optional<QColor> ownTextColour_;
    Layout layout_;
    // The text's rectangle as painted in each colour it blinks in, for the layout as it
    // stands: a blinking step copies it rather than blending every glyph anew.
    struct Painted {
        QColor text;
        QColor background;
        QImage image;
    };
    std::vector<Painted> painted_;
};

} // namespace ui
