// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing for the developer's tools: the open question told apart from the other states,
// and answered right, fully reduced, as a child who counts the cells would.

#include "mosaikaf.h"

#include <numeric>

namespace autoplay {

inline bool questionOpen(const TMosaikaF &w)
{
    return !w.HintP->isHidden() && !w.CheckP->isHidden() && w.CheckP->isEnabled()
        && !w.stand.Beantwortet && w.stand.AnzeigePunkte == w.stand.Punkte;
}

// The open question's colour share, fully reduced, typed into the entries and checked.
inline void answerRight(TMosaikaF &w)
{
    const int count = w.stand.Anzahl[w.stand.gefragterIndex()];
    const int cells = w.stand.Zeilen * w.stand.Spalten;
    const int g = count > 0 ? std::gcd(count, cells) : 1;
    w.ZaehlerE->setText(QString::number(count / g));
    w.NennerE->setText(QString::number(cells / g));
    w.CheckPClick();
}

} // namespace autoplay
