// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up at the window's first activation.

#include "aids.h"
#include "colours.h"
#include "mosaikaf.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// A neutral address: the maker's site is not ours to name.
const QString MakerAddress = QStringLiteral("www.example.org");

} // namespace

// Meant to run once per window: a second run would put another line break before the help text and
// create a second set of cells.
void TMosaikaF::FormActivate()
{
    const QColor workArea(192, 64, 192);
    const QColor background(224, 96, 224);
    const QColor sumFigure(224, 224, 255);

    ui::setColour(this, background);
    ui::setColour(ArbeitsP, workArea);
    ui::setColour(GleichP, workArea);
    ui::setColour(GleichL, workArea);
    ui::setColour(SummenP, workArea);
    ui::setColour(PunkteP, background);
    ui::setFontColour(EndeP, QColor(224, 192, 224));
    ui::setColour(ErgebnisP, QColor(255, 192, 255));
    ui::setColour(HintP, QColor(192, 32, 160));
    ui::setColour(HintL, QColor(224, 64, 192));
    ui::setColour(ZaehlerE, sumFigure);
    ui::setColour(NennerE, sumFigure);
    ui::setColour(WeiterP, background);
    ui::setColour(StartP, background);
    ui::setColour(HilfeL, workArea);
    HilfeL->setText(QLatin1Char('\n') + HilfeL->text());
    ui::setColour(HymneM, QColor(224, 64, 64));
    ui::setFontColour(zhgnL, QColor(64, 192, 64));
    for (ui::Label *figure : {ngbL, zgbL, nhgnL, zhgnL, nhrtL, zhrtL, ndgnL, zdgnL, ndrtL, zdrtL})
        ui::setColour(figure, sumFigure);
    VersionsL->setText(QStringLiteral("Orvelin\nv. 3.4 vi/mmv"));
    ui::setFontColour(HintL, QColor(64, 64, 192));
    Hinweis(0);
    wwwL->setText(QCoreApplication::translate("Window", "Freeware") + QLatin1Char('\n') + MakerAddress);
    Modus('s');
    // The cast keeps the low 32 bits of the milliseconds, so starts at different moments get
    // different seeds; the values repeat only after 2^32 ms, about 49.7 days.
    zufall.seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    ChipsAnlegen();
    startScore();
    stand.Ruhezeit = 0;
    ErgebnisP->setBevel(ui::Label::Bevel::None);
    ui::setFontColour(zgbL, QColor(196, 196, 0));
    ui::setColour(AufgabeM, QColor(192, 192, 255));
    PunkteZaehlen();
    stand.Beenden = false;
    // Has to come after ChipsAnlegen, which fills Chips with the cells handed over here.
    aids->activated(Chips);
}

void TMosaikaF::ChipsAnlegen()
{
    for (int k = 0; k < CellCount; ++k) {
        // SpielP as parent owns the cell and deletes it, and it is also by the parent that the
        // accessibility code knows a cell.
        auto *cell = new ui::Label(SpielP);
        Chips[k] = cell;
        // Without this, a child made before its parent is shown would appear together with it.
        cell->hide();
        // The cells share one slot, the one a click on the documentation uses by its name, so a
        // click on any cell does the same call.
        connect(cell, &ui::Label::clicked, this, &TMosaikaF::DokuMClick);
    }
}
