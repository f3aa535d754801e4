// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogues as the build writes them from the translation files (tools/ts_catalogue.py):
// one table per language, its entries sorted by context, then source, as bytes.

#include <span>
#include <string_view>

namespace text::catalogue {

struct Entry {
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

struct Table {
    std::string_view code;
    std::span<const Entry> entries;
};

// Every language but German, the language of the sources.
std::span<const Table> tables();

} // namespace text::catalogue
