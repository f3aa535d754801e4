// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_json.h"

#include "flow/accessible_texts.h"
#include "flow/board_keys.h"
#include "flow/sum_row.h"
#include "flow/window_keys.h"
#include "game/patterns.h"
#include "pad/pad_keys.h"
#include "text/noop.h"
#include "text/text.h"
#include "window/colours.h"
#include "window/controller.h"
#include "window/layout.h"

#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

namespace web {

std::string quoted(std::string_view s)
{
    std::string out = "\"";
    for (const char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

namespace {

std::string field(const char *key, const std::string &value)
{
    return quoted(key) + ':' + value;
}

std::string flag(const char *key, bool value)
{
    return field(key, value ? "true" : "false");
}

std::string number(const char *key, long long value)
{
    return field(key, std::to_string(value));
}

const char *substituteFor(const char *face)
{
    for (const window::FaceSubstitute &s : window::faceSubstitutes()) {
        if (std::string_view(s.face) == face)
            return s.substitute;
    }
    return face;
}

std::string font(const window::Font &f)
{
    // "Arial Black" is a face of its own whose regular style is already heavy.
    const int weight = std::string_view(f.face) == "Arial Black" ? 900 : f.bold ? 700 : 400;
    return '{' + field("face", quoted(substituteFor(f.face))) + ',' + number("px", f.px) + ','
        + number("colour", f.colour) + ',' + number("weight", weight) + ',' + flag("italic", f.italic) + '}';
}

const char *kindName(window::Kind kind)
{
    switch (kind) {
    case window::Kind::Label:
        return "label";
    case window::Kind::Memo:
        return "memo";
    case window::Kind::Entry:
        return "entry";
    case window::Kind::Button:
        return "button";
    case window::Kind::Timer:
        break;
    }
    return "timer";
}

const char *alignName(window::Align align)
{
    switch (align) {
    case window::Align::Left:
        return "left";
    case window::Align::Right:
        return "right";
    case window::Align::Centred:
        return "centred";
    case window::Align::Caption:
        break;
    }
    return "caption";
}

const char *kindName(flow::AccessibleKind kind)
{
    switch (kind) {
    case flow::AccessibleKind::Text:
        return "text";
    case flow::AccessibleKind::Button:
        return "button";
    case flow::AccessibleKind::Group:
        return "group";
    case flow::AccessibleKind::Alert:
        return "alert";
    case flow::AccessibleKind::Unpresented:
        break;
    }
    return "unpresented";
}

// What a screen reader says of the component, as on the desktop.
std::string accessible(const flow::AccessibleText &row)
{
    return '{' + field("name", quoted(row.name)) + ',' + field("description", quoted(row.description)) + ','
        + field("kind", quoted(kindName(row.kind))) + '}';
}

std::string list(const std::vector<std::string> &items)
{
    std::string out;
    for (const std::string &item : items)
        out += (out.empty() ? "" : ",") + item;
    return '[' + out + ']';
}

std::string rect(const game::Rect &r)
{
    return number("x", r.x) + ',' + number("y", r.y) + ',' + number("w", r.width) + ',' + number("h", r.height);
}

std::string part(const window::Part &p)
{
    std::string out = '{' + field("name", quoted(p.name)) + ',' + field("kind", quoted(kindName(p.kind)));
    if (p.parent)
        out += ',' + field("parent", quoted(p.parent));
    out += ',' + rect(p.bounds) + ',' + field("text", quoted(p.text));
    if (p.colour)
        out += ',' + number("colour", *p.colour);
    if (p.font)
        out += ',' + field("font", font(*p.font));
    out += ',' + field("align", quoted(alignName(p.align))) + ',' + flag("bevel", p.bevel == window::Bevel::Raised)
        + ',' + flag("visible", p.visible) + ',' + flag("enabled", p.enabled) + ','
        + flag("readOnly", p.readOnly) + ',' + number("tabOrder", p.tabOrder) + ','
        + number("maxLength", p.maxLength) + ',' + flag("scrollBar", p.scrollBar) + ','
        + flag("closesOnClick", p.closesOnClick);
    if (const flow::AccessibleText *row = flow::accessibleText(p.name))
        out += ',' + field("accessible", accessible(*row));
    return out + '}';
}

std::string real(const char *key, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return field(key, text);
}

// Each cell colour with its pattern, the patterns' geometry, and what shows them besides the
// cells: the "=" field with its sign (a halo around the sign), and the figures of the sum row,
// which turn into swatches of their colour.
std::string patterns()
{
    std::vector<std::string> colours;
    std::vector<std::string> summands;
    for (std::uint8_t index = 0; index < game::CellColourCount; ++index) {
        const game::Pattern p = game::Muster(index);
        const char *motif = p.motif == game::Motif::Dots ? "dots" : p.motif == game::Motif::Stripes ? "stripes" : "plain";
        const window::Colour colour = window::colours::fromBgr(game::Farben[index]);
        colours.push_back('{' + number("colour", colour) + ',' + field("motif", quoted(motif)) + ','
                          + field("slant", quoted(p.slant == game::Slant::Rising ? "rising" : "falling")) + ','
                          + number("ink", window::colours::fromBgr(p.ink)) + '}');
        const flow::SummandLabels *s = flow::Summand(index);
        summands.push_back('{' + number("colour", colour) + ',' + field("parts", list({quoted(s->zaehler), quoted(s->nenner)}))
                           + '}');
    }
    return '{' + field("key", quoted(flow::PatternKeyName)) + ',' + field("colours", list(colours)) + ','
        + field("summands", list(summands)) + ',' + field("own", list({quoted("GleichP"), quoted("GleichL")})) + ','
        + field("halo", list({quoted("GleichL")})) + ',' + real("rowSpacing", game::RowSpacing) + ','
        + real("stripeWidth", game::StripeWidth) + ',' + real("dotStep", game::DotStep) + ','
        + real("dotRadius", game::DotRadius) + '}';
}

const char *roleName(pad::Role role)
{
    switch (role) {
    case pad::Role::Digit:
        return "digit";
    case pad::Role::Delete:
        return "delete";
    case pad::Role::Switch:
        return "switch";
    case pad::Role::Enter:
        break;
    }
    return "enter";
}

// The number pad beside the window, as the desktop places it.
std::string numberPad()
{
    std::vector<std::string> keys;
    for (const pad::Key &key : pad::keys()) {
        keys.push_back('{' + field("name", quoted(key.objectName)) + ',' + field("role", quoted(roleName(key.role)))
                       + ',' + field("keyboard", quoted(key.keyboard)) + ',' + field("caption", quoted(key.caption))
                       + ',' + field("accessible", quoted(key.accessibleName)) + ',' + rect(pad::keyRect(key)) + '}');
    }
    return '{' + field("name", quoted(pad::padName())) + ',' + rect(pad::padRect()) + ','
        + number("growth", pad::padGrowth()) + ',' + number("light", pad::LightMs) + ',' + field("keys", list(keys))
        + '}';
}

// The board as a grid for screen readers: a control between the question and the numerator,
// as the desktop's board reader makes it, walked square by square by these keys.
std::string board()
{
    std::vector<std::string> keys;
    for (const std::string_view key : flow::BoardKeys)
        keys.push_back(quoted(key));
    return '{' + field("name", quoted("SpielP")) + ',' + field("after", quoted("AufgabeM")) + ','
        + field("before", quoted("ZaehlerE")) + ',' + field("keys", list(keys)) + '}';
}

// What only the page says: a tab cannot close itself, so the end of the game is a notice.
// Texts of the page, each under its key, in the language in use.
using Texts = std::initializer_list<std::pair<const char *, const char *>>;

std::string translated(Texts texts)
{
    std::string fields;
    for (const auto &[key, german] : texts)
        fields += (fields.empty() ? "" : ",") + field(key, quoted(text::translate("Web", german)));
    return '{' + fields + '}';
}

// What the page tells the teacher, once each, when the class record may be lost.
std::string recordTexts()
{
    return translated({
        //: The browser does not let the page store the class record (a private window, a setting).
        {"blocked", QT_TRANSLATE_NOOP("Web", "Dieser Browser lässt kein Protokoll speichern (ein privates Fenster oder eine Einstellung); das Spiel geht ohne Protokoll weiter.")},
        //: The browser's storage is full: no more lines of the class record are kept.
        {"full", QT_TRANSLATE_NOOP("Web", "Der Speicher dieses Browsers ist voll; das Protokoll wird nicht weitergeschrieben.")},
        //: The site's data (with the class record) was cleared in the browser while a game ran.
        {"cleared", QT_TRANSLATE_NOOP("Web", "Die Daten dieser Seite wurden während des Spiels gelöscht, mit den Protokollen bis dahin; das Protokoll geht von hier an weiter.")},
        //: The browser did not grant persistent storage: it may delete the record when space runs short,
        //: and a private window deletes it when it closes.
        {"refused", QT_TRANSLATE_NOOP("Web", "Der Browser sagt nicht zu, das Protokoll dauerhaft zu behalten (ein privates Fenster löscht es beim Schließen); bitte bald einsammeln.")},
    });
}

// The teacher's panel: the record kept in this browser taken out, cleared, the report page.
std::string teacherTexts()
{
    return translated({
        //: Title of the teacher's panel in the browser (opened by the teacher's keys).
        {"title", QT_TRANSLATE_NOOP("Web", "Protokolle in diesem Browser")},
        //: %1: how many games' record files the browser keeps.
        {"count", QT_TRANSLATE_NOOP("Web", "Gespeicherte Spiele: %1")},
        //: Button: saves every record file as one archive (.zip).
        {"download", QT_TRANSLATE_NOOP("Web", "Alle herunterladen")},
        //: Button on a tablet: hands every record file, as one archive, to the device's share sheet.
        {"share", QT_TRANSLATE_NOOP("Web", "Alle teilen …")},
        //: On a tablet that can share files: how the archive gets to the teacher's computer.
        {"byShare", QT_TRANSLATE_NOOP("Web", "„Alle teilen …“ schickt das Archiv über das Teilen-Menü des Geräts an Ihren Rechner: per E-Mail, AirDrop, Nearby Share oder in eine Cloud.")},
        //: On a tablet that cannot share files: how the archive gets to the teacher's computer.
        {"byDownload", QT_TRANSLATE_NOOP("Web", "„Alle herunterladen“ legt das Archiv in die Downloads des Geräts; von dort kommt es per Kabel, E-Mail oder Cloud an Ihren Rechner.")},
        //: Heading of what the teacher should know: problems with the settings and the record.
        {"notes", QT_TRANSLATE_NOOP("Web", "Hinweise")},
        //: Button: asks, then removes every record file from the browser.
        {"clear", QT_TRANSLATE_NOOP("Web", "Alle löschen …")},
        {"ask", QT_TRANSLATE_NOOP("Web", "Alle Protokolle in diesem Browser löschen?")},
        {"yes", QT_TRANSLATE_NOOP("Web", "Ja, löschen")},
        {"no", QT_TRANSLATE_NOOP("Web", "Nein")},
        //: Link to the report page, which reads the downloaded records.
        {"report", QT_TRANSLATE_NOOP("Web", "Auswertung öffnen")},
        //: Button: saves the game with the class's settings as a package (SCORM, .zip) for the
        //: school's learning platform (Moodle, ILIAS, OPAL).
        {"package", QT_TRANSLATE_NOOP("Web", "Lernpaket für die Lernplattform herunterladen")},
        //: The package for the learning platform could not be made (say, without network).
        {"packageFailed", QT_TRANSLATE_NOOP("Web", "Das Lernpaket ließ sich nicht zusammenstellen; bitte mit Netz noch einmal versuchen.")},
        //: Button: ends a game locked for the class.
        {"end", QT_TRANSLATE_NOOP("Web", "Spiel beenden")},
        {"close", QT_TRANSLATE_NOOP("Web", "Schließen")},
    });
}

// What the page says once when the learning platform it runs in does not take the results.
std::string platformTexts()
{
    return translated({
        //: The learning platform (Moodle, ...) does not take the game's results; the child plays on.
        {"notSaved", QT_TRANSLATE_NOOP("Web", "Die Lernplattform speichert die Ergebnisse gerade nicht. Du kannst trotzdem weiterspielen.")},
    });
}

// What the page says instead of the game on a screen too small to read it: turn the device
// where it would fit across, else another device.
std::string screenTexts()
{
    return translated({
        //: Shown instead of the game on a device held upright whose screen is too narrow for it.
        {"turn", QT_TRANSLATE_NOOP("Web", "Der Bildschirm ist zu schmal für das Spiel. Drehe das Gerät bitte quer.")},
        //: Shown instead of the game on a screen (a phone, a small window) too small to read it.
        {"larger", QT_TRANSLATE_NOOP("Web", "Der Bildschirm ist zu klein für das Spiel. Spiele bitte an einem Tablet oder Computer, oder mach das Fenster größer.")},
    });
}

std::string pageTexts()
{
    //: The page's notice after "Programm-Ende" in the browser, where a tab cannot close itself.
    const std::string ended = text::translate("Web", "Das Spiel ist beendet. Du kannst dieses Fenster jetzt schließen.");
    //: The button on the browser page's notice that starts the game afresh.
    const std::string again = text::translate("Web", "Neues Spiel");
    return '{' + field("ended", quoted(ended)) + ',' + field("newGame", quoted(again)) + ','
        + field("record", recordTexts()) + ',' + field("teacher", teacherTexts()) + ','
        + field("platform", platformTexts()) + ',' + field("screen", screenTexts()) + '}';
}

// The question's text at the smallest size a child still reads it, in CSS pixels: on a
// smaller screen the page asks for another one rather than show the game. A learning
// platform's frame beside its course menu (some 650 × 660) shows it at 11 pixels; a phone at
// 8 or less.
std::string readable()
{
    return '{' + field("part", quoted("AufgabeM")) + ',' + number("px", 10) + '}';
}

// The check field lies over the result field, whose words and figures are then nobody's to
// read: the eye does not see them, a screen reader should not say them.
std::string covers()
{
    return '{' + field("CheckP", quoted("ErgebnisP")) + '}';
}

// What the settings ask of the page itself: the aids, the record, the lock, ?einstellungen, the
// teacher's panel (?lehrer, and how long the title is held to open it), the line for the
// teacher, and the settings a package for the learning platform takes along.
std::string settingsFields(const Parameters &p)
{
    return flag("muster", p.muster) + ',' + flag("ziffernblock", p.ziffernblock) + ',' + flag("protokoll", p.protokoll)
        + ',' + flag("kiosk", p.classroom.kiosk) + ',' + flag("vollbild", p.vollbild) + ','
        + flag("ohneMauszeiger", p.ohneMauszeiger) + ',' + field("einstellungen", quoted(p.einstellungen)) + ','
        + flag("lehrer", p.lehrer) + ',' + number("teacherHold", TeacherHoldTicks * p.taktMs) + ','
        + field("problemsLine", quoted(p.problemsLine)) + ',' + field("klassenEinstellungen", quoted(p.klassenEinstellungen));
}

} // namespace

std::string layoutJson(const Parameters &parameters)
{
    std::vector<std::string> parts;
    for (const window::Part &p : window::formLayout()) {
        if (p.kind != window::Kind::Timer)
            parts.push_back(part(p));
    }
    std::vector<std::string> clickable;
    for (const char *name : window::Controller::clickable())
        clickable.push_back(quoted(name));
    std::vector<std::string> problems;
    for (const std::string &problem : parameters.problems)
        problems.push_back(quoted(problem));
    return '{' + field("language", quoted(text::language())) + ',' + number("tick", parameters.taktMs) + ','
        + field("problems", list(problems)) + ',' + settingsFields(parameters) + ','
        + number("width", window::OuterWidth) + ',' + number("height", window::OuterHeight) + ','
        + number("colour", window::windowDesignColour()) + ',' + field("font", font(window::windowFont()))
        + ',' + field("parts", list(parts)) + ',' + field("clickable", list(clickable)) + ','
        + field("texts", pageTexts()) + ',' + field("patterns", patterns()) + ','
        + field("pad", numberPad()) + ',' + field("board", board()) + ',' + field("readable", readable()) + ','
        + field("covers", covers()) + '}';
}

} // namespace web
