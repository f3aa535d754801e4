// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label or panel as the game's layout knows them: an opaque rectangle in its colour
// (its parent's when it has none of its own), an optional raised one-pixel bevel, and a
// text clipped to the rectangle. It paints its font colour whether enabled or not, so a
// disabled panel shows exactly the colour the game gave it. A click on it lands here and
// goes no further; a double click is one click.

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;
class QRect;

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
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    Bevel bevel_ = Bevel::None;
    bool pressed_ = false;
    Backdrop backdrop_;
};

} // namespace ui
