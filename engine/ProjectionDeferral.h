#pragma once

#include "engine/PageUpdate.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct SharedState;
class Messages;

// The deferral per pay period of each plan on the balance page (`frmnow`) and the annual caps
// that hold them to the maximum in force before the projection grows them.
//
// The four plans of the page, always in this order: 457, pre-tax 401(k), Roth 401(k), Roth 457.
// The two 457 plans share one annual limit, and the 401(k) plans share theirs with the 403(b).
namespace deferral
{

enum Plan { Vel = 0, K401 = 1, Roth = 2, Roth457 = 3 };
constexpr int planCount = 4;

// The amount boxes and the plan frames of the page, by plan.
extern const std::array<const char *, planCount> boxName;   // txtvelamt, txt401kamt, ...
extern const std::array<const char *, planCount> frameName; // fram457, fram401k, ...

// What the page shows when it loads: the section caption, the plan boxes' texts (the current
// amounts recomputed from the percentages) and which plan frames show. `frameShown` is empty
// when the plan code is not five "0"/"1" characters: the frames then stay as designed.
struct Section {
    QString caption;
    PageUpdate boxes;
    std::optional<std::array<bool, planCount>> frameShown;
};

// Fills the deferral section (recomputes the current plan amounts in the state).
Section get_deferral(SharedState &state);

// The caption of the section: "Velmont Deduction Amount (Biweekly)".
QString section_caption(int nperiods);

// Which plan frames show for a plan code (457, 401(k), Roth 401(k), 403(b), Roth 457); the
// 403(b) digit plays no part. Nothing for a code that is not five "0"/"1" characters.
std::optional<std::array<bool, planCount>> frames_shown(const QString &selplan);

// An amount box left by the user: a text that is not a number becomes "0", a negative number
// loses its sign; anything else stays as typed.
QString clean_amount_box(const QString &text);

// 1 when any box text differs from its text at load (exact text comparison), else 0.
int set_overannu(const std::array<QString, planCount> &boxes,
                 const std::array<QString, planCount> &atLoad);

// The input of the caps: the four box texts as they read, which plans are taken part in, and
// the annual figures they are held to.
struct CapInput {
    std::array<QString, planCount> boxes;
    std::array<bool, planCount> selected{};
    int nperiods = 0;
    double amt403b = 0;  // 403(b) amount per pay period
    double goalamt = 0;  // the annual maximum in force
    double amtslack = 0; // tolerance above an annual limit
    double curbal = 0;   // current account balance
};

// What the caps did.
struct CapResult {
    std::array<QString, planCount> boxes;    // box texts afterwards
    std::array<double, planCount> amounts{}; // amounts per pay period afterwards
    std::array<bool, planCount> capped{};    // capped: its percentage drops to 0
    QStringList messages;                    // every message, in the order shown
    QString focus;                           // control that gets the focus; empty: unchanged
    bool nothingEntered = false;             // all amounts and the balance are 0
    bool anyCapped() const { return capped[0] || capped[1] || capped[2] || capped[3]; }
};

// Applies the caps plan by plan in page order (a plan not taken part in is never tested):
// a plan whose annual amount (nperiods × amount) exceeds its limit + amtslack gets limit ÷
// nperiods, written "##0.00", and its message. Limits: 457 goalamt; pre-tax 401(k) goalamt −
// the 403(b) annual amount; Roth 401(k) that less the pre-tax 401(k) annual amount after its
// test; Roth 457 goalamt − the 457 annual amount after its test. A limit below 0 counts as 0,
// so a cap is never negative. Then, when all four amounts and the balance are 0, the
// nothing-entered message.
CapResult cap_deferrals(const CapInput &in);

// The caps on the page (`chk_amt`): runs cap_deferrals on the page's boxes with the state's
// figures, shows the messages, stores the four amounts, clears the percentage of each capped
// plan and sets overannu to 1 after a cap. Returns the box texts to write and the focus.
PageUpdate chk_amt(SharedState &state, Messages &messages,
                   const std::array<QString, planCount> &boxes, double goalamt);

// The messages of a cap, word for word. `capped` is the amount per pay period after the cap.
QString cap_message(Plan plan, bool with403b, double capped, double goalamt);

extern const char *const nothingEnteredMessage;

} // namespace deferral
