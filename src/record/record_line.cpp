// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_line.h"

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

std::optional<int> number(const QString &text, int highest)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > highest || text.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return value;
}

std::optional<std::pair<int, int>> pair(const QString &text, const QString &separator)
{
    const QStringList parts = text.split(separator);
    if (parts.size() != 2)
        return std::nullopt;
    const auto first = number(parts[0], 65535);
    const auto second = number(parts[1], 65535);
    if (!first || !second)
        return std::nullopt;
    return std::pair{*first, *second};
}

std::optional<Outcome> outcomeFrom(const QString &text)
{
    for (const auto &[outcome, word] : Outcomes) {
        if (text == QString::fromUtf8(word))
            return outcome;
    }
    return std::nullopt;
}

QDateTime timeFrom(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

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
            QStringLiteral("Punkte nachher"), QStringLiteral("Sekunden")};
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

int colourIndexOf(const QString &farbe)
{
    for (std::uint8_t k = 0; k < game::ColourCount; ++k) {
        if (farbe == colourText(k))
            return k;
    }
    return -1;
}

Line lineFor(const flow::FinishedQuestion &question, const Player &player, const QDateTime &time)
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
            .seconds = (question.milliseconds + 500) / 1000};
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
            QString::number(line.seconds)};
}

std::optional<Line> parseLine(const QStringList &fields)
{
    if (fields.size() != headerFields().size())
        return std::nullopt;
    Line line;
    line.time = timeFrom(fields[0]);
    line.player = {fields[1], fields[2], timeFrom(fields[3])};
    const auto niveau = number(fields[4], game::HighestLevel);
    const auto board = pair(fields[5], Times);
    line.farbe = fields[6];
    const auto richtig = pair(fields[7], QStringLiteral("/"));
    line.versuche = fields[8];
    const auto tryCount = number(fields[9], 65535);
    const auto outcome = outcomeFrom(fields[10]);
    const auto vorher = number(fields[11], 65535);
    const auto nachher = number(fields[12], 65535);
    const auto seconds = number(fields[13], std::numeric_limits<int>::max());
    if (!line.time.isValid() || line.player.login.isEmpty() || !line.player.gameStart.isValid()
        || !niveau || *niveau < 1 || !board || colourIndexOf(line.farbe) < 0 || !richtig || !tryCount
        || !outcome || !vorher || !nachher || !seconds)
        return std::nullopt;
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

} // namespace record
