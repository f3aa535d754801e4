// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues that builds without Qt compile in, written from the translation files: for
// every message of every file, the same text as Qt's translator gives the desktop.

#include "language/language.h"
#include "language_rows.h"
#include "text/catalogue.h"
#include "text/text.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

using fixture::addLanguageRows;

namespace {

struct Message {
    QByteArray context;
    QByteArray source;
};

// The messages of a translation file, read with Qt's own XML reader.
QList<Message> messagesOf(const QString &code)
{
    QFile file(QStringLiteral(MOSAIKA_SOURCE_DIR "/translations/mosaika_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QByteArray context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("source"))
            messages.append({context, xml.readElementText().toUtf8()});
    }
    return messages;
}

QString ours(const Message &m)
{
    return QString::fromStdString(text::translate(m.context.constData(), m.source.constData()));
}

QString qts(const Message &m)
{
    return QCoreApplication::translate(m.context.constData(), m.source.constData());
}

} // namespace

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        text::useCatalogue("de");
        language::use(QStringLiteral("de"));
    }

    // The same list on both sides: a language added to one and not the other shows here.
    void theCataloguesSpeakTheDesktopsLanguagesByTheSameNames()
    {
        QStringList codes;
        for (const text::CatalogueLanguage &l : text::catalogueLanguages()) {
            const QString code = QString::fromUtf8(l.code.data(), l.code.size());
            codes << code;
            QCOMPARE(QString::fromUtf8(l.name.data(), l.name.size()), language::nativeName(code));
        }
        QCOMPARE(codes, language::available());
    }

    // Every message, in every language, with placeholders, line breaks and XML entities as the
    // files hold them; the German sources are read from the files that translate them.
    void everyMessageIsWhatQtsTranslatorGives_data() { addLanguageRows(); }
    void everyMessageIsWhatQtsTranslatorGives()
    {
        QFETCH(QString, code);
        const QList<Message> messages = messagesOf(code == QLatin1String("de") ? QStringLiteral("en") : code);
        QVERIFY(messages.size() > 200);
        QVERIFY(text::useCatalogue(code.toStdString()));
        QCOMPARE(QString::fromStdString(text::language()), code);
        language::use(code);
        int translated = 0;
        bool placeholder = false;
        bool lineBreak = false;
        bool entity = false;
        for (const Message &m : messages) {
            QVERIFY2(ours(m) == qts(m), qPrintable(QStringLiteral("%1 / %2:\n  %3\n  %4")
                                                       .arg(m.context, m.source, ours(m), qts(m))));
            translated += ours(m) != QString::fromUtf8(m.source);
            const QString both = ours(m) + QString::fromUtf8(m.source);
            placeholder |= both.contains(QLatin1String("%1"));
            lineBreak |= both.contains(QLatin1Char('\n'));
            entity |= both.contains(QLatin1Char('"')) || both.contains(QLatin1Char('\''));
        }
        QVERIFY(placeholder && lineBreak && entity);
        if (code == QLatin1String("de"))
            QCOMPARE(translated, 0);
        else
            QVERIFY(translated > messages.size() / 2);
    }

    // A text that no catalogue holds stays as written, in any language.
    void aTextMissingFromTheCatalogueStaysAsWritten_data() { addLanguageRows(); }
    void aTextMissingFromTheCatalogueStaysAsWritten()
    {
        QFETCH(QString, code);
        QVERIFY(text::useCatalogue(code.toStdString()));
        QCOMPARE(text::translate("Window", "Kein solcher Text"), std::string("Kein solcher Text"));
        // A known source under another context is another message.
        QCOMPARE(text::translate("NoSuchContext", "Programm-Ende"), std::string("Programm-Ende"));
    }

    // An unknown code speaks German, also after another language was in use.
    void anUnknownCodeSpeaksGerman_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << QString();
        QTest::newRow("unknown") << QStringLiteral("fr");
        QTest::newRow("region") << QStringLiteral("en_GB");
        QTest::newRow("capitals") << QStringLiteral("EN");
    }
    void anUnknownCodeSpeaksGerman()
    {
        QFETCH(QString, code);
        QVERIFY(text::useCatalogue("en"));
        QCOMPARE(text::translate("Window", "Programm-Ende"), std::string("Quit"));
        QVERIFY(!text::useCatalogue(code.toStdString()));
        QCOMPARE(text::language(), std::string("de"));
        QCOMPARE(text::translate("Window", "Programm-Ende"), std::string("Programm-Ende"));
    }
};

QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
