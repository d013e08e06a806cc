#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

// Every click, choice, hover and timer a page or dialog reacts to runs through the handler
// boundary (connect_guarded): a fault in it then shows one message and the program goes on. A
// bare connect lets an exception cross a Qt slot, which ends the program with everything the
// user entered. This reads the sources of the pages, dialogs and reports and names each bare
// connection, so a new one cannot slip in unnoticed.

namespace
{

// The folders whose code reacts to the user; ui/ holds the boundary itself and the focus
// router, which runs its handlers through it.
const char *const kFolders[] = {"app", "comparison", "entry", "reports", "catchup", "projection"};

// Connections that run none of the program's own logic, only Qt's: nothing in them can throw.
struct Allowed {
    const char *file;     // relative to the source root
    const char *fragment; // text on the line of the connection
    const char *reason;
};
const Allowed kAllowed[] = {
    {"app/Program.cpp", "MainFrame::unloaded, &help, &QWidget::close",
     "the help window closes with the frame: one Qt window closing another"},
    {"reports/PreviewPresenter.cpp", "QPrintPreviewDialog::paintRequested",
     "the preview asks the finished report to paint itself onto Qt's printer"},
    {"app/HelpViewer.cpp", "QTimer::singleShot(0, this",
     "a modal help window minimised by the window manager is restored: window state only"},
};

struct Found {
    QString file;
    int line = 0;
    QString text;
};

// The source with comments and string literals blanked (line breaks kept), so that a word in
// a comment or a message is not taken for a call.
QString codeOnly(const QString &source)
{
    QString out = source;
    enum { Code, Line, Block, String, Char } mode = Code;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        const QChar next = i + 1 < out.size() ? out.at(i + 1) : QChar();
        switch (mode) {
        case Code:
            if (c == u'/' && next == u'/')
                mode = Line;
            else if (c == u'/' && next == u'*')
                mode = Block;
            else if (c == u'"')
                mode = String;
            else if (c == u'\'')
                mode = Char;
            else
                continue;
            if (mode == Line || mode == Block) out[i] = u' ';
            break;
        case Line:
            if (c == u'\n')
                mode = Code;
            else
                out[i] = u' ';
            break;
        case Block:
            if (c == u'*' && next == u'/') {
                out[i] = out[i + 1] = u' ';
                ++i;
                mode = Code;
            } else if (c != u'\n') {
                out[i] = u' ';
            }
            break;
        case String:
        case Char:
            if (c == u'\\') {
                out[i] = u' ';
                if (i + 1 < out.size() && out.at(i + 1) != u'\n') out[++i] = u' ';
            } else if ((mode == String && c == u'"') || (mode == Char && c == u'\'')) {
                mode = Code;
            } else if (c != u'\n') {
                out[i] = u' ';
            }
            break;
        }
    }
    return out;
}

// Every connection made outside the boundary in one file's text: connect() in any spelling
// (QObject::connect, this->connect), and the timers and queued calls that run a functor.
QList<Found> bareConnections(const QString &file, const QString &source)
{
    static const QRegularExpression call(QStringLiteral(
        R"((?<![A-Za-z0-9_])(?:QObject\s*::\s*)?connect\s*\(|QTimer\s*::\s*singleShot\s*\(|)"
        R"(QTimer\s*::\s*callOnTimeout\s*\(|->\s*callOnTimeout\s*\(|)"
        R"(QMetaObject\s*::\s*invokeMethod\s*\()"));
    const QString code = codeOnly(source);
    const QStringList lines = source.split(u'\n');
    QList<Found> found;
    auto it = call.globalMatch(code);
    while (it.hasNext()) {
        const auto match = it.next();
        const int line = int(code.left(match.capturedStart()).count(u'\n'));
        found.append({file, line + 1, lines.value(line).trimmed()});
    }
    return found;
}

const Allowed *allowance(const Found &f)
{
    for (const Allowed &a : kAllowed)
        if (f.file == QLatin1String(a.file) && f.text.contains(QLatin1String(a.fragment)))
            return &a;
    return nullptr;
}

QString root()
{
    return QStringLiteral(ORMELL_SOURCE_DIR);
}

// The program's own sources of the folders: tests are left out, they drive the pages from
// outside and connect what they watch.
QStringList programSources()
{
    QStringList files;
    for (const char *folder : kFolders) {
        QDirIterator it(QDir(root()).filePath(QLatin1String(folder)),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = QDir(root()).relativeFilePath(path);
            if (rel.contains(QStringLiteral("/tests/"))) continue;
            files << rel;
        }
    }
    files.sort();
    return files;
}

QString read(const QString &rel)
{
    QFile file(QDir(root()).filePath(rel));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(HandlerBoundaryScan, FindsEveryBareConnectionAndNothingElse)
{
    const QString source =
        QStringLiteral("// connect(a, b) in a comment\n"
                       "connect_guarded(a, &A::clicked, this, [] {});\n"
                       "QString t = \"connect(\";\n"
                       "disconnect(m_link);\n"
                       "connect(a, &A::clicked, this, [] {});\n"
                       "/* QObject::connect(x)\n"
                       "   still a comment */ QObject::connect(b, &B::moved, this, &P::f);\n"
                       "this->connect (c, SIGNAL(x()), this, SLOT(y()));\n"
                       "QTimer::singleShot(0, this, [] { go(); });\n"
                       "reconnect(z); connected(q);\n");
    const QList<Found> found = bareConnections(QStringLiteral("x.cpp"), source);
    QList<int> lines;
    for (const Found &f : found)
        lines << f.line;
    EXPECT_EQ(lines, (QList<int>{5, 7, 8, 9}));
}

TEST(HandlerBoundaryScan, EveryReactionOfThePagesAndDialogsRunsThroughTheBoundary)
{
    const QStringList files = programSources();
    ASSERT_GT(files.size(), 20) << "the sources were not found under " << root().toStdString();

    QStringList bare;
    QList<const Allowed *> used;
    for (const QString &file : files) {
        const QString text = read(file);
        ASSERT_FALSE(text.isEmpty()) << file.toStdString();
        for (const Found &f : bareConnections(file, text)) {
            if (const Allowed *a = allowance(f))
                used << a;
            else
                bare << QStringLiteral("%1:%2: %3").arg(f.file).arg(f.line).arg(f.text);
        }
    }
    EXPECT_TRUE(bare.isEmpty()) << "connect with connect_guarded (ui/HandlerGuard.h):\n"
                                << bare.join(u'\n').toStdString();
    // An allowance whose connection is gone goes too, so the list stays the list of what is.
    for (const Allowed &a : kAllowed)
        EXPECT_TRUE(used.contains(&a)) << "no longer found: " << a.file << ": " << a.fragment;
}
