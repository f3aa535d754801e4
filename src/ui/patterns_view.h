// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pattern mode: the board cells, the "=" field and the fractions of the sum row show the
// pattern of their colour over the colour itself, so that a child who cannot tell red from
// green matches patterns instead. Off by default; a function key toggles it at any time.

#include "flow/window_keys.h"
#include "game/patterns.h"
#include "label.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <vector>

namespace ui {

struct Components;

// The function key that switches the patterns on and off at any time.
inline constexpr const char *PatternKeyName = flow::PatternKeyName;

// Paints the pattern over the area; its rows pass through the anchor (in the painter's
// coordinates), so that neighbouring areas anchored alike continue one another.
void paintPattern(QPainter &painter, const QRectF &area, const game::Pattern &pattern,
                  QPointF anchor);

class PatternView : public QObject {
    Q_OBJECT

public:
    // Marks the "=" field and the sum row of the window, and listens for the key.
    PatternView(QWidget *window, const Components &components);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void toggle() { setEnabled(!enabled_); }

    // A board cell shows the pattern of whatever colour it has.
    void decorateCell(Label *cell);

private:
    void decorate(Label *label, Label::Backdrop backdrop);
    void decorateSummand(Label *figure, std::uint8_t index);

    bool enabled_ = false;
    std::vector<QPointer<Label>> decorated_;
};

} // namespace ui
