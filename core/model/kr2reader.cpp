// The reader of version-2 case files: the stream after the header, field by
// field under the version gates of the format. The stream has no tags and no
// record lengths, so reader and file must agree on every field.
//
// Everything read is untrusted. Every count and text length is checked
// against the bytes left before anything is allocated; a date that is not a
// finite day number of the years 1 to 9999 reads as no date; an enumeration
// byte outside its type reads as the type's first value.

#include "core/model/kr2records.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/win1252.h"
#include "core/model/krdate.h"

#include <cmath>

namespace {

// The day numbers of 1 January 1 and 31 December 9999.
constexpr double KR2FirstDay = -693593;
constexpr double KR2LastDay = 2958465;

// Reads one file in a single forward pass. Each Read method consumes exactly its record and leaves
// the stream at the start of the next, so a field read too much, too little or under the wrong
// gate shifts everything after it. Fields that a version no longer uses must still be read and
// dropped.
class KR2Reader
{
public:
    KR2Reader(kr::ByteStream& Stream, int32_t Version) : S(Stream), sv(Version) {}

    void ReadFile(FileObj& File);

private:
    int32_t Int() { return S.ReadInt32(); }
    bool Bool() { return S.ReadBoolean(); }
    uint8_t Byte() { return S.ReadByte(); }
    Currency Curr() { return S.ReadCurrency(); }
    // A whole percentage stored as Int32 before version 110.
    Currency Percentage()
    {
        // The two forms differ in width as well as in type: four bytes for the integer, eight for
        // the currency. A stored 25 becomes the amount 25, raw value 250000, the same as a newer
        // file's 25 percent.
        if (sv < 110)
            return Currency::FromPounds(Int());
        return Curr();
    }
    double Date()
    {
        const double Value = S.ReadDouble();
        // The eight bytes are consumed before the check, so a rejected date does not disturb the
        // fields that follow. The finite test is needed because both comparisons are false for a
        // NaN, which would otherwise pass.
        if (!std::isfinite(Value) || Value < KR2FirstDay || Value > KR2LastDay)
            return 0;
        return Value;
    }
    // A length of 0 or less leaves the field as it was.
    void Str(QString& Field)
    {
        // The length is a byte count, and a length of 0 or less has no bytes after it. CheckCount
        // must come before ReadBytes, which is asked for as many bytes as the file claims.
        const int32_t Length = Int();
        if (Length <= 0)
            return;
        S.CheckCount(Length, 1, u"version-2 text");
        Field = kr::FromWindows1252(S.ReadBytes(Length));
    }
    QString Str()
    {
        QString Text;
        Str(Text);
        return Text;
    }
    template <typename E>
    E Enum(E Last)
    {
        // Works for enums numbered from 0 without gaps, with Last as the highest value. With
        // emtExcluded (1) as Last, byte 1 is kept and byte 5 becomes emtIncluded.
        const uint8_t Value = Byte();
        return Value <= static_cast<uint8_t>(Last) ? static_cast<E>(Value) : static_cast<E>(0);
    }
    // The number of records that follow, each of at least MinBytes.
    int32_t Count(int64_t MinBytes, QStringView What)
    {
        // A negative count is treated as an empty list. The check comes before any caller reserves
        // memory: a count of 1000 disbursements at 31 bytes each needs at least 31000 bytes left
        // in the stream.
        const int32_t N = Int();
        if (N <= 0)
            return 0;
        S.CheckCount(N, MinBytes, What);
        return N;
    }
    // Appends to Target without clearing it. Each record is default-constructed in the list and
    // then filled in place, so fields missing from an older version keep their defaults. ReadOne
    // must not add to the same list, since that could move the record it is filling.
    template <typename T, typename F>
    void List(QList<T>& Target, int64_t MinBytes, QStringView What, F ReadOne)
    {
        const int32_t N = Count(MinBytes, What);
        Target.reserve(N);
        for (int32_t i = 0; i < N; ++i)
            ReadOne(Target.emplace_back());
    }

    void ReadBill(BillObj& B);
    void ReadEnh(EnhObj& E);
    void ReadVAT(VATObj& V);
    void ReadSuccessFee(SuccessFeeObj& F);
    void ReadColSuccessFee(ColSuccessFeeObj& C);
    void ReadFeeEarner(FeeEarnerObj& F);
    void ReadRates(RatesObj& R);
    void ReadParty(PartyObj& P);
    void ReadDisb(DisbsObj& D);
    void ReadPart(PartObj& P, bool BillClaimEnh);
    void ReadProc(ProcObj& P);
    void ReadEng(ProcEngObj& E);
    void ReadPartyWork(PartyWorkObj& W);
    void ReadPartyRate(PartyRateObj& R);
    void ReadLongAtts(LongAttsObj& A);
    void ReadExtra(ExtraObj& X);
    void ReadDocs(DocsObj& D);
    void ReadTW(TWObj& T);
    void ReadCosts(CostsObj& C);
    void ReadClaim1(Tkr2Claim1& C);
    void ReadClaim1Counsel(Tkr2Claim1Counsel& C);
    void ReadSummaryAssessment(TSummaryAssessment& A);
    void ReadFrontSheet(FrontSheetObj& F);

    kr::ByteStream& S;
    // The version of the file, which the gates compare with; fixed for the whole read.
    const int32_t sv;
};

// Smallest sizes of the records, for the checks of their counts.
constexpr int64_t MinText = 4;
// Description length 4, two amounts 16, three flags 3, tag 4 and notes length 4, together 31. The
// two indexes added by later versions are left out, because the minimum must hold for the oldest
// file.
constexpr int64_t MinDisb = 4 + 16 + 3 + 4 + 4;
// Seven rates of 20 bytes each (amount, integer, total) make 140; four text lengths add 16, three
// integers 12 and four flags 4, together 172. The fields behind version gates are not counted.
constexpr int64_t MinRates = 172;
// A lower bound and not the exact size. A minimum that is too low only loosens the count check,
// but one above the real smallest record would refuse valid files.
constexpr int64_t MinPart = 100;

void KR2Reader::ReadFile(FileObj& File)
{
    // List appends, so bills already held by the object must go first.
    File.BillList.clear();
    if (sv > 117)
        File.TimeSpent = Int();
    if (sv > 111)
        Str(File.FileDesc);
    List(File.BillList, 60, u"version-2 bills", [this](BillObj& B) { ReadBill(B); });
    File.CurrentBill = Int();
    File.DocsTag = Int();
    if (File.DocsTag == 0)
        File.DocsTag = 1;
    File.RecordAgainstFeeEarners = Bool();
    Str(File.Notes);
    Str(File.LetterNotes);
    ReadFrontSheet(File.FrontSheet);
}

void KR2Reader::ReadFrontSheet(FrontSheetObj& F)
{
    Str(F.Court);
    Str(F.CaseNo);
    Str(F.Matter);
    Str(F.CertificateDetails);
    Str(F.AssessmentDetails);
    Str(F.Ref);
    F.BacksheetType = Int();
    SolrObj& Solr = F.Solicitor;
    Str(Solr.Name);
    Str(Solr.Addressee);
    Str(Solr.Address);
    Str(Solr.DX);
    Str(Solr.Tel);
    Str(Solr.Ref);
    if (sv > 137)
        Solr.IsFirm = Bool();
    List(F.PartyList, 2 * MinText, u"version-2 case parties", [this](CasePartyObj& P) {
        Str(P.Name);
        Str(P.PartyStatus);
    });
    if (sv > 1) {
        Str(F.VATDetails);
        Str(F.BackAssessmentDetails);
    }
    // The block grew in steps: version 113 has the details up to the costs, 114 adds the bill type
    // and court, and 144 adds the last text. The inner gates sit inside this one because their
    // fields follow directly on the block.
    if (sv > 112) {
        NOCObj& N = F.NOC;
        N.DetailsHaveBeenSet = Bool();
        Str(N.Instrument);
        Str(N.InstrumentDate);
        Str(N.PayingParty);
        N.CourtFee = Curr();
        N.DefCostsCertFee = Curr();
        N.DefCostsCertCosts = Curr();
        if (sv > 113) {
            N.BillType = Int();
            N.Court = Int();
        }
        if (sv > 143)
            Str(N.COPPatient);
    }
}

// The bill's own settings come first, then its lists of fee earners, grades and parties, and then
// the parts. Items in the parts refer to fee earners and parties by position, so these lists must
// keep the order of the file.
void KR2Reader::ReadBill(BillObj& B)
{
    B.billtype = Int();
    B.CurrentPart = Int();
    B.DefaultFeeEarner = Int();
    B.CCBill = Bool();
    B.CCDefRate = Int();
    Str(B.FNarrative);
    Str(B.Notes);
    if (sv > 4)
        B.ClaimEnh = Bool();
    if (sv > 5) {
        B.PartsAtStart = Bool();
        B.PartExtraDesc = Bool();
        B.RatesAtStart = Bool();
    }
    if (sv > 10) {
        B.AttsSch = Int();
        B.AttsSchNo = Int();
        B.DocsSch = Int();
        B.DocsSchNo = Int();
    }
    ReadEnh(B.BillEnhancement);
    ReadVAT(B.BillVAT);
    ReadSuccessFee(B.BillSF);
    List(B.GlobalFeeEarnerList, 33, u"version-2 fee earners", [this](FeeEarnerObj& F) { ReadFeeEarner(F); });
    // An unset display index becomes the entry's own position: the third fee earner with -1 gets
    // 2.
    for (qsizetype i = 0; i < B.GlobalFeeEarnerList.size(); ++i)
        if (B.GlobalFeeEarnerList[i].DisplayIndex == -1)
            B.GlobalFeeEarnerList[i].DisplayIndex = static_cast<int32_t>(i);
    List(B.GlobalRatesList, MinRates, u"version-2 grades", [this](RatesObj& R) { ReadRates(R); });
    List(B.GlobalPartyList, 23, u"version-2 parties", [this](PartyObj& P) { ReadParty(P); });
    // Taken before the parts are read, since parts in files before version 109 have no flag of
    // their own and inherit this one.
    const bool ClaimEnh = B.ClaimEnh;
    List(B.PartsList, MinPart, u"version-2 parts", [this, ClaimEnh](PartObj& P) { ReadPart(P, ClaimEnh); });
    // Version 120 has no claim record although 119 has one, so a simple "from 119 on" test would
    // misread files of version 120.
    if (sv == 119 || sv > 120)
        ReadClaim1(B.Claim1);
    if (sv > 131)
        List(B.SASList, 28, u"version-2 summary assessments",
             [this](TSummaryAssessment& A) { ReadSummaryAssessment(A); });
}

void KR2Reader::ReadEnh(EnhObj& E)
{
    Str(E.Desc);
    if (sv >= 8)
        Str(E.IncludedChar);
    Str(E.ExcludedChar);
    // Files before version 126 hold one more byte here; its value is dropped, but it must be
    // consumed to reach PrepEnh.
    if (sv < 126)
        Byte();
    E.PrepEnh = Int();
    E.ProcEnh = Int();
    E.PArtIndex = Int();
    E.Tag = Int();
    Str(E.Notes);
    if (sv >= 8)
        E.Marktype = Enum(emtExcluded);
    if (sv > 142)
        E.DontExcludeFE = Bool();
    // Two dates, three integers, a flag and a text length: 33 bytes in every version.
    List(E.PeriodList, 16 + 12 + 1 + 4, u"version-2 enhancement periods", [this](PeriodEnhObj& P) {
        P.StartDate = Date();
        P.EndDate = Date();
        P.PrepEnh = Int();
        P.ProcEnh = Int();
        P.Tag = Int();
        P.Exclude = Bool();
        Str(P.Notes);
    });
    List(E.IndividualList, 20, u"version-2 individual enhancements", [this](IndiVidualEnhObj& I) {
        Str(I.Desc);
        Str(I.Marker);
        I.EnhAmount = Int();
        I.Tag = Int();
        Str(I.Notes);
    });
}

// Fields are assigned one by one, so those before the break hold the file's values and the rest
// keep what they had. Only EkrStreamReadError is caught; other exceptions pass on to the caller.
void KR2Reader::ReadVAT(VATObj& V)
{
    // A VAT record cut short keeps what was read, and reading goes on.
    try {
        V.FVATType = Int();
        V.FVATAmount = Curr();
        V.FVATEnabled = Bool();
        Str(V.FNotes);
    } catch (const EkrStreamReadError&) {
    }
}

void KR2Reader::ReadSuccessFee(SuccessFeeObj& F)
{
    // Files up to version 8 have no success fee. The stop of -1 lies before the start of 0, so the
    // range covers no part. Version 9 has the flags but not the range, and both ends stay 0.
    if (sv > 8) {
        F.SuccessFee = Bool();
        F.ColSuccessFee = Bool();
        F.SuccessFeeDamages = Curr();
    } else {
        F.SuccessFeePartStop = -1;
    }
    if (sv > 9) {
        F.SuccessFeePartStart = Int();
        F.SuccessFeePartStop = Int();
        F.SuccessFeePercentage = Percentage();
    }
    if (sv > 11) {
        F.SuccessFeeLimit = Bool();
        F.SuccessFeeLimitPercentage = Percentage();
    }
    // The minimum of 8 is a text length and a percentage in its older four-byte form; from version
    // 110 on the record is larger.
    if (sv > 8)
        List(F.ColSuccessFeeList, 8, u"version-2 counsel success fees",
             [this](ColSuccessFeeObj& C) { ReadColSuccessFee(C); });
    if (sv > 110)
        List(F.SuccessFeeDisbsList, MinDisb, u"version-2 success-fee disbursements",
             [this](DisbsObj& D) { ReadDisb(D); });
}

// Where the later fields are missing, the defaults of the record stand: VAT is claimed, the fee is
// limited and the VAT rate is -1, meaning not set.
void KR2Reader::ReadColSuccessFee(ColSuccessFeeObj& C)
{
    Str(C.Name);
    C.Percentage = Percentage();
    if (sv > 139)
        C.ClaimVAT = Bool();
    if (sv > 140)
        C.Limited = Bool();
    if (sv > 150)
        C.VatRate = Curr();
}

void KR2Reader::ReadFeeEarner(FeeEarnerObj& F)
{
    Str(F.FeeEarnerName);
    Str(F.Initials);
    F.PrepEnh = Int();
    F.ProcEnh = Int();
    // Version 128 alone has an additional integer here. Without this read, RatesIndex would take
    // its value and every later field would be four bytes off.
    if (sv == 128)
        Int();
    F.RatesIndex = Int();
    F.LARatesIndex = Int();
    F.ExclEnh = Bool();
    F.DisplayIndex = Int();
    F.Exclude = Bool();
    F.Tag = Int();
    Str(F.Notes);
}

// Serves the bill's grades as well as a part's own rates, which share one layout. A new field
// without a version gate would break the reading of both lists.
void KR2Reader::ReadRates(RatesObj& R)
{
    Str(R.Desc);
    R.Hourly = Curr();
    R.HourlyCC = Int();
    R.HourlyTotal = Curr();
    R.TC = Curr();
    R.TCCC = Int();
    R.TCTotal = Curr();
    R.LO = Curr();
    R.LOCC = Int();
    R.LOTotal = Curr();
    R.LI = Curr();
    R.LICC = Int();
    R.LITotal = Curr();
    R.Adv = Curr();
    R.AdvCC = Int();
    R.AdvTotal = Curr();
    R.Col = Curr();
    R.ColCC = Int();
    R.ColTotal = Curr();
    R.TW = Curr();
    R.TWCC = Int();
    R.TWTotal = Curr();
    R.ScheduleIndex = Int();
    R.LA = Bool();
    R.Composite = Bool();
    R.CCGuide = Bool();
    R.DisplayType = Int();
    Str(R.BriefDesc);
    Str(R.ShortDesc);
    Str(R.Notes);
    R.Exclude = Bool();
    R.Tag = Int();
    if (sv > 2) {
        R.RatesDescIndex = Int();
        R.ProcDescIndex = Int();
        R.PrepDescIndex = Int();
        R.DocDescIndex = Int();
        R.SubDescIndex = Int();
    }
    if (sv > 103)
        R.Dontdescribe = Bool();
    if (sv > 128)
        R.RoutineEnh = Int();
}

void KR2Reader::ReadParty(PartyObj& P)
{
    Str(P.PartyName);
    P.ShortCut = Int();
    P.Enh = Int();
    P.ExclEnh = Bool();
    P.Exclude = Bool();
    P.Tag = Int();
    Str(P.Code);
    Str(P.Notes);
    if (sv > 149)
        P.TreatAsAdvocacy = Bool();
}

// The same layout serves disbursements of success fees, parts, parties, procedural steps, travel
// entries and costs, so a change here affects all of them. Without a stored SASIndex the entry
// keeps -1 and belongs to no summary assessment.
void KR2Reader::ReadDisb(DisbsObj& D)
{
    Str(D.Desc);
    D.Amount = Curr();
    D.VAT = Curr();
    D.LA = Bool();
    D.Counsel = Bool();
    D.Exclude = Bool();
    D.Tag = Int();
    Str(D.Notes);
    if (sv > 8)
        D.ColSFIndex = Int();
    if (sv > 133)
        D.SASIndex = Int();
}

void KR2Reader::ReadPart(PartObj& P, bool BillClaimEnh)
{
    Str(P.Desc);
    if (sv > 5) {
        Str(P.ExtraDesc);
        P.ExtraInPart = Bool();
    }
    P.FRateIndex = Int();
    P.IPLA = Bool();
    P.ProfitLimited = Bool();
    P.LimitedAmount = Curr();
    P.CCEnabled = Bool();
    P.CCAmount = Int();
    P.CDFeeAsPercentage = Bool();
    P.CDFeepercentage = Curr();
    P.PrescCosts = Bool();
    P.PrescAmount = Curr();
    ReadVAT(P.PartVAT);
    if (sv > 115)
        ReadSuccessFee(P.PartSF);
    ReadEnh(P.PartEnhancement);
    Str(P.Notes);
    P.Exclude = Bool();
    P.Tag = Int();
    P.StartDate = Date();
    P.EndDate = Date();
    if (sv > 3)
        P.AttendingAssessment = Bool();
    if (sv > 8)
        P.SuccessFee = Int();
    if (sv > 104) {
        P.CDFeePartStart = Int();
        P.CDFeePartStop = Int();
    }
    if (sv > 105)
        P.SchCostsAtPrescRates = Bool();
    // Up to version 106 one flag stood for all four choices. It has been read above, so a part
    // with CDFeeAsPercentage set gets all four set, and one without it gets none.
    if (sv > 106) {
        P.PRescIP = Bool();
        P.PrescCLS = Bool();
        P.CDFeeIP = Bool();
        P.CDFeeCLS = Bool();
    } else {
        P.PRescIP = P.PrescCLS = P.CDFeeIP = P.CDFeeCLS = P.CDFeeAsPercentage;
    }
    if (sv > 107)
        Str(P.PrescDesc);
    // BillClaimEnh is the bill's flag, used for files before version 109; newer files store the
    // answer for each part.
    P.ClaimEnh = sv > 108 ? Bool() : BillClaimEnh;
    if (sv > 126)
        Str(P.PrescCode);
    if (sv > 129)
        Str(P.PrescInitials);
    if (sv > 146)
        P.FFPC = Bool();
    // The position in this list matches the position in the bill's GlobalRatesList, which
    // VerifyRatesDescriptions relies on.
    List(P.RatesList, MinRates, u"version-2 part rates", [this](RatesObj& R) { ReadRates(R); });
    List(P.ProcList, 60, u"version-2 procedural steps", [this](ProcObj& R) { ReadProc(R); });
    List(P.PartyList, 12, u"version-2 party work", [this](PartyWorkObj& R) { ReadPartyWork(R); });
    List(P.DocsList, 45, u"version-2 documents", [this](DocsObj& R) { ReadDocs(R); });
    List(P.TWList, 20 + MinDisb, u"version-2 travel", [this](TWObj& R) { ReadTW(R); });
    List(P.DisbsList, MinDisb, u"version-2 disbursements", [this](DisbsObj& R) { ReadDisb(R); });
    List(P.CostsList, 25, u"version-2 costs items", [this](CostsObj& R) { ReadCosts(R); });
    List(P.CostsDisbList, MinDisb, u"version-2 costs disbursements", [this](DisbsObj& R) { ReadDisb(R); });
}

void KR2Reader::ReadProc(ProcObj& P)
{
    P.Date = Date();
    Str(P.Desc);
    Str(P.PartDate);
    P.NaturalOrder = Int();
    P.PreSortOrder = Int();
    P.ProcType = Int();
    P.FeeEarnerIndex = Int();
    Str(P.SchDesc);
    Str(P.Code);
    Str(P.Notes);
    P.Exclude = Bool();
    P.FastTrackTrialCosts = Bool();
    P.Tag = Int();
    if (sv > 134)
        P.SASIndex = Int();
    // Both engagement lists have the same record layout, so exchanging these two calls would still
    // read without an error but put the times in the wrong list.
    List(P.EngList, 22, u"version-2 engagements", [this](ProcEngObj& E) { ReadEng(E); });
    List(P.EngTWList, 22, u"version-2 engagements", [this](ProcEngObj& E) { ReadEng(E); });
    List(P.ProcDisbsList, MinDisb, u"version-2 step disbursements", [this](DisbsObj& D) { ReadDisb(D); });
}

void KR2Reader::ReadEng(ProcEngObj& E)
{
    Str(E.Desc);
    E.Eng = Int();
    E.Enh = Int();
    E.ExclEnh = Bool();
    E.FeeEarnerIndex = Int();
    E.Exclude = Bool();
    Str(E.Notes);
    E.Tag = Int();
    if (sv > 101)
        E.Estimated = Bool();
    if (sv > 118)
        E.AdditionalInfo = Bool();
}

void KR2Reader::ReadPartyWork(PartyWorkObj& W)
{
    W.PartyNameindex = Int();
    // The minimum of 28 is four integers and the counts of three empty lists. An entry's position
    // names its fee earner, so entries without work must be kept too.
    List(W.PartyRateList, 28, u"version-2 party rates", [this](PartyRateObj& R) { ReadPartyRate(R); });
    List(W.DisbsList, MinDisb, u"version-2 party disbursements", [this](DisbsObj& D) { ReadDisb(D); });
}

void KR2Reader::ReadPartyRate(PartyRateObj& R)
{
    R.TC = Int();
    R.LO = Int();
    R.LI = Int();
    R.FeeEarnerindex = Int();
    // 41 is the exact size of an attendance with empty texts before version 102: a date 8, three
    // text lengths 12, five integers 20 and a flag 1.
    List(R.AttsList, 41, u"version-2 attendances", [this](LongAttsObj& A) { ReadLongAtts(A); });
    List(R.LongTCList, 41, u"version-2 telephone calls", [this](LongAttsObj& A) { ReadLongAtts(A); });
    List(R.ExtraList, 45, u"version-2 other attendances", [this](ExtraObj& X) { ReadExtra(X); });
}

void KR2Reader::ReadLongAtts(LongAttsObj& A)
{
    A.Date = Date();
    Str(A.PartDate);
    Str(A.Desc);
    A.NaturalOrder = Int();
    A.PreSortOrder = Int();
    A.Time = Int();
    A.Enh = Int();
    A.Tag = Int();
    A.Exclude = Bool();
    Str(A.Notes);
    if (sv > 101)
        A.Estimated = Bool();
    if (sv > 118)
        A.AdditionalInfo = Bool();
}

// ExtraObj derives from LongAttsObj, but its stream layout differs: the description comes first,
// the date follows the order numbers, and TWTime stands between Enh and Tag. ReadLongAtts
// therefore cannot be reused for the shared fields.
void KR2Reader::ReadExtra(ExtraObj& X)
{
    Str(X.Desc);
    Str(X.PartDate);
    X.NaturalOrder = Int();
    X.PreSortOrder = Int();
    X.Date = Date();
    X.Time = Int();
    X.Enh = Int();
    X.TWTime = Int();
    X.Tag = Int();
    X.Exclude = Bool();
    Str(X.Notes);
    if (sv > 101)
        X.Estimated = Bool();
    if (sv > 118)
        X.AdditionalInfo = Bool();
}

void KR2Reader::ReadDocs(DocsObj& D)
{
    D.Date = Date();
    Str(D.Desc);
    Str(D.PartDate);
    D.NaturalOrder = Int();
    D.PreSortOrder = Int();
    D.RateIndex = Int();
    D.Time = Int();
    D.Enh = Int();
    Str(D.Code);
    Str(D.Notes);
    D.Exclude = Bool();
    D.Tag = Int();
    // Documents have this flag from version 101 on, one version earlier than engagements,
    // attendances and costs items.
    if (sv > 100)
        D.Estimated = Bool();
    if (sv > 118)
        D.AdditionalInfo = Bool();
}

void KR2Reader::ReadTW(TWObj& T)
{
    T.Date = Date();
    Str(T.Desc);
    T.RateIndex = Int();
    T.Time = Int();
    // The disbursement is part of the entry and is stored even when it is empty, which is why the
    // list's minimum size includes MinDisb.
    ReadDisb(T.Disb);
    T.Exclude = Bool();
    T.Tag = Int();
    Str(T.Code);
    Str(T.Notes);
    if (sv > 102)
        T.Estimated = Bool();
    // The partial date was added at the end of the record, after Estimated, and not next to the
    // date as in the other items.
    if (sv > 114)
        Str(T.PartDate);
    if (sv > 118)
        T.AdditionalInfo = Bool();
}

// Percentage and PrescAmount of the record are not filled here and keep their defaults.
void KR2Reader::ReadCosts(CostsObj& C)
{
    Str(C.Desc);
    C.FeeEarnerIndex = Int();
    C.Time = Int();
    Str(C.Code);
    Str(C.Notes);
    C.Exclude = Bool();
    C.Tag = Int();
    if (sv > 101)
        C.Estimated = Bool();
    if (sv > 118)
        C.AdditionalInfo = Bool();
}

void KR2Reader::ReadSummaryAssessment(TSummaryAssessment& A)
{
    Str(A.FPartyName);
    A.FHearingDate = Date();
    Str(A.FPartHearingDate);
    Str(A.FHearingType);
    Str(A.FNameOfJudge);
    if (sv > 135) {
        A.FAssessed = Bool();
        A.FAssessedProfit = Curr();
        A.FAssessedVAT = Curr();
    }
    // The gates follow the order of the stream, not that of the versions: this amount, present
    // from version 139, stands before the VAT record, present from 137.
    if (sv > 138)
        A.FAssessedDisbs = Curr();
    if (sv > 136) {
        // Reset first because ReadVAT may stop early and an empty text leaves its field unchanged;
        // either would let earlier values show through.
        A.FVAT = VATObj();
        ReadVAT(A.FVAT);
    }
    const int32_t N = Count(4, u"version-2 summary-assessment fee earners");
    A.FFeeEarnerArray.reserve(N);
    for (int32_t i = 0; i < N; ++i)
        A.FFeeEarnerArray.append(Int());
}

void KR2Reader::ReadClaim1Counsel(Tkr2Claim1Counsel& C)
{
    if (sv >= 124) {
        Str(C.FAccountNumber);
    } else {
        // The older form's eight bytes: kept as text only when they are
        // printable, else the number is left empty.
        const QByteArray Bytes = S.ReadBytes(8);
        // Cuts the text at the first zero byte: "AB12" followed by four zeros gives "AB12", and
        // with no zero all eight bytes are kept.
        QByteArray Text = Bytes.left(Bytes.indexOf('\0') < 0 ? 8 : Bytes.indexOf('\0'));
        bool Printable = true;
        // The casts are needed where char is signed: a byte above 127 would be negative there.
        // Accepted are 32 to 126, and an empty text passes as well.
        for (const char Ch : Text)
            Printable = Printable && static_cast<unsigned char>(Ch) >= 32 && static_cast<unsigned char>(Ch) < 127;
        C.FAccountNumber = Printable ? QString::fromLatin1(Text).trimmed() : QString();
    }
    C.FAmount = Curr();
    if (sv >= 152)
        Str(C.FName);
}

void KR2Reader::ReadClaim1(Tkr2Claim1& C)
{
    C = Tkr2Claim1();
    // Version 119 has 24 more bytes in front of the claim; their content is not used.
    if (sv == 119)
        S.Skip(24);
    C.FClaimType = Enum(Tkr2Claim1ClaimType::cctLSC);
    Str(C.FCaseType);
    Str(C.FCertNo);
    Str(C.FTitle);
    Str(C.FInitials);
    Str(C.FSurname);
    Str(C.FSurnameAtBirth);
    C.FDateOfBirth = Date();
    Str(C.FApportionment);
    for (QString& Box : C.FSupplierNo)
        Str(Box);
    Str(C.FFirmName);
    Str(C.FFirmRef);
    Str(C.FSolicitorName);
    Str(C.FContactName);
    C.FLegalhelp = Enum(Tkr2Claim1Bool::cbUnknown);
    C.FLegalHelpClaimDate = Date();
    C.FLegalHelpCosts = Curr();
    C.FLegalhelpContribution = Curr();
    // The old flag cannot go through Enum: it has 0 for no, whereas 0 in Tkr2Claim1Bool is cbYes,
    // so the answers would be reversed.
    if (sv >= 125)
        C.FCostsOfAllSolicitors = Enum(Tkr2Claim1Bool::cbUnknown);
    else
        C.FCostsOfAllSolicitors = Byte() == 0 ? Tkr2Claim1Bool::cbNo : Tkr2Claim1Bool::cbYes;
    Str(C.FCostsOfAllSolicitorsReasons);
    C.FFurtherClaims = Enum(Tkr2Claim1Bool::cbUnknown);
    C.FInitialAssessment = Bool();
    C.FEvidenceGathering = Bool();
    C.FCounselInstruction = Bool();
    C.FFirstContact = Bool();
    C.FFirstContactDate = Date();
    C.FIssueOfProceedings = Bool();
    C.FIssueOfProceedingsDate = Date();
    C.FDirections = Bool();
    C.FSetDown = Bool();
    C.FAppeal = Bool();
    C.FFirstHearing = Bool();
    C.FFirstHearingDate = Date();
    C.FFinalHearing = Bool();
    C.FFinalHearingDate = Date();
    C.FFinalWork = Bool();
    C.FFinalWorkDate = Date();
    Str(C.FCourtName);
    Str(C.FCaseNo);
    C.FSmallClaims = Bool();
    C.FFastTrack = Bool();
    C.FMultiTrack = Bool();
    C.FNoTrack = Bool();
    // Up to version 122 a single byte stands where the five outcome answers follow from 123 on. It
    // is dropped, and the outcomes keep their None values.
    if (sv <= 122)
        Byte();
    if (sv >= 123) {
        C.FOutcomeStage = Enum(Tkr2Claim1OutcomeStage::cosJJRAppeal);
        C.FOutcomeHow = Enum(Tkr2Claim1OutcomeHow::cohFFundingWithdrawn);
        C.FOutcomeResult = Enum(Tkr2Claim1OutcomeResult::corROther);
        C.FOutcomeADR = Enum(Tkr2Claim1OutcomeADR::coaJADRContinued);
        C.FOutcomeBenefits = Enum(Tkr2Claim1OutcomeBenefits::coaNNo);
    }
    C.FCostsAwarded = Bool();
    C.FDamagesAwarded = Bool();
    C.FPropertyAwarded = Bool();
    C.FCostsAgainstClient = Bool();
    C.FCostsAgainstCLS = Bool();
    C.FWastedCosts = Bool();
    C.FLateSubmissionDate = Date();
    Str(C.FLateSubmissionReasons);
    Str(C.FCounselFPC);
    C.FFGFCounselTold = Enum(Tkr2Claim1Bool::cbUnknown);
    C.FFGFCounselClaimsSubmitted = Enum(Tkr2Claim1Bool::cbUnknown);
    C.FFGFCaseEscaped = Enum(Tkr2Claim1Bool::cbUnknown);
    C.FFGFEscapedLongHearing = Bool();
    C.FFGFEscapedHighCostsCase = Bool();
    if (sv >= 122) {
        C.FAssCosts = Curr();
        C.FAssCostsVat = Curr();
    }
    // Counsel's VAT comes before the counsel amount, and the profit VAT comes last. All six have
    // the same width, so a wrong order would go unnoticed and only swap the figures.
    if (sv >= 147) {
        C.FAssCounselVat = Curr();
        C.FAssCounsel = Curr();
        C.FAssNetProfit = Curr();
        C.FAssNetDisbs = Curr();
        C.FAssDisbsVat = Curr();
        C.FAssProfitVat = Curr();
    }
    if (sv >= 148) {
        C.FAssNetAdvocacy = Curr();
        C.FAssAdvocacyVat = Curr();
        C.FAssNetProfitLessAdv = Curr();
        C.FAssProfitLessAdvVat = Curr();
    }
    if (sv >= 149) {
        C.FAssNetEnh = Curr();
        C.FAssEnhVat = Curr();
    }
    if (sv >= 142) {
        C.FMeansDetermination = Int();
        C.FDebtorEmployed = Int();
        C.FLeaveRequired = Int();
        C.FDebtorLA = Int();
        C.FLegalHelpCostsInc = Int();
        C.FOfferMade = Int();
        // The order of this table is the order of the texts in the stream. Each is a length
        // followed by its bytes, so exchanging two entries raises no error but fills the wrong
        // fields.
        for (QString* Field :
             {&C.FAmountRecovered, &C.FDebtorAssets, &C.FDebtorMobileNo, &C.FAwardedRecovered,
              &C.FTotalCostsAwarded, &C.FDebtorInitials, &C.FDebtorEmployerCounty, &C.FDebtorCounty,
              &C.FDebtorPhoneNoWork, &C.FMeansDeterminationAmount, &C.FDebtorJob, &C.FDebtorEmployer,
              &C.FDuringCertCostsLSC, &C.FDebtorEmployerTown, &C.FAddressOfService, &C.FDebtorTown,
              &C.FAwardedValue, &C.FDebtorEmailAddress, &C.FDebtorFaxNo, &C.FDebtorFirstName, &C.FOrderServiceDate,
              &C.FDebtorEmployerAddress, &C.FDebtorFurtherInfo, &C.FDebtorNationalInsurance, &C.FDebtorSolicitor,
              &C.FDebtorDateOfBirth, &C.FInterest})
            Str(*Field);
        // Added in the middle of the texts, which is why they are read in two loops around it.
        if (sv >= 147)
            Str(C.FInterestDate);
        for (QString* Field : {&C.FDebtorEmployerPostCode, &C.FOfferMadeDetails, &C.FDebtorTitle,
                               &C.FInterestBreakdown, &C.FDebtorAddress, &C.FDuringCertCostsMarket,
                               &C.FPreCertCosts, &C.FDebtorSurname, &C.FLegalHelpCostsIncAmount, &C.FDebtorIncome,
                               &C.FDebtorPhoneNoHome, &C.FDebtorPostCode, &C.FDebtorCLSRef})
            Str(*Field);
    }
    if (sv >= 146) {
        C.FRegionMidlands = Bool();
        C.FFinishHighCourt = Bool();
        C.FFinishCountyCourt = Bool();
        if (sv >= 153)
            C.FFinishFPC = Bool();
        // Follows the stream and not the declaration: client, region and acting flags are mixed.
        // FFinishFPC is read before them, from version 153 on.
        for (bool* Field : {&C.FClientChild, &C.FRegionWales, &C.FActingOne, &C.FRegionNorth, &C.FActingTwoMore,
                            &C.FRegionSouth, &C.FClientJoined, &C.FClientParent, &C.FCLAIM1A, &C.FFixedFeeCase})
            *Field = Bool();
        C.FFixedFee = Curr();
        // An integer that the record has no field for; it must be consumed before the text lists.
        Int();
    }
    // Both lists are stored one after the other in the same form, in every version that has a
    // claim. An empty text still adds an entry, so the positions stay those of the file.
    for (QStringList* Texts : {&C.FOtherCerts, &C.FFGFCounselNames}) {
        const int32_t N = Count(MinText, u"version-2 claim texts");
        Texts->reserve(N);
        for (int32_t i = 0; i < N; ++i)
            Texts->append(Str());
    }
    // The minimum of 12 is an empty account number's length and an amount; the older form with its
    // eight fixed bytes takes 16.
    List(C.FClaim1CounselList, 12, u"version-2 claim counsel", [this](Tkr2Claim1Counsel& L) { ReadClaim1Counsel(L); });
    if (sv >= 147)
        List(C.FClaim1FPCCounselList, 12, u"version-2 claim counsel",
             [this](Tkr2Claim1Counsel& L) { ReadClaim1Counsel(L); });
}

} // namespace

// The stream must stand just after the header. The gates depend on Version alone; the program
// version is ignored. Values go straight into this object, so an exception on the way leaves it
// partly filled.
void FileObj::LoadFromStream(kr::ByteStream& Stream, int32_t /*ProgramVersion*/, int32_t Version)
{
    KR2Reader(Stream, Version).ReadFile(*this);
}

// Copies the five description choices of each bill grade to the rate at the same position in every
// part. Rates and amounts are not touched. With three grades and a part holding two rates, the
// third grade is skipped for that part; rates beyond the bill's list stay as they are.
void BillObj::VerifyRatesDescriptions()
{
    for (qsizetype i = 0; i < GlobalRatesList.size(); ++i) {
        const RatesObj& Grade = GlobalRatesList[i];
        for (PartObj& Part : PartsList) {
            if (i >= Part.RatesList.size())
                continue;
            RatesObj& Own = Part.RatesList[i];
            Own.RatesDescIndex = Grade.RatesDescIndex;
            Own.ProcDescIndex = Grade.ProcDescIndex;
            Own.PrepDescIndex = Grade.PrepDescIndex;
            Own.DocDescIndex = Grade.DocDescIndex;
            Own.SubDescIndex = Grade.SubDescIndex;
        }
    }
}

// A rate index of 0 means the bill's grades. Excluded parts count as well, and a bill without
// parts gives false.
bool BillObj::GlobalRatesAreUsedByPart() const
{
    for (const PartObj& Part : PartsList)
        if (Part.RateIndex() == 0)
            return true;
    return false;
}
