// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 61 components of the main window, by the names the game uses for them.

class QLineEdit;
class QPushButton;
class QTimer;

namespace ui {

class Label;
class Memo;

// Every pointer is null until it is assigned, and the struct deletes nothing, so the widgets need
// an owner elsewhere.
struct Components {
    // Direct children of the window, bottom to top.
    Label *HilfeL = nullptr;
    // HymneM must hold its text before this is shown, as the Announcer reads that text out on the
    // Show event.
    Label *HymneP = nullptr;
    Memo *WidmungsM = nullptr;
    Label *SpielfeldP = nullptr;
    Memo *DokuM = nullptr;
    QPushButton *CheckB = nullptr;
    Label *ArbeitsP = nullptr;
    Label *SummenP = nullptr;
    Label *TitelP = nullptr;
    Label *EndeP = nullptr;
    Label *WeiterP = nullptr;
    Label *StartP = nullptr;
    // Past the idle limit, the clock submits the answer 0/1 if this is shown, and starts or
    // continues the game if it is hidden.
    Label *HintP = nullptr;
    // Warte() ends only after Timer1Timer() has set stand.Takt often enough or stand.Beenden is
    // set, so a stopped timer would hold it up.
    QTimer *Timer1 = nullptr;

    // The board.
    Label *SpielP = nullptr;

    // The work area.
    Label *Bruchstrich1L = nullptr;
    Label *ZaehlerEingabeL = nullptr;
    Label *NennerEingabeL = nullptr;
    Memo *AufgabeM = nullptr;
    QLineEdit *ZaehlerE = nullptr;
    QLineEdit *NennerE = nullptr;
    Label *ErgebnisP = nullptr;
    // judgeAnswer() disables this before judging; while it stays visible but disabled, CheckB
    // announces an unchanged answer instead of judging again.
    Label *CheckP = nullptr;
    QPushButton *StartB = nullptr;
    QPushButton *WeiterB = nullptr;
    Label *PunkteP = nullptr;
    Label *GleichP = nullptr;
    Label *ZaehlerL = nullptr;
    Label *NennerL = nullptr;
    Label *Bruchstrich2L = nullptr;
    // While HintP is shown, both check labels stay blue up to idle tick 400, then swap blue and
    // white at 405, 410 and so on.
    Label *Check1L = nullptr;
    Label *Check2L = nullptr;
    Label *PunkteTitelL = nullptr;
    Label *PunkteL = nullptr;
    Label *MeldungL = nullptr;
    Label *GleichL = nullptr;

    // The sum row.
    Label *zgbL = nullptr;
    Label *BruchstrichGelbL = nullptr;
    Label *ngbL = nullptr;
    Label *plus1L = nullptr;
    Label *zhgnL = nullptr;
    Label *BruchstrichHGruenL = nullptr;
    Label *nhgnL = nullptr;
    Label *plus2L = nullptr;
    Label *zhrtL = nullptr;
    Label *BruchstrichHRotL = nullptr;
    Label *nhrtL = nullptr;
    Label *plus3L = nullptr;
    Label *zdgnL = nullptr;
    Label *BruchstrichDGruenL = nullptr;
    Label *ndgnL = nullptr;
    Label *plus4L = nullptr;
    Label *zdrtL = nullptr;
    Label *BruchstrichDRotL = nullptr;
    Label *ndrtL = nullptr;
    Label *gleich1L = nullptr;

    // The title bar and the overlays' contents.
    Label *VersionsL = nullptr;
    Label *TitelL = nullptr;
    Label *wwwL = nullptr;
    Memo *HymneM = nullptr;
    Label *HintL = nullptr;
};

} // namespace ui
