// SPDX-License-Identifier: GPL-3.0-or-later
#include "writer.h"

#include "csv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace record {

namespace {

// Less room than this counts as a full disk: a line is some two hundred bytes.
constexpr qint64 LeastRoom = 64 * 1024;

// Puts what was written on the disk, so that a power cut keeps it.
void sync(QFile &file)
{
#ifdef Q_OS_UNIX
    ::fsync(file.handle());
#else
    file.flush();
#endif
}

} // namespace

DateTime recordTime(const QDateTime &time)
{
    return time.isValid() ? DateTime::fromUtcSeconds(time.toSecsSinceEpoch(), time.offsetFromUtc()) : DateTime();
}

Date recordDate(const QDate &date)
{
    return date.isValid() ? Date{date.year(), date.month(), date.day()} : Date{};
}

Player thisPlayer()
{
    return {loginName(), QSysInfo::machineHostName().toStdString(), DateTime::now()};
}

QString folderProblem(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return QCoreApplication::translate("Record",
                                           "Der Protokoll-Ordner „%1“ existiert nicht.").arg(folder);
    if (!info.isDir())
        return QCoreApplication::translate("Record", "„%1“ ist kein Ordner.").arg(folder);
    // Only a file actually made shows that writing works (network folders, access lists).
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".mosaika-probe-XXXXXX")));
    if (!probe.open())
        return QCoreApplication::translate("Record",
                                           "In den Protokoll-Ordner „%1“ darf nicht geschrieben werden.").arg(folder);
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.bytesAvailable() < LeastRoom)
        return QCoreApplication::translate("Record",
                                           "Der Protokoll-Ordner „%1“ ist voll.").arg(folder);
    return {};
}

QString recordStatus(const QString &folder)
{
    const QString nothing = QCoreApplication::translate("Record", "Es wird nichts aufgezeichnet.");
    if (folder.isEmpty())
        return nothing;
    const QString problem = folderProblem(folder);
    if (!problem.isEmpty())
        return problem + QLatin1Char(' ') + nothing;
    return QCoreApplication::translate("Record",
                                       "Jedes Spiel wird in „%1“ aufgezeichnet.").arg(folder);
}

Writer::Writer(QString folder, Player player, std::function<void(const QString &)> warn)
    : folder_(std::move(folder))
    , player_(std::move(player))
    , warn_(std::move(warn))
{
}

bool Writer::open()
{
    if (file_.isOpen())
        return true;
    const QDir dir(folder_);
    for (int attempt = 1; attempt <= 100; ++attempt) {
        file_.setFileName(dir.filePath(
            QString::fromStdString(recordFileName(player_, QCoreApplication::applicationPid(), attempt))));
        // NewOnly: never into a file another game made; Unbuffered: each line one write().
        if (file_.open(QIODevice::NewOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            if (append(QByteArray::fromStdString(fileHeader())))
                return true;
            file_.close();
            file_.remove();
            break;
        }
        if (!file_.exists())
            break;
    }
    const QString problem = folderProblem(folder_);
    return fail(problem.isEmpty() ? QCoreApplication::translate("Record",
                                                                "Die Datei „%1“ kann nicht angelegt werden.")
                                        .arg(file_.fileName())
                                  : problem);
}

bool Writer::write(const Line &line)
{
    if (!open())
        return false;
    if (!append(QByteArray::fromStdString(csvLine(lineFields(line)))))
        return fail(QCoreApplication::translate("Record",
                                                "Die Datei „%1“ kann nicht weitergeschrieben werden; "
                                   "der Ordner ist voll oder nicht mehr erreichbar.")
                        .arg(file_.fileName()));
    problem_.clear();
    return true;
}

// One write() of the whole line at the end of the file. A line that does not fit whole is
// taken back, so that no half line stays behind.
bool Writer::append(const QByteArray &bytes)
{
    const qint64 before = file_.size();
    if (file_.write(bytes) == bytes.size()) {
        sync(file_);
        return true;
    }
    file_.resize(before);
    return false;
}

bool Writer::fail(const QString &why)
{
    const QString problem = why + QCoreApplication::translate("Record",
                                                              " Das Spiel geht ohne Aufzeichnung weiter.");
    if (problem != problem_ && warn_)
        warn_(problem);
    problem_ = problem;
    return false;
}

} // namespace record
