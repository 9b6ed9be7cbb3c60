// The case plan's lines: what each takes of a work record, which records
// share a line, how a line is headed and described, and the scheme
// hearing's line.
#include "legalaid/caseplanschitem.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/fas.h"
#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/texthelpers.h"
#include "core/framework/timeentry.h"
#include "core/framework/tokens.h"
#include "core/model/notes.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/routine.h"
#include "core/work/worknotes.h"
#include "export/model/exportingtemplate.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/procstepevents.h"

namespace {

template <class T>
T* CPLOwnerOf(const TGridObject* Ob)
{
    for (TGridObject* P = Ob ? Ob->Parent() : nullptr; P; P = P->Parent())
        if (auto* Found = dynamic_cast<T*>(P))
            return Found;
    return nullptr;
}

TPart* CPLRecordPart(TGridObject* Ob) { return Ob ? dynamic_cast<TPart*>(Ob->FindOwner(u"TPart")) : nullptr; }
TBill* CPLPartBill(TGridObject* Ob) { return Ob ? dynamic_cast<TBill*>(Ob->FindOwner(u"TBill")) : nullptr; }
TProceduralStep* CPLRecordStep(TGridObject* Ob)
{
    return Ob ? dynamic_cast<TProceduralStep*>(Ob->FindOwner(u"TProceduralStep")) : nullptr;
}

TCasePlanPartType CPLPartKind(const TPart* Part) { return Part->Options()->ExportSettings()->CasePlanPart(); }
TCourtType CPLPartCourt(const TPart* Part) { return Part->Options()->Court()->CourtType(); }

// The parts whose lines are headed by their step or kind of work.
bool CPLIsHeadedPart(const TPart* Part)
{
    const TCasePlanPartType Kind = CPLPartKind(Part);
    return Kind == cppPostCasePlanFuture || Kind == cppEventsEscaped;
}

// The work carries no enhancement of its own: none, or just what its
// category and fee earner carry in the bill.
bool CPLStandardEnhancement(const TBill* Bill, Currency Enhancement, TRateClass RC, int WorkAssignment)
{
    return Enhancement.IsZero() || Enhancement == Bill->CategoryFEEnhancement(RC, WorkAssignment);
}

// The kind an attendance's list gives its line.
TCasePlanMiscType CPLKindOfDataType(TkrDataType DT)
{
    switch (DT) {
    case dtPartyWorkAtts: return cpmAtts;
    case dtPartyWorkLongTCs: return cpmLongTCs;
    case dtPartyWorkMisc: return cpmMiscAtts;
    case dtDocuments: return cpmDocs;
    case dtTWAtts: return cpmTW;
    case dtPartyWorkLongLOs: return cpmLongLOs;
    case dtPartyWorkLongEOs: return cpmLongEOs;
    case dtPartyWorkLongLIs: return cpmLongLIs;
    case dtPartyWorkPrep: return cpmPartyPrep;
    case dtCostsAtts: return cpmCosts;
    default: return cpmOther;
    }
}

// The kind a routine's rate class gives its line; the procedural kind for
// a class that is not one of the routine items.
TCasePlanMiscType CPLKindOfRateClass(TRateClass RC)
{
    switch (RC) {
    case rcTC: return cpmTC;
    case rcLO: return cpmLO;
    case rcLI: return cpmLI;
    case rcRLO: return cpmrLO;
    case rcEmail: return cpmEmail;
    default: return cpmProc;
    }
}

bool CPLIsRoutineClass(TRateClass RC) { return CPLKindOfRateClass(RC) != cpmProc; }

QString CPLCostsHeading() { return QStringLiteral("Costs of Preparing Case Plan"); }

// A case-plan phrase evaluated for the line as plain text, its first caret
// placeholder (when it has one) filled by Argument. The phrase may also
// name the court of the line ("CourtName").
class TCPLCourtLineData final : public TTokenDataObject
{
public:
    TCPLCourtLineData(TkrObj* Line, QString CourtName) : FLine(Line), FCourtName(std::move(CourtName)) {}
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override
    {
        if (Field.compare(u"COURTNAME", Qt::CaseInsensitive) == 0)
            return TDataAnswer::Plain(FCourtName);
        return FLine.TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
    }
    bool EvaluateExportCondition(TExportingTemplate* T, const QString& Field) override
    {
        return FLine.EvaluateExportCondition(T, Field);
    }

private:
    TkrObjTokenData FLine;
    QString FCourtName;
};

QString CPLPhraseText(TExportPhrase* Phrase, TkrObj* Line, const QString& Argument = QString())
{
    if (!Phrase)
        return QString();
    TCPLCourtLineData Data(Line, Argument);
    const QString Text = EvaluatePhrasePlain(nullptr, Phrase, &Data);
    return Text.contains(QLatin1String("^1")) ? CaretFormat(Text, {Argument}) : Text;
}

TCasePlanExportOptions* CPLPhrases() { return ApplicationExportOptions().CasePlanEP(); }

} // namespace

QString kr::caseplan::MiscTypeHeading(TCasePlanMiscType Kind)
{
    switch (Kind) {
    case cpmProc: break;
    case cpmAtts: return QStringLiteral("Personal Attendances");
    case cpmLongTCs: return QStringLiteral("Long Telephone Calls");
    case cpmMiscAtts: return QStringLiteral("Miscellaneous Attendances");
    case cpmTC: return QStringLiteral("Telephone Calls");
    case cpmLO: return QStringLiteral("Letters Out");
    case cpmLI: return QStringLiteral("Letters In");
    case cpmDocs: return QStringLiteral("Documents");
    case cpmTW: return QStringLiteral("Travelling & Waiting");
    case cpmCosts: return CPLCostsHeading();
    case cpmOther: return QStringLiteral("Other Attendances");
    case cpmDisbs: return QStringLiteral("Miscellaneous Disbursements");
    case cpmrLO: return QStringLiteral("Routine Letters Out");
    case cpmEmail: return QStringLiteral("Emails Out");
    case cpmLongLOs: return QStringLiteral("Long Letters Out");
    case cpmLongEOs: return QStringLiteral("Long Emails Out");
    case cpmLongRLOs: break;
    case cpmLongLIs: return QStringLiteral("Long Letters In");
    case cpmPartyPrep: return QStringLiteral("Party Preparation");
    }
    return QString();
}

// ---- TCasePlanSchItem --------------------------------------------------------

const TkrClassInfo& TCasePlanSchItem::StaticClass()
{
    return kr::ClassInfoFor<TCasePlanSchItem, TExportingSchItem>("TCasePlanSchItem");
}
const TkrClassInfo& TCasePlanSchItem::ClassType() const { return StaticClass(); }

TCasePlanSchItem::TCasePlanSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                   TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT), FEvents(std::make_unique<TProcStepEvent>(this))
{
}

TCasePlanSchItem::~TCasePlanSchItem() = default;

TExportingPart* TCasePlanSchItem::ExportingPart() const { return CPLOwnerOf<TExportingPart>(this); }
TCasePlanPart* TCasePlanSchItem::OwningPart() const { return CPLOwnerOf<TCasePlanPart>(this); }
TCasePlanSchedules* TCasePlanSchItem::OwningSchedules() const { return CPLOwnerOf<TCasePlanSchedules>(this); }
TCasePlan* TCasePlanSchItem::OwningCasePlan() const { return CPLOwnerOf<TCasePlan>(this); }

QString TCasePlanSchItem::StageNoStr(const QString& Format) const
{
    const TCasePlanPart* Part = OwningPart();
    const int32_t Stage = Part ? Part->StageNo() : 0;
    return Stage > 0 ? FormatIntegerPattern(Stage, Format) : QString();
}

QString TCasePlanSchItem::LongTimeStr() const
{
    if (HasLumpSum() || Time() == 0)
        return QString();
    return CPLIsRoutineClass(RateClass()) ? QString::number(Time()) : MinutesToWords(Time());
}

namespace {

// The category that starts a description of work done (none for the
// part's default category), followed by a blank.
QString CPLCategoryPrefix(const TCasePlanSchItem& Line)
{
    const TExportingPart* Part = Line.ExportingPart();
    if (Line.CategoryName().isEmpty()
        || (Part && Line.CategoryName().compare(Part->DefaultCategory(), Qt::CaseInsensitive) == 0))
        return QString();
    return Line.CategoryName() + QLatin1Char(' ');
}

QString CPLLumpSumText(TCasePlanSchItem& Line)
{
    return Line.Description().isEmpty() ? CPLPhraseText(CPLPhrases()->UnidentifiedLumpSum(), &Line) : Line.DescriptionEx();
}

// The court, after a blank, where the plan's work lies in several courts.
QString CPLCourtSuffix(TCasePlanSchItem& Line)
{
    const TCasePlanSchedules* S = Line.OwningSchedules();
    if (Line.Court() == ctUndefined || Line.Court() == ctNonContentious || !S || !S->MultipleCourts())
        return QString();
    return QLatin1Char(' ') + CPLPhraseText(CPLPhrases()->Court(), &Line, TCourt::CourtTypeText(Line.Court()));
}

} // namespace

QString TCasePlanSchItem::DescriptionWorkDone() const
{
    switch (RateClass()) {
    case rcTC: return QStringLiteral("Telephone Calls");
    case rcLO: return QStringLiteral("Letters Out");
    case rcLI: return QStringLiteral("Letters In");
    case rcRLO: return QStringLiteral("Routine Letters Out");
    case rcEmail: return QStringLiteral("Emails");
    default: break;
    }
    auto& Self = const_cast<TCasePlanSchItem&>(*this);
    const QString Text = CPLCategoryPrefix(Self);
    if (HasLumpSum())
        return Text + CPLLumpSumText(Self);
    return Text + CPLPhraseText(FRoutine ? CPLPhrases()->Routine() : CPLPhrases()->NonRoutine(), &Self) + CPLCourtSuffix(Self);
}

QString TCasePlanSchItem::DescriptionWorkDoneLSCFam() const
{
    auto& Self = const_cast<TCasePlanSchItem&>(*this);
    const QString Text = CPLCategoryPrefix(Self);
    return Text + (HasLumpSum() ? CPLLumpSumText(Self) : CPLCourtSuffix(Self));
}

QString TCasePlanSchItem::CourtSuffix() const { return CPLCourtSuffix(const_cast<TCasePlanSchItem&>(*this)); }

QString TCasePlanSchItem::RateStrEx() const { return HasLumpSum() ? QString() : TExportingSchItem::RateStrEx(); }
QString TCasePlanSchItem::TimeStrEx() const { return HasLumpSum() ? QString() : TExportingSchItem::TimeStrEx(); }

QString TCasePlanSchItem::BlankExpertMark(const QString& Plain) const
{
    const TCasePlan* Plan = OwningCasePlan();
    if (!Plan)
        return QString();
    if (Plan->BlankDisbMark() && WorkType() == ewtExpert && Expert().IsZero())
        return kr::exportmodel::BlankDisbMarkText;
    return Plain;
}

QString TCasePlanSchItem::ExpertCourtCostStrEx() const { return BlankExpertMark(ExpertCourtCostStr()); }
QString TCasePlanSchItem::ExpertOtherCostsStrEx() const { return BlankExpertMark(ExpertOtherCostsStr()); }
QString TCasePlanSchItem::ExpertPrepCostStrEx() const { return BlankExpertMark(ExpertPrepCostStr()); }
QString TCasePlanSchItem::ExpertTravelCostsStrEx() const { return BlankExpertMark(ExpertTravelCostsStr()); }

void TCasePlanSchItem::AddEventNotes(const TkrRecordedItem* Item)
{
    if (Item)
        kr::AddWorkItemNotes(FEventNotes, *Item, false);
}

void TCasePlanSchItem::SetCostsOriginalPart(TkrDataType DT, TGridObject* Record)
{
    FOriginalPart = 0;
    if (DT != dtCostsAtts && DT != dtCostsDisbs && DT != dtCDFees)
        return;
    TCasePlanPart* Part = OwningPart();
    TCasePlanSchedules* S = Part ? CPLOwnerOf<TCasePlanSchedules>(Part) : nullptr;
    TPart* BillPart = CPLRecordPart(Record);
    if (!S || !BillPart)
        return;
    if (const TExportingPart* Original = S->FindCostsOriginalPart(BillPart, DT))
        FOriginalPart = Original->PartNo();
}

void TCasePlanSchItem::TakeStepHeading(const TProceduralStep* Step)
{
    FMiscType = cpmProc;
    if (!Step->BriefDescription().isEmpty()) {
        SetHeader(Step->Description());
        FEvent = Step->BriefDescription();
    } else {
        SetHeader(QString());
        FEvent = Step->Description();
    }
}

void TCasePlanSchItem::AddAttendanceValues(TkrDataType DT, TGridObject* Ob, bool StoreFull, bool SchRates)
{
    auto* A = dynamic_cast<TAttendance*>(Ob);
    if (A && !A->IsCLS())
        return;
    TExportingSchItem::AddAttendanceValues(DT, Ob, StoreFull, SchRates);
    SetCostsOriginalPart(DT, Ob);
    TPart* Part = CPLRecordPart(Ob);
    TBill* Bill = CPLPartBill(Part);
    if (A && Part && Bill) {
        if (A->IsCounsel())
            if (const TCounsel* Counsel = Bill->CounselFromCA(A->CounselAssignmentIndex()))
                FCounselAccNo = Counsel->AccountNumber();
        FCourt = CPLPartCourt(Part);
        FRoutine = CPLStandardEnhancement(Bill, EnhRate(), A->RateClass(), A->WorkAssignmentIndex());
    }
    if (!Part || !CPLIsHeadedPart(Part))
        return;
    if (const TProceduralStep* Step = A ? CPLRecordStep(A) : nullptr) {
        TakeStepHeading(Step);
        if (A->ListIndex() == 0 && Step->HasNoteList() && Step->Notes()->HasNotes())
            AddEventNotes(Step);
        return;
    }
    FMiscType = CPLKindOfDataType(DT);
    // The costs of the plan keep their own description.
    if (FMiscType == cpmCosts) {
        FEvent = CPLCostsHeading();
        return;
    }
    FEvent = kr::caseplan::MiscTypeHeading(FMiscType);
    SetDescription(QString());
    SetHeader(QString());
}

void TCasePlanSchItem::AddRoutineValues(TkrDataType DT, TGridObject* R, TRateClass RC, bool StoreFull, bool SchRates)
{
    TExportingSchItem::AddRoutineValues(DT, R, RC, StoreFull, SchRates);
    auto* Att = dynamic_cast<TAttendance*>(R);
    auto* Routine = dynamic_cast<TRoutine*>(R);
    TPart* Part = CPLRecordPart(R);
    TBill* Bill = CPLPartBill(Part);
    if ((Att || Routine) && Part && Bill) {
        FCourt = CPLPartCourt(Part);
        const int WA = Routine ? Routine->WorkASsignmentIndex() : Att->WorkAssignmentIndex();
        FRoutine = CPLStandardEnhancement(Bill, EnhRate(), RC, WA);
    }
    if (!Part || !CPLIsHeadedPart(Part))
        return;
    if (CPLIsRoutineClass(RC)) {
        FMiscType = CPLKindOfRateClass(RC);
        FEvent = kr::caseplan::MiscTypeHeading(FMiscType);
    } else {
        FEvent = QStringLiteral("Other Routine Attendances");
    }
    SetHeader(QString());
}

void TCasePlanSchItem::AddDisbursementValues(TkrDataType DT, TGridObject* Ob, bool StoreFull)
{
    auto* D = dynamic_cast<TDisbursement*>(Ob);
    if (!D)
        return;
    TPart* Part = CPLRecordPart(D);
    TBill* Bill = CPLPartBill(Part);
    const TProceduralStep* Step = CPLRecordStep(D);
    const TCasePlan* Plan = OwningCasePlan();
    TCounsel* Counsel = Bill ? Bill->CounselFromCA(D->CounselAssignmentIndex()) : nullptr;
    // An events plan prices its disbursements by events, but for those of
    // escaped costs. A disbursement outside any part cannot be escaped
    // costs, so it is priced as the plan's other work.
    if (Plan && Plan->IsEventsTemplate() && !(Part && CPLPartKind(Part) == cppEventsEscaped)) {
        FPreAgreed = D->PreAgreed();
        if (!D->Counsel()) {
            TExportingSchItem::AddDisbursementValues(DT, Ob, StoreFull);
        } else if (Step && (Step->CounselFGF() || Plan->IsCCFSEventsTemplate())) {
            TExportingSchItem::AddDisbursementValues(DT, Ob, StoreFull);
            FEvent = Step->BriefDescription().isEmpty() ? Step->Description() : Step->BriefDescription();
            if (const auto* StepEvent = dynamic_cast<const TProcStepEvent*>(Step->Events());
                Description().isEmpty() && StepEvent && StepEvent->Enabled())
                SetDescription(StepEvent->ProcEventTypeStr());
            if (Plan->IsCCFSEventsTemplate() && !Step->CounselFGF())
                FCounselExpenses = true;
            if (Counsel) {
                if (!FCounselExpenses)
                    SetDescription(Counsel->Description() + QStringLiteral(" - ") + Counsel->AccountNumber());
                SetFeeEarnerName(Counsel->Description());
                FCounselAccNo = Counsel->AccountNumber();
            } else {
                SetDescription(QString());
            }
        }
        // A penny of VAT stands for VAT recorded as none; its rate stays.
        if (D->VAT() == Currency::FromRaw(100))
            SetVATAmount(Currency());
        else if (D->VAT().IsZero())
            SetVATRate(Currency());
        return;
    }
    TExportingSchItem::AddDisbursementValues(DT, Ob, StoreFull);
    if (Part)
        FCourt = CPLPartCourt(Part);
    SetCostsOriginalPart(DT, Ob);
    if (Counsel)
        FCounselAccNo = Counsel->AccountNumber();
    if (Step) {
        TakeStepHeading(Step);
        return;
    }
    if (DT == dtCostsDisbs && D->ParentContainer()) {
        FEvent = CPLCostsHeading();
        FMiscType = cpmCosts;
    } else {
        FMiscType = cpmDisbs;
        FEvent = kr::caseplan::MiscTypeHeading(cpmDisbs);
    }
    SetHeader(QString());
}

bool TCasePlanSchItem::CompareAttendances(TkrDataType DT, TGridObject* Ob, bool SchRates)
{
    auto* A = dynamic_cast<TAttendance*>(Ob);
    if (!A || !TExportingSchItem::CompareAttendances(DT, Ob, SchRates))
        return false;
    if (A->IsCounsel())
        return true;
    TPart* Part = CPLRecordPart(A);
    TBill* Bill = CPLPartBill(Part);
    if (!Part || !Bill)
        return false;
    if (CPLStandardEnhancement(Bill, A->CumulativeEnhancement(), A->RateClass(), A->WorkAssignmentIndex()) != FRoutine
        || CPLPartCourt(Part) != FCourt)
        return false;
    // In headed parts a step's attendance never joins a line: its list's
    // kind is never the step's.
    return !CPLIsHeadedPart(Part) || CPLKindOfDataType(DT) == FMiscType;
}

bool TCasePlanSchItem::CompareRoutines(TkrDataType DT, TGridObject* R, TRateClass RC, bool SchRates)
{
    auto* Att = dynamic_cast<TAttendance*>(R);
    auto* Routine = dynamic_cast<TRoutine*>(R);
    if ((!Att && !Routine) || !TExportingSchItem::CompareRoutines(DT, R, RC, SchRates))
        return false;
    TPart* Part = CPLRecordPart(R);
    TBill* Bill = CPLPartBill(Part);
    if (!Part || !Bill)
        return true;
    const Currency Enh = Routine ? Routine->CumulativeEnhancement(RC) : Att->CumulativeEnhancement();
    const int WA = Routine ? Routine->WorkASsignmentIndex() : Att->WorkAssignmentIndex();
    if (CPLStandardEnhancement(Bill, Enh, RC, WA) != FRoutine || CPLPartCourt(Part) != FCourt)
        return false;
    return CPLPartKind(Part) != cppPostCasePlanFuture || CPLKindOfRateClass(RC) == FMiscType;
}

int TCasePlanSchItem::JoinKeys(TJoinKey (&Keys)[2]) const
{
    const int N = TExportingSchItem::JoinKeys(Keys);
    if (N != 1 || Keys[0].Sort != 1)
        return N;
    Keys[1] = Keys[0];
    Keys[1].Extra = 1 + int(FMiscType);
    return 2;
}

int TCasePlanSchItem::RecordJoinKeys(TJoinKind Kind, TkrDataType DT, TGridObject* Record, TRateClass RC,
                                     TJoinKey (&Keys)[2]) const
{
    const int N = TExportingSchItem::RecordJoinKeys(Kind, DT, Record, RC, Keys);
    auto* A = Kind == jkAttendance ? dynamic_cast<TAttendance*>(Record) : nullptr;
    if (N != 1 || Keys[0].Sort != 1 || !A || A->IsCounsel())
        return N;
    if (TPart* Part = CPLRecordPart(A); Part && CPLIsHeadedPart(Part))
        Keys[0].Extra = 1 + int(CPLKindOfDataType(DT));
    return N;
}

void TCasePlanSchItem::Calculate()
{
    TExportingSchItem::Calculate();
    if (WorkType() != ewtCounselAtts && WorkType() != ewtCounselDisb)
        return;
    const TCasePlan* Plan = OwningCasePlan();
    if (Plan && Plan->IsCCFSEventsTemplate())
        if (TCasePlanSchedules* S = OwningSchedules())
            S->AddToCounselFeeList(FCounselAccNo, Counsel());
}

void TCasePlanSchItem::CalculateProfit()
{
    TExportingSchItem::CalculateProfit();
    // A staged plan's lines, and an events plan's escaped work (claimed at
    // hourly rates as the bill claims it), are each to the penny.
    const TCasePlan* Plan = OwningCasePlan();
    if (!Plan)
        return;
    if (Plan->IsEventsTemplate()) {
        const TCasePlanPart* Part = OwningPart();
        if (!Part || Part->PartType() != cptEscaped)
            return;
    }
    if (WorkType() == ewtProfit)
        FProfit = RoundMoney(FProfit) + FEnginePence;
    else if (WorkType() == ewtCounselAtts && !HasLumpSum())
        SetCounsel(RoundMoney(Counsel()) + FEnginePence);
}

TDataAnswer TCasePlanSchItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                               const QString& PostText, const QString& Obj, const QString& Field,
                                               const QString& Format)
{
    if (Field.compare(u"STAGENO", Qt::CaseInsensitive) == 0)
        return TDataAnswer::RTF(StageNoStr(Format));
    return TExportingSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// ---- TCasePlanFASSchItem ----------------------------------------------------

const TkrClassInfo& TCasePlanFASSchItem::StaticClass()
{
    return kr::ClassInfoFor<TCasePlanFASSchItem, TCasePlanSchItem>("TCasePlanFASSchItem");
}
const TkrClassInfo& TCasePlanFASSchItem::ClassType() const { return StaticClass(); }

TCasePlanFASSchItem::TCasePlanFASSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                         TkrDataType DT)
    : TCasePlanSchItem(aParent, aNaturalOrder, aParentList, DT)
{
    SetIsFAS(true);
}

QString TCasePlanFASSchItem::BoltOnCostStr() const { return FBoltOnCost.ToFixedText(2); }
QString TCasePlanFASSchItem::BundleCostStr() const { return FBundleCost.ToFixedText(2); }
QString TCasePlanFASSchItem::HearingClaimStr() const { return FHearingClaim.ToFixedText(2); }
QString TCasePlanFASSchItem::SettlementFeeStr() const { return FSettlementFee.ToFixedText(2); }
QString TCasePlanFASSchItem::TravelFeeStr() const { return FTravelFee.ToFixedText(2); }
QString TCasePlanFASSchItem::HearingUnitsStr() const { return FHearingUnits.ToPlainText(); }

QString TCasePlanFASSchItem::BundleTypeStr() const { return FASBoltOnBundleTypeStr(FBundleType); }

QString TCasePlanFASSchItem::CourtLevelStr() const { return FASCourtLevelShortStr(FCourtLevel); }

QString TCasePlanFASSchItem::HearingTypeStr() const { return FASHearingTypeShortStr(FHearingType); }

QString TCasePlanFASSchItem::TimeStrEx() const { return MinutesToHMM(Time()); }

void TCasePlanFASSchItem::CalculateBasic() { FBasic = FHearingClaim; }
void TCasePlanFASSchItem::CalculateEnh() { FEnhAmount = Currency(); }
void TCasePlanFASSchItem::CalculateProfit()
{
    FProfit = FBasic + FBoltOnCost + FBundleCost + FSettlementFee + FTravelFee;
}
