CREATE TABLE zelvosys (of_id INTEGER, of_no VARCHAR(3), langque VARCHAR(1), lang_bill VARCHAR(1), have_vat VARCHAR(1), type_vat VARCHAR(1));
