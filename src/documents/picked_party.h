#pragma once
// The contact values a document screen takes over from the party picked in
// the register's list: a guest on the stay screen, a vendor on the purchase
// screen. Both screens hold them under the same MCUST_ names; what else each
// takes (terms, discount, commission) stays with the screen.

#include "registries/customer_rules.h"

namespace documents {

template <class Party>
void takePickedContact(Party& party, const cRef_Cust_Sql::PickedCustomer& picked)
{
    party.MCUST_NO = picked.cust_no;
    party.MCUST_NAME = picked.cust_name;
    party.MCUST_BIRTH = picked.cust_birth;
    party.MCUST_CARD = picked.cust_card;
    party.MCUST_ADD1 = picked.cust_add1;
    party.MCUST_ADD2 = picked.cust_add2;
    party.MCUST_ADD4 = picked.cust_add4;
    party.MCUST_ZIP = picked.cust_zip;
    party.MCUST_TEL = picked.cust_tel;
    party.MCUST_FAX = picked.cust_fax;
}

}  // namespace documents
