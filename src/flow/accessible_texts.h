// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says about the window's components: a German name, a description
// where the name is not enough, and the kind of control each one acts as.

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace flow {

enum class AccessibleKind : std::uint8_t {
    Text,   // shows text
    Button, // a panel that acts when clicked
    Group,  // holds other components
    Alert,  // carries the messages that are read out as they come
    // Left out for assistive tools, its children in its place: a panel drawn over the
    // button that takes the focus and presents it, or a frame around what it frames.
    Unpresented,
};

struct AccessibleText {
    const char *component; // the component's name
    QString name{};
    QString description{};
    AccessibleKind kind = AccessibleKind::Text;
    bool withText = false; // the shown text follows the name: "Punkte: 12"
};

// The component that carries the announcements.
inline constexpr const char *AnnouncementName = "Ansage";

const std::vector<AccessibleText> &accessibleTexts();

// The row of a component, if it has one.
const AccessibleText *accessibleText(const QString &component);

// The name a label presents: the row's name, followed by the shown text when the row says
// so; without a row, the shown text. Line breaks read as blanks.
QString accessibleName(const AccessibleText *row, const QString &shown);

// A board cell: its colour (index 0 to 4, none for a cell without one) and its place,
// counted from 1.
QString Zellname(std::optional<std::uint8_t> colour, int row, int column);

// A row's and a column's heading in the board's table, counted from 1.
QString Zeilenname(int row);
QString Spaltenname(int column);

// One fraction of the sum row: its colour index and its two figures.
struct SumTerm {
    std::uint8_t colour = 0;
    QString zaehler;
    QString nenner;
};

// The board's description while it is a table that the keys walk.
QString SpielfeldTasten();

// The sum row read as one line: "Summe: gelb 1/3 + hellgrün 2/3 = 1 (Ganzes)".
QString Summenname(const std::vector<SumTerm> &terms, bool whole);

} // namespace flow
