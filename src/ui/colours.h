#pragma once
// Colours of the components. A component's colour is its background, its font colour the
// colour of its text; which palette roles carry them depends on the kind of widget.

#include <QColor>
#include <QWidget>

#include <cstdint>

namespace ui {

// The desktop's colours for text, the face of controls and the background of text boxes.
inline const QColor WindowText(0, 0, 0);
inline const QColor ButtonFace(240, 240, 240);
inline const QColor WindowColour(255, 255, 255);

// A palette word of the form $00BBGGRR.
QColor fromBgr(std::uint32_t word);
std::uint32_t toBgr(const QColor &colour);

void setColour(QWidget *widget, const QColor &colour);
QColor colour(const QWidget *widget);

void setFontColour(QWidget *widget, const QColor &colour);
QColor fontColour(const QWidget *widget);

} // namespace ui
