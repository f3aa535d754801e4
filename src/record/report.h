// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report a teacher reads: every record in a class folder, summed up per child.

#include "record_line.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace record {

struct PointsAt {
    QDateTime time;
    int punkte = 0;
    bool gameStarts = false; // the first point of a game: its score before the first question
};

struct ColourFigures {
    QString farbe;
    int questions = 0;
    int rightAtFirstTry = 0;
    int missed() const { return questions - rightAtFirstTry; }
};

struct Child {
    QString login;
    QStringList machines;
    int games = 0;
    int questions = 0;
    int rightAtFirstTry = 0;
    int highestLevel = 0;  // reached, counting the score after the last answer
    int highestPoints = 0;
    qint64 seconds = 0;    // spent on questions
    QList<ColourFigures> colours; // the colours asked, those missed most often first
    QList<PointsAt> points;       // in the order of time
};

struct Report {
    QString folder;
    int files = 0;        // record files read
    int skippedFiles = 0; // files ending in .csv that are no record or cannot be read
    int damagedLines = 0; // lines skipped because they cannot be read
    QList<Child> children;         // by login name
    QList<ColourFigures> colours;  // the whole class, in the order of the colour table
    int games() const;
    int questions() const;
    int rightAtFirstTry() const;
};

// Sums up lines read from records.
QList<Child> children(QList<Line> lines);
QList<ColourFigures> classColours(const QList<Line> &lines);

// Reads every record in the folder and its subfolders. Lines and files that cannot be read
// are counted and skipped.
Report readReport(const QString &folder);

// Texts the report prints and the page shows.
QString shareText(int part, int whole);   // "70 % (21 von 30)"
QString durationText(qint64 seconds);     // "1 h 5 min", "12 min 30 s"
QString levelText(int niveau);            // "4 (Fachleute)"
QString missedText(const QList<ColourFigures> &colours, int most = 3); // "dunkelrot (4), …"

QString countsText(const Report &report); // "Kinder: 2 · Spiele: 3 · …"

// The report as plain text for the terminal.
QString reportText(const Report &report);

} // namespace record
