// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at the window: thousands of random clicks, double clicks and keys over many boards
// and levels, now and then a right answer read off the board so that it climbs, and after
// every action the rules that must hold whatever runs nested. A failing run names its seed:
// MOSAIKA_MONKEY_SEED replays it, MOSAIKA_MONKEY_ACTIONS makes a run longer.

#include "game/levels.h"
#include "game_fixture.h"

#include <QRandomGenerator>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <thread>

namespace {

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Ends the process, naming the seed, when the event loop stops answering: no beat for half
// a minute, where a tick comes every millisecond. A hang guard, not a measurement.
class Watchdog {
public:
    explicit Watchdog(quint32 seed)
        : seed_(seed)
        , thread_([this] { watch(); })
    {
    }
    ~Watchdog()
    {
        stop_ = true;
        thread_.join();
    }
    void beat() { ++beats_; }

private:
    void watch()
    {
        using namespace std::chrono;
        int last = beats_;
        auto since = steady_clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(milliseconds(200));
            if (beats_ != last) {
                last = beats_;
                since = steady_clock::now();
            } else if (steady_clock::now() - since > seconds(30)) {
                std::fprintf(stderr, "monkey seed %u: the event loop stopped answering\n", seed_);
                std::abort();
            }
        }
    }

    const quint32 seed_;
    std::atomic<int> beats_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

int thresholdsBetween(std::uint16_t a, std::uint16_t b)
{
    const auto [low, high] = std::minmax(a, b);
    int n = 0;
    for (std::uint16_t s : game::Schwellen)
        n += low < s && s <= high ? 1 : 0;
    return n;
}

class Monkey : public QObject {
public:
    Monkey(quint32 seed, int target)
        : seed(seed)
        , target(target)
        , random_(seed)
        , watchdog_(seed)
    {
    }

    const quint32 seed;
    const int target;
    int actions = 0;
    int games = 0;
    int boards = 0;
    int rightAnswers = 0;
    int questions = 0;
    int highestLevel = 1;
    int deepestWaits = 0;
    QStringList failures;

    // Plays on this window from its next tick on.
    void play(TMosaikaF &w)
    {
        w_ = &w;
        ++games;
        question_ = 0;
        rises_.clear();
        finishedAt_.clear();
        lastScore_ = w.stand.Punkte;
        noWayTicks_ = 0;
        components_.clear();
        for (QWidget *c : w.findChildren<QWidget *>()) {
            if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
                components_ << c;
        }
        QObject::connect(w.AufgabeM, &QTextEdit::textChanged, this, [this] {
            if (w_->AufgabeM->toPlainText().isEmpty()) { // a question is being posed
                ++question_;
                ++questions;
            }
        });
        QObject::connect(w.StartP, &ui::Label::clicked, this, [this] { ++boards; });
        QObject::connect(w.StartB, &QPushButton::clicked, this, [this] { ++boards; });
        fixture::onTick(w, this, [this] { tick(); });
    }

    bool finished() const { return actions >= target; }

private:
    TMosaikaF &w() { return *w_; }

    void fail(const QString &what)
    {
        if (failures.size() < 10)
            failures << QStringLiteral("seed %1, action %2: %3").arg(seed).arg(actions).arg(what);
    }

    void tick()
    {
        watchdog_.beat();
        if (w().stand.Beenden)
            return;
        if (finished()) {
            w().stand.Beenden = true; // every wait ends, and the game unwinds to the loop
            return;
        }
        deepestWaits = std::max(deepestWaits, w().waitDepth());
        checkRules();
        watchWayOn();

        const bool checking = w().checkRunning();
        const auto before = std::make_tuple(w().stand.Punkte, w().stand.AnzeigePunkte, w().stand.Fehlversuche);
        ++actions;
        act();
        if (checking && !w().stand.Beenden
            && before != std::make_tuple(w().stand.Punkte, w().stand.AnzeigePunkte, w().stand.Fehlversuche))
            fail(QStringLiteral("a check ran inside another check's message or count"));
        checkRules();
    }

    // The score shown and the level named after every count; points once per question;
    // nothing changes the score of a finished question.
    void checkRules()
    {
        const game::GameState &s = w().stand;
        highestLevel = std::max(highestLevel, int(s.Niveau));
        if (s.AnzeigePunkte == s.Punkte && w().MeldungL->text() != QLatin1String("Level:")) {
            if (w().PunkteL->text() != QString::number(s.Punkte))
                fail(QStringLiteral("shows %1 for a score of %2").arg(w().PunkteL->text()).arg(s.Punkte));
            if (s.Niveau != game::NiveauFuer(s.Punkte))
                fail(QStringLiteral("level %1 for a score of %2").arg(s.Niveau).arg(s.Punkte));
            if (w().MeldungL->text() != QStringLiteral("Niveau: ") + QString::fromStdString(game::Niveauname(s.Niveau)))
                fail(QStringLiteral("the level line says %1 at level %2").arg(w().MeldungL->text()).arg(s.Niveau));
        }
        if (s.Punkte > lastScore_ && ++rises_[question_] > 1)
            fail(QStringLiteral("question %1 earned points twice").arg(question_));
        lastScore_ = s.Punkte;
        if (s.Beantwortet) {
            const auto [at, fresh] = finishedAt_.try_emplace(question_, s.Punkte);
            if (!fresh && at->second != s.Punkte)
                fail(QStringLiteral("finished question %1 judged again: score %2, then %3")
                         .arg(question_).arg(at->second).arg(s.Punkte));
        }
    }

    // Start, continue, or an open question to type into: one of them comes back within the
    // waits that the last check started (its message, its count, the levels it crosses).
    void watchWayOn()
    {
        const bool wayOn = w().StartP->isEnabled() || w().WeiterP->isEnabled()
            || (!w().CheckP->isHidden() && !w().ZaehlerE->isReadOnly()) || !w().HymneP->isHidden();
        if (wayOn) {
            noWayTicks_ = 0;
            return;
        }
        const game::GameState &s = w().stand;
        if (noWayTicks_++ == 0) {
            noWayBudget_ = 20 + std::abs(int(s.Punkte) - int(s.AnzeigePunkte))
                + 20 * thresholdsBetween(s.Punkte, s.AnzeigePunkte) + 3;
        }
        if (noWayTicks_ == noWayBudget_ + 1)
            fail(QStringLiteral("no way on for %1 ticks").arg(noWayTicks_));
    }

    bool questionOpen()
    {
        return fixture::askedColour(w().AufgabeM->toPlainText()) >= 0 && !w().CheckP->isHidden()
            && !w().ZaehlerE->isReadOnly();
    }

    void act()
    {
        // Right often enough to climb through the levels, despite the wrong tries between.
        if (questionOpen() && random_.bounded(100) < 25) {
            answerRight();
            return;
        }
        const int roll = random_.bounded(100);
        if (roll < 22)
            clickComponent(false);
        else if (roll < 32)
            clickCell();
        else if (roll < 36)
            clickComponent(true);
        else if (roll < 50)
            fixture::press(w(), Qt::Key_Return);
        else if (roll < 53)
            fixture::press(w(), Qt::Key_Space);
        else if (roll < 58)
            fixture::press(w(), Qt::Key_Tab);
        else if (roll < 60)
            fixture::press(w(), Qt::Key_Escape);
        else if (roll < 78)
            type();
        else
            answerRight();
    }

    QPoint somewhereOn(QWidget *c) { return c->mapTo(w_, c->rect().center()); }

    // Anywhere but "Programm-Ende", which ends the game.
    bool endsTheGame(QPoint at)
    {
        for (QWidget *c = w().childAt(at); c; c = c->parentWidget()) {
            if (c == w().EndeP)
                return true;
        }
        return false;
    }

    void clickAt(QPoint at, bool twice)
    {
        if (endsTheGame(at))
            return;
        if (twice)
            fixture::doubleClickAt(w(), at);
        else
            fixture::clickAt(w(), at);
    }

    void clickComponent(bool twice)
    {
        clickAt(somewhereOn(components_[random_.bounded(int(components_.size()))]), twice);
    }

    void clickCell()
    {
        const int shown = fixture::visibleCells(w());
        if (shown > 0)
            clickAt(somewhereOn(w().Chips[random_.bounded(shown)]), false);
    }

    void type()
    {
        static const QString keys = QStringLiteral("0123456789abcdefgx$- .ä");
        QWidget *focus = QApplication::focusWidget();
        const QString key(keys[random_.bounded(int(keys.size()))]);
        // keyClicks knows ASCII only; the umlaut goes as a key event with its text.
        QTest::sendKeyEvent(QTest::Click, focus ? focus : w_, Qt::Key_unknown, key, Qt::NoModifier);
    }

    void answerRight()
    {
        if (!questionOpen()) {
            fixture::press(w(), Qt::Key_Return);
            return;
        }
        const int colour = fixture::askedColour(w().AufgabeM->toPlainText());
        const int m = fixture::countOnBoard(w(), colour);
        const int total = fixture::visibleCells(w());
        const int g = m > 0 ? std::gcd(m, total) : 1;
        ++rightAnswers;
        fixture::typeInto(w().ZaehlerE, QString::number(m / g));
        fixture::typeInto(w().NennerE, QString::number(total / g));
        if (random_.bounded(2) == 0)
            fixture::press(w(), Qt::Key_Return);
        else
            fixture::click(w(), w().CheckP);
    }

    QRandomGenerator random_;
    Watchdog watchdog_;
    TMosaikaF *w_ = nullptr;
    QList<QWidget *> components_;
    int question_ = 0;
    std::map<int, int> rises_;
    std::map<int, std::uint16_t> finishedAt_;
    std::uint16_t lastScore_ = 0;
    int noWayTicks_ = 0;
    int noWayBudget_ = 0;
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void aMonkeyNeverBreaksTheRules()
    {
        const auto seed = quint32(envInt("MOSAIKA_MONKEY_SEED", 20261217));
        const int target = envInt("MOSAIKA_MONKEY_ACTIONS", 10000);
        Monkey monkey(seed, target);
        while (!monkey.finished()) {
            // A game ends at the victory; the next one starts from the beginning.
            fixture::Game g(1, seed + quint32(monkey.games));
            monkey.play(g.w);
            QVERIFY2(fixture::runUntil([&] { return monkey.finished() || !g.w.HymneP->isHidden(); }),
                     qPrintable(QStringLiteral("seed %1: the game stopped moving").arg(seed)));
            QVERIFY2(monkey.failures.isEmpty(), qPrintable(monkey.failures.join(QLatin1Char('\n'))));
        }
        qInfo("monkey seed %u: %d actions, %d games, %d boards, %d questions, %d right answers, "
              "highest level %d, at most %d waits nested",
              seed, monkey.actions, monkey.games, monkey.boards, monkey.questions, monkey.rightAnswers,
              monkey.highestLevel, monkey.deepestWaits);
        // A board's answer or continue wait, and within it one check's message or count step.
        QVERIFY2(monkey.deepestWaits <= 2, qPrintable(QString::number(monkey.deepestWaits)));
        QVERIFY(monkey.highestLevel >= 3);
        QVERIFY(monkey.boards > 20);
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
