-- brannix.db as the builds before the layout had a version made it (version 0): the working
-- tables future and zorsheet kept numbers where the program now keeps text.
--
-- The tables of the program. Reference data (tax tables, maximums, rates, pay dates,
-- the commuter limit) comes from a separate file of the tax year in force (refdata.sql).
--
-- Types: REAL for money and other numbers, INTEGER for counts and flags, TEXT for texts,
-- and dates as ISO text 'YYYY-MM-DD'. Identifiers that start with a digit or are SQL keywords
-- are quoted. Field names are matched without regard to case.

PRAGMA foreign_keys = OFF;

BEGIN;

-- The report row: exactly one record, edited in place, never added to or deleted from.
CREATE TABLE brannix (
    commutegoal    REAL,                 -- annual commuter benefit limit (reference data)
    -- paycheck comparison
    gross          REAL DEFAULT 0,
    pension        REAL DEFAULT 0,
    commute        REAL DEFAULT 0,
    flexamt        REAL DEFAULT 0,
    velrate        REAL DEFAULT 0,
    velrate1       REAL DEFAULT 0,
    velamt         REAL DEFAULT 0,
    velamt1        REAL DEFAULT 0,
    "401krate"     REAL DEFAULT 0,
    "401krate1"    REAL DEFAULT 0,
    "401kamt"      REAL DEFAULT 0,
    "401kamt1"     REAL DEFAULT 0,
    rothrate       REAL DEFAULT 0,
    rothrate1      REAL DEFAULT 0,
    rothamt        REAL DEFAULT 0,
    rothamt1       REAL DEFAULT 0,
    roth457rate    REAL DEFAULT 0,
    roth457rate1   REAL DEFAULT 0,
    roth457amt     REAL DEFAULT 0,
    roth457amt1    REAL DEFAULT 0,
    "403bamt"      REAL DEFAULT 0,
    newgross       REAL DEFAULT 0,
    adjgross       REAL DEFAULT 0,
    newtax         REAL DEFAULT 0,
    oldtax         REAL DEFAULT 0,
    newfica        REAL DEFAULT 0,
    fica_med       REAL DEFAULT 0,
    other          REAL DEFAULT 0,
    newnet         REAL DEFAULT 0,
    oldnet         REAL DEFAULT 0,
    pensys         INTEGER DEFAULT 0,
    selvel         INTEGER DEFAULT 0,
    sel401k        INTEGER DEFAULT 0,
    sel403b        INTEGER DEFAULT 0,
    selroth        INTEGER DEFAULT 0,
    selroth457     INTEGER DEFAULT 0,
    taxyear        INTEGER DEFAULT 0,
    paycycle       TEXT DEFAULT '',      -- name of the pay frequency
    note           TEXT DEFAULT '',      -- the FICA note or empty
    ficanote       TEXT DEFAULT '',      -- "*" or empty
    ficadnote      TEXT DEFAULT '',      -- "*" or empty
    -- catch-up comparison
    zoramt         REAL DEFAULT 0,
    oldtax1        REAL DEFAULT 0,
    newtax1        REAL DEFAULT 0,
    oldnet1        REAL DEFAULT 0,
    newnet1        REAL DEFAULT 0,
    newgross1      REAL DEFAULT 0,
    -- catch-up schedule
    yr1goal        TEXT DEFAULT '',
    yr1            TEXT DEFAULT '',
    yr2goal        TEXT DEFAULT '',
    yr2            TEXT DEFAULT '',
    yr3goal        TEXT DEFAULT '',
    yr3            TEXT DEFAULT '',
    -- projection (formatted values of the projection pages)
    eachpay        TEXT DEFAULT '',
    age            TEXT DEFAULT '',
    "Rate"         TEXT DEFAULT '',
    fsave          TEXT DEFAULT '',
    payval         TEXT DEFAULT '',
    fcont          TEXT DEFAULT '',
    fvalue         TEXT DEFAULT '',
    dcont          TEXT DEFAULT '',
    dvalue         TEXT DEFAULT '',
    dContriGrowth  TEXT DEFAULT '',
    total          TEXT DEFAULT '',
    "Year"         INTEGER DEFAULT 0,
    "current"      REAL DEFAULT 0,
    savinggrowth   REAL DEFAULT 0,
    contrigrowth   REAL DEFAULT 0
);
INSERT INTO brannix DEFAULT VALUES;

-- Annual contribution maximums, read by row position: the first row gives the maximum below
-- age 50, the tax year and the maximum at 50 and over; the last row the combined 401(k) and
-- 403(b) maximum. At least two rows.
CREATE TABLE goalflag (
    goalamount REAL,
    "Year"     INTEGER,
    over50     REAL,
    comment    TEXT
);

-- Assumed annual rates of return: four rows, rateid 1 to 4. The rate is a percent number
-- kept as text.
CREATE TABLE rate (
    "Rate"   TEXT,
    rateid   INTEGER UNIQUE,
    ratemark TEXT
);

-- Projection of the account by year; readers rely on the column order.
CREATE TABLE future (
    years REAL,
    rt1   REAL,
    rt1_c REAL,
    rt2   REAL,
    rt2_c REAL,
    rt3   REAL,
    rt3_c REAL,
    rt4   REAL,
    rt4_c REAL
);

-- Annual standard deduction and amount per exemption, one row per jurisdiction and status.
CREATE TABLE exempt (
    id         TEXT,  -- "FED", "QV" (state), "QVL" (city)
    filestatus TEXT,  -- "S" or "M"
    deduction  REAL,
    exemption  REAL,
    UNIQUE (id, filestatus)
);

-- Annual tax brackets; both bounds belong to the bracket and the first matching row in table
-- order is taken. They must cover every taxable amount that can occur, negative ones too.
CREATE TABLE taxes (
    id         TEXT,
    filestatus TEXT,
    low        REAL,
    high       REAL,
    surtax     REAL,  -- tax due at low
    "Percent"  REAL   -- marginal rate as a fraction
);

-- Underutilized contributions of earlier years, one row per year, as typed.
CREATE TABLE zorunder (
    catchyr TEXT,
    salary  TEXT,
    mAx     TEXT,
    contr   TEXT,
    under   TEXT
);

-- One real pay date for each pay cycle (24, 26, 27, 52, 53).
CREATE TABLE paydate (
    paycycle INTEGER UNIQUE,
    paydate  TEXT     -- 'YYYY-MM-DD'
);

-- The catch-up deduction schedule, one row per deduction.
CREATE TABLE zorsheet (
    payorder  INTEGER,
    paydate   TEXT,              -- 'YYYY-MM-DD'
    payamount REAL,
    "Flag"    INTEGER DEFAULT 0, -- 1 marks the adjusted last deduction of a year
    "Year"    INTEGER,
    yeartime  INTEGER,
    goal      REAL
);

-- The catch-up schedule's report row: exactly one record, edited in place.
CREATE TABLE zorschrpt (
    paydate    TEXT,
    yr1        TEXT DEFAULT '',
    yr2        TEXT DEFAULT '',
    yr3        TEXT DEFAULT '',
    payno1     TEXT DEFAULT '',
    payno2     TEXT DEFAULT '',
    payno3     TEXT DEFAULT '',
    numpayd1   TEXT DEFAULT '',
    numpayd2   TEXT DEFAULT '',
    numpayd3   TEXT DEFAULT '',
    numpayd1l  TEXT DEFAULT '',
    numpayd2l  TEXT DEFAULT '',
    numpayd3l  TEXT DEFAULT '',
    eachpay1   TEXT DEFAULT '',
    eachpay2   TEXT DEFAULT '',
    eachpay3   TEXT DEFAULT '',
    eachpay1l  TEXT DEFAULT '',
    eachpay2l  TEXT DEFAULT '',
    eachpay3l  TEXT DEFAULT '',
    yrpay1     TEXT DEFAULT '',
    yrpay2     TEXT DEFAULT '',
    yrpay3     TEXT DEFAULT '',
    yrgoal1    TEXT DEFAULT '',
    yrgoal2    TEXT DEFAULT '',
    yrgoal3    TEXT DEFAULT '',
    paynototal TEXT DEFAULT '',
    yrpaytotal TEXT DEFAULT ''
);
INSERT INTO zorschrpt DEFAULT VALUES;

-- Projection of the catch-up contributions by year.
CREATE TABLE zorfuture (
    years   REAL,
    rt1     REAL,
    rt2     REAL,
    rt3     REAL,
    rt4     REAL,
    yearamt REAL
);

-- The catch-up future value report's one row: the projection fields of the report row beside
-- the catch-up schedule's report row.
CREATE VIEW dFuture AS
SELECT b."Year" AS "Year", b.age AS age, b."Rate" AS "Rate", b.dcont AS dcont,
       b.dvalue AS dvalue, b.dContriGrowth AS dContriGrowth, z.*
FROM (SELECT * FROM brannix ORDER BY rowid LIMIT 1) AS b,
     (SELECT * FROM zorschrpt ORDER BY rowid LIMIT 1) AS z;

COMMIT;
