// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include "text/text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>

namespace language {

namespace {

struct Known {
    const char *code;
    const char *name;
};

constexpr std::array<Known, 4> Languages{{
    {"de", "Deutsch"},
    {"en", "English"},
    {"tr", "Türkçe"},
    {"uk", "Українська"},
}};

// The catalogues of the language in use: the game's own (none for German, the source) and
// Qt's. They outlive an application object, so that a second one gets them again.
struct Catalogues {
    QString code = QString::fromLatin1(Source);
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
};

Catalogues &catalogues()
{
    static Catalogues c;
    return c;
}

void install(QTranslator *translator)
{
    if (translator && !translator->isEmpty())
        QCoreApplication::installTranslator(translator);
}

void uninstall(std::unique_ptr<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

QStringList available()
{
    QStringList codes;
    for (const Known &known : Languages)
        codes << QString::fromLatin1(known.code);
    return codes;
}

QString nativeName(const QString &code)
{
    for (const Known &known : Languages) {
        if (code == QLatin1String(known.code))
            return QString::fromUtf8(known.name);
    }
    return {};
}

bool isAvailable(const QString &code)
{
    return !nativeName(code).isEmpty();
}

QString systemChoice()
{
    // "C" and "POSIX" name no language; they fall through to German.
    const QStringList wanted = QLocale::system().uiLanguages();
    for (const QString &entry : wanted) {
        const QString code = entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (isAvailable(code.toLower()))
            return code.toLower();
    }
    return QString::fromLatin1(Source);
}

void use(const QString &code)
{
    Catalogues &c = catalogues();
    uninstall(c.game);
    uninstall(c.qt);
    c.code = isAvailable(code) ? code : QString::fromLatin1(Source);

    if (c.code != QLatin1String(Source)) {
        c.game = std::make_unique<QTranslator>();
        if (!c.game->load(QStringLiteral(":/i18n/mosaika_%1.qm").arg(c.code)))
            qWarning("The catalogue of language %s is missing.", qPrintable(c.code));
    }
    c.qt = std::make_unique<QTranslator>();
    // Without Qt's catalogue Qt's own words stay English; the game's texts are unaffected.
    if (c.qt->load(QStringLiteral("qtbase_%1").arg(c.code),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(c.qt.get());
    install(c.game.get());

    // The rules' texts, which know no Qt, find theirs in the same catalogue.
    text::setLanguage(c.code.toStdString());
    text::installLookup([](const char *context, const char *source) {
        return translated(context, source).toStdString();
    });
}

QString translated(const char *context, const char *source)
{
    const Catalogues &c = catalogues();
    if (c.game) {
        if (QString text = c.game->translate(context, source); !text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

QString current()
{
    return catalogues().code;
}

QLocale locale()
{
    return QLocale(current());
}

} // namespace language
