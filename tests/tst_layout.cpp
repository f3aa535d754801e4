// SPDX-License-Identifier: GPL-3.0-or-later
// The layout table that both front ends build from: what a front end relies on when it walks
// the rows once, top to bottom, and finds components by name.

#include "window/layout.h"

#include <QTest>

#include <set>
#include <string>
#include <utility>

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    // A page uses the names as element ids, the desktop as object names: each once.
    void everyComponentHasANameOfItsOwn()
    {
        std::set<std::string> names;
        for (const window::Part &part : window::formLayout())
            QVERIFY2(names.insert(part.name).second, part.name);
        QCOMPARE(names.size(), std::size_t(61));
    }

    // One walk builds the window: a parent is a panel built before its children, and siblings
    // that take part in the tab order each have a place of their own in it.
    void everyParentIsAPanelBuiltBeforeItsChildren()
    {
        std::set<std::string> panels;
        std::set<std::pair<std::string, int>> tabPlaces;
        for (const window::Part &part : window::formLayout()) {
            const std::string parent = part.parent ? part.parent : "";
            QVERIFY2(parent.empty() || panels.count(parent), part.name);
            if (part.tabOrder >= 0)
                QVERIFY2(tabPlaces.insert({parent, part.tabOrder}).second, part.name);
            if (part.kind == window::Kind::Label)
                panels.insert(part.name);
        }
    }
};

QTEST_APPLESS_MAIN(LayoutTest)
#include "tst_layout.moc"
