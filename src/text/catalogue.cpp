// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "catalogue_data.h"
#include "text.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

namespace text {

namespace {

// Serves translations from catalogues compiled into the program. useCatalogue picks a table by
// language code, keeps its entries in inUse and installs lookUp, which then answers
// text::translate by binary search; a text the table lacks comes back as its source. German has no
// table, so choosing it removes the lookup again. The order of Languages matters, as its front is
// the fallback of both catalogueChoice and useCatalogue.
constexpr std::array<CatalogueLanguage, 4> Languages{{
    {"de", "Deutsch"},
    {"en", "English"},
    {"tr", "Türkçe"},
    {"uk", "Українська"},
}};

std::span<const catalogue::Entry> inUse;

std::string lookUp(const char *context, const char *source)
{
    const auto keyOf = [](const catalogue::Entry &e) { return std::tie(e.context, e.source); };
    const catalogue::Entry wanted{context, source, {}};
    // Finds an entry only if the table is sorted by context, then source, under this same byte
    // comparison.
    const auto found = std::lower_bound(inUse.begin(), inUse.end(), wanted,
                                        [&](const catalogue::Entry &a, const catalogue::Entry &b) {
                                            return keyOf(a) < keyOf(b);
                                        });
    if (found != inUse.end() && keyOf(*found) == keyOf(wanted))
        return std::string(found->translation);
    return source;
}

const catalogue::Table *tableOf(std::string_view code)
{
    const auto tables = catalogue::tables();
    const auto found = std::find_if(tables.begin(), tables.end(),
                                    [code](const catalogue::Table &t) { return t.code == code; });
    return found == tables.end() ? nullptr : &*found;
}

} // namespace

std::span<const CatalogueLanguage> catalogueLanguages()
{
    return Languages;
}

std::string_view catalogueChoice(std::string_view wanted)
{
    while (!wanted.empty()) {
        const std::size_t comma = wanted.find(',');
        std::string_view tag = wanted.substr(0, comma);
        wanted = comma == std::string_view::npos ? std::string_view() : wanted.substr(comma + 1);
        // For "fr-CH, en-GB" the first round gives "fr", which matches nothing; the second cuts "
        // en-GB" to " en", and the loop below drops the blank, leaving "en".
        tag = tag.substr(0, tag.find_first_of("-_"));
        std::string code;
        for (const char c : tag) {
            if (c != ' ')
                code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        for (const CatalogueLanguage &language : Languages) {
            if (language.code == code)
                return language.code;
        }
    }
    return Languages.front().code;
}

bool useCatalogue(std::string_view code)
{
    const std::string_view german = Languages.front().code;
    const catalogue::Table *table = tableOf(code);
    inUse = table ? table->entries : std::span<const catalogue::Entry>{};
    installLookup(table ? &lookUp : nullptr);
    setLanguage(table ? code : german);
    // "de" has no table and still succeeds; "fr" has none either, so German is spoken and the
    // result is false.
    return table || code == german;
}

} // namespace text
