#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// A small disk of its own for tests of files written where there is no room: a memory file
// system of `kilobytes` mounted at a temporary folder, seen by the test program alone (it lives
// in a mount namespace of the test's thread, so it goes away with the program, however it
// ends). It can be filled up, leaving a given number of bytes free, and mounted read-only.
// Mounting needs the right to (root); without it, usable() is false and why() says so.
class SmallDisk
{
  public:
    explicit SmallDisk(int kilobytes, bool readOnly = false)
    {
        if (!m_base.isValid()) {
            m_why = QStringLiteral("no temporary folder");
            return;
        }
        // Other users may look into it, as into any folder of the disk.
        QFile::setPermissions(m_base.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadGroup |
                                                 QFile::ExeGroup | QFile::ReadOther |
                                                 QFile::ExeOther);
        if (!ownNamespace()) return;
        const QByteArray at = QFile::encodeName(path());
        const QByteArray options = QStringLiteral("size=%1k,mode=0755").arg(kilobytes).toLatin1();
        if (::mount("ormell-small-disk", at.constData(), "tmpfs", readOnly ? MS_RDONLY : 0,
                    options.constData()) != 0) {
            m_why = QStringLiteral("mounting a small disk failed: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }

    ~SmallDisk()
    {
        if (m_mounted) ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
    }

    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool usable() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_base.path(); }
    QString filePath(const QString &name) const { return QDir(path()).filePath(name); }

    // Fills the disk with a file of its own until nothing more fits, then gives `leaveFree`
    // bytes back. False when it could not.
    bool fill(qint64 leaveFree = 0)
    {
        QFile filler(filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        const qint64 size = filler.size();
        filler.close();
        return leaveFree == 0 ||
               QFile::resize(filler.fileName(), qMax<qint64>(0, size - leaveFree));
    }

    // The names in the disk's folder other than the filler.
    QStringList files() const
    {
        QStringList names = QDir(path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

  private:
    // Mounts made from here on are the test program's alone.
    bool ownNamespace()
    {
        static int result = -1;
        if (result < 0) {
            result = ::unshare(CLONE_NEWNS) == 0 &&
                     ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
            if (!result)
                m_why = QStringLiteral("no mount namespace of its own: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (!result && m_why.isEmpty()) m_why = QStringLiteral("no mount namespace of its own");
        return result == 1;
    }

    QTemporaryDir m_base;
    QString m_why;
    bool m_mounted = false;
};
