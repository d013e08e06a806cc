#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/loop.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

// A small disk of its own for tests of files written where there is no room: a file system of
// `kilobytes`, in memory or of 1 KB blocks (Kind), mounted at a temporary folder, seen by the test
// program alone (it lives in a mount namespace of the test's thread, so it goes away with the
// program, however it ends). It can be filled up, leaving a given number of bytes free, and mounted
// read-only. Mounting needs the right to (root); without it, usable() is false and why() says so.
class SmallDisk
{
  public:
    enum class Kind {
        // In memory: a file takes whole pages of 4 KB and nothing besides, so one fits
        // wherever as many bytes are free.
        Memory,
        // Blocks of 1 KB on a disk image: a file of more than 12 KB also takes a block that
        // lists where its other blocks lie, so it may not fit where as many bytes are free.
        SmallBlocks,
    };

    explicit SmallDisk(int kilobytes, bool readOnly = false, Kind kind = Kind::Memory)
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
        const unsigned long flags = readOnly ? MS_RDONLY : 0;
        if (kind == Kind::SmallBlocks) {
            mountImage(kilobytes, at, flags);
            return;
        }
        const QByteArray options = QStringLiteral("size=%1k,mode=0755").arg(kilobytes).toLatin1();
        if (::mount("ormell-small-disk", at.constData(), "tmpfs", flags, options.constData()) !=
            0) {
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
    // bytes back (on a disk of 1 KB blocks, whole kilobytes free as many blocks, the filler
    // keeping its list of them). False when it could not.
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
    // A file system of 1 KB blocks made in an image file and mounted through a loop device,
    // which goes away with the mount (and so with the test program).
    void mountImage(int kilobytes, const QByteArray &at, unsigned long flags)
    {
        const QString image = m_image.filePath(QStringLiteral("disk.img"));
        QFile file(image);
        if (!m_image.isValid() || !file.open(QIODevice::WriteOnly) ||
            !file.resize(qint64(kilobytes) * 1024)) {
            m_why = QStringLiteral("no disk image");
            return;
        }
        file.close();
        QString mke2fs = QStandardPaths::findExecutable(QStringLiteral("mke2fs"));
        if (mke2fs.isEmpty())
            mke2fs = QStandardPaths::findExecutable(
                QStringLiteral("mke2fs"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        if (mke2fs.isEmpty()) {
            m_why = QStringLiteral("no mke2fs to make a disk of 1 KB blocks");
            return;
        }
        // No blocks kept back for root, and a few files at most.
        QProcess make;
        make.start(mke2fs, {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-t"),
                            QStringLiteral("ext2"), QStringLiteral("-b"), QStringLiteral("1024"),
                            QStringLiteral("-m"), QStringLiteral("0"), QStringLiteral("-N"),
                            QStringLiteral("16"), image});
        if (!make.waitForFinished(30000) || make.exitStatus() != QProcess::NormalExit ||
            make.exitCode() != 0) {
            m_why = QStringLiteral("mke2fs failed: %1")
                        .arg(QString::fromLocal8Bit(make.readAllStandardError()));
            return;
        }
        const int imageFd = ::open(QFile::encodeName(image).constData(), O_RDWR | O_CLOEXEC);
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        int loopFd = -1;
        QByteArray device;
        // Another program may take the free loop device first: then the next one is asked for.
        for (int attempt = 0; attempt < 8 && imageFd >= 0 && control >= 0 && loopFd < 0;
             ++attempt) {
            const int number = ::ioctl(control, LOOP_CTL_GET_FREE);
            if (number < 0) break;
            device = "/dev/loop" + QByteArray::number(number);
            loopFd = ::open(device.constData(), O_RDWR | O_CLOEXEC);
            if (loopFd < 0) break;
            loop_config config{};
            config.fd = static_cast<__u32>(imageFd);
            config.info.lo_flags = LO_FLAGS_AUTOCLEAR; // released with its last user
            if (::ioctl(loopFd, LOOP_CONFIGURE, &config) == 0) break;
            const bool taken = errno == EBUSY;
            ::close(loopFd);
            loopFd = -1;
            if (!taken) break;
        }
        if (loopFd < 0)
            m_why = QStringLiteral("no loop device for a disk of 1 KB blocks: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
        else if (::mount(device.constData(), at.constData(), "ext2", flags, nullptr) != 0)
            m_why = QStringLiteral("mounting a disk of 1 KB blocks failed: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
        else
            m_mounted = true;
        // The mount holds the loop device now; without it, closing lets it go.
        for (int fd : {loopFd, control, imageFd})
            if (fd >= 0) ::close(fd);
    }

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
    QTemporaryDir m_image; // where a disk of 1 KB blocks keeps its image
    QString m_why;
    bool m_mounted = false;
};
