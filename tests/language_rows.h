// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test's rows, one for each language the game speaks: a column "code" with its code.

#include "language/language.h"

#include <QTest>

namespace fixture {

inline void addLanguageRows()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : language::available())
        QTest::newRow(qPrintable(code)) << code;
}

} // namespace fixture
