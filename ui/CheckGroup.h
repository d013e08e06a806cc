#pragma once

#include <QList>
#include <QPointer>

class QCheckBox;

// Sets a check box's value from code as the forms expect it: when the value changes, the
// box's click handler (registered with its form's FocusRouter) runs at once, nested in the
// running code, exactly once; setting the value the box already has runs nothing.
// Returns whether the value changed. A null box does nothing.
bool set_check(QCheckBox *box, bool checked);

// A group of check boxes of which one at most is ticked: clicking one unticks the others.
// Each box's click handler calls clicked(its index). The boxes are changed through set_check,
// so their click handlers run again, nested; the rules are such that those nested runs change
// nothing, and a box clicked while it was the only ticked one can be ticked again (fallback).
// Absent boxes (null) are skipped.
class CheckGroup
{
  public:
    CheckGroup() = default;
    // fallback: the index of the box ticked when a click leaves none ticked; -1 for none, so
    // that the group may end empty.
    explicit CheckGroup(const QList<QCheckBox *> &boxes, int fallback = -1);

    // Run from the click handler of box `index`, after its value changed. When that box is
    // ticked, the others are unticked; when none is ticked, the fallback is ticked. Returns
    // the index of the ticked box afterwards (the first ticked one when the code ticked more
    // than one), or -1 when none is.
    int clicked(int index);

    // The index of the first ticked box, or -1.
    int ticked() const;
    QCheckBox *box(int index) const;
    int size() const { return int(m_boxes.size()); }

  private:
    QList<QPointer<QCheckBox>> m_boxes;
    int m_fallback = -1;
};
