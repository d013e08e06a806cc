#include "app/HelpViewer.h"

#include "app/Artwork.h"
#include "ui/Controls.h"
#include "ui/HandlerGuard.h"
#include "ui/HelpContext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

HelpViewer::HelpViewer(QString file, QWidget *parent)
    : QDialog(parent), m_file(QFileInfo(file).absoluteFilePath()), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("helpviewer"));
    setWindowTitle(QStringLiteral("Ormell Help"));
    setWindowIcon(program_icon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setModal(false);
    m_browser->setObjectName(QStringLiteral("helptext"));
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(true);
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("cmdclose"));
    close->setAutoDefault(false);
    connect_guarded(close, &QPushButton::clicked, this, [this] { this->close(); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(560, 480);
}

QString HelpViewer::default_path()
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("ormell-help.html"));
}

void HelpViewer::show_help(QWidget *page, int context)
{
    m_context = context > 0 ? context : help_context(page_name(page), 0);
    // Asked from a dialog, the help must take input while the dialog waits: it is modal itself
    // then, in front of the dialog. Asked from a page it stays beside the pages.
    QWidget *modal = QApplication::activeModalWidget();
    const Qt::WindowModality modality =
        modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != modality) {
        hide(); // the modality of a window is set while it is hidden
        setWindowModality(modality);
        // A modal help window cannot be minimised: out of sight it would still hold the dialog.
        setWindowFlag(Qt::WindowMinimizeButtonHint, modality == Qt::NonModal);
    }
    // Shown first, so that the topic is scrolled to with the window's real size; a minimised
    // help window is brought back.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (!QFileInfo(m_file).isFile()) {
        m_browser->setSource(QUrl());
        m_browser->setPlainText(
            QStringLiteral("The help file %1 cannot be found. Help is not available "
                           "until the file is put back in the program folder.")
                .arg(QDir::toNativeSeparators(m_file)));
        return;
    }
    QUrl url = QUrl::fromLocalFile(m_file);
    url.setFragment(help_anchor(m_context));
    m_browser->setSource(url);
}

void HelpViewer::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Minimised all the same (by the window manager's own keys), a modal help window comes
    // back at once.
    if (event->type() == QEvent::WindowStateChange && windowModality() != Qt::NonModal &&
        isMinimized())
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
        });
}
