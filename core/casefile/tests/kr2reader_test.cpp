// Reading version-2 case files: the layout pinned by byte images written by
// hand from the record tables, the version gates on both sides, and the
// handling of files that are cut short or hold impossible counts.

#include "core/model/kr2records.h"
#include "core/casefile/tests/kr2writer.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Little-endian bytes for the hand-written images.
struct Bytes
{
    QByteArray B;
    // Copies the value's bytes as they lie in memory, so the image comes out little-endian only on
    // a little-endian host. Each helper returns the object itself, so a whole record can be
    // written as one chain in stored order.
    Bytes& I(int32_t V) { B.append(reinterpret_cast<const char*>(&V), 4); return *this; }
    Bytes& C(int64_t Raw) { B.append(reinterpret_cast<const char*>(&Raw), 8); return *this; }
    Bytes& D(double V) { B.append(reinterpret_cast<const char*>(&V), 8); return *this; }
    Bytes& Y(uint8_t V) { B.append(static_cast<char>(V)); return *this; }
    // The length prefix counts bytes and no terminator follows the text: S("Ann") adds 03 00 00 00
    // and then three letters. An empty text is just four zero bytes, the same as I(0), so the two
    // can stand for each other in an image.
    Bytes& S(const char* Text) { I(static_cast<int32_t>(qstrlen(Text))); B.append(Text); return *this; }
};

// Reads the whole of Body: a record left over fails the test.
FileObj Read(const QByteArray& Body, int32_t Version)
{
    kr::ByteStream Stream(Body);
    FileObj F;
    F.LoadFromStream(Stream, 0, Version);
    // Being an EXPECT, this records the failure and still hands the records back, so the caller's
    // field checks run too and help to show where the layout slipped.
    EXPECT_TRUE(Stream.AtEnd());
    return F;
}

// A bill with something in every list, so every record is written.
BillObj RichBill()
{
    BillObj B;
    B.billtype = 2;
    // The pound sign checks the text encoding. The writer stores it as the single Windows-1252
    // byte A3, and the length prefix counts that one byte, so a reader that took the text for
    // UTF-8 would not return the same string.
    B.FNarrative = QStringLiteral("Narrative £");
    B.ClaimEnh = true;
    B.AttsSch = 1;
    B.AttsSchNo = 12;
    B.BillEnhancement.Desc = QStringLiteral("Enhancement");
    B.BillEnhancement.DontExcludeFE = true;
    B.BillEnhancement.PeriodList << PeriodEnhObj{40000, 40100, 10, 20, 0, false, {}};
    B.BillEnhancement.IndividualList << IndiVidualEnhObj{{}, {}, 35, 0, {}};
    // Currency keeps four decimal places in an integer, so raw 175000 is 17.5. The hand-written
    // images use the same scale: C(400000) is expected to equal FromPounds(40).
    B.BillVAT = VATObj{0, Currency::FromRaw(175000), true, {}};
    B.BillSF.SuccessFee = true;
    B.BillSF.SuccessFeePercentage = Currency::FromPounds(20);
    // The two flags are false and the last amount is 20 on purpose. Older versions do not store
    // these fields, and the reader then supplies true, true and -1, so a stored value can be told
    // from a supplied one on both sides of each gate.
    B.BillSF.ColSuccessFeeList << ColSuccessFeeObj{QStringLiteral("Mr Brief"), Currency::FromPounds(50), false,
                                                   false, Currency::FromPounds(20)};
    FeeEarnerObj F;
    F.FeeEarnerName = QStringLiteral("Ann");
    F.RatesIndex = 0;
    // The first fee earner keeps -1, which EveryVersionReadsBackWhatWasWritten expects back as 0.
    // The second, set to 5 below, must come back unchanged.
    F.DisplayIndex = -1;
    B.GlobalFeeEarnerList << F << F;
    B.GlobalFeeEarnerList[1].DisplayIndex = 5;
    RatesObj R;
    R.Desc = QStringLiteral("Grade A");
    R.Hourly = Currency::FromPounds(200);
    R.RoutineEnh = 15;
    R.Dontdescribe = true;
    R.RatesDescIndex = 2;
    B.GlobalRatesList << R;
    PartyObj Py;
    Py.PartyName = QStringLiteral("Client");
    Py.ShortCut = 3;
    Py.TreatAsAdvocacy = true;
    B.GlobalPartyList << Py;
    PartObj P;
    P.Desc = QStringLiteral("Part one");
    // A non-zero index makes the part use its own RatesList. The last test depends on this: with
    // this part alone, GlobalRatesAreUsedByPart must be false.
    P.FRateIndex = 1;
    P.CDFeeAsPercentage = true;
    P.CDFeeIP = false;
    P.ClaimEnh = false;
    P.FFPC = true;
    P.PrescCode = QStringLiteral("PC");
    P.RatesList << R;
    ProcObj Step;
    Step.Desc = QStringLiteral("Hearing");
    // Zero is a real index into SASList and differs from the -1 that the reader supplies when the
    // field is not stored, so losing the field shows up in the comparison.
    Step.SASIndex = 0;
    Step.EngList << ProcEngObj{QStringLiteral("Attend"), 60, 0, false, 0, false, {}, 0, true, true};
    Step.ProcDisbsList << DisbsObj{QStringLiteral("Fee"), Currency::FromPounds(5)};
    P.ProcList << Step;
    PartyWorkObj W;
    PartyRateObj PR;
    PR.AttsList << LongAttsObj{40000, {}, QStringLiteral("Call"), 1, 0, 6, 0, 0, false, {}, true, true};
    ExtraObj X;
    X.Desc = QStringLiteral("Visit");
    X.TWTime = 30;
    X.Estimated = true;
    PR.ExtraList << X;
    // The same record goes in twice so that the tests can look at the second. If the first were
    // read a few bytes too long or too short, the second would be the one to come out wrong.
    W.PartyRateList << PR << PR;
    P.PartyList << W;
    DocsObj Doc;
    Doc.Desc = QStringLiteral("Doc");
    Doc.Estimated = true;
    Doc.AdditionalInfo = true;
    P.DocsList << Doc;
    TWObj T;
    T.Desc = QStringLiteral("Travel");
    T.Estimated = true;
    T.PartDate = QStringLiteral("2019");
    T.Disb.Desc = QStringLiteral("Train");
    P.TWList << T;
    P.CostsList << CostsObj{QStringLiteral("Costs"), 0, 30, {}, {}, false, 0, true, true};
    B.PartsList << P;
    B.Claim1.FCaseType = QStringLiteral("Family");
    B.Claim1.FOutcomeStage = Tkr2Claim1OutcomeStage::cosCFinalHearing;
    B.Claim1.FCostsOfAllSolicitors = Tkr2Claim1Bool::cbNo;
    B.Claim1.FAssCounsel = Currency::FromPounds(300);
    B.Claim1.FMeansDetermination = 2;
    B.Claim1.FInterestDate = QStringLiteral("1/1/2010");
    B.Claim1.FFinishFPC = true;
    B.Claim1.FCLAIM1A = true;
    B.Claim1.FOtherCerts << QStringLiteral("C1");
    // Aggregate order here is amount, account number, name, while the stored order is account
    // number, amount, name. Keep the two apart when a field is added.
    B.Claim1.FClaim1CounselList << Tkr2Claim1Counsel{Currency::FromPounds(9), QStringLiteral("AC1"),
                                                      QStringLiteral("Counsel Name")};
    B.Claim1.FClaim1FPCCounselList << Tkr2Claim1Counsel{};
    TSummaryAssessment A;
    A.FHearingType = QStringLiteral("CMC");
    A.FAssessed = true;
    A.FAssessedDisbs = Currency::FromPounds(7);
    // Disabled and 20 are both unlike the enabled 17.5 that versions before 137 must yield, so
    // neither field can pass by accident.
    A.FVAT = VATObj{0, Currency::FromPounds(20), false, {}};
    A.FFeeEarnerArray << 0 << 1;
    B.SASList << A;
    return B;
}

FileObj RichFile()
{
    FileObj F;
    F.TimeSpent = 45;
    F.FileDesc = QStringLiteral("A file");
    F.BillList << RichBill();
    F.DocsTag = 4;
    F.FrontSheet.Court = QStringLiteral("County Court");
    // IsFirm is stored from version 138; older files read as true. Writing false therefore makes
    // the gate visible in the round trip.
    F.FrontSheet.Solicitor.IsFirm = false;
    F.FrontSheet.PartyList << CasePartyObj{QStringLiteral("Ann"), QStringLiteral("Claimant")};
    F.FrontSheet.NOC.CourtFee = Currency::FromPounds(40);
    F.FrontSheet.NOC.COPPatient = QStringLiteral("Patient");
    return F;
}

} // namespace

TEST(KR2Reader, AnEmptyFileImageReadsFieldByField)
{
    // Version 140: time, description, no bills, current bill, tag 0 (read as
    // 1), flag, two notes; the front sheet with an empty court (kept as "-"),
    // the solicitor with IsFirm, one case party, VAT and back-assessment
    // texts, and the notice of commencement.
    Bytes Image;
    Image.I(75).S("Desc").I(0).I(0).I(0).Y(1).S("n").S("");
    Image.I(0).S("CN").S("M").S("Cert").S("AD").S("R").I(3);
    // The line break inside the address must survive as it is. The closing byte is IsFirm, which
    // is present because 140 is above 137.
    Image.S("Firm").S("To").S("1 St\nLS1").S("DX").S("Tel").S("Ref").Y(0);
    Image.I(1).S("Ann").S("Claimant");
    Image.S("VAT 1").S("");
    // Order of the notice: flag, three texts, three amounts, bill type, court. The Court of
    // Protection text is left out of the image because COPPatient is stored only above version
    // 143.
    Image.Y(1).S("I").S("ID").S("PP").C(400000).C(50000).C(60000).I(1).I(2);
    const FileObj F = Read(Image.B, 140);
    EXPECT_EQ(F.TimeSpent, 75);
    EXPECT_EQ(F.FileDesc, "Desc");
    EXPECT_TRUE(F.BillList.isEmpty());
    EXPECT_EQ(F.DocsTag, 1);
    EXPECT_TRUE(F.RecordAgainstFeeEarners);
    EXPECT_EQ(F.FrontSheet.Court, "-");
    EXPECT_EQ(F.FrontSheet.CaseNo, "CN");
    EXPECT_EQ(F.FrontSheet.BacksheetType, 3);
    EXPECT_EQ(F.FrontSheet.Solicitor.Address, "1 St\nLS1");
    EXPECT_FALSE(F.FrontSheet.Solicitor.IsFirm);
    ASSERT_EQ(F.FrontSheet.PartyList.size(), 1);
    EXPECT_EQ(F.FrontSheet.PartyList[0].PartyStatus, "Claimant");
    EXPECT_EQ(F.FrontSheet.VATDetails, "VAT 1");
    // The back-assessment text is stored empty and, like the court, is read as a dash, whereas
    // COPPatient below stays empty.
    EXPECT_EQ(F.FrontSheet.BackAssessmentDetails, "-");
    EXPECT_EQ(F.FrontSheet.NOC.CourtFee, Currency::FromPounds(40));
    EXPECT_EQ(F.FrontSheet.NOC.DefCostsCertCosts, Currency::FromPounds(6));
    EXPECT_TRUE(F.FrontSheet.NOC.COPPatient.isEmpty());
}

TEST(KR2Reader, AnEmptyBillImageOfVersion120HasNoClaimRecord)
{
    Bytes Image;
    Image.I(0).S("").I(1); // time, description, one bill
    // Version 120 opens the bill with its type, two indexes, a flag, the default rate, two texts,
    // four flags and four schedule numbers. The flags alternate between 1 and 0, and the schedule
    // numbers differ, so two swapped neighbours would fail a check below.
    Image.I(5).I(0).I(0).Y(1).I(0).S("Narr").S("").Y(1).Y(0).Y(1).Y(0).I(2).I(7).I(1).I(9);
    // Enhancement: texts, the discarded byte, four numbers, notes, marker,
    // then two empty lists (no DontExcludeFE before 143).
    Image.S("E").S("+").S("-").Y(0).I(10).I(20).I(0).I(0).S("").Y(1).I(0).I(0);
    Image.I(0).C(175000).Y(1).S(""); // VAT
    // Success-fee block: flags, damages, start, stop, percentage, limit,
    // limit percentage, two empty lists.
    Image.Y(1).Y(0).C(10000).I(0).I(0).C(250000).Y(0).C(0).I(0).I(0);
    // With four zero counts the bill ends here. Version 120 stores no claim record, which exists
    // in 119 and from 121 on, and no summary assessments, which start at 132, so the next bytes
    // already belong to the file.
    Image.I(0).I(0).I(0).I(0); // fee earners, grades, parties, parts
    // The file after its bills, and a front sheet of empty texts.
    Image.I(0).I(0).Y(0).S("").S("");
    for (int i = 0; i < 6; ++i)
        Image.S("");
    Image.I(0);
    // The solicitor's six texts are followed directly by the count of case parties, since IsFirm
    // is not stored before 138. One extra byte here would shift the rest of the image.
    for (int i = 0; i < 6; ++i)
        Image.S("");
    Image.I(0).S("").S("");
    Image.Y(0).S("").S("").S("").C(0).C(0).C(0).I(0).I(0);
    const FileObj F = Read(Image.B, 120);
    ASSERT_EQ(F.BillList.size(), 1);
    const BillObj& B = F.BillList[0];
    EXPECT_EQ(B.billtype, 5);
    EXPECT_TRUE(B.CCBill);
    EXPECT_EQ(B.Narrative(), "Narr");
    EXPECT_TRUE(B.ClaimEnh);
    EXPECT_TRUE(B.PartExtraDesc);
    EXPECT_FALSE(B.RatesAtStart);
    EXPECT_EQ(B.AttsSchNo, 7);
    EXPECT_EQ(B.DocsSchNo, 9);
    EXPECT_EQ(B.BillEnhancement.IncludedChar, "+");
    EXPECT_EQ(B.BillEnhancement.ProcEnh, 20);
    EXPECT_EQ(B.BillEnhancement.Marktype, emtExcluded);
    EXPECT_EQ(B.BillVAT.FVATAmount, Currency::FromRaw(175000));
    // Percentages are stored as currency from version 110, so the image's 250000 reads as 25.
    EXPECT_EQ(B.BillSF.SuccessFeePercentage, Currency::FromPounds(25));
    // The empty claim record of a bill that carries none.
    EXPECT_EQ(B.Claim1.FClaimType, Tkr2Claim1ClaimType::cctLSC);
    EXPECT_EQ(B.Claim1.FLegalhelp, Tkr2Claim1Bool::cbUnknown);
    EXPECT_EQ(B.Claim1.FOfferMade, -1);
}

TEST(KR2Reader, EveryVersionReadsBackWhatWasWritten)
{
    // The range crosses the gates from 117 upwards. Those for percentages, the file description
    // and the notice of commencement lie lower and stay open throughout, so this loop says nothing
    // about versions below 116.
    for (int32_t V = 116; V <= 153; ++V) {
        SCOPED_TRACE(V);
        const FileObj Written = RichFile();
        const QByteArray Body = KR2Writer(V).Body(Written);
        kr::ByteStream Stream(Body);
        FileObj F;
        F.LoadFromStream(Stream, 0, V);
        // A round trip proves only that reader and writer agree with each other. The hand-written
        // images above tie both to the actual layout, so a change to a gate has to be weighed
        // against them as well.
        EXPECT_TRUE(Stream.AtEnd());
        ASSERT_EQ(F.BillList.size(), 1);
        const BillObj& B = F.BillList[0];
        EXPECT_EQ(F.TimeSpent, V > 117 ? 45 : 0);
        EXPECT_EQ(F.FrontSheet.Solicitor.IsFirm, V <= 137);
        EXPECT_EQ(F.FrontSheet.NOC.COPPatient, V > 143 ? "Patient" : "");
        EXPECT_EQ(B.Narrative(), "Narrative £");
        EXPECT_EQ(B.BillEnhancement.DontExcludeFE, V > 142);
        // value(0) returns a default element when the list is empty, so a lost record fails the
        // comparison instead of indexing past the end of the list.
        EXPECT_EQ(B.BillEnhancement.IndividualList.value(0).EnhAmount, 35);
        EXPECT_EQ(B.BillSF.SuccessFeePercentage, Currency::FromPounds(20));
        const ColSuccessFeeObj& Col = B.BillSF.ColSuccessFeeList.value(0);
        EXPECT_EQ(Col.ClaimVAT, V <= 139);
        EXPECT_EQ(Col.Limited, V <= 140);
        // Up to version 150 no rate is stored and the reader marks that with -1, which is raw
        // -10000. It is not zero, which would be a rate in its own right.
        EXPECT_EQ(Col.VatRate, V > 150 ? Currency::FromPounds(20) : Currency::FromRaw(-10000));
        ASSERT_EQ(B.GlobalFeeEarnerList.size(), 2);
        EXPECT_EQ(B.GlobalFeeEarnerList[0].DisplayIndex, 0);
        EXPECT_EQ(B.GlobalFeeEarnerList[1].DisplayIndex, 5);
        EXPECT_EQ(B.GlobalRatesList.value(0).RoutineEnh, V > 128 ? 15 : 0);
        EXPECT_TRUE(B.GlobalRatesList.value(0).Dontdescribe);
        EXPECT_EQ(B.GlobalPartyList.value(0).ShortCut, 3);
        EXPECT_EQ(B.GlobalPartyList.value(0).TreatAsAdvocacy, V > 149);
        ASSERT_EQ(B.PartsList.size(), 1);
        const PartObj& P = B.PartsList[0];
        EXPECT_EQ(P.PrescCode, V > 126 ? "PC" : "");
        EXPECT_EQ(P.FPC(), V > 146);
        EXPECT_FALSE(P.CDFeeIP);
        const ProcObj& Step = P.ProcList.value(0);
        EXPECT_EQ(Step.SASIndex, V > 134 ? 0 : -1);
        EXPECT_EQ(Step.EngList.value(0).AdditionalInfo, V > 118);
        EXPECT_TRUE(Step.EngList.value(0).Estimated);
        EXPECT_EQ(Step.ProcDisbsList.value(0).SASIndex, -1);
        ASSERT_EQ(P.PartyList.value(0).PartyRateList.size(), 2);
        const PartyRateObj& PR = P.PartyList[0].PartyRateList[1];
        EXPECT_EQ(PR.AttsList.value(0).Time, 6);
        EXPECT_EQ(PR.AttsList.value(0).AdditionalInfo, V > 118);
        EXPECT_EQ(PR.ExtraList.value(0).TWTime, 30);
        EXPECT_EQ(P.DocsList.value(0).AdditionalInfo, V > 118);
        EXPECT_EQ(P.TWList.value(0).PartDate, "2019");
        EXPECT_EQ(P.TWList.value(0).Disb.Desc, "Train");
        EXPECT_EQ(P.CostsList.value(0).Time, 30);
        const Tkr2Claim1& C = B.Claim1;
        // The claim record is present in 119, absent in 120, and present again from 121. A plain
        // "greater than" test would get one of these wrong, so the expectations below combine this
        // flag with their own gate.
        const bool HasClaim = V == 119 || V > 120;
        EXPECT_EQ(C.FCaseType, HasClaim ? "Family" : "");
        EXPECT_EQ(C.FOutcomeStage, HasClaim && V >= 123 ? Tkr2Claim1OutcomeStage::cosCFinalHearing : Tkr2Claim1OutcomeStage::cosNone);
        EXPECT_EQ(C.FCostsOfAllSolicitors, HasClaim ? Tkr2Claim1Bool::cbNo : Tkr2Claim1Bool::cbUnknown);
        EXPECT_EQ(C.FAssCounsel, HasClaim && V >= 147 ? Currency::FromPounds(300) : Currency());
        EXPECT_EQ(C.FMeansDetermination, HasClaim && V >= 142 ? 2 : -1);
        EXPECT_EQ(C.FInterestDate, HasClaim && V >= 147 ? "1/1/2010" : "");
        EXPECT_EQ(C.FFinishFPC, HasClaim && V >= 153);
        EXPECT_EQ(C.FCLAIM1A, HasClaim && V >= 146);
        EXPECT_EQ(C.FOtherCerts.size(), HasClaim ? 1 : 0);
        // ASSERT stops the test on a wrong size, which keeps the indexing in the block below
        // within the list.
        ASSERT_EQ(C.FClaim1CounselList.size(), HasClaim ? 1 : 0);
        if (HasClaim) {
            EXPECT_EQ(C.FClaim1CounselList[0].FAmount, Currency::FromPounds(9));
            EXPECT_EQ(C.FClaim1CounselList[0].FAccountNumber, "AC1");
            EXPECT_EQ(C.FClaim1CounselList[0].FName, V >= 152 ? "Counsel Name" : "");
        }
        EXPECT_EQ(C.FClaim1FPCCounselList.size(), HasClaim && V >= 147 ? 1 : 0);
        ASSERT_EQ(B.SASList.size(), V > 131 ? 1 : 0);
        if (V > 131) {
            const TSummaryAssessment& A = B.SASList[0];
            EXPECT_EQ(A.FAssessed, V > 135);
            EXPECT_EQ(A.FAssessedDisbs, V > 138 ? Currency::FromPounds(7) : Currency());
            // Before 137 an enabled VAT record of 17.5.
            EXPECT_EQ(A.FVAT.FVATEnabled, V <= 136);
            EXPECT_EQ(A.FVAT.FVATAmount, V > 136 ? Currency::FromPounds(20) : Currency::FromRaw(175000));
            EXPECT_EQ(A.FFeeEarnerArray, (QList<int32_t>{0, 1}));
        }
    }
}

TEST(KR2Reader, GatesThatChangeTheLayoutInsideARecord)
{
    // Version 128 alone stores four more bytes in every fee earner; 119
    // starts the claim with 24 bytes; below 125 the solicitors' answer is an
    // old yes or no; before 124 a counsel's account number is eight bytes.
    for (int32_t V : {127, 128, 129, 119, 121, 123, 124, 125}) {
        SCOPED_TRACE(V);
        FileObj Written = RichFile();
        Written.BillList[0].Claim1.FCostsOfAllSolicitors = Tkr2Claim1Bool::cbYes;
        const FileObj F = Read(KR2Writer(V).Body(Written), V);
        ASSERT_EQ(F.BillList.size(), 1);
        // The second fee earner is the one that tells: at version 128, a reader that did not step
        // over the four extra bytes of the first would read the second one shifted.
        EXPECT_EQ(F.BillList[0].GlobalFeeEarnerList.value(1).DisplayIndex, 5);
        EXPECT_EQ(F.BillList[0].Claim1.FCostsOfAllSolicitors, Tkr2Claim1Bool::cbYes);
        // At 123 and below the number is stored as "AC1" and five zero bytes. The comparison holds
        // only if the reader drops the padding.
        EXPECT_EQ(F.BillList[0].Claim1.FClaim1CounselList.value(0).FAccountNumber, "AC1");
    }
    // The same stored byte 1: yes before 125, "no" from 125.
    for (int32_t V : {124, 125}) {
        FileObj Written = RichFile();
        // At 124 the writer stores 0 for cbNo, at 125 the enumeration's own value. Both must read
        // back as cbNo, so the reader has to choose its interpretation by version.
        Written.BillList[0].Claim1.FCostsOfAllSolicitors = Tkr2Claim1Bool::cbNo;
        KR2Writer W(V);
        QByteArray Body = W.Body(Written);
        const FileObj F = Read(Body, V);
        EXPECT_EQ(F.BillList[0].Claim1.FCostsOfAllSolicitors, Tkr2Claim1Bool::cbNo) << V;
    }
}

TEST(KR2Reader, ClaimTextListsKeepEmptyEntriesAndEnumerationsStayInRange)
{
    FileObj Written = RichFile();
    Tkr2Claim1& C = Written.BillList[0].Claim1;
    C.FOtherCerts = QStringList{QStringLiteral("A"), QString(), QStringLiteral("C")};
    // 200 fits the single byte in which the writer stores the outcome, so it reaches the reader
    // unchanged. An unknown outcome must become corNone, while an unknown answer, the 9 below,
    // must become cbYes: the two kinds of enumeration fall back differently.
    C.FOutcomeResult = static_cast<Tkr2Claim1OutcomeResult>(200);
    C.FFGFCaseEscaped = static_cast<Tkr2Claim1Bool>(9);
    const FileObj F = Read(KR2Writer(150).Body(Written), 150);
    const Tkr2Claim1& R = F.BillList[0].Claim1;
    EXPECT_EQ(R.FOtherCerts, (QStringList{QStringLiteral("A"), QString(), QStringLiteral("C")}));
    EXPECT_EQ(R.FOutcomeResult, Tkr2Claim1OutcomeResult::corNone);
    EXPECT_EQ(R.FFGFCaseEscaped, Tkr2Claim1Bool::cbYes);
}

TEST(KR2Reader, DatesThatAreNoDayNumbersReadAsNoDate)
{
    // NaN needs its own case because both of its comparisons in a range check are false, so a
    // check that only rejects "too small" or "too large" would let it pass. The others are beyond
    // any day number, above or below.
    for (double Bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300,
                       -1e9}) {
        FileObj Written = RichFile();
        // One date sits in a step of a part and the other in the bill's enhancement, so two
        // different record readers are covered. Read also checks that the eight bytes of a
        // rejected date are still consumed.
        Written.BillList[0].PartsList[0].ProcList[0].Date = Bad;
        Written.BillList[0].BillEnhancement.PeriodList[0].StartDate = Bad;
        const FileObj F = Read(KR2Writer(153).Body(Written), 153);
        EXPECT_EQ(F.BillList[0].PartsList[0].ProcList[0].Date, 0);
        EXPECT_EQ(F.BillList[0].BillEnhancement.PeriodList[0].StartDate, 0);
    }
}

TEST(KR2Reader, AFileCutAnywhereRaisesTheReadError)
{
    const QByteArray Body = KR2Writer(153).Body(RichFile());
    // The loop stops one byte short of the full length, because the whole body is valid and would
    // raise nothing. Cut 0 is the empty stream. Stream and record are made afresh for each length,
    // so no state carries over.
    for (qsizetype Cut = 0; Cut < Body.size(); ++Cut) {
        kr::ByteStream Stream(Body.left(Cut));
        FileObj F;
        try {
            F.LoadFromStream(Stream, 0, 153);
            ADD_FAILURE() << "no error at " << Cut;
        } catch (const EkrStreamReadError&) {
        }
    }
}

TEST(KR2Reader, HugeCountsAndLengthsAreRefusedBeforeAnythingIsAllocated)
{
    // The first value is the largest int32_t. The second, 16777216, is much smaller but still far
    // above what the few bytes of these images could hold, and must raise the same error.
    for (int32_t Huge : {0x7fffffff, 1 << 24}) {
        SCOPED_TRACE(Huge);
        // The bill count.
        EXPECT_THROW(Read(Bytes().I(0).S("").I(Huge).B, 140), EkrStreamReadError);
        // The description's length.
        EXPECT_THROW(Read(Bytes().I(0).I(Huge).B, 140), EkrStreamReadError);
    }
    // A negative count reads as none.
    Bytes Image;
    Image.I(0).S("").I(-5).I(0).I(0).Y(0).S("").S("");
    for (int i = 0; i < 6; ++i)
        Image.S("");
    Image.I(0);
    for (int i = 0; i < 6; ++i)
        Image.S("");
    // The case-party count of -1 is the second negative count in this image. Version 150 also
    // stores IsFirm, the leading 1, and COPPatient, the last empty text. Since Read demands the
    // end of the stream, a negative count must consume its own four bytes and nothing more.
    Image.Y(1).I(-1).S("").S("").Y(0).S("").S("").S("").C(0).C(0).C(0).I(0).I(0).S("");
    EXPECT_TRUE(Read(Image.B, 150).BillList.isEmpty());
}

TEST(KR2Reader, VerifyRatesDescriptionsCopiesTheGradesChoices)
{
    BillObj B = RichBill();
    // RichBill gave the part its copy of the grade before this change, so the part holds 1 only
    // once VerifyRatesDescriptions has carried it over.
    B.GlobalRatesList[0].SubDescIndex = 1;
    B.PartsList << PartObj{}; // no own rates: left alone
    B.VerifyRatesDescriptions();
    EXPECT_EQ(B.PartsList[0].RatesList[0].SubDescIndex, 1);
    EXPECT_EQ(B.PartsList[0].RatesList[0].RatesDescIndex, 2);
    EXPECT_TRUE(B.PartsList[1].RatesList.isEmpty());
    // The second part's RateIndex 0 names the bill's grades.
    EXPECT_TRUE(B.GlobalRatesAreUsedByPart());
    // What remains is the part with rate index 1 and its own grades, so no part refers to the
    // bill's grades any more.
    B.PartsList.removeLast();
    EXPECT_FALSE(B.GlobalRatesAreUsedByPart());
}
