-- The rows a delivered database holds before the program first runs: the
-- settings row, the counter row, the price-tier row, the rooms with a few room
-- types, and the administrator with the staff member behind it. Runs after
-- schema.sql on an empty file.

-- A demonstration establishment. Every choice column holds the number of one of
-- its items: Thai screens and bills, no VAT, no cash drawer (as App_Cash.txt),
-- short bill paper on plain paper, preview after closing a bill, a receipt at
-- check-out.
INSERT INTO zelvosys (
  of_id, of_default, of_no, of_name, of_branch,
  of_add1, of_add2, of_add3, of_add4, of_zip, of_add5,
  of_taxid, of_tel, of_fax, of_email, of_phead, of_state,
  prefix0, prefix1, prefix2, prefix3, prefix4, prefix5, prefix6, prefix7, prefix8, prefix9,
  line1, line2, line3, line4, line5, line6, line9,
  view1, view2, view3, view4,
  head1, head2, head3, head4, foot1, foot2, foot3, foot4,
  prn_top, prn_left, prn_c_top, prn_c_left, prn_preview, prn_logo,
  com_port, skin_business, skin_service, skin_rent, have_vat, type_vat,
  app_path, pos_chk_stk, pos_print, hide_date, os,
  cheque_top, cheque_left, print_copy,
  pos_confirm, ctrl_stk, auto_mix, pos_pass, touch,
  langque, fg_stock, accessory_name, fg_control, timmer, relay_port,
  of_version, fg_sn, lang_bill, version
) VALUES (
  1, '0', '000', 'ชายหาดทองรีสอร์ท', 'สำนักงานใหญ่',
  '99/9 หมู่ 1 ถนนเลียบชายหาด', 'ต.บ่อผุด อ.เกาะสมุย', '', 'สุราษฎร์ธานี', '84320', '0',
  '0845551000123', '077-000-111', '077-000-112', 'info@example.com', '0', '0',
  '', 'INVN', 'INVV', 'ORDN', 'ORDV', 'PONN', 'PONV', '', '', '',
  '1', '0', '0', '0', '0', '0', '0',
  '0', '0', '0', '0',
  '', '', '', '', '', '', '', '',
  0, 0, 0, 0, '0', '0',
  '0', '0', '0', '0', '0', '0',
  '', '0', '1', '0', '0',
  0, 0, 1,
  '0', '0', '0', '0', '0',
  '0', '0', 'No.', '0', '0', '0',
  '7.9', '0', '0', '7.9'
);

-- Every series starts empty: its first document asks for its first number.
INSERT INTO que (que_id, of_no, que_inv_n, que_inv_v, que_ord_n, que_ord_v,
                 que_quo2_n, que_quo2_v, que_quo_n, que_quo_v, que_srv_n, que_srv_v)
VALUES (1, '000', '', '', '', '', '', '', '', '', '', '');

INSERT INTO scale (scale1, scale2, scale3, scale4, scale5, scale6, scale7, scale8, attrib)
VALUES (1, 10, 50, 100, 500, 0, 0, 0, '');

INSERT INTO accessory_type (accessory_type, accessory_type_name) VALUES
  ('STD', 'ห้องมาตรฐาน'),
  ('SUP', 'ห้องซูพีเรีย'),
  ('DLX', 'ห้องดีลักซ์'),
  ('FAM', 'ห้องครอบครัว');

-- Rooms 0001 to 0500: the zero-filled codes sort as text in the order of their
-- numbers, so every list ordered by code is in slot order too. The types take
-- turns; the five prices are the type's base price and its seasonal variants.
WITH RECURSIVE
  slot(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM slot WHERE n < 500),
  kind(k, code, base) AS (VALUES (0, 'STD', 800), (1, 'SUP', 1200), (2, 'DLX', 1800), (3, 'FAM', 2500))
INSERT INTO accessory (acc_index, accessory_no, accessory_name, accessory_type,
                       accessory_detail, accessory_link, fg_use,
                       acc_price1, acc_price2, acc_price3, acc_price4, acc_price5,
                       accessory_ip, accessory_rem)
SELECT n, printf('%04d', n), 'ห้อง ' || printf('%04d', n), code,
       '', '', '0',
       base, base * 1.25, base * 1.5, base * 0.9, base * 0.8,
       '', ''
FROM slot JOIN kind ON k = (n - 1) % 4
ORDER BY n;

-- The administrator that the login window's caption names, and the staff
-- member whose name goes on the documents that the administrator writes.
INSERT INTO sale (sale_no, sale_name, sale_com, sale_add1, sale_add2, sale_add3, sale_add4,
                  sale_zip, sale_tel, sale_email, salary, div_no, sale_rem)
VALUES ('00001', 'ผู้ดูแลระบบ', 0, '', '', '', '', '', '', '', 0, '', '');

INSERT INTO market (usrname, passwd, name, position,
                    ac1, ac2, ac3, ac4, ac5, ac6, ac7, ac8, ac9, ac10,
                    ac11, ac12, ac13, ac14, ac15, ac16, ac17, ac18, ac19, ac20,
                    ac21, ac22, ac23, ac24, ac25, ac26, ac27, ac28, ac29, ac30,
                    per_no, type_user)
VALUES ('admin', '1234', 'Admin', 'Admin',
        1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        '00001', '0');
