#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

// A brannix.db of its own in a temporary folder, built from the shipped schema and SQL files of
// the source tree (copied into the folder first), then changed by any further SQL a test gives.
class TestDatabase
{
  public:
    static QString source(const QString &relative)
    {
        return QStringLiteral(ORMELL_SOURCE_DIR "/") + relative;
    }

    static QString readText(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read " << path.toStdString();
        return QString::fromUtf8(file.readAll());
    }

    // Builds from data/schema.sql and the given files (relative to the source tree).
    explicit TestDatabase(
        const QStringList &sqlFiles = {QStringLiteral("testdata/tax_example.sql")},
        const QString &extraSql = QString())
    {
        EXPECT_TRUE(m_dir.isValid());
        SQLite::Database db(path().toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("PRAGMA synchronous = OFF"); // a throwaway file: no need to wait for the disk
        for (const QString &file : QStringList{QStringLiteral("data/schema.sql")} + sqlFiles) {
            const QString copy = m_dir.filePath(QFileInfo(file).fileName());
            QFile::remove(copy);
            EXPECT_TRUE(QFile::copy(source(file), copy)) << file.toStdString();
            db.exec(readText(copy).toStdString());
        }
        if (!extraSql.isEmpty()) db.exec(extraSql.toStdString());
    }

    QString path() const { return m_dir.filePath(QStringLiteral("brannix.db")); }
    QString dir() const { return m_dir.path(); }

    // Runs SQL on the file through a connection of its own.
    void exec(const QString &sql) const
    {
        SQLite::Database db(path().toStdString(), SQLite::OPEN_READWRITE);
        db.exec(sql.toStdString());
    }

  private:
    QTemporaryDir m_dir;
};
