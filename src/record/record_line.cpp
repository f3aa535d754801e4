// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_line.h"

#include "game/board.h"
#include "game/tables.h"

#include <QCoreApplication>

#include <array>
#include <limits>
#include <tuple>
#include <utility>

namespace record {

namespace {

using flow::Outcome;

const std::array<std::pair<Outcome, const char *>, 6> Outcomes{{
    {Outcome::Accepted, "richtig"},
    {Outcome::AcceptedUnreduced, "richtig, nicht gekürzt"},
    {Outcome::SolutionShown, "Lösung gezeigt"},
    {Outcome::NoAnswer, "keine Antwort, Lösung gezeigt"},
    {Outcome::ZeroDenominator, "Nenner 0"},
    {Outcome::EndedByTeacher, "von der Lehrkraft beendet"},
}};

const QString TrySeparator = QStringLiteral(" | ");
const QString Times = QStringLiteral(" × ");

QString isoTime(const QDateTime &time)
{
    // With the offset from UTC, so that lines from machines set to other zones still sort.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

std::optional<int> number(QStringView text, int highest)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > highest || text.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> pair(QStringView text, QStringView separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0 || text.indexOf(separator, at + separator.size()) >= 0)
        return std::nullopt;
    const auto first = number(text.left(at), 65535);
    const auto second = number(text.mid(at + separator.size()), 65535);
    if (!first || !second)
        return std::nullopt;
    return std::pair{*first, *second};
}

std::optional<Outcome> outcomeFrom(QStringView text)
{
    static const auto words = [] {
        std::array<QString, Outcomes.size()> all;
        for (std::size_t i = 0; i < Outcomes.size(); ++i)
            all[i] = QString::fromUtf8(Outcomes[i].second);
        return all;
    }();
    for (std::size_t i = 0; i < Outcomes.size(); ++i) {
        if (text == words[i])
            return Outcomes[i].first;
    }
    return std::nullopt;
}

int digits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The record's own forms, "2026-03-02T08:15:40+01:00" and, at UTC, "2026-03-02T08:15:40Z",
// read directly: a report reads two for every line. Anything else is no time of a record.
QDateTime timeFrom(QStringView text)
{
    const auto at = [&](qsizetype i, char c) { return text[i] == QLatin1Char(c); };
    const bool utc = text.size() == 20 && at(19, 'Z');
    const bool offset = text.size() == 25 && (at(19, '+') || at(19, '-')) && at(22, ':');
    if (!(utc || offset) || !at(4, '-') || !at(7, '-') || !at(10, 'T') || !at(13, ':') || !at(16, ':'))
        return {};
    const int year = digits(text, 0, 4);
    const QDate date(year, digits(text, 5, 2), digits(text, 8, 2));
    const QTime time(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2));
    // QDate takes negative years too, and digits() says -1 for what is no digit.
    if (year < 1 || !date.isValid() || !time.isValid())
        return {};
    if (utc)
        return QDateTime(date, time, Qt::UTC);
    const int hours = digits(text, 20, 2);
    const int minutes = digits(text, 23, 2);
    if (hours < 0 || hours > 14 || minutes < 0 || minutes >= 60)
        return {};
    return QDateTime(date, time, Qt::OffsetFromUTC, (at(19, '-') ? -1 : 1) * (hours * 3600 + minutes * 60));
}

const QString CountSeparator = QStringLiteral(", ");

} // namespace

bool Line::rightAtFirstTry() const
{
    return tryCount == 1
        && (outcome == Outcome::Accepted || outcome == Outcome::AcceptedUnreduced);
}

QStringList headerFields()
{
    return {QStringLiteral("Zeit"),        QStringLiteral("Benutzer"),
            QStringLiteral("Rechner"),     QStringLiteral("Spielbeginn"),
            QStringLiteral("Niveau"),      QStringLiteral("Spielfeld"),
            QStringLiteral("Farbe"),       QStringLiteral("Richtig"),
            QStringLiteral("Versuche"),    QStringLiteral("Anzahl Versuche"),
            QStringLiteral("Ergebnis"),    QStringLiteral("Punkte vorher"),
            QStringLiteral("Punkte nachher"), QStringLiteral("Sekunden"),
            QStringLiteral("Anzahl je Farbe")};
}

QString outcomeText(Outcome outcome)
{
    for (const auto &[known, word] : Outcomes) {
        if (known == outcome)
            return QString::fromUtf8(word);
    }
    return {};
}

QString colourText(std::uint8_t index)
{
    // German whatever the language in use, so that a class's records read alike.
    if (index >= game::CellColourCount)
        return QStringLiteral("%1 (Summe)").arg(QString::fromStdString(game::FarbnameDeutsch(index)));
    return QString::fromStdString(game::FarbnameDeutsch(index));
}

QString colourShown(const QString &farbe)
{
    const int index = colourIndexOf(farbe);
    if (index < 0)
        return farbe;
    if (index >= game::CellColourCount)
        //: A sum colour in the report. %1: the colour, "grün".
        return QCoreApplication::translate("Report", "%1 (Summe)")
            .arg(QString::fromStdString(game::Farbname(std::uint8_t(index))));
    return QString::fromStdString(game::Farbname(std::uint8_t(index)));
}

int colourIndexOf(QStringView farbe)
{
    static const auto names = [] {
        std::array<QString, game::ColourCount> all;
        for (std::uint8_t k = 0; k < game::ColourCount; ++k)
            all[k] = colourText(k);
        return all;
    }();
    for (int k = 0; k < game::ColourCount; ++k) {
        if (farbe == names[std::size_t(k)])
            return k;
    }
    return -1;
}

QString countsText(const game::Counts &anzahl)
{
    QStringList parts;
    for (std::uint8_t k = 0; k < game::CellColourCount; ++k) {
        if (anzahl[k] > 0)
            parts << colourText(k) + QLatin1Char(' ') + QString::number(anzahl[k]);
    }
    return parts.join(CountSeparator);
}

std::optional<game::Counts> countsFrom(QStringView text)
{
    game::Counts anzahl{};
    bool seen[game::CellColourCount] = {};
    while (!text.isEmpty()) {
        qsizetype end = text.indexOf(CountSeparator);
        if (end < 0)
            end = text.size();
        const QStringView part = text.left(end);
        text = text.mid(std::min(end + CountSeparator.size(), text.size()));
        const qsizetype space = part.lastIndexOf(QLatin1Char(' '));
        if (space < 0)
            return std::nullopt;
        const int index = colourIndexOf(part.left(space));
        const auto count = number(part.mid(space + 1), 144);
        if (index < 0 || index >= game::CellColourCount || seen[index] || !count || *count == 0)
            return std::nullopt;
        seen[index] = true;
        anzahl[std::size_t(index)] = std::uint8_t(*count);
    }
    game::Summen(anzahl);
    return anzahl;
}

Line lineFor(const flow::FinishedQuestion &question, const Player &player, const QDateTime &time,
             const std::optional<game::Counts> &anzahl)
{
    QStringList tries;
    for (const flow::Try &t : question.versuche)
        tries << QString::fromStdString(t.zaehler + '/' + t.nenner);
    return {.time = time,
            .player = player,
            .niveau = question.niveau,
            .zeilen = question.zeilen,
            .spalten = question.spalten,
            .farbe = colourText(question.index),
            .richtigZaehler = question.richtig.Zaehler,
            .richtigNenner = question.richtig.Nenner,
            .versuche = tries.join(TrySeparator),
            .tryCount = int(question.versuche.size()),
            .outcome = question.outcome,
            .punkteVorher = question.punkteVorher,
            .punkteNachher = question.punkteNachher,
            // Whole seconds: a decimal point means a date to some spreadsheets.
            .seconds = (question.milliseconds + 500) / 1000,
            .anzahl = anzahl};
}

QStringList lineFields(const Line &line)
{
    return {isoTime(line.time),
            line.player.login,
            line.player.machine,
            isoTime(line.player.gameStart),
            QString::number(line.niveau),
            QString::number(line.zeilen) + Times + QString::number(line.spalten),
            line.farbe,
            QStringLiteral("%1/%2").arg(line.richtigZaehler).arg(line.richtigNenner),
            line.versuche,
            QString::number(line.tryCount),
            outcomeText(line.outcome),
            QString::number(line.punkteVorher),
            QString::number(line.punkteNachher),
            QString::number(line.seconds),
            line.anzahl ? countsText(*line.anzahl) : QString()};
}

std::optional<Line> parseLine(const QList<QStringView> &fields)
{
    static const qsizetype columns = headerFields().size();
    if (fields.size() != columns && fields.size() != OldColumnCount)
        return std::nullopt;
    Line line;
    line.time = timeFrom(fields[0]);
    line.player = {fields[1].toString(), fields[2].toString(), timeFrom(fields[3])};
    const auto niveau = number(fields[4], game::HighestLevel);
    const auto board = pair(fields[5], Times);
    const int colour = colourIndexOf(fields[6]);
    const auto richtig = pair(fields[7], u"/");
    line.versuche = fields[8].toString();
    const auto tryCount = number(fields[9], 65535);
    const auto outcome = outcomeFrom(fields[10]);
    const auto vorher = number(fields[11], 65535);
    const auto nachher = number(fields[12], 65535);
    const auto seconds = number(fields[13], std::numeric_limits<int>::max());
    if (fields.size() == columns && !fields[14].isEmpty()) {
        line.anzahl = countsFrom(fields[14]);
        if (!line.anzahl)
            return std::nullopt;
    }
    if (!line.time.isValid() || line.player.login.isEmpty() || !line.player.gameStart.isValid()
        || !niveau || *niveau < 1 || !board || colour < 0 || !richtig || !tryCount
        || !outcome || !vorher || !nachher || !seconds)
        return std::nullopt;
    line.farbe = fields[6].toString();
    line.niveau = *niveau;
    std::tie(line.zeilen, line.spalten) = *board;
    std::tie(line.richtigZaehler, line.richtigNenner) = *richtig;
    line.tryCount = *tryCount;
    line.outcome = *outcome;
    line.punkteVorher = *vorher;
    line.punkteNachher = *nachher;
    line.seconds = *seconds;
    return line;
}

std::optional<Line> parseLine(const QStringList &fields)
{
    QList<QStringView> views;
    views.reserve(fields.size());
    for (const QString &field : fields)
        views << field;
    return parseLine(views);
}

} // namespace record
