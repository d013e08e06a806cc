/*
 * set_check changes a box's value and runs its click handler through the form's FocusRouter.
 * CheckGroup holds each box through a QPointer, so a deleted box reads as null. Its clicked()
 * changes the other boxes with set_check, so their handlers call clicked() again, nested. For
 * example, with box 1 ticked, a user ticking box 2 runs clicked(2), which unticks box 1; box 1's
 * nested clicked(1) then finds box 2 ticked and changes nothing.
 */
#include "ui/CheckGroup.h"

#include "ui/FocusRouter.h"

#include <QCheckBox>

bool set_check(QCheckBox *box, bool checked)
{
    if (!box || box->isChecked() == checked) return false;
    box->setChecked(checked); // emits no clicked: the handler is run here instead
    // A box with no router still changes its value, but no handler runs and the result is still
    // true.
    if (FocusRouter *router = FocusRouter::forControl(box)) router->clickFromCode(box);
    return true;
}

CheckGroup::CheckGroup(const QList<QCheckBox *> &boxes, int fallback) : m_fallback(fallback)
{
    for (QCheckBox *b : boxes)
        m_boxes.append(b);
}

int CheckGroup::clicked(int index)
{
    QCheckBox *clickedBox = box(index);
    if (clickedBox && clickedBox->isChecked()) {
        for (int i = 0; i < size(); ++i)
            if (i != index) set_check(box(i), false);
    } else if (ticked() < 0 && box(m_fallback)) {
        set_check(box(m_fallback), true);
    }
    return ticked();
}

int CheckGroup::ticked() const
{
    for (int i = 0; i < size(); ++i)
        if (m_boxes[i] && m_boxes[i]->isChecked()) return i;
    return -1;
}

QCheckBox *CheckGroup::box(int index) const
{
    return index >= 0 && index < size() ? m_boxes[index].data() : nullptr;
}
