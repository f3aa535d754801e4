// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours of the components. A component's colour is its background, its font colour the
// colour of its text; which palette roles carry them depends on the kind of widget.

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace ui {

// The desktop's colours for text, the face of controls and the background of text boxes.
inline const QColor WindowText(0, 0, 0);
inline const QColor ButtonFace(240, 240, 240);
inline const QColor WindowColour(255, 255, 255);

// The named colours the game uses.
inline const QColor Black(0, 0, 0);
inline const QColor White(255, 255, 255);
inline const QColor Navy(0, 0, 128);
inline const QColor Blue(0, 0, 255);
inline const QColor Aqua(0, 255, 255);
inline const QColor Purple(128, 0, 128);
inline const QColor Fuchsia(255, 0, 255);
inline const QColor Red(255, 0, 0);
inline const QColor Maroon(128, 0, 0);
inline const QColor Yellow(255, 255, 0);
inline const QColor Lime(0, 255, 0);
inline const QColor Green(0, 128, 0);
inline const QColor Silver(192, 192, 192);
inline const QColor Gray(128, 128, 128);

// A palette word of the form $00BBGGRR.
QColor fromBgr(std::uint32_t word);
std::uint32_t toBgr(const QColor &colour);

// The cell colour index 0 to 4 of a colour, if it is one of the board's.
std::optional<std::uint8_t> paletteIndex(const QColor &colour);

void setColour(QWidget *widget, const QColor &colour);
QColor colour(const QWidget *widget);

// A label whose text colour is its own (Label::setTextColour) keeps it its own.
void setFontColour(QWidget *widget, const QColor &colour);
QColor fontColour(const QWidget *widget);

} // namespace ui
