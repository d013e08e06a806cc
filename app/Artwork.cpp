/*
 * Registers the library's picture resources and builds the program icon from them.
 */
#include "app/Artwork.h"

void init_artwork()
{
    Q_INIT_RESOURCE(artwork);
}

QIcon program_icon()
{
    init_artwork();
    return QIcon(QStringLiteral(":/art/icon.png"));
}
