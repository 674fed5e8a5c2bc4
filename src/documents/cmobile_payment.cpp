// The stay screen's closing steps: the cash tab and the payment, reopening a
// closed stay, deleting a document, and the print-outs of the document shown.

#include "documents/cmobile.h"

#include "core/captions.h"
#include "documents/cfprndo4s.h"
#include "documents/cguest_bill.h"
#include "documents/stay_save.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/conversions.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>

using namespace cmobile;

// ---------------------------------------------------------------------------
// Payment, reopening, deleting

namespace {

const captions::Texts NOTHING_TO_PAY = {"ไม่มีรายการให้ปิดบัญชี...", "No bill to close...", ""};
const captions::Texts CANNOT_SAVE_NOW = {
    "ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ",
    "Cannot save now. Do it again later ... ", ""};
const QString BAD_AMOUNT = QStringLiteral("จำนวนเงินที่ชำระไม่ถูกต้อง...");
// Followed by the amount due now.
const captions::Texts TOTAL_CHANGED = {
    "ยอดเงินของใบสำคัญนี้ถูกเปลี่ยนจากเครื่องอื่น ยังไม่ได้ปิดบัญชี ตรวจสอบจำนวนเงินแล้วทำรายการใหม่อีกครั้ง ... "
    "ยอดที่ต้องชำระตอนนี้ : ",
    "The total of this bill was changed at another desk. It is not paid yet: check the amount and pay "
    "again ... Amount due now : ",
    "ຍອດເງິນຂອງໃບສຳຄັນນີ້ຖືກປ່ຽນຈາກເຄື່ອງອື່ນ ຍັງບໍ່ໄດ້ປິດບັນຊີ ກວດສອບຈຳນວນເງິນແລ້ວເຮັດລາຍການໃໝ່ອີກຄັ້ງ ... "
    "ຍອດທີ່ຕ້ອງຊຳລະຕອນນີ້ : "};
// Nothing below zero is paid: the bill discount (or the deposit with it)
// takes off more than the lines, which may have been deleted below it.
const captions::Texts DUE_BELOW_ZERO = {
    "ยอดที่ต้องชำระต่ำกว่าศูนย์ : ส่วนลดรวม มากกว่ายอดของรายการ ... ยังไม่ได้ปิดบัญชี กรุณาแก้ไข ส่วนลดรวม ก่อน",
    "The amount due is below zero: the Total Discount is more than the lines' total ... It is not paid: "
    "correct the Total Discount first",
    "ຍອດທີ່ຕ້ອງຊຳລະຕ່ຳກວ່າສູນ : ສ່ວນຫຼຸດລວມ ຫຼາຍກວ່າຍອດຂອງລາຍການ ... ຍັງບໍ່ໄດ້ປິດບັນຊີ ກະລຸນາແກ້ໄຂ ສ່ວນຫຼຸດລວມ ກ່ອນ"};
const QString NOTHING_TO_REOPEN = QStringLiteral("ไม่มีรายการให้ปรับสถานะ...");
const QString STILL_IN_USE = QStringLiteral("มีการใช้งานอยู่ ไม่สามารถทำรายการได้...");
const captions::Texts CONFIRM_REOPEN = {
    "ยืนยันการปรับสถานะ ปิดบัญชีไปแล้ว ให้เป็นสถานะ ยังใช้งานอยู่ .. ",
    "Confirm Edit Room status back to IN USE ... ", ""};
const QString NOT_NOW = QStringLiteral(
    "ไม่สามารถดำเนินการในขณะนี้ได้ อาจมี USER อื่นกำลัง Lock ข้อมูลอยู่ กรุณาลองใหม่...");
const captions::Texts CONFIRM_DELETE = {
    "การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? ",
    "Confirm Delete Yes or No ? ", ""};
const QString NOT_CLOSED = QStringLiteral("ยังไม่ปิดบัญชี  ไม่สามารถลบข้อมูลได้...");

}  // namespace

void Tmobile::showAmountDue()
{
    // The stay is read again: another desk may have posted to it since it
    // was shown.
    Data_MasterDataChange();
    totalAtCashTab_ = T.TSUM_TOTAL;
    Edit22->setText(convert::FormatFloat(QStringLiteral("###,###,##0.00"), MGRANDTOTAL));
}

void Tmobile::Button20Click()
{
    Panel2->hide();
    PageControl1->setCurrentWidget(cash);
    if (language() != QLatin1String("0") || RadioGroup5->itemIndex() < 0)
        RadioGroup5->setItemIndex(0);
    MCASH = 0;
    received_ = platform::Currency();
    MCHANGE = 0;
    Edit23->clear();
    showAmountDue();
    Edit21->setText(QStringLiteral("0"));
    Label61->setText(QStringLiteral("0"));
    Edit21->setFocus();
}

void Tmobile::Edit21KeyPress()
{
    const std::optional<Received> received =
        commit("amount received", [&] { return amountReceived(Edit21->text(), MGRANDTOTAL); });
    if (!received)
        return;
    if (received->dueBelowZero) {
        dialogs::showMessage(inScreenLanguage(DUE_BELOW_ZERO));
        return;
    }
    if (!received->accepted) {
        dialogs::showMessage(BAD_AMOUNT);
        Edit21->setText(QStringLiteral("0.00"));
        Edit21->setFocus();
        return;
    }
    T.TCASH = MCASH = received->MCASH;
    received_ = received->received;
    MCHANGE = received->MCHANGE;
    cashTyped_ = std::pair{T.TINV_NO, MCASH};
    Label61->setText(received->changeText);
    Button19->setFocus();
}

void Tmobile::Button19Click()
{
    if (!POST_CASH())
        return;
    showMainTab();
    Combobox2->setFocus();
}

void Tmobile::Button30Click()
{
    showMainTab();
}

bool Tmobile::POST_CASH()
{
    if (!currentHeader_) {
        dialogs::showMessage(thaiOrEnglish(NOTHING_TO_PAY));
        return true;
    }
    const QString invNo = DBEdit2->text();
    const std::optional<PaymentResult> paid = commit(
        "payment",
        [&] {
            return cmobile::POST_CASH(Database1, invNo, totalAtCashTab_,
                                      static_cast<PayType>(std::max(0, RadioGroup5->itemIndex())), Edit23->text());
        },
        thaiOrEnglish(CANNOT_SAVE_NOW), [this](const platform::Error&) { DBNavigator1->setEnabled(true); });
    if (!paid)
        return true;
    if (paid->dueBelowZero) {
        // Nothing is stored; the tab shows the amount due as stored now.
        showAmountDue();
        dialogs::showMessage(inScreenLanguage(DUE_BELOW_ZERO));
        return false;
    }
    if (paid->totalChanged) {
        // The cash tab stays, asking for the new amount; the change is
        // worked out again for what was received.
        showAmountDue();
        const Received change = changeOf(received_, MGRANDTOTAL);
        MCHANGE = change.MCHANGE;
        Label61->setText(change.changeText);
        dialogs::showMessage(inScreenLanguage(TOTAL_CHANGED) + Edit22->text());
        Edit21->setFocus();
        return false;
    }
    if (!paid->paid) {
        dialogs::showMessage(thaiOrEnglish(NOTHING_TO_PAY));
        return true;
    }
    Edit2->setEnabled(true);
    Edit3->setEnabled(true);
    Button10->setEnabled(false);
    Button23->setEnabled(false);
    DBNavigator1->setEnabled(true);
    if (M_PARA == QLatin1String("1"))
        dialogs::runGuarded([&] {
            cfprndo4s::printBill(cfprndo4s::BillPrint::AfterPayment, Database2, invNo, MLINE5, MVIEW1, this);
        });
    backToBrowsing();
    STATEBUTTON(4);
    FILL_LIST_ACCESSORY(browsingRooms());
    GET_MASTER_ACCESSORY_NO(convert::Trim(Combobox2->currentText()), M_PARA);
    return true;
}

void Tmobile::Button13Click()
{
    if (!currentHeader_) {
        dialogs::showMessage(NOTHING_TO_REOPEN);
        return;
    }
    STATEBUTTON(1);
    DBNavigator1->setEnabled(false);
    // Asked while the stay is closed as shown or as stored now (another desk
    // may have paid it since it was shown); the reopen decides on the state
    // stored when it runs.
    const std::optional<Header> stored = readHeader(Database2, T.TINV_NO);
    const QString CLOSED = QStringLiteral("0");
    if (T.TFG_CLEAR != CLOSED && !(stored && stored->TFG_CLEAR == CLOSED)) {
        dialogs::showMessage(STILL_IN_USE);
        STATEBUTTON(4);
        DBNavigator1->setEnabled(true);
        return;
    }
    if (!dialogs::confirm(thaiOrEnglish(CONFIRM_REOPEN)))
        return;
    const auto browse = [this] {
        STATEBUTTON(4);
        DBNavigator1->setEnabled(true);
    };
    // A guest who came into the room since the stay was paid is asked about
    // as a new stay's save asks: Yes reopens it beside that stay, No leaves
    // it paid.
    QString sharedWith;
    ReopenOutcome outcome = ReopenOutcome::RoomOccupied;
    while (outcome == ReopenOutcome::RoomOccupied) {
        const std::optional<Reopen> reopened =
            commit("reopen", [&] { return reopenDocument(Database1, T.TINV_NO, sharedWith); }, NOT_NOW,
                   [&](const platform::Error&) { browse(); });
        if (!reopened)
            return;
        outcome = reopened->outcome;
        if (outcome == ReopenOutcome::RoomOccupied && !roomShareAgreed(reopened->occupiedBy)) {
            // Nothing written: the paid stay stays shown.
            browse();
            return;
        }
        sharedWith = reopened->occupiedBy;
    }
    browse();
    // Another desk may have reopened or deleted the stay since it was shown.
    if (outcome == ReopenOutcome::StillOpen)
        dialogs::showMessage(STILL_IN_USE);
    else if (outcome == ReopenOutcome::NoDocument)
        dialogs::showMessage(NOTHING_TO_REOPEN);
    const QString room = convert::Trim(Combobox2->currentText());
    FILL_LIST_ACCESSORY(browsingRooms());
    Combobox2->setEditText(room);
    GET_MASTER_ACCESSORY_NO(room, M_PARA);
}

void Tmobile::setUpDocumentDelete()
{
    // A stay is deleted only once closed and empty, and only with the
    // second question answered Yes.
    static const auto refused = [](DeleteRefusal refusal) {
        return refusal != DeleteRefusal::None
               && deleteRefused(refusal == DeleteRefusal::HasLines ? DOCUMENT_HAS_LINES : NOT_CLOSED);
    };
    documentDelete_ = {
        true,
        &CONFIRM_DELETE,
        NOT_NOW,
        [this] { return refused(deleteRefusal(Database1, T.TINV_NO)); },
        [this](bool confirmedAgain) {
            if (!confirmedAgain)
                return DeleteOutcome::NotDeleted;
            return refused(cmobile::CANCELPRODUCT(Database1, T.TINV_NO)) ? DeleteOutcome::Refused
                                                                       : DeleteOutcome::Deleted;
        },
        [this](DeleteOutcome outcome) {
            if (outcome != DeleteOutcome::Deleted)
                return;
            STATEBUTTON(4);
            FILL_LIST_ACCESSORY(browsingRooms());
            GET_MASTER_ACCESSORY_NO(convert::Trim(Combobox2->currentText()), M_PARA);
        }};
}

// ---------------------------------------------------------------------------
// Printing: each prints the document shown, read again by its number.

void Tmobile::Button5Click()
{
    dialogs::runGuarded([&] {
        cfprndo4s::printBill(cfprndo4s::BillPrint::Receipt, Database2, T.TINV_NO, MLINE5, MVIEW1, this);
    });
}

void Tmobile::Button14Click()
{
    dialogs::runGuarded([&] {
        cfprndo4s::printBill(cfprndo4s::BillPrint::Invoice, Database2, T.TINV_NO, MLINE5, MVIEW1, this);
    });
}

void Tmobile::Button33Click()
{
    dialogs::runGuarded([&] { cguest_bill::printSlip(Database2, T.TINV_NO, MLINE5, MVIEW1, this); });
}
