// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of one game at the desktop: a file of its own in the record folder, one line
// per finished question, each written whole and on the disk before the game goes on.

#include "file_name.h"
#include "record_line.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <functional>

namespace record {

// Qt's moments and days as the record keeps them, to the second.
DateTime recordTime(const QDateTime &time);
Date recordDate(const QDate &date);

// The player of this process: the login name, the machine, the game starting now.
Player thisPlayer();

// Why a record cannot be written into the folder (missing, no folder, read-only, full); empty
// when it can.
QString folderProblem(const QString &folder);

// What the record does with this folder setting, in one German line: off, where it writes,
// or why it cannot.
QString recordStatus(const QString &folder);

class Writer {
public:
    // `warn` gets one German line whenever writing starts to fail, or fails for a new reason.
    Writer(QString folder, Player player, std::function<void(const QString &)> warn);

    // Creates the game's file with its header line; a failure is warned about, and the next
    // question tries again.
    bool open();

    // Appends the question's line; false, warned about, when the record cannot take it.
    bool write(const Line &line);

    const Player &player() const { return player_; }
    QString filePath() const { return file_.fileName(); }

    // Why the last open or write failed; empty while all is well.
    QString problem() const { return problem_; }

private:
    bool append(const QByteArray &bytes);
    bool fail(const QString &why);

    QString folder_;
    Player player_;
    std::function<void(const QString &)> warn_;
    QFile file_;
    QString problem_;
};

} // namespace record
