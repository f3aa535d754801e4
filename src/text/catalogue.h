// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's catalogues for builds without Qt, made at build time from the translation
// files: what the Qt translator finds there, found here too.

#include <span>
#include <string_view>

namespace text {

struct CatalogueLanguage {
    std::string_view code;
    std::string_view name; // in the language itself: "Deutsch", "English", ...
};

// The languages the game speaks, German first.
std::span<const CatalogueLanguage> catalogueLanguages();

// The first of the languages a browser or system asks for (tags such as "en-GB" or "uk",
// separated by commas, the preferred first) that the game speaks, by its primary subtag;
// German when none is.
std::string_view catalogueChoice(std::string_view wanted);

// Speaks the language from now on (text::translate, text::language). German, the language
// the texts are written in, when the code names none the game speaks: then false.
bool useCatalogue(std::string_view code);

} // namespace text
