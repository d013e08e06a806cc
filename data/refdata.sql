-- Reference data of brannix.db.
--
-- THIS IS AN ILLUSTRATION FOR TAX YEAR 2011. Replace it with the tables of the tax year in force
-- before the program is used for real pay: the maximums, the federal brackets, the standard
-- deductions and exemptions, the commuter limit and the pay dates all change from year to year.
-- The state ("QV") and city ("QVL") schedules below are INVENTED: they belong to no real state or
-- city and only show the form the tables take.
--
-- The file replaces the reference rows it fills, so it can be read again into an existing
-- database (sqlite3 brannix.db ".read refdata.sql") to change the year; the working tables and
-- the report rows are left as they are.
--
-- Brackets: both bounds belong to a bracket and the first matching row (in table order) is
-- taken, so neighbouring brackets share their bound. surtax is the tax due at low, so it
-- continues the bracket before: surtax(next) = surtax + (high - low) * Percent. Every table
-- starts with a bracket below 0 (deductions larger than the taxable pay give no tax) and ends
-- with a top bracket, so that every taxable amount from -1e15 to 1e15 dollars is covered.

BEGIN;

-- Commuter benefit limit, annual: 2011 monthly limit of 230 dollars x 12.
UPDATE brannix SET commutegoal = 2760;

-- Annual contribution maximums. Row 1: elective deferral maximum below age 50, the tax year,
-- the maximum at 50 and over (16,500 + 5,500 catch-up) and the caption of a goal box ("X" stands
-- for the amount). Row 2: the catch-up addition at 50 and over (read, not used). Last row: the
-- combined 401(k) and 403(b) maximum; the sample uses 16,500 because in 2011 the two plans share
-- one elective deferral maximum.
DELETE FROM goalflag;
INSERT INTO goalflag (goalamount, "Year", over50, comment) VALUES
    (16500, 2011, 22000, 'Enter your annual contribution goal, up to X.'),
    (5500,  2011, 22000, 'Catch-up contribution at age 50 and over, up to X.'),
    (16500, 2011, 22000, 'Combined 401(k) and 403(b) contributions, up to X.');

-- Assumed annual rates of return (percent numbers as text), rateid 1 to 4.
DELETE FROM rate;
INSERT INTO rate ("Rate", rateid, ratemark) VALUES
    ('4',  1, 'Conservative'),
    ('6',  2, 'Moderate'),
    ('8',  3, 'Growth'),
    ('10', 4, 'Aggressive');

-- One real pay date per pay cycle of 2011. 27 biweekly and 53 weekly pay dates fit in 2011 only
-- when the first falls on January 1.
DELETE FROM paydate;
INSERT INTO paydate (paycycle, paydate) VALUES
    (24, '2011-01-15'),
    (26, '2011-01-14'),
    (27, '2011-01-01'),
    (52, '2011-01-07'),
    (53, '2011-01-01');

-- Standard deductions and amounts per exemption, annual.
DELETE FROM exempt;
INSERT INTO exempt (id, filestatus, deduction, exemption) VALUES
    ('FED', 'S',  5800, 3700),   -- 2011 federal
    ('FED', 'M', 11600, 3700),
    ('QV',  'S',  3000, 1000),   -- invented state
    ('QV',  'M',  6000, 1000),
    ('QVL', 'S',  2000, 1000),   -- invented city
    ('QVL', 'M',  4000, 1000);

DELETE FROM taxes;
INSERT INTO taxes (id, filestatus, low, high, surtax, "Percent") VALUES
    -- Federal, 2011 tax rate schedule X (single).
    ('FED', 'S', -1e15,          0,        0,    0),
    ('FED', 'S',      0,      8500,        0, 0.10),
    ('FED', 'S',   8500,     34500,      850, 0.15),
    ('FED', 'S',  34500,     83600,     4750, 0.25),
    ('FED', 'S',  83600,    174400,    17025, 0.28),
    ('FED', 'S', 174400,    379150,    42449, 0.33),
    ('FED', 'S', 379150,      1e15, 110016.5, 0.35),
    -- Federal, 2011 tax rate schedule Y-1 (married filing jointly).
    ('FED', 'M', -1e15,          0,        0,    0),
    ('FED', 'M',      0,     17000,        0, 0.10),
    ('FED', 'M',  17000,     69000,     1700, 0.15),
    ('FED', 'M',  69000,    139350,     9500, 0.25),
    ('FED', 'M', 139350,    212300,  27087.5, 0.28),
    ('FED', 'M', 212300,    379150,  47513.5, 0.33),
    ('FED', 'M', 379150,      1e15,   102574, 0.35),
    -- State "QV": INVENTED sample schedule.
    ('QV',  'S', -1e15,          0,        0,     0),
    ('QV',  'S',      0,     10000,        0,  0.02),
    ('QV',  'S',  10000,     40000,      200,  0.04),
    ('QV',  'S',  40000,      1e15,     1400, 0.055),
    ('QV',  'M', -1e15,          0,        0,     0),
    ('QV',  'M',      0,     20000,        0,  0.02),
    ('QV',  'M',  20000,     80000,      400,  0.04),
    ('QV',  'M',  80000,      1e15,     2800, 0.055),
    -- City "QVL": INVENTED sample schedule.
    ('QVL', 'S', -1e15,          0,        0,     0),
    ('QVL', 'S',      0,     25000,        0, 0.025),
    ('QVL', 'S',  25000,      1e15,      625,  0.03),
    ('QVL', 'M', -1e15,          0,        0,     0),
    ('QVL', 'M',      0,     50000,        0, 0.025),
    ('QVL', 'M',  50000,      1e15,     1250,  0.03);

COMMIT;
