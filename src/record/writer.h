// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of one game: a file of its own in the record folder, one line per finished
// question, each written whole and on the disk before the game goes on.

#include "record_line.h"

#include <QFile>
#include <QString>

#include <functional>

namespace record {

// The player of this process: the login name, the machine, the game starting now.
Player thisPlayer();

// A name as a part of a file name that every file system takes.
QString namePart(const QString &text);

// The file of one game: login, machine, start and process id, so that thirty machines in
// one folder, or two games started on one machine in the same second, never share a file.
// A later attempt adds its number, for the unlikely case that the name is taken.
QString recordFileName(const Player &player, qint64 processId, int attempt = 1);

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
