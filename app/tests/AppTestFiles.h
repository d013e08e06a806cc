#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The files the program runs with, as the build makes them: a fresh copy of the database file
// in a folder of the test's own, and the help file of the sources.
struct AppTestFiles {
    QTemporaryDir dir;

    // A copy of the built brannix.db; empty when the build made none.
    QString database()
    {
        const QString target = dir.filePath(QStringLiteral("brannix.db"));
        QFile::remove(target);
        if (!QFile::copy(QStringLiteral(ORMELL_BIN_DIR "/brannix.db"), target)) return QString();
        QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return target;
    }

    static QString help() { return QStringLiteral(ORMELL_SOURCE_DIR "/app/help/ormell-help.html"); }
};
