// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the game speaks and the one it speaks now. German is the language the texts
// are written in; the others come as catalogues compiled into the program, each with Qt's
// own catalogue for the words Qt itself shows.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace language {

// The language the texts are written in, and the one spoken when no other fits.
inline constexpr const char *Source = "de";

// The codes of the languages the game speaks, German first.
QStringList available();

// The language's name in itself: "Deutsch", "English", ...
QString nativeName(const QString &code);

bool isAvailable(const QString &code);

// The first of the system's languages that the game speaks; German when none does.
QString systemChoice();

// Speaks the language from now on: its catalogues replace those of the language before.
// Needs the application object; call it again for a new application object.
void use(const QString &code);

// A text of the game's catalogue in the language in use, also while no application object
// exists (as before the window's application, when its zoom is fixed); the source text when
// the catalogue lacks it. Mark the text with QT_TRANSLATE_NOOP for the translators.
QString translated(const char *context, const char *source);

// The language in use: German until use() chooses another.
QString current();

// The locale of the language in use, for its upper-casing.
QLocale locale();

// A table of texts made in the language in use, and made anew, in the same place, when the
// language has changed since: what it hands out stays valid.
template <typename T>
class InLanguage {
public:
    explicit InLanguage(T (*make)())
        : make_(make)
    {
    }

    const T &get()
    {
        if (code_ != current()) {
            value_ = make_();
            code_ = current();
        }
        return value_;
    }

private:
    T (*make_)();
    T value_{};
    QString code_;
};

} // namespace language
