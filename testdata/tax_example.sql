-- Small reference data for the database tests, read after data/schema.sql.
-- The tax tables are those of the worked paycheck example (salary 52,000, 26 pay periods,
-- single, one exemption in each jurisdiction): its taxes come to 317.65 current and 295.80
-- desired per pay period. goalflag has exactly two rows, so the second is also the last.
-- The married rows (after the single ones) are there because every jurisdiction needs both
-- filing statuses; the example uses none of them. Each jurisdiction and status starts with a
-- bracket below 0 (no tax) and ends with one that reaches 1e15, as every file must.

UPDATE brannix SET commutegoal = 3000;

INSERT INTO goalflag (goalamount, "Year", over50, comment) VALUES
    (16500, 2011, 22000, 'Up to X a year'),
    (33000, 2011, 44000, 'Combined up to X');

INSERT INTO rate ("Rate", rateid, ratemark) VALUES
    ('3', 1, 'low'),
    ('4.5', 2, 'middle'),
    ('5.5', 3, 'high'),
    ('7', 4, 'highest');

INSERT INTO paydate (paycycle, paydate) VALUES
    (24, '2011-01-15'),
    (26, '2011-01-14'),
    (27, '2011-01-01'),
    (52, '2011-01-07'),
    (53, '2011-01-01');

INSERT INTO exempt (id, filestatus, deduction, exemption) VALUES
    ('FED', 'S', 5000, 3000),
    ('QV',  'S', 7000, 1000),
    ('QVL', 'S', 7000, 1000),
    ('FED', 'M', 10000, 3000),
    ('QV',  'M', 14000, 1000),
    ('QVL', 'M', 14000, 1000);

INSERT INTO taxes (id, filestatus, low, high, surtax, "Percent") VALUES
    ('FED', 'S', -1e15,       0,    0,    0),
    ('FED', 'S',     0,   10000,    0, 0.10),
    ('FED', 'S', 10000,    1e15, 1000, 0.15),
    ('QV',  'S', -1e15,       0,    0,    0),
    ('QV',  'S',     0,    1e15,    0, 0.05),
    ('QVL', 'S', -1e15,       0,    0,    0),
    ('QVL', 'S',     0,    1e15,    0, 0.03),
    ('FED', 'M', -1e15,       0,    0,    0),
    ('FED', 'M',     0,    1e15,    0, 0.10),
    ('QV',  'M', -1e15,       0,    0,    0),
    ('QV',  'M',     0,    1e15,    0, 0.05),
    ('QVL', 'M', -1e15,       0,    0,    0),
    ('QVL', 'M',     0,    1e15,    0, 0.03);
