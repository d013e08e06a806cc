/*
 * Asks for a date of birth in a masked box and stores it in the shared state. Form_Load shows any
 * stored date after 1900. Enter in the box moves the focus to OK, and OK taking the focus reads,
 * checks and stores the date, or sends the focus back with a message through the replaceable
 * system-box callback.
 */
#include "entry/BirthDateDialog.h"

#include "engine/Clock.h"
#include "engine/Numbers.h"
#include "engine/SharedState.h"
#include "ui/AppContext.h"
#include "ui/ControlTable.h"
#include "ui/FocusRouter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace
{

constexpr int kWidth = 4320;
constexpr int kHeight = 1680;

QList<ControlSpec> birthdate_controls()
{
    QList<ControlSpec> t;
    t << masked_row("mskbirth", 1620, 300, 1380, 330, "99/99/9999;_").tab(0);
    t << label_row("lblbirth", 240, 345, 1320, 285, "Date of Birth:");
    t << button_row("cmdOk", 3240, 270, 840, 390, "OK").tab(2);
    t << label_row("Label1", 1620, 690, 1380, 285, "MM/DD/YYYY");
    t << line_row("Line1", 240, 1140, 3840, 0);
    return t;
}

} // namespace

BirthDateDialog::BirthDateDialog(SharedState &state, Messages &messages, const Clock &clock,
                                 QWidget *parent)
    : EntryDialog(state, messages, clock, nullptr, QStringLiteral("frmbirthdate"),
                  QStringLiteral("Birthdate"), kWidth, kHeight, birthdate_controls(), parent)
{
    m_mskbirth = control<QLineEdit>("mskbirth");
    m_cmdOk = control<QPushButton>("cmdOk");

    watch(m_mskbirth, Handlers().key([this](QKeyEvent *e) { return mskbirth_KeyPress(e); }));
    watch(m_cmdOk, Handlers().got([this] { cmdOk_GotFocus(); }));

    Form_Load();
}

BirthDateDialog::BirthDateDialog(AppContext &ctx, QWidget *parent)
    : BirthDateDialog(ctx.state, ctx.messages, ctx.clock, parent)
{
}

QWidget *BirthDateDialog::firstFocus() const
{
    return m_mskbirth;
}

void BirthDateDialog::showSystemBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Ormell"), text, QMessageBox::Ok, parent);
    FocusRouter::execModal(box);
}

void BirthDateDialog::Form_Load()
{
    centre();
    // A date in 1900 or earlier shows as an empty box.
    if (m_state.birthdate.isValid() && m_state.birthdate.year() > 1900)
        m_mskbirth->setText(num::format_date(m_state.birthdate, QStringLiteral("mm/dd/yyyy")));
    else
        m_mskbirth->clear();
}

bool BirthDateDialog::mskbirth_KeyPress(QKeyEvent *event)
{
    // Moving the focus to OK is what runs the check in cmdOk_GotFocus. Returning true keeps the
    // key from reaching the box.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        move_focus(m_cmdOk);
        return true;
    }
    return false;
}

// Example: "04/15/62__" becomes "04/15/1962", while "04/15/1962" is kept as it is. Padding to ten
// characters keeps at(8) and at(9) in range for shorter text.
QString BirthDateDialog::date_text(const QString &boxText)
{
    const QString t = boxText.leftJustified(10, QLatin1Char(' '), true);
    const QString year = (t.at(8) == u'_' && t.at(9) == u'_')
                             ? QStringLiteral("19") + t.mid(6, 2).trimmed()
                             : t.mid(6, 4);
    return t.mid(0, 2) + QLatin1Char('/') + t.mid(3, 2) + QLatin1Char('/') + year;
}

void BirthDateDialog::cmdOk_GotFocus()
{
    // displayText keeps the mask's "_" prompts, which date_text relies on.
    const std::optional<QDate> date = num::parse_mdy(date_text(m_mskbirth->displayText()));
    // Nobody is born after today: such a date is refused and not stored.
    if (date && *date > m_clock.today()) {
        move_focus(m_mskbirth);
        if (m_systemBox)
            m_systemBox(this, QStringLiteral("The date of birth cannot be after today."));
        return;
    }
    // The date is stored before the year test, so a parsed date of 1899 or earlier is stored even
    // though the dialog stays open.
    if (date) m_state.birthdate = *date;
    if (!date || date->year() <= 1899) {
        move_focus(m_mskbirth);
        if (m_systemBox) m_systemBox(this, QStringLiteral("Invalid Birth Date."));
        return;
    }
    accept();
}

int run_birthdate_dialog(AppContext &ctx, QWidget *parent)
{
    BirthDateDialog dialog(ctx, parent);
    return dialog.run();
}
