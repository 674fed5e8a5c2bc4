-- The database of a program folder: every table with its columns and types.
-- The program never creates or alters a table; make-program-folder.sh and the
-- test fixture build dat_hotel.s3db from this file and seed.sql.
--
-- Texts are VARCHAR(n) with n characters; dates are "DD/MM/YYYY" texts, flags
-- one-character texts. Only the row numbers are declared keys: the code
-- columns (cust_no, pro_no, accessory_no, inv_no, ...) stay unique through the
-- screens' own checks, which must be able to see and report a duplicate.

-- The settings row: the establishment and the system settings (one row).
CREATE TABLE zelvosys (
  of_id          INTEGER,
  of_default     VARCHAR(1),
  of_no          VARCHAR(3),
  of_name        VARCHAR(80),
  of_branch      VARCHAR(80),
  of_add1        VARCHAR(80),
  of_add2        VARCHAR(80),
  of_add3        VARCHAR(80),
  of_add4        VARCHAR(80),
  of_zip         VARCHAR(5),
  of_add5        VARCHAR(1),
  of_taxid       VARCHAR(13),
  of_tel         VARCHAR(25),
  of_fax         VARCHAR(25),
  of_email       VARCHAR(50),
  of_phead       VARCHAR(1),
  of_state       VARCHAR(1),
  prefix0        VARCHAR(4),
  prefix1        VARCHAR(4),
  prefix2        VARCHAR(4),
  prefix3        VARCHAR(4),
  prefix4        VARCHAR(4),
  prefix5        VARCHAR(4),
  prefix6        VARCHAR(4),
  prefix7        VARCHAR(4),
  prefix8        VARCHAR(4),
  prefix9        VARCHAR(4),
  line1          VARCHAR(1),
  line2          VARCHAR(1),
  line3          VARCHAR(1),
  line4          VARCHAR(1),
  line5          VARCHAR(1),
  line6          VARCHAR(1),
  line9          VARCHAR(1),
  view1          VARCHAR(1),
  view2          VARCHAR(1),
  view3          VARCHAR(1),
  view4          VARCHAR(1),
  head1          VARCHAR(80),
  head2          VARCHAR(80),
  head3          VARCHAR(80),
  head4          VARCHAR(80),
  foot1          VARCHAR(80),
  foot2          VARCHAR(80),
  foot3          VARCHAR(80),
  foot4          VARCHAR(80),
  prn_top        REAL,
  prn_left       REAL,
  prn_c_top      REAL,
  prn_c_left     REAL,
  prn_preview    VARCHAR(1),
  prn_logo       VARCHAR(1),
  com_port       VARCHAR(1),
  skin_business  VARCHAR(1),
  skin_service   VARCHAR(1),
  skin_rent      VARCHAR(1),
  have_vat       VARCHAR(1),
  type_vat       VARCHAR(1),
  app_path       VARCHAR(100),
  pos_chk_stk    VARCHAR(1),
  pos_print      VARCHAR(1),
  hide_date      VARCHAR(1),
  os             VARCHAR(1),
  cheque_top     REAL,
  cheque_left    REAL,
  print_copy     INTEGER,
  pos_confirm    VARCHAR(1),
  ctrl_stk       VARCHAR(1),
  auto_mix       VARCHAR(1),
  pos_pass       VARCHAR(1),
  touch          VARCHAR(1),
  langque        VARCHAR(1),
  fg_stock       VARCHAR(1),
  accessory_name VARCHAR(10),
  fg_control     VARCHAR(1),
  timmer         VARCHAR(1),
  relay_port     VARCHAR(1),
  of_version     VARCHAR(10),
  fg_sn          VARCHAR(1),
  lang_bill      VARCHAR(1),
  version        VARCHAR(5)
);

-- The counter row: the last number issued in each document series (one row).
CREATE TABLE que (
  que_id     INTEGER,
  of_no      VARCHAR(3),
  que_inv_n  VARCHAR(11),
  que_inv_v  VARCHAR(11),
  que_ord_n  VARCHAR(11),
  que_ord_v  VARCHAR(11),
  que_quo2_n VARCHAR(11),
  que_quo2_v VARCHAR(11),
  que_quo_n  VARCHAR(11),
  que_quo_v  VARCHAR(11),
  que_srv_n  VARCHAR(11),
  que_srv_v  VARCHAR(11)
);

-- Users: login name, plain-text password, level 1..5 (ac1), staff code (per_no).
CREATE TABLE market (
  usrname   VARCHAR(16),
  passwd    VARCHAR(16),
  name      VARCHAR(40),
  position  VARCHAR(20),
  ac1       INTEGER,
  ac2       INTEGER,
  ac3       INTEGER,
  ac4       INTEGER,
  ac5       INTEGER,
  ac6       INTEGER,
  ac7       INTEGER,
  ac8       INTEGER,
  ac9       INTEGER,
  ac10      INTEGER,
  ac11      INTEGER,
  ac12      INTEGER,
  ac13      INTEGER,
  ac14      INTEGER,
  ac15      INTEGER,
  ac16      INTEGER,
  ac17      INTEGER,
  ac18      INTEGER,
  ac19      INTEGER,
  ac20      INTEGER,
  ac21      INTEGER,
  ac22      INTEGER,
  ac23      INTEGER,
  ac24      INTEGER,
  ac25      INTEGER,
  ac26      INTEGER,
  ac27      INTEGER,
  ac28      INTEGER,
  ac29      INTEGER,
  ac30      INTEGER,
  per_no    VARCHAR(5),
  type_user VARCHAR(1)
);

-- Customers, guests and tour groups.
CREATE TABLE customer (
  cust_no       VARCHAR(10),
  cust_flag     VARCHAR(1),
  cust_head     VARCHAR(6),
  cust_name     VARCHAR(100),
  cust_card     VARCHAR(20),
  cust_birth    VARCHAR(10),
  cust_attn     VARCHAR(50),
  cust_add1     VARCHAR(80),
  cust_add2     VARCHAR(80),
  cust_add3     VARCHAR(80),
  cust_add4     VARCHAR(80),
  cust_add5     VARCHAR(1),
  cust_zip      VARCHAR(5),
  cust_tel      VARCHAR(25),
  cust_fax      VARCHAR(25),
  cust_email    VARCHAR(100),
  cust_cre      VARCHAR(6),
  cust_disc     REAL,
  cust_com      REAL,
  cust_group    VARCHAR(1),
  cust_favorite VARCHAR(200)
);

-- Vendors, with the customer column names.
CREATE TABLE supply (
  cust_no    VARCHAR(10),
  cust_flag  VARCHAR(1),
  cust_head  VARCHAR(6),
  cust_name  VARCHAR(100),
  cust_card  VARCHAR(13),
  cust_birth VARCHAR(10),
  cust_attn  VARCHAR(50),
  cust_add1  VARCHAR(80),
  cust_add2  VARCHAR(80),
  cust_add3  VARCHAR(80),
  cust_add4  VARCHAR(80),
  cust_add5  VARCHAR(1),
  cust_zip   VARCHAR(5),
  cust_tel   VARCHAR(25),
  cust_fax   VARCHAR(25),
  cust_email VARCHAR(100),
  cust_cre   VARCHAR(6),
  cust_disc  REAL,
  cust_group VARCHAR(5),
  cust_rem   VARCHAR(200)
);

-- Staff members.
CREATE TABLE sale (
  sale_no    VARCHAR(10),
  sale_name  VARCHAR(80),
  sale_com   REAL,
  sale_add1  VARCHAR(80),
  sale_add2  VARCHAR(80),
  sale_add3  VARCHAR(80),
  sale_add4  VARCHAR(80),
  sale_zip   VARCHAR(5),
  sale_tel   VARCHAR(25),
  sale_email VARCHAR(100),
  salary     REAL,
  div_no     VARCHAR(3),
  sale_rem   VARCHAR(200)
);

-- Travel agents.
CREATE TABLE broker (
  broker_no    VARCHAR(13),
  broker_name  VARCHAR(50),
  broker_add1  VARCHAR(50),
  broker_add2  VARCHAR(50),
  broker_add4  VARCHAR(50),
  broker_zip   VARCHAR(5),
  broker_tel   VARCHAR(25),
  broker_fax   VARCHAR(25),
  broker_email VARCHAR(100),
  broker_com   REAL
);

-- Products and service fees.
CREATE TABLE product (
  pro_no       VARCHAR(15),
  pro_name     VARCHAR(50),
  attrib       VARCHAR(20),
  pro_brand    VARCHAR(40),
  pro_group    VARCHAR(5),
  how_no       VARCHAR(5),
  pro_type     VARCHAR(100),
  pro_function VARCHAR(40),
  pro_search   VARCHAR(100),
  pro_bprice   REAL,
  pro_sprice   REAL,
  pro_rprice   REAL,
  earn         REAL,
  fine         REAL,
  f_vat        VARCHAR(1),
  warn_term    VARCHAR(10),
  pro_total    REAL,
  pro_unit     VARCHAR(10),
  pro_pack     VARCHAR(15),
  pro_rorder   REAL,
  last_buy     VARCHAR(10),
  last_sale    VARCHAR(10),
  inven_no     VARCHAR(40),
  inv_no       VARCHAR(11),
  fp           VARCHAR(1),
  pro_sp2      REAL,
  pro_sp3      REAL,
  pro_sp4      REAL,
  pro_sp5      REAL,
  cut_stock    VARCHAR(1),
  tax_rate     REAL,
  lot_default  VARCHAR(20),
  scale1       REAL,
  scale2       REAL,
  scale3       REAL,
  scale4       REAL,
  scale5       REAL,
  pro_mix      VARCHAR(5),
  scale1_mix   REAL,
  scale2_mix   REAL,
  scale3_mix   REAL,
  scale4_mix   REAL,
  scale5_mix   REAL,
  price1_mix   REAL,
  price2_mix   REAL,
  price3_mix   REAL,
  price4_mix   REAL,
  price5_mix   REAL,
  type_price   VARCHAR(1)
);

-- Quantity thresholds of the five sale-price tiers (one row).
CREATE TABLE scale (
  auto   INTEGER PRIMARY KEY AUTOINCREMENT,
  scale1 REAL,
  scale2 REAL,
  scale3 REAL,
  scale4 REAL,
  scale5 REAL,
  scale6 REAL,
  scale7 REAL,
  scale8 REAL,
  attrib VARCHAR(20)
);

-- Room types.
CREATE TABLE accessory_type (
  accessory_type      VARCHAR(3),
  accessory_type_name VARCHAR(40)
);

-- Rooms. acc_index is the numeric value of accessory_no; the boards page by it.
CREATE TABLE accessory (
  acc_index        INTEGER,
  accessory_no     VARCHAR(5),
  accessory_name   VARCHAR(40),
  accessory_type   VARCHAR(3),
  accessory_detail VARCHAR(250),
  accessory_link   VARCHAR(250),
  fg_use           VARCHAR(1),
  acc_price1       REAL,
  acc_price2       REAL,
  acc_price3       REAL,
  acc_price4       REAL,
  acc_price5       REAL,
  accessory_ip     VARCHAR(20),
  accessory_rem    VARCHAR(250)
);

-- Bookings: one row per booked room and night range.
CREATE TABLE h_booking_detail (
  book_id     INTEGER PRIMARY KEY AUTOINCREMENT,
  room_no     VARCHAR(13),
  mem_no      VARCHAR(10),
  book_date   VARCHAR(10),
  book_beg    VARCHAR(10),
  book_end    VARCHAR(10),
  broker_no   VARCHAR(10),
  fg_book     VARCHAR(1),
  mem_name    VARCHAR(80),
  mem_add1    VARCHAR(80),
  mem_add2    VARCHAR(80),
  mem_add4    VARCHAR(80),
  mem_zip     VARCHAR(5),
  mem_tel     VARCHAR(25),
  mem_fax     VARCHAR(25),
  mem_email   VARCHAR(100),
  mem_cre     VARCHAR(6),
  mem_com     REAL,
  book_earn   REAL,
  book_rem    VARCHAR(250),
  broker_name VARCHAR(80)
);

-- Booking masters of earlier versions; only the highest mem_no is read.
CREATE TABLE h_booking (
  mem_id    INTEGER PRIMARY KEY AUTOINCREMENT,
  mem_no    VARCHAR(10),
  room_no   VARCHAR(10),
  mem_name  VARCHAR(50),
  mem_card  VARCHAR(13),
  mem_add1  VARCHAR(80),
  mem_add2  VARCHAR(80),
  mem_add4  VARCHAR(80),
  mem_zip   VARCHAR(5),
  mem_tel   VARCHAR(25),
  mem_fax   VARCHAR(25),
  mem_email VARCHAR(80),
  mem_rem   VARCHAR(250),
  broker_no VARCHAR(10)
);

-- Document headers of stays, services and sales (kinds 1 and 2).
CREATE TABLE invoice (
  inv_no       VARCHAR(11),
  of_no        VARCHAR(3),
  ret_no       VARCHAR(11),
  ref_bill     VARCHAR(11),
  p_bill       VARCHAR(20),
  inv_type     VARCHAR(1),
  inv_date     VARCHAR(10),
  inv_time     VARCHAR(11),
  accessory_no VARCHAR(15),
  acc_index    INTEGER,
  book_id      INTEGER,
  time_begin   VARCHAR(11),
  time_all     REAL,
  time_end     VARCHAR(11),
  warn_date    VARCHAR(10),
  ret_date     VARCHAR(10),
  cust_no      VARCHAR(10),
  cust_name    VARCHAR(50),
  cust_card    VARCHAR(13),
  cust_birth   VARCHAR(10),
  cust_com     REAL,
  sale_no      VARCHAR(10),
  sale_name    VARCHAR(50),
  broker_no    VARCHAR(13),
  ref_order    VARCHAR(50),
  tax_rate     REAL,
  total        REAL,
  discount     REAL,
  tax          REAL,
  sum_total    REAL,
  cash         REAL,
  due_date     VARCHAR(10),
  get_bill     VARCHAR(10),
  fg_bill      INTEGER,
  get_money    VARCHAR(10),
  fg_money     INTEGER,
  money_ok     VARCHAR(10),
  fg_ok        INTEGER,
  cust_cre     VARCHAR(6),
  cust_disc    REAL,
  earn         REAL,
  fp           VARCHAR(1),
  fg_end       VARCHAR(1),
  fg_bye       VARCHAR(1),
  fg_clear     VARCHAR(1),
  fg_time      VARCHAR(1),
  timer        VARCHAR(1),
  pay_type     VARCHAR(1),
  card_no      VARCHAR(20),
  fg_use       VARCHAR(1),
  rem          VARCHAR(250)
);

-- Document lines of stays, services and sales.
CREATE TABLE invoice1 (
  auto         INTEGER PRIMARY KEY AUTOINCREMENT,
  inv_no       VARCHAR(11),
  of_no        VARCHAR(3),
  inv_ref      VARCHAR(11),
  inv_date     VARCHAR(10),
  inv_time     VARCHAR(11),
  cust_no      VARCHAR(10),
  accessory_no VARCHAR(15),
  pro_no       VARCHAR(15),
  pro_name     VARCHAR(50),
  pro_type     INTEGER,
  pro_mix      VARCHAR(5),
  attrib       VARCHAR(40),
  attrib2      VARCHAR(40),
  pro_qty      REAL,
  pro_sale     REAL,
  pro_result   REAL,
  pro_unit     VARCHAR(10),
  unit_price   REAL,
  pro_sprice   REAL,
  pro_sp2      REAL,
  pro_sp3      REAL,
  pro_sp4      REAL,
  pro_sp5      REAL,
  earn         REAL,
  warn_date    VARCHAR(10),
  exp_date     VARCHAR(10),
  discount     REAL,
  v_status     VARCHAR(1),
  price        REAL,
  s_price      REAL,
  fg_bill      INTEGER,
  p_bill       VARCHAR(11),
  tax_rate     REAL,
  tax          REAL,
  old_total    REAL,
  total        REAL,
  cut_stock    VARCHAR(1),
  stk_post     REAL,
  type_price   VARCHAR(1),
  per_no       VARCHAR(5),
  fg_send      VARCHAR(1)
);

-- Document headers of purchases into stock (kinds 3 and 4).
CREATE TABLE order0 (
  inv_no       VARCHAR(11),
  of_no        VARCHAR(3),
  ret_no       VARCHAR(11),
  ref_bill     VARCHAR(11),
  p_bill       VARCHAR(20),
  inv_type     VARCHAR(1),
  inv_date     VARCHAR(10),
  inv_time     VARCHAR(11),
  accessory_no VARCHAR(15),
  acc_index    INTEGER,
  book_id      INTEGER,
  time_begin   VARCHAR(11),
  time_all     REAL,
  time_end     VARCHAR(11),
  warn_date    VARCHAR(10),
  ret_date     VARCHAR(10),
  cust_no      VARCHAR(10),
  cust_name    VARCHAR(50),
  cust_card    VARCHAR(13),
  cust_birth   VARCHAR(10),
  cust_com     REAL,
  sale_no      VARCHAR(10),
  sale_name    VARCHAR(50),
  broker_no    VARCHAR(13),
  ref_order    VARCHAR(50),
  tax_rate     REAL,
  total        REAL,
  discount     REAL,
  tax          REAL,
  sum_total    REAL,
  cash         REAL,
  due_date     VARCHAR(10),
  get_bill     VARCHAR(10),
  fg_bill      INTEGER,
  get_money    VARCHAR(10),
  fg_money     INTEGER,
  money_ok     VARCHAR(10),
  fg_ok        INTEGER,
  cust_cre     VARCHAR(6),
  cust_disc    REAL,
  earn         REAL,
  fp           VARCHAR(1),
  fg_end       VARCHAR(1),
  fg_bye       VARCHAR(1),
  fg_clear     VARCHAR(1),
  fg_time      VARCHAR(1),
  timer        VARCHAR(1),
  pay_type     VARCHAR(1),
  card_no      VARCHAR(20),
  fg_use       VARCHAR(1),
  rem          VARCHAR(250)
);

-- Document lines of purchases into stock.
CREATE TABLE order1 (
  auto         INTEGER PRIMARY KEY AUTOINCREMENT,
  inv_no       VARCHAR(11),
  of_no        VARCHAR(3),
  inv_ref      VARCHAR(11),
  inv_date     VARCHAR(10),
  inv_time     VARCHAR(11),
  cust_no      VARCHAR(10),
  accessory_no VARCHAR(15),
  pro_no       VARCHAR(15),
  pro_name     VARCHAR(50),
  pro_type     INTEGER,
  pro_mix      VARCHAR(5),
  attrib       VARCHAR(40),
  attrib2      VARCHAR(40),
  pro_qty      REAL,
  pro_sale     REAL,
  pro_result   REAL,
  pro_unit     VARCHAR(10),
  unit_price   REAL,
  pro_sprice   REAL,
  pro_sp2      REAL,
  pro_sp3      REAL,
  pro_sp4      REAL,
  pro_sp5      REAL,
  earn         REAL,
  warn_date    VARCHAR(10),
  exp_date     VARCHAR(10),
  discount     REAL,
  v_status     VARCHAR(1),
  price        REAL,
  s_price      REAL,
  fg_bill      INTEGER,
  p_bill       VARCHAR(11),
  tax_rate     REAL,
  tax          REAL,
  old_total    REAL,
  total        REAL,
  cut_stock    VARCHAR(1),
  stk_post     REAL,
  type_price   VARCHAR(1),
  per_no       VARCHAR(5),
  fg_send      VARCHAR(1)
);

-- Document headers of purchase orders (kinds 5 and 6).
CREATE TABLE tmpord (
  inv_no       VARCHAR(11),
  of_no        VARCHAR(3),
  ret_no       VARCHAR(11),
  ref_bill     VARCHAR(11),
  p_bill       VARCHAR(20),
  inv_type     VARCHAR(1),
  inv_date     VARCHAR(10),
  inv_time     VARCHAR(11),
  accessory_no VARCHAR(15),
  acc_index    INTEGER,
  book_id      INTEGER,
  time_begin   VARCHAR(11),
  time_all     REAL,
  time_end     VARCHAR(11),
  warn_date    VARCHAR(10),
  ret_date     VARCHAR(10),
  cust_no      VARCHAR(10),
  cust_name    VARCHAR(50),
  cust_card    VARCHAR(13),
  cust_birth   VARCHAR(10),
  cust_com     REAL,
  sale_no      VARCHAR(10),
  sale_name    VARCHAR(50),
  broker_no    VARCHAR(13),
  ref_order    VARCHAR(50),
  tax_rate     REAL,
  total        REAL,
  discount     REAL,
  tax          REAL,
  sum_total    REAL,
  cash         REAL,
  due_date     VARCHAR(10),
  get_bill     VARCHAR(10),
  fg_bill      INTEGER,
  get_money    VARCHAR(10),
  fg_money     INTEGER,
  money_ok     VARCHAR(10),
  fg_ok        INTEGER,
  cust_cre     VARCHAR(6),
  cust_disc    REAL,
  earn         REAL,
  fp           VARCHAR(1),
  fg_end       VARCHAR(1),
  fg_bye       VARCHAR(1),
  fg_clear     VARCHAR(1),
  fg_time      VARCHAR(1),
  timer        VARCHAR(1),
  pay_type     VARCHAR(1),
  card_no      VARCHAR(20),
  fg_use       VARCHAR(1),
  rem          VARCHAR(250)
);

-- Document lines of purchase orders.
CREATE TABLE tmpord1 (
  auto         INTEGER PRIMARY KEY AUTOINCREMENT,
  inv_no       VARCHAR(11),
  of_no        VARCHAR(3),
  inv_ref      VARCHAR(11),
  inv_date     VARCHAR(10),
  inv_time     VARCHAR(11),
  cust_no      VARCHAR(10),
  accessory_no VARCHAR(15),
  pro_no       VARCHAR(15),
  pro_name     VARCHAR(50),
  pro_type     INTEGER,
  pro_mix      VARCHAR(5),
  attrib       VARCHAR(40),
  attrib2      VARCHAR(40),
  pro_qty      REAL,
  pro_sale     REAL,
  pro_result   REAL,
  pro_unit     VARCHAR(10),
  unit_price   REAL,
  pro_sprice   REAL,
  pro_sp2      REAL,
  pro_sp3      REAL,
  pro_sp4      REAL,
  pro_sp5      REAL,
  earn         REAL,
  warn_date    VARCHAR(10),
  exp_date     VARCHAR(10),
  discount     REAL,
  v_status     VARCHAR(1),
  price        REAL,
  s_price      REAL,
  fg_bill      INTEGER,
  p_bill       VARCHAR(11),
  tax_rate     REAL,
  tax          REAL,
  old_total    REAL,
  total        REAL,
  cut_stock    VARCHAR(1),
  stk_post     REAL,
  type_price   VARCHAR(1),
  per_no       VARCHAR(5),
  fg_send      VARCHAR(1)
);

-- Document headers of quotations (kinds 7 and 8).
CREATE TABLE quotation (
  inv_no       VARCHAR(11),
  of_no        VARCHAR(3),
  ret_no       VARCHAR(11),
  ref_bill     VARCHAR(11),
  p_bill       VARCHAR(20),
  inv_type     VARCHAR(1),
  inv_date     VARCHAR(10),
  inv_time     VARCHAR(11),
  accessory_no VARCHAR(15),
  acc_index    INTEGER,
  book_id      INTEGER,
  time_begin   VARCHAR(11),
  time_all     REAL,
  time_end     VARCHAR(11),
  warn_date    VARCHAR(10),
  ret_date     VARCHAR(10),
  cust_no      VARCHAR(10),
  cust_name    VARCHAR(50),
  cust_card    VARCHAR(13),
  cust_birth   VARCHAR(10),
  cust_com     REAL,
  sale_no      VARCHAR(10),
  sale_name    VARCHAR(50),
  broker_no    VARCHAR(13),
  ref_order    VARCHAR(50),
  tax_rate     REAL,
  total        REAL,
  discount     REAL,
  tax          REAL,
  sum_total    REAL,
  cash         REAL,
  due_date     VARCHAR(10),
  get_bill     VARCHAR(10),
  fg_bill      INTEGER,
  get_money    VARCHAR(10),
  fg_money     INTEGER,
  money_ok     VARCHAR(10),
  fg_ok        INTEGER,
  cust_cre     VARCHAR(6),
  cust_disc    REAL,
  earn         REAL,
  fp           VARCHAR(1),
  fg_end       VARCHAR(1),
  fg_bye       VARCHAR(1),
  fg_clear     VARCHAR(1),
  fg_time      VARCHAR(1),
  timer        VARCHAR(1),
  pay_type     VARCHAR(1),
  card_no      VARCHAR(20),
  fg_use       VARCHAR(1),
  rem          VARCHAR(250)
);

-- Document lines of quotations.
CREATE TABLE quotation1 (
  auto         INTEGER PRIMARY KEY AUTOINCREMENT,
  inv_no       VARCHAR(11),
  of_no        VARCHAR(3),
  inv_ref      VARCHAR(11),
  inv_date     VARCHAR(10),
  inv_time     VARCHAR(11),
  cust_no      VARCHAR(10),
  accessory_no VARCHAR(15),
  pro_no       VARCHAR(15),
  pro_name     VARCHAR(50),
  pro_type     INTEGER,
  pro_mix      VARCHAR(5),
  attrib       VARCHAR(40),
  attrib2      VARCHAR(40),
  pro_qty      REAL,
  pro_sale     REAL,
  pro_result   REAL,
  pro_unit     VARCHAR(10),
  unit_price   REAL,
  pro_sprice   REAL,
  pro_sp2      REAL,
  pro_sp3      REAL,
  pro_sp4      REAL,
  pro_sp5      REAL,
  earn         REAL,
  warn_date    VARCHAR(10),
  exp_date     VARCHAR(10),
  discount     REAL,
  v_status     VARCHAR(1),
  price        REAL,
  s_price      REAL,
  fg_bill      INTEGER,
  p_bill       VARCHAR(11),
  tax_rate     REAL,
  tax          REAL,
  old_total    REAL,
  total        REAL,
  cut_stock    VARCHAR(1),
  stk_post     REAL,
  type_price   VARCHAR(1),
  per_no       VARCHAR(5),
  fg_send      VARCHAR(1)
);

-- The room boards and the booking checks look stays and bookings up by room
-- and read their nights; these keep them fast on a large file and change no
-- result. The key of the last night (YYYYMMDD, as the statements build it)
-- lets a lookup skip the room's stays and bookings that ended before the
-- first day asked about; the nights spare a read of the row. The boards find
-- the rooms of a page by their slot.
CREATE INDEX invoice_room ON invoice
  (accessory_no, fg_use, (substr(time_end,7,4)||substr(time_end,4,2)||substr(time_end,1,2)),
   time_begin, time_end);
CREATE INDEX h_booking_detail_room ON h_booking_detail
  (room_no, fg_book, (substr(book_end,7,4)||substr(book_end,4,2)||substr(book_end,1,2)),
   book_beg, book_end);
CREATE INDEX accessory_slot ON accessory (acc_index);

-- The document screens and the reports. None of these changes a result; a
-- file delivered without them gives the same answers, only slower.
--
-- A series (the number's first five characters) and its highest number: the
-- numbering, the counter rewrite after a delete, the document lists.
CREATE INDEX invoice_series ON invoice ((substr(inv_no,1,5)), inv_no);
CREATE INDEX order0_series ON order0 ((substr(inv_no,1,5)), inv_no);
-- A document by its number: loading it, the totals written after each line.
CREATE INDEX invoice_number ON invoice (inv_no);
CREATE INDEX order0_number ON order0 (inv_no);
-- A document's lines, in the order the screens show them.
CREATE INDEX invoice1_document ON invoice1 (inv_no, pro_type);
CREATE INDEX order1_document ON order1 (inv_no);
-- Stock on hand: a product's counted lines of a lot, quantity included so the
-- lines themselves are not read.
CREATE INDEX invoice1_stock ON invoice1 (pro_no, stk_post, attrib, pro_qty);
CREATE INDEX order1_stock ON order1 (pro_no, stk_post, attrib, pro_qty);
-- The reports' periods, on the date key YYYYMMDD as their statements build it,
-- and the sales by date and time on that key followed by the time.
CREATE INDEX invoice_date ON invoice
  ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
CREATE INDEX order0_date ON order0
  ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
CREATE INDEX invoice1_date ON invoice1
  ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
CREATE INDEX order1_date ON order1
  ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
CREATE INDEX invoice_date_time ON invoice
  ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)||inv_time));
-- The booking history's nights that meet a period: the last night's key, on
-- or after the period's first day, read from the index with the first
-- night's key, so that only the bookings listed are read from the table.
CREATE INDEX h_booking_detail_nights ON h_booking_detail
  ((substr(book_end,7,4)||substr(book_end,4,2)||substr(book_end,1,2)),
   (substr(book_beg,7,4)||substr(book_beg,4,2)||substr(book_beg,1,2)));
-- A product by its code: the line panels' product pick.
CREATE INDEX product_code ON product (pro_no);
-- The offices a report window lists as it opens, read from the index
-- instead of every document.
CREATE INDEX invoice_office ON invoice (of_no);
CREATE INDEX order0_office ON order0 (of_no);
