// The grand total in words, as the bill prints it in each bill language.

#include "test_support.h"

#include "core/Nuvikfunc.h"
#include "platform/errors.h"

using namespace Nuvikfunc;

namespace {

struct Words {
    const char* amount;
    const char* thai;
    const char* lao;
    const char* english;
};

// Runs the same amount through the three converters. EXPECT lets the others report when one fails,
// and the amount in the output names the row.
void expectWords(const Words& w)
{
    EXPECT_QSTRING_EQ(QString::fromUtf8(w.thai), SAY_NUM(QString::fromUtf8(w.amount))) << w.amount;
    EXPECT_QSTRING_EQ(QString::fromUtf8(w.lao), SAY_NUM_LAOS(QString::fromUtf8(w.amount))) << w.amount;
    EXPECT_QSTRING_EQ(QString::fromUtf8(w.english), NUMTOLETTERS(QString::fromUtf8(w.amount))) << w.amount;
}

}  // namespace

TEST(AmountInWords, WorkedExamplesReadByteForByte)
{
    // Blanks and capitals are part of the contract: "OneBahtOnly " ends in a blank and "0 Baht
    // only" does not. The word for one depends on its place: Thai uses เอ็ด in 21 but หนึ่ง in
    // 101.
    const Words cases[] = {
        {"0.00", "ศูนย์บาทถ้วน", "", "0 Baht only"},
        {"0.50", "บาทห้าสิบสตางค์ ", "ກີບຫ້າສິບອັດ", "Baht and fiftyStang"},
        {"1.00", "หนึ่งบาทถ้วน", "ຫນຶ່ງກີບ", "OneBahtOnly "},
        {"7.07", "เจ็ดบาทเจ๊ดสตางค์ ", "ເຈັດກີບເຈັດອັດ", "SevenBaht and SevenStang"},
        {"21.00", "ยี่สิบเอ็ดบาทถ้วน", "ຊາວເອັດກີບ", "Twenty-oneBahtOnly "},
        {"101.00", "หนึ่งร้อยหนึ่งบาทถ้วน", "ຫນຶ່ງຮ້ອຍຫນຶ່ງກີບ", "OneHundredOneBahtOnly "},
        {"10000.00", "หนึ่งหมื่นบาทถ้วน", "ສຶບພັນກີບ", "TenThousandBahtOnly "},
        {"1000000.00", "หนึ่งล้านบาทถ้วน", "ຫນຶ່ງລ້ານກີບ", "OneMillionBahtOnly "},
        {"3456767.89",
         "สามล้านสี่แสนห้าหมื่นหกพันเจ็ดร้อยหกสิบเจ็ดบาทแปดสิบเก้าสตางค์ ",
         "ສາມລ້ານສີ່ແສນຫ້າສິບຫົກພັນເຈັດຮ້ອຍຫົກສິບເຈັັດກີບແປດສິບເກ້າອັດ",
         "ThreeMillionFourHundredfifty-sixThousandSevenHundredsixty-sevenBaht and eighty-nineStang"},
    };
    for (const Words& w : cases)
        expectWords(w);
}

TEST(AmountInWords, GroupsOfZerosAndTheWordsOfOne)
{
    // Zero digits are skipped with their unit, as in 1001001. The languages split the same figure
    // differently: for 21000 Thai reads two ten-thousands and one thousand, while Lao and English
    // read twenty-one before the thousand.
    const Words cases[] = {
        {"1001001.00", "หนึ่งล้านหนึ่งพันหนึ่งบาทถ้วน", "ຫນຶ່ງລ້ານຫນຶ່ງພັນຫນຶ່ງກີບ",
         "OneMillionOneThousandOneBahtOnly "},
        {"21000.00", "สองหมื่นหนึ่งพันบาทถ้วน", "ຊາວເອັດພັນກີບ", "Twenty-oneThousandBahtOnly "},
        {"100000.00", "หนึ่งแสนบาทถ้วน", "ຫນຶ່ງແສນກີບ", "OneHundredThousandBahtOnly "},
        {"11.11", "สิบเอ็ดบาทสิบเอ็ดสตางค์ ", "ສິບເອັດກີບສິບເອັດອັດ", "ElevenBaht and ElevenStang"},
        {"45.45", "สี่สิบห้าบาทสี่สิบห้าสตางค์ ", "ສີ່ສິບຫ້າກີບສີ່ສິບຫ້າອັດ",
         "forty-fiveBaht and forty-fiveStang"},
        {"57.97", "ห้าสิบเจ็ดบาทเก้าสิบเจ็ดสตางค์ ", "ຫ້າສິບເຈັັດກີບເກ້າສິບເຈັັດອັດ",
         "fifty-sevenBaht and ninety-sevenStang"},
        {"999999999.99",
         "เก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าบาทเก้าสิบเก้าสตางค์ ",
         "ເກ້າຮ້ອຍເກ້າສິບເກ້າລ້ານເກ້າແສນເກ້າສິບເກ້າພັນເກ້າຮ້ອຍເກ້າສິບເກ້າກີບເກ້າສິບເກ້າອັດ",
         "NineHundredninety-nineMillionNineHundredninety-nineThousandNineHundredninety-nineBaht and "
         "ninety-nineStang"},
    };
    for (const Words& w : cases)
        expectWords(w);
}

TEST(AmountInWords, NegativeAmountsGiveTheZeroText)
{
    // The sign is neither read nor refused: -1234567.89 gives the same three texts as 0.00, with
    // Lao empty.
    for (const char* amount : {"-0.50", "-5.00", "-1234567.89"})
        expectWords({amount, "ศูนย์บาทถ้วน", "", "0 Baht only"});
}

// The field is not cut at nine digits: above the millions Thai and Lao count
// millions, English goes on in groups of three.
TEST(AmountInWords, AmountsOfAThousandMillionAndMoreReadEveryDigit)
{
    // 9876543210987.65 shows the difference: Thai and Lao read 9876543 millions and then 210987,
    // with the word for million again after the leading 9, so it appears twice; English uses
    // trillion and billion instead.
    const Words cases[] = {
        {"1000000000.00", "หนึ่งพันล้านบาทถ้วน", "ຫນຶ່ງພັນລ້ານກີບ", "OneBillionBahtOnly "},
        {"2021000005.07", "สองพันยี่สิบเอ็ดล้านห้าบาทเจ๊ดสตางค์ ", "ສອງພັນຊາວເອັດລ້ານຫ້າກີບເຈັດອັດ",
         "TwoBillionTwenty-oneMillionFiveBaht and SevenStang"},
        {"9876543210987.65",
         "เก้าล้านแปดแสนเจ็ดหมื่นหกพันห้าร้อยสี่สิบสามล้านสองแสนหนึ่งหมื่นเก้าร้อยแปดสิบเจ็ดบาท"
         "หกสิบห้าสตางค์ ",
         "ເກ້າລ້ານແປດແສນເຈັດສິບຫົກພັນຫ້າຮ້ອຍສີ່ສິບສາມລ້ານສອງແສນສຶບພັນເກ້າຮ້ອຍແປດສິບເຈັັດກີບ"
         "ຫົກສິບຫ້າອັດ",
         "NineTrillionEightHundredseventy-sixBillionFiveHundredforty-threeMillionTwoHundredTen"
         "ThousandNineHundredeighty-sevenBaht and sixty-fiveStang"},
    };
    for (const Words& w : cases)
        expectWords(w);
}

// All three read the amount rounded to the hundredth, as the figure beside
// the words is printed.
TEST(AmountInWords, MoreThanTwoDecimalsAreRoundedToTheHundredth)
{
    // The decimal text has to be rounded, not a binary double: a double holds 1.005 slightly low
    // and would round to 1.00, losing the satang.
    expectWords({"1.005", "หนึ่งบาทหนึ่งสตางค์ ", "ຫນຶ່ງກີບຫນຶ່ງອັດ", "OneBaht and OneStang"});
    // Rounding comes before the split into baht and satang, so the 99.9 satang carry over into one
    // whole baht.
    expectWords({"0.999", "หนึ่งบาทถ้วน", "ຫນຶ່ງກີບ", "OneBahtOnly "});
}

TEST(AmountInWords, TextThatIsNoAmountRaisesTheConversionError)
{
    // Empty text raises here instead of reading as zero, and thousands separators are not
    // accepted. The last amount has fourteen digits before the point; the longest one read above
    // has thirteen.
    for (const char* amount : {"", "12a", "1,000.00", "10000000000000.00"}) {
        EXPECT_THROW(SAY_NUM(QString::fromUtf8(amount)), platform::ConvertError) << amount;
        EXPECT_THROW(SAY_NUM_LAOS(QString::fromUtf8(amount)), platform::ConvertError) << amount;
        EXPECT_THROW(NUMTOLETTERS(QString::fromUtf8(amount)), platform::ConvertError) << amount;
    }
}
