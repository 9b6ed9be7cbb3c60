// What the bill, its parts and their procedural steps answer about the work
// they hold: the party figures over all parts, the totals of the gathered
// party lists, the parts offered in pick lists, whether work of a kind
// exists, the hearings for the case plan, and the walks that change or sum
// every item of a kind. Every walk of a part visits its work in one order:
// steps, party works, documents, travelling and waiting, miscellaneous
// disbursements, costs attendances, costs disbursements.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"

#include "core/framework/texthelpers.h"
#include "core/framework/timeentry.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbui.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"

#include <functional>

namespace {

// The sum over every part holding party work at the position.
int32_t BillFiguresPartySum(const TkrDataList& Parts, int PartyIndex, const QString& What,
                            const std::function<int32_t(const TPartyWork&)>& Figure)
{
    int32_t Sum = 0;
    for (TPart* Part : kr::PartsOf(Parts))
        if (const TPartyWork* PW = Part->PartyWorkAt(PartyIndex))
            Sum = kr::CheckedAdd32(Sum, Figure(*PW), What);
    return Sum;
}

QString BillFiguresPartyTime(const TkrDataList& Parts, int PartyIndex, TAttendanceList* (TPartyWork::*List)() const)
{
    return MinutesToHMM(BillFiguresPartySum(Parts, PartyIndex, QStringLiteral("TBill.PartyTime"),
                                            [List](const TPartyWork& PW) { return (PW.*List)()->TotalTime(); }));
}

QString BillFiguresPartyCount(const TkrDataList& Parts, int PartyIndex, TAttendanceList* (TPartyWork::*List)() const)
{
    return QString::number(BillFiguresPartySum(Parts, PartyIndex, QStringLiteral("TBill.PartyCount"),
                                               [List](const TPartyWork& PW) { return (PW.*List)()->GetRoutineCount(-1); }));
}

// The step's type lists it among the hearings.
bool BillFiguresIsHearingStep(const TProceduralStep& Step)
{
    return Step.ProcType() == stHearingWithoutCounsel || Step.ProcType() == stHearingWithCounsel
        || Step.ProcType() == stAdvocatesMeeting;
}

QString BillFiguresHearingText(const TProceduralStep& Step) { return TrimTrailingBlanks(Step.ShortDescription()); }

void BillFiguresAppend(QString& Result, const QString& Piece, bool multiline)
{
    if (Piece.isEmpty())
        return;
    if (!Result.isEmpty())
        Result += multiline ? QStringLiteral("\r\n") : QStringLiteral("; ");
    Result += Piece;
}

} // namespace

// Party figures

QString TBill::PartyAttendanceTime(int PartyIndex) const
{
    return BillFiguresPartyTime(*FParts, PartyIndex, &TPartyWork::Attendances);
}
QString TBill::PartyLongTCTime(int PartyIndex) const
{
    return BillFiguresPartyTime(*FParts, PartyIndex, &TPartyWork::LongTelephoneCalls);
}
QString TBill::PartyLongLOTime(int PartyIndex) const
{
    return BillFiguresPartyTime(*FParts, PartyIndex, &TPartyWork::LongLetters);
}
QString TBill::PartyLongEOTime(int PartyIndex) const
{
    return BillFiguresPartyTime(*FParts, PartyIndex, &TPartyWork::LongEmails);
}
QString TBill::PartyLongLITime(int PartyIndex) const
{
    return BillFiguresPartyTime(*FParts, PartyIndex, &TPartyWork::LongLettersIn);
}
QString TBill::PartyMiscAttsTime(int PartyIndex) const
{
    return BillFiguresPartyTime(*FParts, PartyIndex, &TPartyWork::MiscellaneousAttendances);
}
QString TBill::PartyPrepTime(int PartyIndex) const
{
    return BillFiguresPartyTime(*FParts, PartyIndex, &TPartyWork::Preparation);
}
QString TBill::PartyTC(int PartyIndex) const
{
    return BillFiguresPartyCount(*FParts, PartyIndex, &TPartyWork::StandardTelephoneCalls);
}
QString TBill::PartyLO(int PartyIndex) const
{
    return BillFiguresPartyCount(*FParts, PartyIndex, &TPartyWork::StandardLetters);
}
QString TBill::PartyLI(int PartyIndex) const
{
    return BillFiguresPartyCount(*FParts, PartyIndex, &TPartyWork::StandardLettersIn);
}
QString TBill::PartyEmail(int PartyIndex) const
{
    return BillFiguresPartyCount(*FParts, PartyIndex, &TPartyWork::StandardEmails);
}
QString TBill::PartyrLO(int PartyIndex) const
{
    return BillFiguresPartyCount(*FParts, PartyIndex, &TPartyWork::StandardRLetters);
}

QString TBill::PartyDisbs(int PartyIndex) const
{
    Currency Amount;
    Currency Vat;
    for (TPart* Part : kr::PartsOf(*FParts))
        if (const TPartyWork* PW = Part->PartyWorkAt(PartyIndex)) {
            Amount += PW->Disbursements()->TotalAmount(ctAll, vtPrincipal, false);
            Vat += PW->Disbursements()->TotalVat(ctAll, false);
        }
    return Amount.ToFixedText(2) + QStringLiteral(" (") + Vat.ToFixedText(2) + QLatin1Char(')');
}

QString TBill::AllPartsTotalRecordedStr(TkrDataType dt) const
{
    switch (dt) {
    case dtPartyWorkAtts: return BillPartyAttsList()->TotalRecordedStr(true);
    case dtPartyWorkLongTCs: return BillPartyLongTCsList()->TotalRecordedStr(true);
    case dtPartyWorkMisc: return BillPartyMiscList()->TotalRecordedStr(true);
    case dtPartyWorkDisbs: return BillPartyDisbsList()->CombinedAmountStr();
    case dtPartyWorkTC: return BillPartyStandardTCsList()->TotalRoutineRecordedStr(true);
    case dtPartyWorkLO: return BillPartyStandardLOsList()->TotalRoutineRecordedStr(true);
    case dtPartyWorkEO: return BillPartyStandardEOsList()->TotalRoutineRecordedStr(true);
    case dtPartyWorkLI: return BillPartyStandardLIsList()->TotalRoutineRecordedStr(true);
    case dtPartyWorkrLO: return BillPartyStandardRLOsList()->TotalRoutineRecordedStr(true);
    case dtPartyWorkLongLOs: return BillPartyLongLOsList()->TotalRecordedStr(true);
    case dtPartyWorkLongEOs: return BillPartyLongEOsList()->TotalRecordedStr(true);
    case dtPartyWorkLongLIs: return BillPartyLongLIsList()->TotalRecordedStr(true);
    case dtPartyWorkPrep: return BillPartyPrepList()->TotalRecordedStr(true);
    default: return QString();
    }
}

void TBill::GetPartsValues(QList<std::pair<QString, TPart*>>& sl, bool FullDesc) const
{
    for (TPart* Part : kr::PartsOf(*FParts))
        sl.append({FullDesc ? Part->DescriptionWithPartNo() : Part->PartDesc(), Part});
}

// Work predicates of the bill

bool TBill::HasPartyPosition(TPartyPosition PartyPos) const
{
    for (int i = 0; i < FParties->Count(); ++i)
        if (const auto* Party = dynamic_cast<TParty*>(FParties->GetItem(i)); Party && Party->PartyPosition() == PartyPos)
            return true;
    return false;
}

bool TBill::HasWork(bool Exporting) const
{
    for (TPart* Part : kr::PartsOf(*FParts))
        if (Part->PartHasWork(Exporting))
            return true;
    return false;
}

bool TBill::HasLumpSums() const
{
    for (TPart* Part : kr::PartsOf(*FParts))
        if (Part->HasLumpSums())
            return true;
    return false;
}

bool TBill::HasEvents() const
{
    for (TPart* Part : kr::PartsOf(*FParts))
        if (Part->HasEvents())
            return true;
    return false;
}

bool TBill::HasFamilyAspects() const
{
    // The natures of proceedings of the 2010 family fee schemes.
    for (TPart* Part : kr::PartsOf(*FParts))
        if (Part->NatureOfProceedings() >= 2 && Part->NatureOfProceedings() <= 6)
            return true;
    return false;
}

bool TBill::HasSuccessFees() const
{
    for (int i = 0; i < FSuccessFees->Count(); ++i)
        if (const auto* SF = dynamic_cast<TSuccessFee*>(FSuccessFees->GetItem(i)); SF && !SF->Excluded())
            return true;
    for (int i = 0; i < FCounsel->Count(); ++i)
        if (const auto* C = dynamic_cast<TCounsel*>(FCounsel->GetItem(i)); C && !C->SuccessFeePercentage().IsZero())
            return true;
    return false;
}

bool TBill::HasVariationPart() const
{
    for (TPart* Part : kr::PartsOf(*FParts))
        if (Part->Options()->PartWorkType() == pwtVariation)
            return true;
    return false;
}

bool TBill::HasProperty(TPropertyType PropertyType, bool Exporting) const
{
    for (TPart* Part : kr::PartsOf(*FParts))
        if (Part->HasProperty(PropertyType, Exporting))
            return true;
    return false;
}

bool TBill::PartyHasWork(const QString& PartyName, bool Exporting, bool CountDisbs) const
{
    for (TPart* Part : kr::PartsOf(*FParts))
        if (Part->PartyHasWork(PartyName, Exporting, CountDisbs))
            return true;
    return false;
}

// Hearings of the chosen parts

bool TBill::PartIsChosen(const QList<int>& PartNos, int i) const
{
    if (!PartNos.contains(i) || !FParts->IndexInRange(i))
        return false;
    const auto* Part = dynamic_cast<TPart*>(FParts->GetItem(i));
    return Part && !Part->Excluded();
}

int TBill::HearingCount(const QList<int>& PartNos) const
{
    if (Excluded())
        return 0;
    int Count = 0;
    for (int i = 0; i < FParts->Count(); ++i)
        if (PartIsChosen(PartNos, i))
            Count += static_cast<TPart*>(FParts->GetItem(i))->HearingCount();
    return Count;
}

QString TBill::HearingCountStr(const QList<int>& PartNos) const { return QString::number(HearingCount(PartNos)); }

QString TBill::Hearings(const QList<int>& PartNos, bool multiline) const
{
    QString Result;
    if (Excluded())
        return Result;
    for (int i = 0; i < FParts->Count(); ++i)
        if (PartIsChosen(PartNos, i))
            BillFiguresAppend(Result, static_cast<TPart*>(FParts->GetItem(i))->Hearings(multiline), multiline);
    return Result;
}

void TBill::HearingsEx(const QList<int>& PartNos, QStringList& HType, QStringList& HDate) const
{
    if (Excluded())
        return;
    for (int i = 0; i < FParts->Count(); ++i)
        if (PartIsChosen(PartNos, i))
            static_cast<TPart*>(FParts->GetItem(i))->HearingsEx(HType, HDate);
}

// Bulk walks of the bill

void TBill::ExcludeEstimated()
{
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->ExcludeEstimated();
}

void TBill::MarkDisbsAssessedAsDrawn(bool Overwrite)
{
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->MarkDisbsAssessedAsDrawn(Overwrite);
    DisbUI->UpdateAssDisbs(this);
}

void TBill::CalcAssessedCounsel()
{
    for (int i = 0; i < FCounsel->Count(); ++i)
        if (auto* C = dynamic_cast<TCounsel*>(FCounsel->GetItem(i)); C && C->CLS()) {
            C->SetAssessedClaim1Costs(Currency());
            C->SetAssessedClaim1Vat(Currency());
        }
    for (TPart* Part : kr::PartsOf(*FParts))
        if (Part->Options()->ExportSettings()->CLAIM1Export() != etNotExported)
            Part->CalcAssessedCounsel();
}

void TBill::CalcAssessedDisbs(TDisbCalc& DC) const
{
    for (TPart* Part : kr::PartsOf(*FParts))
        if (Part->Options()->ExportSettings()->CLAIM1Export() != etNotExported)
            Part->CalcAssessedDisbs(DC);
}

// Party work of the part

bool TPart::PartyHasWork(int PartyID, bool Exporting, bool CheckDisbs) const
{
    const TPartyWork* PW = PartyWorkAt(PartyID);
    return PW && PW->HasWork(Exporting, QString(), CheckDisbs);
}

bool TPart::PartyHasWork(const QString& PartyName, bool Exporting, bool CheckDisbs) const
{
    bool Result = false;
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        if (PW->Party() && PW->Party()->Description() == PartyName)
            Result = PW->HasWork(Exporting, QString(), CheckDisbs);
    return Result;
}

bool TPart::HasPartyWork(TPartyPosition PartyPos) const
{
    const auto* Bill = dynamic_cast<TBill*>(const_cast<TPart*>(this)->FindOwner(u"TBill"));
    if (!Bill)
        return false;
    for (int i = 0; i < Bill->Parties()->Count(); ++i)
        if (const auto* Party = dynamic_cast<TParty*>(Bill->Parties()->GetItem(i));
            Party && Party->PartyPosition() == PartyPos && PartyHasWork(Party->Description(), true, false))
            return true;
    return false;
}

// Work predicates of the part

bool TPart::ProcStepsHaveWork(bool Exporting) const
{
    if (!Exporting)
        return FProceduralSteps->Count() > 0;
    for (TProceduralStep* Step : kr::StepsOf(*this))
        if (!Step->Excluded())
            return true;
    return false;
}

bool TPart::PartiesHaveWork(bool Exporting) const
{
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        if (PW->HasWork(Exporting, QString(), false))
            return true;
    return false;
}

bool TPart::DocumentsHaveWork(bool Exporting) const
{
    const TAttendanceList* Docs = Documents();
    return Docs && Docs->HasWork(Exporting, QString());
}

bool TPart::TWHasWork(bool Exporting) const
{
    const TAttendanceList* TW = TWAttendances();
    return TW && TW->HasWork(Exporting, QString());
}

bool TPart::MiscDisbsHaveWork(bool Exporting) const { return FMiscDisbs->HasWork(Exporting); }

bool TPart::CostsHaveWork(bool Exporting) const { return FCosts && FCosts->HasWork(Exporting); }

bool TPart::WorkDoneHasWork(bool Exporting) const
{
    return PartiesHaveWork(Exporting) || DocumentsHaveWork(Exporting) || TWHasWork(Exporting)
        || MiscDisbsHaveWork(Exporting);
}

bool TPart::PartHasWork(bool Exporting) const
{
    return ProcStepsHaveWork(Exporting) || WorkDoneHasWork(Exporting) || CostsHaveWork(Exporting);
}

bool TPart::HasLumpSums() const
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        if (Step->HasLumpSums())
            return true;
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        if (PW->HasLumpSums())
            return true;
    for (TAttendanceList* List : kr::OtherAttsOf(*this))
        if (List->HasLumpSums())
            return true;
    return false;
}

bool TPart::HasEvents() const
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        if (const TStepEvent* Event = Step->StepEvent(); Event && Event->StepEventEnabled())
            return true;
    return false;
}

bool TPart::HasProperty(TPropertyType PropertyType, bool Exporting) const
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        if (Step->HasProperty(PropertyType, Exporting))
            return true;
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        if (PW->HasProperty(PropertyType, Exporting))
            return true;
    for (TAttendanceList* List : kr::OtherAttsOf(*this))
        if (List->HasProperty(PropertyType, Exporting))
            return true;
    TDisbursementList* Costs = CostsDisbs();
    return Costs && Costs->HasProperty(PropertyType, Exporting);
}

bool TPart::HasCLSOrIPDisbursements(bool CLS, bool Exporting, bool CheckCDFees) const
{
    if (FMiscDisbs->HasCLSorIP(CLS, Exporting))
        return true;
    if (const TDisbursementList* Costs = CostsDisbs(); Costs && Costs->HasCLSorIP(CLS, Exporting))
        return true;
    const std::vector<TProceduralStep*> Steps = kr::StepsOf(*this);
    for (TProceduralStep* Step : Steps)
        if (Step->Disbursements()->HasCLSorIP(CLS, Exporting))
            return true;
    if (CheckCDFees && FCosts)
        if (const TCDFee* Fee = FCosts->CDFee();
            Fee && Fee->Enabled() && Fee->FeeType() == cfDisbursement && (CLS ? Fee->CLS() : Fee->InterPartes()))
            return true;
    for (TProceduralStep* Step : Steps)
        if (Step->Attendances()->HasCLSorIPDisbursements(CLS, Exporting))
            return true;
    // The standard routine lists carry no disbursements of their own here.
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        for (TAttendanceList* List : {PW->Attendances(), PW->LongTelephoneCalls(), PW->LongLetters(), PW->LongEmails(),
                                      PW->LongLettersIn(), PW->Preparation(), PW->MiscellaneousAttendances()})
            if (List->HasCLSorIPDisbursements(CLS, Exporting))
                return true;
    for (TAttendanceList* List : kr::OtherAttsOf(*this))
        if (List->HasCLSorIPDisbursements(CLS, Exporting))
            return true;
    return false;
}

// Hearings of the part

int TPart::HearingCount() const
{
    int Count = 0;
    for (TProceduralStep* Step : kr::StepsOf(*this))
        if (Step->IsHearing())
            ++Count;
    return Count;
}

QString TPart::Hearings(bool multiline) const
{
    QString Result;
    QString LastDate;
    for (TProceduralStep* Step : kr::StepsOf(*this)) {
        if (Step->Excluded() || !Step->IsHearing())
            continue;
        const QString Date = Step->Date();
        if (Date == LastDate)
            continue;
        LastDate = Date;
        const QString Entry = Date + QStringLiteral(" - ") + BillFiguresHearingText(*Step);
        if (!Result.isEmpty())
            Result += multiline ? QStringLiteral("\r\n") : QStringLiteral("; ");
        Result += Entry;
    }
    return Result;
}

void TPart::HearingsEx(QStringList& HType, QStringList& HDate) const
{
    QString LastDate;
    for (TProceduralStep* Step : kr::StepsOf(*this)) {
        if (Step->Excluded() || !Step->IsHearing())
            continue;
        const QString Date = Step->Date();
        const QString Text = BillFiguresHearingText(*Step);
        if (!LastDate.isEmpty() && Date == LastDate && !Text.isEmpty() && !HType.isEmpty()) {
            QString& Last = HType.last();
            if (!Last.isEmpty())
                Last += QStringLiteral(". ");
            Last += Text;
        } else {
            LastDate = Date;
            HType.append(Text);
            HDate.append(Date);
        }
    }
}

// Bulk walks of the part

void TPart::ExcludeEstimated()
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->ExcludeEstimated();
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        PW->ExcludeEstimated();
    if (TAttendanceList* Docs = Documents())
        Docs->ExcludeEstimated();
    if (TAttendanceList* TW = TWAttendances())
        TW->ExcludeEstimated();
    FMiscDisbs->ExcludeEstimated();
    if (TAttendanceList* Atts = CostsAtts())
        Atts->ExcludeEstimated();
    if (TDisbursementList* Disbs = CostsDisbs())
        Disbs->ExcludeEstimated();
}

void TPart::MarkDisbsAssessedAsDrawn(bool Overwrite)
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->MarkDisbsAssessedAsDrawn(Overwrite);
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        PW->MarkDisbsAssessedAsDrawn(Overwrite);
    if (TAttendanceList* Docs = Documents())
        Docs->MarkDisbsAssessedAsDrawn(Overwrite);
    if (TAttendanceList* TW = TWAttendances())
        TW->MarkDisbsAssessedAsDrawn(Overwrite);
    FMiscDisbs->MarkDisbsAssessedAsDrawn(Overwrite);
    if (TAttendanceList* Atts = CostsAtts())
        Atts->MarkDisbsAssessedAsDrawn(Overwrite);
    if (TDisbursementList* Disbs = CostsDisbs())
        Disbs->MarkDisbsAssessedAsDrawn(Overwrite);
}

void TPart::CalcAssessedCounsel() const
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->CalcAssessedCounsel();
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        PW->CalcAssessedCounsel();
    if (TAttendanceList* Docs = Documents())
        Docs->CalcAssessedCounsel();
    if (TAttendanceList* TW = TWAttendances())
        TW->CalcAssessedCounsel();
    FMiscDisbs->CalcAssessedCounsel();
    if (TAttendanceList* Atts = CostsAtts())
        Atts->CalcAssessedCounsel();
    if (TDisbursementList* Disbs = CostsDisbs())
        Disbs->CalcAssessedCounsel();
}

void TPart::CalcAssessedDisbs(TDisbCalc& DC) const
{
    auto* Self = const_cast<TPart*>(this);
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->CalcAssessedDisbs(DC, Self);
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        PW->CalcAssessedDisbs(DC, Self);
    if (TAttendanceList* Docs = Documents())
        Docs->CalcAssessedDisbs(DC, Self);
    if (TAttendanceList* TW = TWAttendances())
        TW->CalcAssessedDisbs(DC, Self);
    FMiscDisbs->CalcAssessedDisbs(DC, Self);
    if (TAttendanceList* Atts = CostsAtts())
        Atts->CalcAssessedDisbs(DC, Self);
    if (TDisbursementList* Disbs = CostsDisbs())
        Disbs->CalcAssessedDisbs(DC, Self);
}

// The step's side

bool TProceduralStep::HasLumpSums() const { return FAttendances->HasLumpSums(); }

bool TProceduralStep::HasProperty(TPropertyType PropertyType, bool Exporting) const
{
    return FAttendances->HasProperty(PropertyType, Exporting) || FDisbursements->HasProperty(PropertyType, Exporting);
}

bool TProceduralStep::IsHearing() const { return BillFiguresIsHearingStep(*this); }

void TProceduralStep::ExcludeEstimated()
{
    FAttendances->ExcludeEstimated();
    FDisbursements->ExcludeEstimated();
}

void TProceduralStep::MarkDisbsAssessedAsDrawn(bool Overwrite)
{
    FDisbursements->MarkDisbsAssessedAsDrawn(Overwrite);
    FAttendances->MarkDisbsAssessedAsDrawn(Overwrite);
}

void TProceduralStep::CalcAssessedCounsel() const
{
    FAttendances->CalcAssessedCounsel();
    FDisbursements->CalcAssessedCounsel();
}

void TProceduralStep::CalcAssessedDisbs(TDisbCalc& DC, TGridObject* Part) const
{
    FAttendances->CalcAssessedDisbs(DC, Part);
    FDisbursements->CalcAssessedDisbs(DC, Part);
}
