// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's layout as data, for every front end: one row per component, in creation
// order, so that among siblings a later row lies above an earlier one. Places are in pixels
// relative to the parent's client area, font sizes em heights in pixels.

#include "game/rect.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace window {

// A colour as 0xRRGGBB.
using Colour = std::uint32_t;

// The desktop's colours for text, the face of controls and the background of text boxes.
inline constexpr Colour WindowText = 0x000000;
inline constexpr Colour ButtonFace = 0xF0F0F0;
inline constexpr Colour WindowColour = 0xFFFFFF;

// The named colours of the layout.
inline constexpr Colour Black = 0x000000;
inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Navy = 0x000080;
inline constexpr Colour Blue = 0x0000FF;
inline constexpr Colour Aqua = 0x00FFFF;
inline constexpr Colour Purple = 0x800080;
inline constexpr Colour Fuchsia = 0xFF00FF;
inline constexpr Colour Red = 0xFF0000;
inline constexpr Colour Maroon = 0x800000;
inline constexpr Colour Yellow = 0xFFFF00;
inline constexpr Colour Lime = 0x00FF00;
inline constexpr Colour Green = 0x008000;
inline constexpr Colour Silver = 0xC0C0C0;
inline constexpr Colour Gray = 0x808080;

// Labels and panels are one kind: a text on an opaque background, with or without a bevel.
enum class Kind : std::uint8_t { Label, Memo, Entry, Button, Timer };

// Where a text stands: along the top (left, right or centred), or centred both ways as a
// panel's caption.
enum class Align : std::uint8_t { Left, Right, Centred, Caption };

// A raised bevel one pixel wide, or none.
enum class Bevel : std::uint8_t { None, Raised };

struct Font {
    const char *face; // the Windows face the layout names
    int px;
    Colour colour;
    bool bold = false;
    bool italic = false;
};

struct Part {
    const char *name;
    Kind kind;
    const char *parent = nullptr; // nullptr: the window itself
    game::Rect bounds{};
    std::string text{};              // in the language in use
    std::optional<Colour> colour{};  // none: the parent's colour shows
    std::optional<Font> font{};      // none: the parent's font
    Align align = Align::Left;
    Bevel bevel = Bevel::None;
    bool visible = true;
    bool enabled = true;
    bool readOnly = false;
    int tabOrder = -1; // among siblings; -1 for components that take no part
    int maxLength = 0;
    bool scrollBar = false;
    bool closesOnClick = false; // a memo that a click into it closes takes no focus by that click
    bool linesByHand = false;   // a memo whose text is broken into lines by hand
    bool blinks = false;        // a label whose text blinks: its text colour is its own
};

// The window's size on the screen, its frame included: the client area where the window
// system draws no frame.
inline constexpr int OuterWidth = 922;
inline constexpr int OuterHeight = 719;

// Every component, in creation order; made on each call, in the language in use.
std::vector<Part> formLayout();

// The window's own font: every component without a font of its own inherits it.
Font windowFont();
// The window's design colour.
Colour windowDesignColour();

// The free face metric-compatible with each Windows face the layout names.
struct FaceSubstitute {
    const char *face;
    const char *substitute;
};
std::span<const FaceSubstitute> faceSubstitutes();

} // namespace window
