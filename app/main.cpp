/*
 * Builds one Program and runs Qt's event loop, returning 1 when start fails.
 */
#include "app/Program.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ormell"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    Program program;
    if (!program.start()) return 1;
    return app.exec();
}
