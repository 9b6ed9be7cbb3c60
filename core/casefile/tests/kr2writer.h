// Test support: writes version-2 case files from the record types, field by
// field in the order and under the version gates of the format, so that
// tests can build files of any stream version. No such writer exists in the
// program; the byte images in kr2reader_test.cpp pin the layout that this
// writer and the reader share.
#pragma once

#include "core/model/kr2records.h"
#include "core/framework/krstream.h"
#include "core/framework/win1252.h"

#include <QtCore/QByteArray>

// Holds one output stream and one version. The Write methods append to the stream in stored order
// and call each other for nested records, so the order of the statements is the format: moving a
// line or changing a gate moves all bytes after it. A field's gate must match the reader's
// exactly, or the reader loses its place.
class KR2Writer
{
public:
    explicit KR2Writer(int32_t Version) : sv(Version) {}

    // The header of a version-2 file of this writer's version.
    QByteArray Header() const
    {
        // Uses a stream of its own, so the header can be made before or after the records without
        // touching them.
        kr::ByteStream H;
        const QByteArray Name("Karvell 2 costs drafting system"); // 31 bytes: the file's first byte
        H.WriteInt32(static_cast<int32_t>(Name.size()));
        H.WriteBytes(Name);
        // The length of the text that follows. Version 2 headers carry it as a prefix like other
        // texts, so changing the word means changing this number.
        H.WriteInt32(5);
        H.WriteBytes(QByteArray("Final"));
        for (int32_t V : {4, 1, 2, 0})
            H.WriteInt32(V);
        // The version comes last in the header, directly before the records, whose layout depends
        // on it.
        H.WriteInt32(sv);
        return H.Data();
    }
    // The whole file: header and records.
    QByteArray File(const FileObj& F)
    {
        // WriteFile appends to S, and S is not emptied between calls, so a writer object serves
        // for one image: call either File or Body, once, and make a new writer for the next file.
        WriteFile(F);
        return Header() + S.Data();
    }
    // The records alone.
    QByteArray Body(const FileObj& F)
    {
        WriteFile(F);
        return S.Data();
    }

    void Int(int32_t V) { S.WriteInt32(V); }
    void Bool(bool V) { S.WriteBoolean(V); }
    void Byte(uint8_t V) { S.WriteByte(V); }
    void Curr(Currency V) { S.WriteCurrency(V); }
    void Date(double V) { S.WriteDouble(V); }
    void Str(const QString& V)
    {
        // Converts first and measures afterwards, because the prefix counts stored bytes, not
        // characters of the QString. "£5" is written with length 2.
        const QByteArray Bytes = kr::ToWindows1252(V);
        S.WriteInt32(static_cast<int32_t>(Bytes.size()));
        S.WriteBytes(Bytes);
    }
    void Percentage(Currency V)
    {
        // Below version 110 a percentage is a whole number in four bytes, from 110 a currency in
        // eight. For 17.5 the raw value 175000 divided by 10000 gives 17: the fraction is lost in
        // the old form.
        if (sv < 110)
            Int(static_cast<int32_t>(V.Raw() / 10000));
        else
            Curr(V);
    }
    template <typename T, typename F>
    void List(const QList<T>& L, F WriteOne)
    {
        // The count comes first as four bytes, then the items without separators. An empty list is
        // therefore just a zero, and an item's size is known only by reading it.
        Int(static_cast<int32_t>(L.size()));
        for (const T& Item : L)
            WriteOne(Item);
    }

    void WriteFile(const FileObj& F)
    {
        if (sv > 117)
            Int(F.TimeSpent);
        if (sv > 111)
            Str(F.FileDesc);
        List(F.BillList, [this](const BillObj& B) { WriteBill(B); });
        Int(F.CurrentBill);
        Int(F.DocsTag);
        Bool(F.RecordAgainstFeeEarners);
        Str(F.Notes);
        Str(F.LetterNotes);
        const FrontSheetObj& FS = F.FrontSheet;
        // Pointers are listed so that the texts are not copied. The order in the braces is the
        // stored order, not that of the record type.
        for (const QString* T : {&FS.Court, &FS.CaseNo, &FS.Matter, &FS.CertificateDetails, &FS.AssessmentDetails,
                                 &FS.Ref})
            Str(*T);
        Int(FS.BacksheetType);
        const SolrObj& So = FS.Solicitor;
        for (const QString* T : {&So.Name, &So.Addressee, &So.Address, &So.DX, &So.Tel, &So.Ref})
            Str(*T);
        if (sv > 137)
            Bool(So.IsFirm);
        List(FS.PartyList, [this](const CasePartyObj& P) {
            Str(P.Name);
            Str(P.PartyStatus);
        });
        Str(FS.VATDetails);
        Str(FS.BackAssessmentDetails);
        // The two inner gates lie inside this one. A version 113 notice ends after its amounts,
        // 114 adds bill type and court, and 144 adds the patient text as the last field of the
        // file.
        if (sv > 112) {
            const NOCObj& N = FS.NOC;
            Bool(N.DetailsHaveBeenSet);
            Str(N.Instrument);
            Str(N.InstrumentDate);
            Str(N.PayingParty);
            Curr(N.CourtFee);
            Curr(N.DefCostsCertFee);
            Curr(N.DefCostsCertCosts);
            if (sv > 113) {
                Int(N.BillType);
                Int(N.Court);
            }
            if (sv > 143)
                Str(N.COPPatient);
        }
    }

    void WriteBill(const BillObj& B)
    {
        Int(B.billtype);
        Int(B.CurrentPart);
        Int(B.DefaultFeeEarner);
        Bool(B.CCBill);
        Int(B.CCDefRate);
        Str(B.FNarrative);
        Str(B.Notes);
        Bool(B.ClaimEnh);
        Bool(B.PartsAtStart);
        Bool(B.PartExtraDesc);
        Bool(B.RatesAtStart);
        Int(B.AttsSch);
        Int(B.AttsSchNo);
        Int(B.DocsSch);
        Int(B.DocsSchNo);
        WriteEnh(B.BillEnhancement);
        WriteVAT(B.BillVAT);
        WriteSuccessFee(B.BillSF);
        List(B.GlobalFeeEarnerList, [this](const FeeEarnerObj& F) {
            Str(F.FeeEarnerName);
            Str(F.Initials);
            Int(F.PrepEnh);
            Int(F.ProcEnh);
            // Four filler bytes that exist in version 128 alone, in each fee earner between the
            // enhancements and the rate indexes. Versions 127 and 129 have none, hence the test
            // for equality.
            if (sv == 128)
                Int(0);
            Int(F.RatesIndex);
            Int(F.LARatesIndex);
            Bool(F.ExclEnh);
            Int(F.DisplayIndex);
            Bool(F.Exclude);
            Int(F.Tag);
            Str(F.Notes);
        });
        List(B.GlobalRatesList, [this](const RatesObj& R) { WriteRates(R); });
        List(B.GlobalPartyList, [this](const PartyObj& P) {
            Str(P.PartyName);
            Int(P.ShortCut);
            Int(P.Enh);
            Bool(P.ExclEnh);
            Bool(P.Exclude);
            Int(P.Tag);
            Str(P.Code);
            Str(P.Notes);
            if (sv > 149)
                Bool(P.TreatAsAdvocacy);
        });
        List(B.PartsList, [this](const PartObj& P) { WritePart(P); });
        // Not the same as "from 119": version 120 has no claim record. The reader needs the same
        // pair of conditions.
        if (sv == 119 || sv > 120)
            WriteClaim1(B.Claim1);
        if (sv > 131)
            List(B.SASList, [this](const TSummaryAssessment& A) {
                Str(A.FPartyName);
                Date(A.FHearingDate);
                Str(A.FPartHearingDate);
                Str(A.FHearingType);
                Str(A.FNameOfJudge);
                // The gates below follow the position of the fields, not the version numbers: the
                // disbursements, from 139, stand before the VAT record, from 137. Version 137 thus
                // stores the three assessed fields, then the VAT record, and no disbursements.
                if (sv > 135) {
                    Bool(A.FAssessed);
                    Curr(A.FAssessedProfit);
                    Curr(A.FAssessedVAT);
                }
                if (sv > 138)
                    Curr(A.FAssessedDisbs);
                if (sv > 136)
                    WriteVAT(A.FVAT);
                List(A.FFeeEarnerArray, [this](int32_t F) { Int(F); });
            });
    }

    // Used for the bill's enhancement and for that of each part, so a change here alters both
    // places.
    void WriteEnh(const EnhObj& E)
    {
        Str(E.Desc);
        Str(E.IncludedChar);
        Str(E.ExcludedChar);
        // One byte without a counterpart in the record, present up to version 125; the reader
        // discards it.
        if (sv < 126)
            Byte(0);
        Int(E.PrepEnh);
        Int(E.ProcEnh);
        Int(E.PArtIndex);
        Int(E.Tag);
        Str(E.Notes);
        Byte(E.Marktype);
        if (sv > 142)
            Bool(E.DontExcludeFE);
        List(E.PeriodList, [this](const PeriodEnhObj& P) {
            Date(P.StartDate);
            Date(P.EndDate);
            Int(P.PrepEnh);
            Int(P.ProcEnh);
            Int(P.Tag);
            Bool(P.Exclude);
            Str(P.Notes);
        });
        List(E.IndividualList, [this](const IndiVidualEnhObj& I) {
            Str(I.Desc);
            Str(I.Marker);
            Int(I.EnhAmount);
            Int(I.Tag);
            Str(I.Notes);
        });
    }
    void WriteVAT(const VATObj& V)
    {
        Int(V.FVATType);
        Curr(V.FVATAmount);
        Bool(V.FVATEnabled);
        Str(V.FNotes);
    }
    void WriteSuccessFee(const SuccessFeeObj& F)
    {
        Bool(F.SuccessFee);
        Bool(F.ColSuccessFee);
        Curr(F.SuccessFeeDamages);
        Int(F.SuccessFeePartStart);
        Int(F.SuccessFeePartStop);
        Percentage(F.SuccessFeePercentage);
        Bool(F.SuccessFeeLimit);
        Percentage(F.SuccessFeeLimitPercentage);
        // A solicitor's entry of version 139 is just name and percentage. The gates add one flag
        // at 140, another at 141 and the rate at 151, each after the fields already there.
        List(F.ColSuccessFeeList, [this](const ColSuccessFeeObj& C) {
            Str(C.Name);
            Percentage(C.Percentage);
            if (sv > 139)
                Bool(C.ClaimVAT);
            if (sv > 140)
                Bool(C.Limited);
            // Written as a currency directly, not through Percentage. It exists only from 151,
            // long after percentages took that form.
            if (sv > 150)
                Curr(C.VatRate);
        });
        List(F.SuccessFeeDisbsList, [this](const DisbsObj& D) { WriteDisb(D); });
    }
    void WriteRates(const RatesObj& R)
    {
        Str(R.Desc);
        // Seven groups of the same shape follow, from Hourly to TW: amount, CC number, total,
        // which is 8 + 4 + 8 = 20 bytes each. Swapping two groups would keep the length, so the
        // end-of-stream check would not notice it.
        Curr(R.Hourly);
        Int(R.HourlyCC);
        Curr(R.HourlyTotal);
        Curr(R.TC);
        Int(R.TCCC);
        Curr(R.TCTotal);
        Curr(R.LO);
        Int(R.LOCC);
        Curr(R.LOTotal);
        Curr(R.LI);
        Int(R.LICC);
        Curr(R.LITotal);
        Curr(R.Adv);
        Int(R.AdvCC);
        Curr(R.AdvTotal);
        Curr(R.Col);
        Int(R.ColCC);
        Curr(R.ColTotal);
        Curr(R.TW);
        Int(R.TWCC);
        Curr(R.TWTotal);
        Int(R.ScheduleIndex);
        Bool(R.LA);
        Bool(R.Composite);
        Bool(R.CCGuide);
        Int(R.DisplayType);
        Str(R.BriefDesc);
        Str(R.ShortDesc);
        Str(R.Notes);
        Bool(R.Exclude);
        Int(R.Tag);
        Int(R.RatesDescIndex);
        Int(R.ProcDescIndex);
        Int(R.PrepDescIndex);
        Int(R.DocDescIndex);
        Int(R.SubDescIndex);
        Bool(R.Dontdescribe);
        if (sv > 128)
            Int(R.RoutineEnh);
    }
    void WriteDisb(const DisbsObj& D)
    {
        Str(D.Desc);
        Curr(D.Amount);
        Curr(D.VAT);
        Bool(D.LA);
        Bool(D.Counsel);
        Bool(D.Exclude);
        Int(D.Tag);
        Str(D.Notes);
        Int(D.ColSFIndex);
        // Disbursements gain this index at version 134, one version before the steps in WritePart
        // do. The record is nested in many lists, so a wrong gate here shows up in all of them.
        if (sv > 133)
            Int(D.SASIndex);
    }
    void WritePart(const PartObj& P)
    {
        Str(P.Desc);
        Str(P.ExtraDesc);
        Bool(P.ExtraInPart);
        Int(P.FRateIndex);
        Bool(P.IPLA);
        Bool(P.ProfitLimited);
        Curr(P.LimitedAmount);
        Bool(P.CCEnabled);
        Int(P.CCAmount);
        Bool(P.CDFeeAsPercentage);
        // Currency in all versions, although it is a percentage by name: it does not go through
        // Percentage and has no whole-number form.
        Curr(P.CDFeepercentage);
        Bool(P.PrescCosts);
        Curr(P.PrescAmount);
        // In a part the order is VAT, success fee, enhancement. In a bill the enhancement comes
        // first, so this group cannot be shared with WriteBill.
        WriteVAT(P.PartVAT);
        WriteSuccessFee(P.PartSF);
        WriteEnh(P.PartEnhancement);
        Str(P.Notes);
        Bool(P.Exclude);
        Int(P.Tag);
        Date(P.StartDate);
        Date(P.EndDate);
        Bool(P.AttendingAssessment);
        Int(P.SuccessFee);
        Int(P.CDFeePartStart);
        Int(P.CDFeePartStop);
        Bool(P.SchCostsAtPrescRates);
        Bool(P.PRescIP);
        Bool(P.PrescCLS);
        Bool(P.CDFeeIP);
        Bool(P.CDFeeCLS);
        Str(P.PrescDesc);
        Bool(P.ClaimEnh);
        // Three fields with separate gates: a version 128 part ends its single fields with the
        // code, 130 adds the initials, and 147 the flag. The lists begin directly after the last
        // one present.
        if (sv > 126)
            Str(P.PrescCode);
        if (sv > 129)
            Str(P.PrescInitials);
        if (sv > 146)
            Bool(P.FFPC);
        List(P.RatesList, [this](const RatesObj& R) { WriteRates(R); });
        List(P.ProcList, [this](const ProcObj& R) {
            Date(R.Date);
            Str(R.Desc);
            Str(R.PartDate);
            Int(R.NaturalOrder);
            Int(R.PreSortOrder);
            Int(R.ProcType);
            Int(R.FeeEarnerIndex);
            Str(R.SchDesc);
            Str(R.Code);
            Str(R.Notes);
            Bool(R.Exclude);
            Bool(R.FastTrackTrialCosts);
            Int(R.Tag);
            if (sv > 134)
                Int(R.SASIndex);
            // Both lists have the same element layout and no tag to tell them apart; only their
            // order says which is which.
            List(R.EngList, [this](const ProcEngObj& E) { WriteEng(E); });
            List(R.EngTWList, [this](const ProcEngObj& E) { WriteEng(E); });
            List(R.ProcDisbsList, [this](const DisbsObj& D) { WriteDisb(D); });
        });
        List(P.PartyList, [this](const PartyWorkObj& W) {
            Int(W.PartyNameindex);
            // Three levels of lists: work per party, entries per rate, and within each the
            // attendances, long calls and extras. The counts are interleaved with the records, so
            // an error at the lowest level spreads to all later parties.
            List(W.PartyRateList, [this](const PartyRateObj& R) {
                Int(R.TC);
                Int(R.LO);
                Int(R.LI);
                Int(R.FeeEarnerindex);
                List(R.AttsList, [this](const LongAttsObj& A) { WriteLongAtts(A); });
                List(R.LongTCList, [this](const LongAttsObj& A) { WriteLongAtts(A); });
                List(R.ExtraList, [this](const ExtraObj& X) {
                    Str(X.Desc);
                    Str(X.PartDate);
                    Int(X.NaturalOrder);
                    Int(X.PreSortOrder);
                    Date(X.Date);
                    Int(X.Time);
                    Int(X.Enh);
                    Int(X.TWTime);
                    Int(X.Tag);
                    Bool(X.Exclude);
                    Str(X.Notes);
                    Bool(X.Estimated);
                    if (sv > 118)
                        Bool(X.AdditionalInfo);
                });
            });
            List(W.DisbsList, [this](const DisbsObj& D) { WriteDisb(D); });
        });
        List(P.DocsList, [this](const DocsObj& D) {
            // Date, description and then the part date, whereas WriteLongAtts puts the part date
            // before the description.
            Date(D.Date);
            Str(D.Desc);
            Str(D.PartDate);
            Int(D.NaturalOrder);
            Int(D.PreSortOrder);
            Int(D.RateIndex);
            Int(D.Time);
            Int(D.Enh);
            Str(D.Code);
            Str(D.Notes);
            Bool(D.Exclude);
            Int(D.Tag);
            Bool(D.Estimated);
            if (sv > 118)
                Bool(D.AdditionalInfo);
        });
        List(P.TWList, [this](const TWObj& T) {
            Date(T.Date);
            Str(T.Desc);
            Int(T.RateIndex);
            Int(T.Time);
            // The disbursement stands in the middle of the record with its own version gate: from
            // 134 it is four bytes longer, which moves the fields after it.
            WriteDisb(T.Disb);
            Bool(T.Exclude);
            Int(T.Tag);
            Str(T.Code);
            Str(T.Notes);
            Bool(T.Estimated);
            Str(T.PartDate);
            if (sv > 118)
                Bool(T.AdditionalInfo);
        });
        List(P.DisbsList, [this](const DisbsObj& D) { WriteDisb(D); });
        List(P.CostsList, [this](const CostsObj& C) {
            Str(C.Desc);
            Int(C.FeeEarnerIndex);
            Int(C.Time);
            Str(C.Code);
            Str(C.Notes);
            Bool(C.Exclude);
            Int(C.Tag);
            Bool(C.Estimated);
            if (sv > 118)
                Bool(C.AdditionalInfo);
        });
        List(P.CostsDisbList, [this](const DisbsObj& D) { WriteDisb(D); });
    }
    void WriteEng(const ProcEngObj& E)
    {
        Str(E.Desc);
        Int(E.Eng);
        Int(E.Enh);
        Bool(E.ExclEnh);
        Int(E.FeeEarnerIndex);
        Bool(E.Exclude);
        Str(E.Notes);
        Int(E.Tag);
        Bool(E.Estimated);
        if (sv > 118)
            Bool(E.AdditionalInfo);
    }
    void WriteLongAtts(const LongAttsObj& A)
    {
        Date(A.Date);
        Str(A.PartDate);
        Str(A.Desc);
        Int(A.NaturalOrder);
        Int(A.PreSortOrder);
        Int(A.Time);
        Int(A.Enh);
        Int(A.Tag);
        Bool(A.Exclude);
        Str(A.Notes);
        Bool(A.Estimated);
        if (sv > 118)
            Bool(A.AdditionalInfo);
    }
    void WriteCounsel(const Tkr2Claim1Counsel& C)
    {
        if (sv >= 124)
            Str(C.FAccountNumber);
        else
            S.WriteBytes(kr::ToWindows1252(C.FAccountNumber).leftJustified(8, '\0', true));
        Curr(C.FAmount);
        if (sv >= 152)
            Str(C.FName);
    }
    void WriteClaim1(const Tkr2Claim1& C)
    {
        // Six zero numbers, 24 bytes, stand before the claim in version 119 only.
        if (sv == 119)
            for (int i = 0; i < 6; ++i)
                Int(0);
        Byte(static_cast<uint8_t>(C.FClaimType));
        for (const QString* T : {&C.FCaseType, &C.FCertNo, &C.FTitle, &C.FInitials, &C.FSurname, &C.FSurnameAtBirth})
            Str(*T);
        Date(C.FDateOfBirth);
        Str(C.FApportionment);
        // No count is written before the boxes, unlike the lists at the end of the record, so
        // reader and writer must agree on their number.
        for (const QString& Box : C.FSupplierNo)
            Str(Box);
        for (const QString* T : {&C.FFirmName, &C.FFirmRef, &C.FSolicitorName, &C.FContactName})
            Str(*T);
        Byte(static_cast<uint8_t>(C.FLegalhelp));
        Date(C.FLegalHelpClaimDate);
        Curr(C.FLegalHelpCosts);
        Curr(C.FLegalhelpContribution);
        // Before 125 the byte knows only no and yes. Everything except cbNo is written as 1, so
        // cbUnknown comes out as yes and cannot survive a round trip in those versions.
        if (sv >= 125)
            Byte(static_cast<uint8_t>(C.FCostsOfAllSolicitors));
        else
            Byte(C.FCostsOfAllSolicitors == Tkr2Claim1Bool::cbNo ? 0 : 1);
        Str(C.FCostsOfAllSolicitorsReasons);
        Byte(static_cast<uint8_t>(C.FFurtherClaims));
        Bool(C.FInitialAssessment);
        Bool(C.FEvidenceGathering);
        Bool(C.FCounselInstruction);
        Bool(C.FFirstContact);
        Date(C.FFirstContactDate);
        Bool(C.FIssueOfProceedings);
        Date(C.FIssueOfProceedingsDate);
        Bool(C.FDirections);
        Bool(C.FSetDown);
        Bool(C.FAppeal);
        Bool(C.FFirstHearing);
        Date(C.FFirstHearingDate);
        Bool(C.FFinalHearing);
        Date(C.FFinalHearingDate);
        Bool(C.FFinalWork);
        Date(C.FFinalWorkDate);
        Str(C.FCourtName);
        Str(C.FCaseNo);
        Bool(C.FSmallClaims);
        Bool(C.FFastTrack);
        Bool(C.FMultiTrack);
        Bool(C.FNoTrack);
        // Up to version 122 a single byte stands where later versions keep five outcome bytes, so
        // the outcome is not stored there and reads back as none.
        if (sv <= 122)
            Byte(0);
        else {
            Byte(static_cast<uint8_t>(C.FOutcomeStage));
            Byte(static_cast<uint8_t>(C.FOutcomeHow));
            Byte(static_cast<uint8_t>(C.FOutcomeResult));
            Byte(static_cast<uint8_t>(C.FOutcomeADR));
            Byte(static_cast<uint8_t>(C.FOutcomeBenefits));
        }
        for (bool B : {C.FCostsAwarded, C.FDamagesAwarded, C.FPropertyAwarded, C.FCostsAgainstClient,
                       C.FCostsAgainstCLS, C.FWastedCosts})
            Bool(B);
        Date(C.FLateSubmissionDate);
        Str(C.FLateSubmissionReasons);
        Str(C.FCounselFPC);
        Byte(static_cast<uint8_t>(C.FFGFCounselTold));
        Byte(static_cast<uint8_t>(C.FFGFCounselClaimsSubmitted));
        Byte(static_cast<uint8_t>(C.FFGFCaseEscaped));
        Bool(C.FFGFEscapedLongHearing);
        Bool(C.FFGFEscapedHighCostsCase);
        if (sv >= 122) {
            Curr(C.FAssCosts);
            Curr(C.FAssCostsVat);
        }
        // From here the blocks are in stored order, not in order of their gates: these amounts,
        // from 147, come before the debtor block that exists from 142. Sorting the blocks by
        // version would break the layout.
        if (sv >= 147)
            for (Currency V : {C.FAssCounselVat, C.FAssCounsel, C.FAssNetProfit, C.FAssNetDisbs, C.FAssDisbsVat,
                               C.FAssProfitVat})
                Curr(V);
        if (sv >= 148)
            for (Currency V : {C.FAssNetAdvocacy, C.FAssAdvocacyVat, C.FAssNetProfitLessAdv, C.FAssProfitLessAdvVat})
                Curr(V);
        if (sv >= 149) {
            Curr(C.FAssNetEnh);
            Curr(C.FAssEnhVat);
        }
        if (sv >= 142) {
            for (int32_t V : {C.FMeansDetermination, C.FDebtorEmployed, C.FLeaveRequired, C.FDebtorLA,
                              C.FLegalHelpCostsInc, C.FOfferMade})
                Int(V);
            // The texts are split into two loops because FInterestDate, stored only from 147,
            // falls between them. Their order follows no visible rule, so it has to be kept
            // exactly as listed.
            for (const QString* T :
                 {&C.FAmountRecovered, &C.FDebtorAssets, &C.FDebtorMobileNo, &C.FAwardedRecovered,
                  &C.FTotalCostsAwarded, &C.FDebtorInitials, &C.FDebtorEmployerCounty, &C.FDebtorCounty,
                  &C.FDebtorPhoneNoWork, &C.FMeansDeterminationAmount, &C.FDebtorJob, &C.FDebtorEmployer,
                  &C.FDuringCertCostsLSC, &C.FDebtorEmployerTown, &C.FAddressOfService, &C.FDebtorTown,
                  &C.FAwardedValue, &C.FDebtorEmailAddress, &C.FDebtorFaxNo, &C.FDebtorFirstName,
                  &C.FOrderServiceDate, &C.FDebtorEmployerAddress, &C.FDebtorFurtherInfo,
                  &C.FDebtorNationalInsurance, &C.FDebtorSolicitor, &C.FDebtorDateOfBirth, &C.FInterest})
                Str(*T);
            if (sv >= 147)
                Str(C.FInterestDate);
            for (const QString* T : {&C.FDebtorEmployerPostCode, &C.FOfferMadeDetails, &C.FDebtorTitle,
                                     &C.FInterestBreakdown, &C.FDebtorAddress, &C.FDuringCertCostsMarket,
                                     &C.FPreCertCosts, &C.FDebtorSurname, &C.FLegalHelpCostsIncAmount,
                                     &C.FDebtorIncome, &C.FDebtorPhoneNoHome, &C.FDebtorPostCode, &C.FDebtorCLSRef})
                Str(*T);
        }
        if (sv >= 146) {
            Bool(C.FRegionMidlands);
            Bool(C.FFinishHighCourt);
            Bool(C.FFinishCountyCourt);
            // Gated in the middle of the block: at 153 this byte pushes the flags after it along
            // by one, while 146 to 152 go straight on to FClientChild.
            if (sv >= 153)
                Bool(C.FFinishFPC);
            for (bool B : {C.FClientChild, C.FRegionWales, C.FActingOne, C.FRegionNorth, C.FActingTwoMore,
                           C.FRegionSouth, C.FClientJoined, C.FClientParent, C.FCLAIM1A, C.FFixedFeeCase})
                Bool(B);
            Curr(C.FFixedFee);
            // Four zero bytes close the block from version 146 on. They match no field, but
            // leaving them out would make the reader take the first list's count for them.
            Int(0);
        }
        List(C.FOtherCerts, [this](const QString& T) { Str(T); });
        List(C.FFGFCounselNames, [this](const QString& T) { Str(T); });
        List(C.FClaim1CounselList, [this](const Tkr2Claim1Counsel& L) { WriteCounsel(L); });
        // The second list of counsel uses the same record, including its gate at 152 for the name.
        // When it is absent, the claim ends with the first list.
        if (sv >= 147)
            List(C.FClaim1FPCCounselList, [this](const Tkr2Claim1Counsel& L) { WriteCounsel(L); });
    }

    // Collects the records of the whole file; the methods share it, so their call order is the
    // byte order.
    kr::ByteStream S;
    // Fixed at construction, so no image can mix the layouts of two versions.
    const int32_t sv;
};
