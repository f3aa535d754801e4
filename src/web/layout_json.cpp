// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_json.h"

#include "flow/accessible_texts.h"
#include "text/noop.h"
#include "text/text.h"
#include "window/controller.h"
#include "window/layout.h"

#include <cstdio>

namespace web {

namespace {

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

std::string part(const window::Part &p)
{
    std::string out = '{' + field("name", quoted(p.name)) + ',' + field("kind", quoted(kindName(p.kind)));
    if (p.parent)
        out += ',' + field("parent", quoted(p.parent));
    out += ',' + number("x", p.bounds.x) + ',' + number("y", p.bounds.y) + ',' + number("w", p.bounds.width)
        + ',' + number("h", p.bounds.height) + ',' + field("text", quoted(p.text));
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

// What only the page says: a tab cannot close itself, so the end of the game is a notice.
std::string pageTexts()
{
    //: The page's notice after "Programm-Ende" in the browser, where a tab cannot close itself.
    const std::string ended = text::translate("Web", "Das Spiel ist beendet. Du kannst dieses Fenster jetzt schließen.");
    //: The button on the browser page's notice that starts the game afresh.
    const std::string again = text::translate("Web", "Neues Spiel");
    return '{' + field("ended", quoted(ended)) + ',' + field("newGame", quoted(again)) + '}';
}

// What the settings ask of the page itself: the aids, the record, the lock, ?einstellungen.
std::string settingsFields(const Parameters &p)
{
    return flag("muster", p.muster) + ',' + flag("ziffernblock", p.ziffernblock) + ',' + flag("protokoll", p.protokoll)
        + ',' + flag("kiosk", p.classroom.kiosk) + ',' + flag("vollbild", p.vollbild) + ','
        + flag("ohneMauszeiger", p.ohneMauszeiger) + ',' + field("einstellungen", quoted(p.einstellungen));
}

} // namespace

std::string layoutJson(const Parameters &parameters)
{
    std::string parts;
    for (const window::Part &p : window::formLayout()) {
        if (p.kind == window::Kind::Timer)
            continue;
        parts += (parts.empty() ? "" : ",") + part(p);
    }
    std::string clickable;
    for (const char *name : window::Controller::clickable())
        clickable += (clickable.empty() ? "" : ",") + quoted(name);
    std::string problems;
    for (const std::string &problem : parameters.problems)
        problems += (problems.empty() ? "" : ",") + quoted(problem);
    return '{' + field("language", quoted(text::language())) + ',' + number("tick", parameters.taktMs) + ','
        + field("problems", '[' + problems + ']') + ',' + settingsFields(parameters) + ','
        + number("width", window::OuterWidth) + ',' + number("height", window::OuterHeight) + ','
        + number("colour", window::windowDesignColour()) + ',' + field("font", font(window::windowFont()))
        + ',' + field("parts", '[' + parts + ']') + ',' + field("clickable", '[' + clickable + ']') + ','
        + field("texts", pageTexts()) + '}';
}

} // namespace web
