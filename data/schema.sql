CREATE TABLE IF NOT EXISTS brannix(commutegoal REAL);
