INSERT INTO zelvosys VALUES (1, '000', '0', '0', '0', '0');
