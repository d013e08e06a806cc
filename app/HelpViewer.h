#pragma once

#include "ui/Help.h"

#include <QDialog>

class QTextBrowser;

// The program's help: a window over the frame showing the HTML help file of the program folder
// at the topic of the calling form. It stays open beside the pages (it is not modal); a help
// file that cannot be found is reported in the window itself.
class HelpViewer : public QDialog, public Help
{
    Q_OBJECT
  public:
    // `file` is the absolute path of the help file.
    explicit HelpViewer(QString file = default_path(), QWidget *parent = nullptr);

    // ormell-help.html in the program folder.
    static QString default_path();

    // Opens the help at `context`, or at the calling page's topic when it is 0.
    void show_help(QWidget *page, int context) override;

    const QString &file() const { return m_file; }
    int lastContext() const { return m_context; }
    QTextBrowser *browser() const { return m_browser; }

  protected:
    void changeEvent(QEvent *event) override;

  private:
    QString m_file;
    int m_context = -1;
    QTextBrowser *m_browser;
};
