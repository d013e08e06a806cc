#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <stdexcept>

struct PageUpdate;

// Finding a page's controls by name, as the shared procedures do. Lookup ignores case; an
// element of a control array is name_index. `need` is for controls that must exist (a missing
// one is a programming error and throws, naming page and control); `maybe` is for controls that
// one page has and another lacks (nullptr when absent).

class MissingControl : public std::logic_error
{
  public:
    using std::logic_error::logic_error;
};

QWidget *find_control(QWidget *page, const QString &name, int index = -1);

template <class T> T *maybe(QWidget *page, const QString &name, int index = -1)
{
    return qobject_cast<T *>(find_control(page, name, index));
}

template <class T> T *need(QWidget *page, const QString &name, int index = -1)
{
    T *w = maybe<T>(page, name, index);
    if (!w)
        throw MissingControl(QStringLiteral("%1 has no control %2%3")
                                 .arg(page ? page->objectName() : QStringLiteral("(no page)"), name,
                                      index >= 0 ? QStringLiteral("(%1)").arg(index) : QString())
                                 .toStdString());
    return w;
}

// The page (top-level form widget registered as a Page, or the window) that holds w.
QWidget *page_of(QWidget *w);

// Name of a page as the shared procedures compare it: upper-cased and trimmed ("FRMCUR").
QString page_name(QWidget *page);

// Text of a box-like control (QLineEdit, QComboBox, QLabel, QAbstractButton); empty when absent.
QString text_of(QWidget *page, const QString &name, int index = -1);
// Sets the text of a box-like control; does nothing when absent.
void set_text(QWidget *page, const QString &name, const QString &text, int index = -1);
// Shows or hides, enables or disables a control when present.
void set_visible(QWidget *page, const QString &name, bool visible, int index = -1);

// Writes what a rule wants on the page: its texts in the order written, then the controls it
// shows or hides. A control the page lacks is skipped and named in the returned list
// ("lblzor", "lblzord_1"); the page decides whether that is expected. The focus and the birth
// date frame are left to the page.
QStringList apply_update(QWidget *page, const PageUpdate &update);
void set_enabled(QWidget *page, const QString &name, bool enabled, int index = -1);
// The designed Top of a control in twips, and moving it; nothing when absent.
double top_of(QWidget *page, const QString &name, int index = -1);
void set_top(QWidget *page, const QString &name, double topTwips, int index = -1);
// The designed Left of a control in twips, and moving it; nothing when absent.
double left_of(QWidget *page, const QString &name, int index = -1);
void set_left(QWidget *page, const QString &name, double leftTwips, int index = -1);
// The same for a widget in hand (0 / nothing for nullptr). A place set in twips reads back
// exactly while the widget has not been moved otherwise.
double top_twips(QWidget *w);
double left_twips(QWidget *w);
void set_top_twips(QWidget *w, double topTwips);
void set_left_twips(QWidget *w, double leftTwips);

// Colours set from code as a table sets them: the text colour of a label, box or button; the
// background of a label, frame, picture box or page (filled), box (its field) or button.
// An invalid colour leaves that colour as it is.
void set_forecolor(QWidget *w, const QColor &fore);
void set_backcolor(QWidget *w, const QColor &back);
