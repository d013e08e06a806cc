#pragma once

#include <QDate>

// Today's date, from one place: ages, pay dates and the 2004 pay-period rule depend on it,
// and tests fix it.
class Clock
{
  public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class SystemClock : public Clock
{
  public:
    QDate today() const override { return QDate::currentDate(); }
};

class FixedClock : public Clock
{
  public:
    explicit FixedClock(QDate d) : m_date(d) {}
    QDate today() const override { return m_date; }
    void set(QDate d) { m_date = d; }

  private:
    QDate m_date;
};
