// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-screen number pad: a column of keys beside the layout for a child at a touch
// screen. A key types into the answer entry as the keyboard does, without taking the
// keyboard focus; a key of the physical keyboard lights its pad key briefly.

#include "pad/pad_keys.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <optional>
#include <vector>

class QLineEdit;
class TMosaikaF;


namespace ui {

// One key of the pad: a push button to assistive tools, drawn in the game's colours,
// sunk while it is pressed or lit.
class PadKey : public QPushButton {
    Q_OBJECT

public:
    PadKey(const pad::Key &key, QWidget *parent);

    bool lit() const { return lit_; }
    void setLit(bool lit);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool lit_ = false;
};

class NumberPad : public QWidget {
    Q_OBJECT

public:
    static constexpr int LightMs = pad::LightMs;

    explicit NumberPad(TMosaikaF &window);

    PadKey *key(std::size_t index) const { return keys_.at(index); }
    std::size_t keyCount() const { return keys_.size(); }
    // The key lit now, if any.
    std::optional<std::size_t> litKey() const { return lit_; }
    // Tests shorten the light, as they shorten the tick.
    void setLightDuration(int ms) { lightTimer_.setInterval(ms); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press(std::size_t index);
    void typeKey(QLineEdit *entry, int qtKey, const QString &text = {});
    void light(std::size_t index);
    void putOut();

    TMosaikaF &w_;
    std::vector<PadKey *> keys_;
    QTimer lightTimer_;
    std::optional<std::size_t> lit_;
};

} // namespace ui
