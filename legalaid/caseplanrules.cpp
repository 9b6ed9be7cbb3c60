// The case plan's event-rate lookups and rate sets, the texts its templates
// print and what it reads through from its case, claim and bill; its scan
// and replacement.
#include "legalaid/caseplan.h"

#include "core/bill/partoptions.h"
#include "core/framework/tokenservices.h"
#include "legalaid/caseplanschedules.h"

#include "core/bill/bill.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/texthelpers.h"
#include "core/framework/ui.h"
#include "core/framework/windowtypes.h"
#include "core/model/caseparty.h"
#include "core/model/court.h"
#include "core/model/funding.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "core/work/counsel.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "legalaid/eventrates.h"
#include "legalaid/procstepevents.h"

#include <cmath>

// Event rates

const TEventRate* TCasePlan::RateAt(TEventFEType Kind, int Position) const
{
    // A kind outside these three falls out of the switch to the null below, and callers treat that
    // the same as a position with no set.
    switch (Kind) {
    case ertSolicitor: return SolicitorEventRate(Position);
    case ertJunior: return JuniorEventRate(Position);
    case ertLeader: return LeaderEventRate(Position);
    }
    return nullptr;
}

// A missing set gives a default Currency, so a caller can't tell it from a set whose rate is that
// same value.
Currency TCasePlan::EventRates(int Position, TEventFEType Kind, TEventRateType RateType) const
{
    const TEventRate* Rate = RateAt(Kind, Position);
    return Rate ? Rate->EventRate(RateType) : Currency();
}

// The event and the step's own type are first reduced to one rate type, so this overload and the
// one above read the same figure from the same set.
Currency TCasePlan::EventRates(int Position, TEventFEType Kind, TEventType Event, TProcEventType ProcEvent) const
{
    return EventRates(Position, Kind, EventRateTypeOf(Event, ProcEvent));
}

// The step supplies the advocate of the asked kind, and the advocate supplies both the event type
// and the index of its rate set. With RateIndex() 2 the rate comes from set 2; with ForceFirst it
// comes from set 0, though the event type is still the advocate's. No step, or no advocate of that
// kind, gives a default Currency.
Currency TCasePlan::EventRates(const TProcStepEvent* StepEvent, TEventFEType Kind, bool ForceFirst) const
{
    if (!StepEvent)
        return Currency();
    const TAdvocateEvent* Advocate = nullptr;
    switch (Kind) {
    case ertSolicitor: Advocate = StepEvent->Solicitor(); break;
    case ertJunior: Advocate = StepEvent->JuniorCounsel(); break;
    case ertLeader: Advocate = StepEvent->LeadingCounsel(); break;
    }
    if (!Advocate)
        return Currency();
    return EventRates(ForceFirst ? 0 : Advocate->RateIndex(), Kind, Advocate->EventType(),
                      StepEvent->ProcEventType());
}

QString TCasePlan::EventRatesStr(int Position, TEventFEType Kind, TEventRateType RateType) const
{
    return LegalAidMoneyStr(EventRates(Position, Kind, RateType));
}

QString TCasePlan::EventRatesStr(int Position, TEventFEType Kind, TEventType Event, TProcEventType ProcEvent) const
{
    return LegalAidMoneyStr(EventRates(Position, Kind, Event, ProcEvent));
}

QString TCasePlan::EventRatesStr(const TProcStepEvent* StepEvent, TEventFEType Kind, bool ForceFirst) const
{
    return LegalAidMoneyStr(EventRates(StepEvent, Kind, ForceFirst));
}

// Erasing closes the gap: with sets 0, 1 and 2, removing 1 makes the old set 2 the new set 1.
// Advocate events refer to sets by index, so the bill is told which kind and position went, after
// the erase and before the plan is marked changed. False means that nothing was touched.
bool TCasePlan::RemoveEventRate(TEventFEType Kind, int Position)
{
    // The plan's own first set stays.
    if (Position <= 0 || !RateAt(Kind, Position))
        return false;
    // The totals thread reads the sets: it is stopped before one goes.
    UI->StopCalcThread();
    // Generic because it serves all three lists. It checks no bounds itself: the RateAt test above
    // must already have found a set at this position, since erasing at or past the end is
    // undefined.
    auto Remove = [Position](auto& List) { List.erase(List.begin() + Position); };
    switch (Kind) {
    case ertSolicitor: Remove(FSolicitorEventsRates); break;
    case ertJunior: Remove(FJuniorEventsRates); break;
    case ertLeader: Remove(FLeaderEventsRates); break;
    }
    // A plan with no owning bill skips this step and still loses the set.
    if (auto* Bill = dynamic_cast<TBill*>(FindOwner(u"TBill")))
        Bill->RateIndexDeleted(Kind, Position);
    DataChanged();
    return true;
}

// Texts

QString TCasePlan::SuccessText(int32_t Value)
{
    // Zero prints as nothing rather than "0%", so 65 gives "65%" and 0 gives an empty text.
    return Value == 0 ? QString() : QString::number(Value) + u'%';
}

// An unknown answer prints blank, and so does a value outside the enumeration.
QString TCasePlan::AnswerText(TClaim1Bool Value)
{
    switch (Value) {
    case cbYes: return QStringLiteral("Yes");
    case cbNo: return QStringLiteral("No");
    case cbUnknown: break;
    }
    return QString();
}

namespace {

// A pre-contract amount as typed: stored as it is, the file not marked.
bool CasePlanStoreTyped(Currency& Field, const QString& Text)
{
    // The text is read into a copy, so a failed read leaves the stored amount as it was.
    Currency Amount = Field;
    if (!LegalAidReadMoney(Text, Amount))
        return false;
    // Typing the same amount again leaves the calculation running. The thread is stopped only for
    // a real change, and before the field is written. True means the text could be read, not that
    // the amount changed.
    if (Amount != Field) {
        UI->StopCalcThread();
        Field = Amount;
    }
    return true;
}

} // namespace

QString TCasePlan::EventsPreContractProfitStr() const { return LegalAidMoneyStr(FEventsPreContractProfit); }
bool TCasePlan::SetEventsPreContractProfitStr(const QString& Value)
{
    return CasePlanStoreTyped(FEventsPreContractProfit, Value);
}
QString TCasePlan::EventsPreContractCounselStr() const { return LegalAidMoneyStr(FEventsPreContractCounsel); }
bool TCasePlan::SetEventsPreContractCounselStr(const QString& Value)
{
    return CasePlanStoreTyped(FEventsPreContractCounsel, Value);
}
QString TCasePlan::EventsPreContractDisbsStr() const { return LegalAidMoneyStr(FEventsPreContractDisbs); }
bool TCasePlan::SetEventsPreContractDisbsStr(const QString& Value)
{
    return CasePlanStoreTyped(FEventsPreContractDisbs, Value);
}
QString TCasePlan::EventsPreContractTotalStr() const { return LegalAidMoneyStr(EventsPreContractTotal()); }

// The one map from kind and rate type to the member that holds the rate, shared by the reader and
// the setter below so that they can't disagree. A solicitor has seven such rates and counsel
// three; any other pairing gives null, which callers must test.
Currency* TCasePlan::SingleSetRateField(TEventFEType Kind, TEventRateType RateType)
{
    switch (Kind) {
    case ertSolicitor:
        switch (RateType) {
        case etoEvent: return &FSolicitorEventsRate;
        case etoOverRun: return &FSolicitorOverRunRate;
        case etoUnderRun: return &FSolicitorUnderRunRate;
        case etoEventWithCounsel: return &FSolicitorEventsWithCounselRate;
        case etoOverRunWithCounsel: return &FSolicitorOverRunWithCounselRate;
        case etoUnderRunWithCounsel: return &FSolicitorUnderRunWithCounselRate;
        case etoNoAttendance: return &FSolicitorNoAttendancesRate;
        default: return nullptr;
        }
    case ertJunior:
    case ertLeader: {
        // Junior and leading counsel have the same three rate types, so one switch serves both and
        // this flag picks the member.
        const bool Junior = Kind == ertJunior;
        switch (RateType) {
        case etoEvent: return Junior ? &FJuniorCounselEventsRate : &FLeadingCounselEventsRate;
        case etoOverRun: return Junior ? &FJuniorCounselOverRunRate : &FLeadingCounselOverRunRate;
        case etoUnderRun: return Junior ? &FJuniorCounselUnderRunRate : &FLeadingCounselUnderRunRate;
        default: return nullptr;
        }
    }
    }
    return nullptr;
}

QString TCasePlan::SingleSetRateStr(TEventFEType Kind, TEventRateType RateType) const
{
    // The lookup isn't const because the setter writes through its result. Here the pointer is
    // only read, so casting const away changes nothing in the plan.
    const Currency* Field = const_cast<TCasePlan*>(this)->SingleSetRateField(Kind, RateType);
    return Field ? LegalAidMoneyStr(*Field) : QString();
}

// Returns false both for a pairing with no field and for text that can't be read, leaving the rate
// alone in either case. Unlike the pre-contract amounts, the new value is stored through SetField.
bool TCasePlan::SetSingleSetRateStr(TEventFEType Kind, TEventRateType RateType, const QString& Value)
{
    Currency* Field = SingleSetRateField(Kind, RateType);
    if (!Field)
        return false;
    Currency Amount = *Field;
    if (!LegalAidReadMoney(Value, Amount))
        return false;
    SetField(*Field, Amount);
    return true;
}

QString TCasePlan::CasePlanDateStr() const
{
    // The automatic date wins over a stored one and is worked out at each call, so the same plan
    // can print a different date tomorrow. The floor drops the time of day: 45000.75 becomes
    // 45000.
    if (FAutoCasePlanDate)
        return kr::ShortDateText(std::floor(Karvell->Now()));
    return FCasePlanDate ? FCasePlanDate->DateStr() : QString();
}

// With neither option on, the typed text comes back exactly as stored. Otherwise it is rebuilt
// line by line, with the counsel and expert block in place of its first empty line. Typed lines
// "A", "" and "B" with one counsel C, no leader and no experts give "A", "C - Counsel" and "B". An
// empty typed text splits into one empty line, so the block then stands alone.
QString TCasePlan::TeamPersonnel(bool AllCounsel) const
{
    if (!FIncludeCounsel && !FIncludeExperts)
        return FTeamPersonnel;
    auto* Bill = dynamic_cast<TBill*>(const_cast<TCasePlan*>(this)->FindOwner(u"TBill"));
    if (!Bill)
        return QString();
    const QString Break = QStringLiteral("\r\n");

    // The counsel lines and the experts, put where the typed text has its
    // first empty line; MoreTyped tells whether typed lines follow.
    auto Block = [&](bool MoreTyped) {
        QString Text;
        if (FIncludeCounsel && Bill->Counsel()) {
            TkrDataList* List = Bill->Counsel();
            // Decides the label of those who aren't leaders: "Junior Counsel" when the bill has a
            // leader, plain "Counsel" when it has none.
            const bool HasLeader = Bill->HasLeadingCounsel();
            for (int i = 0; i < List->Count(); ++i) {
                auto* Counsel = dynamic_cast<TCounsel*>(List->GetItem(i));
                // Excluded counsel are left out in every case; counsel without work are left out
                // unless AllCounsel is set.
                if (!Counsel || Counsel->Excluded() ||
                    (!AllCounsel && !Bill->CounselHasWork(Counsel, true, true, true)))
                    continue;
                Text += Counsel->Description();
                Text += Counsel->Leader() ? QStringLiteral(" - Leading Counsel")
                                          : HasLeader ? QStringLiteral(" - Junior Counsel")
                                                      : QStringLiteral(" - Counsel");
                // A break is added only if something may follow: typed lines, a later list entry
                // or the experts.
                if (MoreTyped || i < List->Count() - 1 || FIncludeExperts)
                    Text += Break;
            }
        }
        if (FIncludeExperts)
            Text += FExperts;
        return Text;
    };

    const QStringList Lines = FTeamPersonnel.split(Break);
    QString Result;
    bool Inserted = false;
    for (int i = 0; i < Lines.size(); ++i) {
        const bool MoreTyped = i < Lines.size() - 1;
        if (Lines[i].isEmpty()) {
            // Only the first empty line receives the block. Later empty lines are dropped, so
            // blank lines in the typed text don't survive the rebuild.
            if (!Inserted)
                Result += Block(MoreTyped);
            Inserted = true;
            continue;
        }
        Result += Lines[i];
        if (MoreTyped || FIncludeExperts)
            Result += Break;
    }
    // No empty line was found, so the block goes at the end.
    if (!Inserted) {
        // The loop already ends its last line with a break when experts are included; the test
        // keeps a second one from leaving a blank line.
        if (!Result.endsWith(Break))
            Result += Break;
        Result += Block(false);
    }
    return Result;
}

// Read through from the case

TCaseDetails* TCasePlan::OwningCaseDetails() const
{
    // FindOwner can't be called on a const plan, hence the cast. The result is null when no such
    // owner is found.
    return dynamic_cast<TCaseDetails*>(const_cast<TCasePlan*>(this)->FindOwner(u"TCaseDetails"));
}

// The claim is reached through the case details. Null at either step gives null here, which the
// getters below turn into an empty text or false.
TClaim1* TCasePlan::OwningClaim() const
{
    const TCaseDetails* Details = OwningCaseDetails();
    return Details ? dynamic_cast<TClaim1*>(Details->CLAIM1()) : nullptr;
}

namespace {

// Checks the whole chain from case to party list, then the index: with three parties, 0 to 2 are
// valid. An entry that isn't a TCaseParty also gives null, so an index below the count may still
// have no party.
TCaseParty* CasePlanParty(const TCaseDetails* Details, int Index)
{
    const TMatter* Matter = Details ? Details->Matter() : nullptr;
    if (!Matter || !Matter->Parties() || Index < 0 || Index >= Matter->Parties()->Count())
        return nullptr;
    return dynamic_cast<TCaseParty*>(Matter->Parties()->GetItem(Index));
}

QString CasePlanCertNo(const TCaseParty* Party)
{
    return Party && Party->CLSFundingCertificate() ? Party->CLSFundingCertificate()->CombinedCertCCMSNumber()
                                                   : QString();
}

} // namespace

// Counts the list entries as they stand, including any that CasePlanParty would turn down. Without
// a case or matter the count is 0, so loops over it don't run.
int TCasePlan::CasePartyCount() const
{
    const TCaseDetails* Details = OwningCaseDetails();
    const TMatter* Matter = Details ? Details->Matter() : nullptr;
    return Matter && Matter->Parties() ? Matter->Parties()->Count() : 0;
}

QString TCasePlan::GetCasePartyName(int Index) const
{
    const TCaseParty* Party = CasePlanParty(OwningCaseDetails(), Index);
    return Party ? Party->PartyName() : QString();
}

QString TCasePlan::GetCasePartyCertNo(int Index) const { return CasePlanCertNo(CasePlanParty(OwningCaseDetails(), Index)); }

// Gives one line per party, such as "X - Applicant (123)". The certificate number in brackets is
// added only for a client who has one.
QString TCasePlan::DetailedPartyInfo() const
{
    QStringList Lines;
    const TCaseDetails* Details = OwningCaseDetails();
    for (int i = 0; i < CasePartyCount(); ++i) {
        const TCaseParty* Party = CasePlanParty(Details, i);
        // A skipped entry adds nothing to Lines, so the join leaves no blank line for it.
        if (!Party)
            continue;
        QString Line = Party->PartyName() + QStringLiteral(" - ") + Party->Status();
        if (const QString Cert = CasePlanCertNo(Party); Party->IsClient() && !Cert.isEmpty())
            Line += QStringLiteral(" (") + Cert + u')';
        Lines << Line;
    }
    return Lines.join(QStringLiteral("\r\n"));
}

QString TCasePlan::CertificationName() const
{
    const TClaim1* Claim = OwningClaim();
    return Claim ? Claim->CertificationName() : QString();
}
bool TCasePlan::ExpertStandardsYes() const
{
    const TClaim1* Claim = OwningClaim();
    return Claim && Claim->MOJStandards() == cbYes;
}
// Not the opposite of ExpertStandardsYes: with no claim, or an answer that is neither yes nor no,
// both are false. The further claims pair works the same way.
bool TCasePlan::ExpertStandardsNo() const
{
    const TClaim1* Claim = OwningClaim();
    return Claim && Claim->MOJStandards() == cbNo;
}
QString TCasePlan::ExpertStandardsReasons() const
{
    const TClaim1* Claim = OwningClaim();
    return Claim ? Claim->MOJStandardsJustification() : QString();
}
bool TCasePlan::FurtherClaimsYes() const
{
    const TClaim1* Claim = OwningClaim();
    return Claim && Claim->FurtherClaims() == cbYes;
}
bool TCasePlan::FurtherClaimsNo() const
{
    const TClaim1* Claim = OwningClaim();
    return Claim && Claim->FurtherClaims() == cbNo;
}
QString TCasePlan::FinalWorkDateStr() const
{
    const TClaim1* Claim = OwningClaim();
    return Claim ? Claim->FinalWorkDateStr() : QString();
}
bool TCasePlan::HighCourtJudgeYes() const
{
    const TClaim1* Claim = OwningClaim();
    return Claim && Claim->Care2010Settings() && Claim->Care2010Settings()->Finished() == ccfHigh;
}
// Any value other than ccfHigh counts as no, provided the claim and its settings exist. Without
// them both this and HighCourtJudgeYes are false.
bool TCasePlan::HighCourtJudgeNo() const
{
    const TClaim1* Claim = OwningClaim();
    return Claim && Claim->Care2010Settings() && Claim->Care2010Settings()->Finished() != ccfHigh;
}
bool TCasePlan::MultiCertificateYes() const
{
    const TCaseDetails* Details = OwningCaseDetails();
    return Details && Details->NoOfLACertificates() > 1;
}
// Zero certificates count as no, as one does. Given a case, exactly one of this pair is true;
// without a case neither is.
bool TCasePlan::MultiCertificateNo() const
{
    const TCaseDetails* Details = OwningCaseDetails();
    return Details && Details->NoOfLACertificates() < 2;
}

QString TCasePlan::OutcomeStageStr() const
{
    const TClaim1* Claim = OwningClaim();
    return Claim ? Claim->OutcomeStageStr() : QString();
}
QString TCasePlan::OutcomeHowStr() const
{
    const TClaim1* Claim = OwningClaim();
    return Claim ? Claim->OutcomeHowStr() : QString();
}
QString TCasePlan::OutcomeResultStr() const
{
    const TClaim1* Claim = OwningClaim();
    return Claim ? Claim->OutcomeResultStr() : QString();
}
QString TCasePlan::OutcomeADRStr() const
{
    const TClaim1* Claim = OwningClaim();
    return Claim ? Claim->OutcomeADRStr() : QString();
}
QString TCasePlan::OutcomeBenefitsStr() const
{
    const TClaim1* Claim = OwningClaim();
    return Claim ? Claim->OutcomeBenefitsStr() : QString();
}

namespace {

const TCourt* CasePlanCourt(const TCaseDetails* Details)
{
    const TMatter* Matter = Details ? Details->Matter() : nullptr;
    return Matter ? Matter->Court() : nullptr;
}

} // namespace

// Without a case the text is empty. With a case but no court, or a court with no short title, the
// line of choices is printed to be completed by hand.
QString TCasePlan::CourtLevel() const
{
    const TCaseDetails* Details = OwningCaseDetails();
    if (!Details)
        return QString();
    const TCourt* Court = CasePlanCourt(Details);
    const QString Title = Court ? Court->ShortTitle() : QString();
    return Title.isEmpty() ? QStringLiteral("(delete as appropriate) FPC / County / High") : Title;
}

// A magistrates' court counts here too. A family court is placed by its division, here and in the
// two tests below, so one whose division is none of the three makes all of them false.
bool TCasePlan::CourtLevelFPC() const
{
    const TCourt* Court = CasePlanCourt(OwningCaseDetails());
    return Court && (Court->CourtType() == ctFamilyProceedingsCourt || Court->CourtType() == ctMagistratesCourt ||
                     (Court->CourtType() == ctFamilyCourt && Court->Division() == ctdFamilyFPC));
}

bool TCasePlan::CourtLevelCC() const
{
    const TCourt* Court = CasePlanCourt(OwningCaseDetails());
    return Court && (Court->CourtType() == ctCountyCourt ||
                     (Court->CourtType() == ctFamilyCourt && Court->Division() == ctdFamilyCC));
}

bool TCasePlan::CourtLevelHC() const
{
    const TCourt* Court = CasePlanCourt(OwningCaseDetails());
    return Court && (Court->CourtType() == ctHighCourt ||
                     (Court->CourtType() == ctFamilyCourt && Court->Division() == ctdFamilyHC));
}

// Scan and replacement

void TCasePlan::ScanStr()
{
    TExportingDocument::ScanStr();
    // A date that was never created is skipped. The scan works on a copy of the text, and the plan
    // is marked changed only if the scan returns true and the date accepts the new text.
    auto Date = [this](TkrDate* D, int Section) {
        if (!D)
            return;
        QString Text = D->DateStr();
        if (UI->ScanStrNonGridDate(Text, wtCasePlan, Section, this) && D->SetDateStr(Text))
            DataChanged();
    };
    Date(FHighCostDate.get(), cpsHighCostDate);
    Date(FCasePlanDate.get(), cpsCasePlanDate);
    // Pairs each text with the section passed to the scan. Pointers are held so that the scan gets
    // the members themselves, not copies. FindReplace keeps a separate list, so a new text field
    // has to be considered in both.
    const std::pair<QString*, TCasePlanSec> Texts[] = {
        {&FCasePlanVersion, cpsCasePlanVersion},
        {&FObjectives, cpsObjectives},
        {&FCaseAnalysis, cpsCaseAnalysis},
        {&FLiability, cpsLiability},
        {&FCausation, cpsCausation},
        {&FLimitation, cpsLimitation},
        {&FQuantum, cpsQuantum},
        {&FLegalIssues, cpsLegalIssues},
        {&FFavourableFacts, cpsFavourableFacts},
        {&FUnfavourableFacts, cpsUnfavourableFacts},
        {&FFundingCodeAssessment, cpsFundingCode},
        {&FCaseTheory, cpsCaseTheory},
        {&FRatesApplied, cpsRates},
        {&FCostSharing, cpsCostSharing},
        {&FTeamPersonnel, cpsCaseManagement},
        {&FExperts, cpsExperts},
        {&FDistantCounselJustification, cpsDistantCounsel},
    };
    for (const auto& [Field, Section] : Texts)
        UI->ScanStrNonGridItem(*Field, wtCasePlan, Section, this);
}

void TCasePlan::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    // An abort raised earlier in the run stops this plan before the base class or any field is
    // touched.
    if (Options.Aborting)
        return;
    TExportingDocument::FindReplace(Find, Replace, Options);
    bool Changed = false;
    for (QString* Field :
         {&FCaseSummary, &FObjectives, &FFavourableFacts, &FUnfavourableFacts, &FLegalIssues, &FCaseTheory,
          &FDistantCounselJustification, &FRatesApplied, &FFundingCodeAssessment, &FQuantum, &FCostSharing,
          &FLiability, &FCausation, &FCaseAnalysis, &FLimitation, &FTeamPersonnel, &FExperts}) {
        // The text is compared before and after, so replacing a word with itself doesn't count as
        // a change. The plan is marked once after the loop, however many fields changed.
        const QString Before = *Field;
        ReplaceWithOptions(*Field, Find, Replace, Options);
        Changed = Changed || Before != *Field;
    }
    if (Changed)
        DataChanged();
}

void TCasePlan::Reset()
{
    TExportingDocument::Reset();
    FSummariseFutureWork = false;
    FSeparateFutureDisbs = false;
    // Set by the forms that combine the bolt-ons and cleared by none of
    // the templates: without this a later export of another form would
    // depend on which forms were exported before.
    FWantCombinedBoltOns = false;
}

// Empties the schedules but keeps the object, so pointers handed out by the two getters below stay
// valid.
void TCasePlan::Clear()
{
    TExportingDocument::Clear();
    if (FSchedules)
        FSchedules->Clear();
}

// The export schedules

TBillFeedSchedules* TCasePlan::CasePlanFeedSchedules() const { return FSchedules.get(); }
// The same object as CasePlanFeedSchedules, under its fuller type. The plan keeps ownership, and
// the pointer is null while there are no schedules.
TCasePlanFeedSchedules* TCasePlan::CasePlanAdditions() const { return FSchedules.get(); }

QString TCasePlan::GetCounselAccount(int Line) const
{
    const TExportingList* List = FSchedules ? FSchedules->CounselFeeList() : nullptr;
    if (!List || List->Count() < 2 || Line < 1 || Line > List->Count())
        return QString();
    const auto* Item = dynamic_cast<const TExportingSchItem*>(List->GetItem(Line - 1));
    return Item ? Item->Description() : QString();
}

// Uses the same limits as GetCounselAccount, so a line number refers to the same entry in both.
// The amount has two decimals.
QString TCasePlan::GetCounselAmount(int Line) const
{
    const TExportingList* List = FSchedules ? FSchedules->CounselFeeList() : nullptr;
    if (!List || List->Count() < 2 || Line < 1 || Line > List->Count())
        return QString();
    const auto* Item = dynamic_cast<const TExportingSchItem*>(List->GetItem(Line - 1));
    return Item ? Item->Counsel().ToFixedText(2) : QString();
}

// Gathers from the sections before the plan, those after it and the future stages, in that order,
// so the printed order follows the lists. Only parts with the given assignment count, and empty
// texts are dropped: "A", "" and "B" come out as "A" and "B" with one blank line between.
QString TCasePlan::CollectPartTexts(int Assignment, bool Justifications) const
{
    QStringList Texts;
    if (!FSchedules)
        return QString();
    for (const TExportingList* List : {FSchedules->PreCPSections(), FSchedules->PostCPSections(),
                                       FSchedules->FutureStages()})
        for (int i = 0; i < List->Count(); ++i)
            if (const auto* Part = dynamic_cast<const TExportingPart*>(List->GetItem(i));
                Part && int(Part->PartNarrativeAssignment()) == Assignment) {
                const QString Text = Justifications ? Part->PartEnhJustification() : Part->PartNarrative();
                if (!Text.isEmpty())
                    Texts << Text;
            }
    return Texts.join(QStringLiteral("\r\n\r\n"));
}

// One appended part in any list is enough. This can be true together with
// PartNarrativesReplaceNarrative, when one list only replaces and another appends.
bool TCasePlan::HasAppendedPartNarratives()
{
    if (!FSchedules)
        return false;
    for (const TExportingList* List : {FSchedules->PreCPSections(), FSchedules->PostCPSections(),
                                       FSchedules->FutureStages()})
        for (int i = 0; i < List->Count(); ++i)
            if (const auto* Part = dynamic_cast<const TExportingPart*>(List->GetItem(i));
                Part && Part->PartNarrativeAssignment() == pnaAppendedToNarrative)
                return true;
    return false;
}

bool TCasePlan::PartNarrativesReplaceNarrative()
{
    if (!FSchedules)
        return false;
    // Any one list that replaces and appends nothing.
    for (const TExportingList* List : {FSchedules->PreCPSections(), FSchedules->PostCPSections(),
                                       FSchedules->FutureStages()}) {
        // Both flags start afresh for each list, so an appended part in one list doesn't cancel a
        // replacement in another. A list holding both kinds doesn't count, but a later list with
        // only replacing parts still gives true.
        bool Replaces = false;
        bool Appends = false;
        for (int i = 0; i < List->Count(); ++i)
            if (const auto* Part = dynamic_cast<const TExportingPart*>(List->GetItem(i))) {
                Replaces = Replaces || Part->PartNarrativeAssignment() == pnaInsteadOfNarrative;
                Appends = Appends || Part->PartNarrativeAssignment() == pnaAppendedToNarrative;
            }
        if (Replaces && !Appends)
            return true;
    }
    return false;
}

// These four differ only in the assignment they match and in whether they take the narrative or
// the enhancement justification. They read all three lists, whatever the two tests above answer.
QString TCasePlan::ReplacingPartNarratives() { return CollectPartTexts(pnaInsteadOfNarrative, false); }
QString TCasePlan::AppendedPartNarratives() { return CollectPartTexts(pnaAppendedToNarrative, false); }
QString TCasePlan::ReplacingPartEnhJustifications() { return CollectPartTexts(pnaInsteadOfNarrative, true); }
QString TCasePlan::AppendedPartEnhJustifications() { return CollectPartTexts(pnaAppendedToNarrative, true); }

// Hearings

QString TCasePlan::Hearings() const
{
    // The bill is only read, so it is held as const; the cast on the plan is there for FindOwner.
    const auto* Bill = dynamic_cast<const TBill*>(const_cast<TCasePlan*>(this)->FindOwner(u"TBill"));
    if (!Bill)
        return QString();
    const TExportWizardOptionsService& Options = ExportWizardOptions();
    // The bill builds the text from the parts chosen in the export options; the second argument is
    // true only for the multi-line setting.
    return Bill->Hearings(Options.CPHearingParts(), Options.CPHearings() == milMultiLine);
}

void TCasePlan::InitialiseHearings()
{
    // Cleared before the bill is looked up, so a plan without one ends with both lists empty
    // instead of keeping the entries of an earlier call.
    FHearingTypes.clear();
    FHearingDates.clear();
    if (const auto* Bill = dynamic_cast<const TBill*>(FindOwner(u"TBill")))
        Bill->HearingsEx(ExportWizardOptions().CPHearingParts(), FHearingTypes, FHearingDates);
}
