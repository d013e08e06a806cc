#pragma once

#include "ui/Help.h"

#include <QList>
#include <QString>
#include <QWidget>

// Help for tests: records each request, the calling page's name and the context argument.
class RecordingHelp : public Help
{
  public:
    struct Request {
        QString page; // objectName of the calling page, as given
        int context = 0;
    };

    void show_help(QWidget *page, int context) override
    {
        requests.append({page ? page->objectName() : QString(), context});
    }
    void clear() { requests.clear(); }

    QList<Request> requests;
};
