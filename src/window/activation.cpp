// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up at the window's first activation.

#include "colours.h"
#include "controller.h"
#include "flow/memo_texts.h"
#include "text/text.h"

#include <chrono>

namespace window {

namespace {

// A neutral address: the maker's site is not ours to name.
constexpr const char *MakerAddress = "www.example.org";

} // namespace

// Meant to run once: it reads HilfeL back and puts a line break in front, so a second call would
// push that text down by another line, and it would also reseed zufall.
void Controller::FormActivate()
{
    constexpr Rgb workArea = 0xC040C0;
    constexpr Rgb background = 0xE060E0;
    constexpr Rgb sumFigure = 0xE0E0FF;

    view_.setColour("MosaikaF", background);
    for (const char *part : {"ArbeitsP", "GleichP", "GleichL", "SummenP"})
        view_.setColour(part, workArea);
    view_.setColour("PunkteP", background);
    view_.setFontColour("EndeP", 0xE0C0E0);
    view_.setColour("ErgebnisP", 0xFFC0FF);
    view_.setColour("HintP", 0xC020A0);
    view_.setColour("HintL", 0xE040C0);
    view_.setColour("ZaehlerE", sumFigure);
    view_.setColour("NennerE", sumFigure);
    view_.setColour("WeiterP", background);
    view_.setColour("StartP", background);
    view_.setColour("HilfeL", workArea);
    view_.setText("HilfeL", '\n' + view_.text("HilfeL"));
    view_.setColour("HymneM", 0xE04040);
    view_.setFontColour("zhgnL", 0x40C040);
    // One box colour for all ten figures replaces the white from formLayout. Their font colours
    // stay as laid out, except for zhgnL above and zgbL below.
    for (const char *figure : {"ngbL", "zgbL", "nhgnL", "zhgnL", "nhrtL", "zhrtL", "ndgnL", "zdgnL", "ndrtL", "zdrtL"})
        view_.setColour(figure, sumFigure);
    // Locked for the classroom, the invitation must not point to the hidden end field.
    if (classroom.kiosk)
        view_.setText("AufgabeM", flow::EinladungGesperrt());
    view_.setText("VersionsL", "Orvelin\nv. 3.4 vi/mmv");
    view_.setFontColour("HintL", 0x4040C0);
    Hinweis(0);
    view_.setText("wwwL", text::translate("Window", "Freeware") + '\n' + MakerAddress);
    Modus('s');
    // The cast keeps the low 32 bits of the millisecond count, so seeds repeat after 2^32 ms,
    // about 49.7 days.
    zufall.seed(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::system_clock::now().time_since_epoch())
                                               .count()));
    // FeldAufbauen only shows, colours and hides cells, so they are created here, ahead of the
    // first board.
    view_.createCells();
    startScore();
    stand.Ruhezeit = 0;
    view_.removeBevel("ErgebnisP");
    view_.setFontColour("zgbL", 0xC4C400);
    view_.setColour("AufgabeM", 0xC0C0FF);
    PunkteZaehlen();
    // While this is set, CheckPClick ignores checks and the waits stop looping.
    stand.Beenden = false;
}

} // namespace window
