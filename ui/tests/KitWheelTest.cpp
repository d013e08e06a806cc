#include "testsupport/WheelTurn.h"
#include "ui/ControlTable.h"
#include "ui/Controls.h"
#include "ui/FocusRouter.h"

#include "testsupport/Activation.h"
#include "testsupport/Settle.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>
#include <gtest/gtest.h>

namespace
{

// Counts the turns of the wheel that reach one widget itself.
class WheelCount : public QObject
{
  public:
    explicit WheelCount(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    int turns = 0;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Wheel) ++turns;
        return false;
    }

  private:
    QWidget *m_widget;
};

// A form with a box and every kind of control the wheel steps: a drop-down list and a list to
// type into (in a frame) from the control table, and a spin box, a slider and a scroll bar made
// by hand, as a form made outside the tables would. The box has the focus; the router's
// handlers write what runs to `log`.
class KitWheel : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        page.setObjectName("frmwheel");
        page.resize(600, 400);
        QList<ControlSpec> t;
        t << box_row("txtamount", 120, 120, 1200, 315).tab(0);
        t << combo_row("cmblist", 120, 600, 1200, 315).listOnly().tab(1);
        t << frame_row("framplan", 120, 1200, 3000, 1200, "Plan");
        t << combo_row("cmbtyped", 240, 360, 1200, 315).in("framplan").tab(2);
        build_controls(&page, t);
        for (const char *name : {"cmblist", "cmbtyped"}) {
            auto *list = need<QComboBox>(&page, name);
            list->addItems({"1", "2", "3", "4", "5"});
            list->setCurrentIndex(2);
        }
        auto *spin = new QSpinBox(&page);
        spin->setObjectName("spnyears");
        spin->setGeometry(300, 20, 80, 24);
        auto *slider = new QSlider(Qt::Horizontal, &page);
        slider->setObjectName("sldyears");
        slider->setGeometry(300, 60, 120, 24);
        auto *scroll = new QScrollBar(Qt::Vertical, &page);
        scroll->setObjectName("scryears");
        scroll->setGeometry(450, 20, 20, 200);
        spin->setRange(0, 10);
        spin->setValue(5);
        slider->setRange(0, 10);
        slider->setValue(5);
        scroll->setRange(0, 100);
        scroll->setValue(50);

        router = new FocusRouter(&page);
        for (const char *name : {"txtamount", "cmblist", "cmbtyped", "spnyears", "sldyears"}) {
            const QString n = QString::fromLatin1(name);
            router->add(need<QWidget>(&page, n), {.gotFocus = [this, n] { log << "Got:" + n; },
                                                  .lostFocus = [this, n] { log << "Lost:" + n; },
                                                  .click = [this, n] { log << "Click:" + n; }});
        }
        page.show();
        ASSERT_TRUE(activation::waitActive(&page));
        router->start(box());
        ASSERT_TRUE(settle([this] { return QApplication::focusWidget() == box(); }));
        log.clear();
    }

    QWidget *box() { return need<QWidget>(&page, "txtamount"); }

    // What the control shows: the list's item, the number.
    static int valueOf(QWidget *w)
    {
        if (auto *list = qobject_cast<QComboBox *>(w)) return list->currentIndex();
        if (auto *spin = qobject_cast<QSpinBox *>(w)) return spin->value();
        return qobject_cast<QAbstractSlider *>(w)->value();
    }

    QWidget page;
    FocusRouter *router = nullptr;
    QStringList log;
};

const char *const kStepped[] = {"cmblist", "cmbtyped", "spnyears", "sldyears"};

} // namespace

TEST_F(KitWheel, AControlWithoutTheFocusTakesNoWheelAndPassesItOn)
{
    for (const char *name : kStepped) {
        QWidget *control = need<QWidget>(&page, name);
        WheelCount holder(control->parentWidget());
        const int before = valueOf(control);
        for (int notches : {-1, 1}) {
            SCOPED_TRACE(testing::Message() << name << " " << notches);
            ASSERT_TRUE(wheel::turn(control, notches));
            EXPECT_TRUE(settle());
            EXPECT_EQ(valueOf(control), before);
            EXPECT_EQ(QApplication::focusWidget(), box()) << "the wheel gives no focus";
            EXPECT_EQ(router->logical(), box());
            EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
        }
        EXPECT_EQ(holder.turns, 2) << name << ": each turn once to what holds it";
    }
}

// Over the text line of a list to type into, too: the turn reaches the list from there.
TEST_F(KitWheel, ATurnOverTheTextOfAListWithoutTheFocusChangesNothing)
{
    auto *list = need<QComboBox>(&page, "cmbtyped");
    ASSERT_NE(list->lineEdit(), nullptr);
    ASSERT_TRUE(wheel::turn(list->lineEdit(), -1));
    EXPECT_TRUE(settle());
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(list->currentText(), "3");
    EXPECT_EQ(QApplication::focusWidget(), box());
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
}

TEST_F(KitWheel, AControlWithTheFocusStepsWithTheWheelAndAListRunsItsClick)
{
    for (const char *name : kStepped) {
        SCOPED_TRACE(name);
        QWidget *control = need<QWidget>(&page, name);
        ASSERT_TRUE(router->requestFocus(control));
        ASSERT_TRUE(settle([&] { return QApplication::focusWidget() == control; }));
        log.clear();
        WheelCount holder(control->parentWidget());
        const int before = valueOf(control);
        ASSERT_TRUE(wheel::turn(control, -1));
        EXPECT_TRUE(settle());
        EXPECT_NE(valueOf(control), before);
        EXPECT_EQ(QApplication::focusWidget(), control);
        const QStringList expected = qobject_cast<QComboBox *>(control)
                                         ? QStringList{"Click:" + control->objectName()}
                                         : QStringList{};
        EXPECT_EQ(log, expected);
        EXPECT_EQ(holder.turns, 0) << "the control took the turn";
    }
}

// A scroll bar only scrolls and never has the focus: it keeps the wheel.
TEST_F(KitWheel, AScrollBarScrollsWithoutTheFocus)
{
    auto *scroll = need<QScrollBar>(&page, "scryears");
    ASSERT_TRUE(wheel::turn(scroll, -1));
    EXPECT_TRUE(settle());
    EXPECT_GT(scroll->value(), 50);
    EXPECT_EQ(QApplication::focusWidget(), box());
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
}
