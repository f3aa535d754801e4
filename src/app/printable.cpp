// SPDX-License-Identifier: GPL-3.0-or-later
#include "printable.h"

#include <QList>

namespace app {

namespace {

bool actedOn(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format: // bidirectional overrides turn a line around
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString printable(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (!actedOn(c))
            shown += QString::fromUcs4(&c, 1);
        else
            shown += (c < 0x100 ? QStringLiteral("\\x") : QStringLiteral("\\u"))
                + QString::number(uint(c), 16).toUpper().rightJustified(c < 0x100 ? 2 : 4, QLatin1Char('0'));
    }
    return shown;
}

} // namespace app
