// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a pixel looks to a viewer with a colour-vision deficiency, and how well two colours
// stand apart. Dichromacy follows Machado, Oliveira and Fernandes, "A Physiologically-based
// Model for Simulation of Color Vision Deficiency" (IEEE TVCG 15(6), 2009), their matrices
// for severity 1.0, applied to linear RGB. Grayscale is the relative luminance. Contrast
// is the WCAG 2.1 contrast ratio of relative luminances.

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>

namespace vision {

enum class Viewer { Normal, Protanopia, Deuteranopia, Tritanopia, Grayscale };

struct Linear {
    double r = 0, g = 0, b = 0;
};

inline double toLinear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline Linear toLinear(const QColor &colour)
{
    return {toLinear(colour.red()), toLinear(colour.green()), toLinear(colour.blue())};
}

// WCAG 2.1 relative luminance.
inline double luminance(const Linear &c)
{
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

inline double contrast(double l1, double l2)
{
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

inline Linear simulate(Viewer viewer, const Linear &c)
{
    using Matrix = std::array<double, 9>;
    static constexpr Matrix protanopia{0.152286, 1.052583, -0.204868, 0.114503, 0.786281,
                                       0.099216, -0.003882, -0.048116, 1.051998};
    static constexpr Matrix deuteranopia{0.367322, 0.860646, -0.227968, 0.280085, 0.672501,
                                         0.047413, -0.011820, 0.042940, 0.968881};
    static constexpr Matrix tritanopia{1.255528, -0.076749, -0.178779, -0.078411, 0.930809,
                                       0.147602, 0.004733, 0.691367, 0.303900};
    const auto apply = [&](const Matrix &m) {
        const auto clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
        return Linear{clamp(m[0] * c.r + m[1] * c.g + m[2] * c.b),
                      clamp(m[3] * c.r + m[4] * c.g + m[5] * c.b),
                      clamp(m[6] * c.r + m[7] * c.g + m[8] * c.b)};
    };
    switch (viewer) {
    case Viewer::Protanopia:
        return apply(protanopia);
    case Viewer::Deuteranopia:
        return apply(deuteranopia);
    case Viewer::Tritanopia:
        return apply(tritanopia);
    case Viewer::Grayscale: {
        const double y = luminance(c);
        return {y, y, y};
    }
    case Viewer::Normal:
        break;
    }
    return c;
}

} // namespace vision
