// The generated case files (generatedcase.h): the large bill of
// bigbill.h with what each option adds.
#include "bench/support/generatedcase.h"

#include "bench/support/bigbill.h"
#include "budget/costsbudget.h"
#include "budget/opponentbudget.h"
#include "core/bill/bill.h"
#include "core/casefile/file.h"
#include "core/framework/currency.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/caseparty.h"
#include "core/model/funding.h"
#include "core/model/court.h"
#include "legalaid/caseplan.h"
#include "legalaid/claim1.h"
#include "legalaid/eventrates.h"
#include "legalaid/procstepevents.h"
#include "core/calc/fas.h"
#include "core/work/costs.h"
#include "core/work/vat.h"
#include "core/model/instrument.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "core/model/notes.h"
#include "core/model/rates.h"
#include "core/model/solicitor.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/work/summaryassessment.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/bill/budgetphase.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/partywork.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"
#include "export/billmodel/jbill.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <initializer_list>
#include <tuple>

namespace {

// Fills what the notices print: two parties, the court's case number, two instruments, the hearing
// estimate, fees and the solicitor's firm. Several texts carry braces and backslashes, which are
// control characters in RTF, so they show whether a writer escapes what it is given. It runs
// before the options that call AddPartiesWhenNone, which then leave these parties as they are.
void AddNoticeDetails(TFile& File)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    TCaseDetails* Details = Bill->CaseDetails();
    const struct
    {
        const char* Name;
        const char* Status;
        TCasePartyType Type;
    } Parties[] = {{"Harbour {Marine} Ltd", "Claimant", cptReceiving},
                   {"Quay } Holdings \\ Co", "Defendant", cptPaying}};
    for (const auto& P : Parties) {
        auto* Party = static_cast<TCaseParty*>(Details->Matter()->Parties()->Add(nullptr, -1));
        Party->SetPartyName(QString::fromUtf8(P.Name));
        Party->SetStatus(QString::fromUtf8(P.Status));
        Party->SetCasePartyType(P.Type);
    }
    Details->Matter()->Court()->SetCaseNo(QStringLiteral("HQ21X{01}\\7"));
    // One instrument has a date and the other an empty string. The test below looks at the first
    // character, so "Consent Order" gets no SetDate call and stands for an instrument without a
    // date.
    for (const auto& [Name, Date] : {std::pair{"Order of District Judge Reed", "14/03/2024"}, {"Consent Order", ""}}) {
        auto* Instrument = static_cast<TAssessmentInstrument*>(Details->Instruments()->Add(nullptr, -1));
        Instrument->SetName(QString::fromUtf8(Name));
        if (*Date)
            Instrument->SetDate(QString::fromUtf8(Date));
    }
    Details->NOCServiceDate()->SetDateStr(QStringLiteral("02/05/2024"));
    Details->SetNOCHearingEstimate(QStringLiteral("2 hours {approx.}"));
    Details->SetNOCCourtFee(Currency::FromPounds(335));
    Details->SetNOCDefCostsCertFee(Currency::FromPounds(66));
    Details->SetNOCDefCostsCertCosts(Currency::FromPounds(80));
    TSolicitorFirm* Firm = File.Solicitor();
    Firm->SetName(QStringLiteral("Reed & Quill {Solicitors}"));
    Firm->SetAddress1(QStringLiteral("1 Dock Road"));
    Firm->SetAddress2(QStringLiteral("Portsby"));
    Firm->SetPostCode(QStringLiteral("PB1 2QR"));
    Firm->SetDX(QStringLiteral("DX 100 Portsby"));
    Firm->SetRef(QStringLiteral("RQ/77"));
    // The account number, one character a box.
    const QString Account = QStringLiteral("0A123B");
    // Boxes count from 1 but the characters of the string from 0, hence Box - 1: box 1 takes "0"
    // and box 6 takes "B".
    for (int Box = 1; Box <= Account.size(); ++Box)
        Firm->SetSupplierNo(Box, Account.mid(Box - 1, 1));
}

// Adds one counsel to the bill and three disbursements to its first part, which must exist: a
// counsel's fee, an expert's fee and an excluded court fee. Later steps build on this counsel:
// AddSummaryAssessment takes the bill's first counsel, and the case plan's events look for a
// counsel assignment.
void AddCounselAndExpert(TFile& File, bool SuccessFee)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    auto* Counsel = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Miss Amelia Grey"));
    // Percentages are held as a Currency, so 50 pounds here means 50 per cent.
    if (SuccessFee)
        Counsel->SetSuccessFeePercentage(Currency::FromPounds(50));
    auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(0));
    const struct
    {
        const char* Description;
        int Pounds;
        bool Vat, IsCounsel, Expert, Excluded;
    } Fees[] = {{"Brief fee for the trial {day 1}", 1500, true, true, false, false},
                {"Consultant's report", 800, true, false, true, false},
                {"Court fee on issue", 455, false, false, false, true}};
    for (const auto& F : Fees) {
        auto* D = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(QString::fromUtf8(F.Description));
        D->SetAmount(Currency::FromPounds(F.Pounds));
        // A fifth of the amount, in whole pounds: 1500 gives 300 and 800 gives 160. The division
        // is an integer one, so a new fee with VAT needs an amount that divides by five to keep
        // its pence. The court fee has no VAT recorded at all, and SetVatChange later leaves such
        // a line alone.
        if (F.Vat)
            D->SetVAT(Currency::FromPounds(F.Pounds / 5));
        // The counsel was added just above and is taken to be the last in the list, so its index
        // is the count less one. Adding another counsel between the two would point the fee at the
        // wrong one.
        if (F.IsCounsel)
            D->SetCounselAssignmentIndex(Bill->Counsel()->Count() - 1);
        D->SetExpertFees(F.Expert);
        D->SetExcluded(F.Excluded);
    }
}

// An expert's fee in Expert Reports.
struct TExpertFee
{
    // The part that receives the fee. It is used without a null test, so a caller looks its parts
    // up and returns early when one is missing.
    TPart* In;
    const char* Payee;
    // The expert's field as printed, stored as the disbursement's type; Kind below says what sort
    // of work the fee is for.
    const char* Type;
    TExpertWorkType Kind;
    int Pounds;
};

// Turns each entry into a disbursement of its part, marked as an expert's fee and coded to phase
// 90. The description is the same for all of them, so the fees differ by payee, type, kind of work
// and amount. No VAT is recorded.
void AddExpertFees(std::initializer_list<TExpertFee> Fees)
{
    for (const TExpertFee& E : Fees) {
        auto* D = static_cast<TDisbursement*>(E.In->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Expert's fee"));
        D->SetExpertFees(true);
        D->SetPayee(QString::fromUtf8(E.Payee));
        D->SetDisbType(QString::fromUtf8(E.Type));
        D->SetExpertWorkType(E.Kind);
        D->SetAmount(Currency::FromPounds(E.Pounds));
        D->SetPhaseAndTask(90, QString());
    }
}

// The bill's first part of the work type; null when there is none.
TPart* FirstPartOfType(TBill& Bill, TPartWorkType Type)
{
    for (int p = 0; p < Bill.Parts()->Count(); ++p)
        if (auto* Part = static_cast<TPart*>(Bill.Parts()->ItemAt(p)); Part->Options()->PartWorkType() == Type)
            return Part;
    return nullptr;
}

// Minutes of preparation on the phase by the fee earner.
TAttendance* AttendOnPhase(TProceduralStep* In, int32_t Phase, int Minutes, int32_t FeeEarner)
{
    // The entry is added to the step's list first and filled in place. The pointer is returned so
    // that a caller can go on to change it: AddPrecedentHDetails gives one a lump sum, others give
    // theirs a counsel, and AttendVariation replaces the description and the date.
    auto* A = static_cast<TAttendance*>(In->Attendances()->Add(nullptr, -1));
    A->SetDescription(QStringLiteral("Work on the phase"));
    A->SetWorkAssignmentIndex(FeeEarner);
    A->DateF()->SetDate(44300.0);
    A->SetRateClass(rcPreparation);
    A->SetTime(Minutes);
    A->SetPhaseAndTask(Phase, QString());
    return A;
}

// Gives the budget something to print in its different places: assumptions on two standard phases,
// three contingent phases, time in both stages, two counsel, experts' fees and a hearing fee. It
// needs an incurred and an anticipated part, each with at least one procedural step, since the
// first step of each takes the work.
void AddPrecedentHDetails(TFile& File)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    TPart* Incurred = FirstPartOfType(*Bill, pwtIncurred);
    TPart* Anticipated = FirstPartOfType(*Bill, pwtAnticipated);
    // Tested before anything is changed, so a bill without both stages is left as it was.
    if (!Incurred || !Anticipated)
        return;
    // When the case's budget is of another class the cast gives null and this one setting is
    // skipped; the phases, which belong to the bill, are still filled.
    if (auto* Budget = dynamic_cast<TCostsBudget*>(Bill->CaseDetails()->CostsBudget()))
        Budget->SetPhasesPerPage(2);
    TkrDataList* Phases = Bill->CostsBudgetPhases();
    // Runs before the contingent phases are added, so it goes over the phases the bill already had
    // and picks two by their identifier, not by their place in the list.
    for (int i = 0; i < Phases->Count(); ++i) {
        auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
        if (Phase->PhaseID() == 30)
            Phase->SetAssumptions(QStringLiteral("Issue in the county court {Business & Property}; one defence."));
        if (Phase->PhaseID() == 120)
            Phase->SetAssumptions(QStringLiteral("A trial of three days with two witnesses of fact each side."));
    }
    const char* const Added[] = {"Amendment {of} claim", "Interim \\ injunction", "Security for costs"};
    // Name is a copy of the array's own pointer, so comparing it with Added[1] below picks out the
    // second entry without comparing text. The first and third phases stay without assumptions.
    for (const char* Name : Added) {
        auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->Add(nullptr, -1));
        Phase->SetPhaseName(QString::fromUtf8(Name));
        Phase->SetPhaseType(bptContingent);
        if (Name == Added[1])
            Phase->SetAssumptions(QStringLiteral("One hearing of half a day."));
    }
    auto* Step = static_cast<TProceduralStep*>(Anticipated->ProceduralSteps()->ItemAt(0));
    auto* IncurredStep = static_cast<TProceduralStep*>(Incurred->ProceduralSteps()->ItemAt(0));
    // The three phases just added are the last three of the list: with 15 phases these are items
    // 12, 13 and 14. Their identifiers are read back because the code above never sets them. The
    // minutes rise with i, 60, 90 and 120 incurred against 120, 150 and 180 anticipated, so that a
    // figure in the wrong phase or column can be told apart.
    for (int i = 0; i < 3; ++i) {
        const int32_t ID = static_cast<TCostsBudgetPhase*>(Phases->GetItem(Phases->Count() - 3 + i))->PhaseID();
        AttendOnPhase(IncurredStep, ID, 60 + 30 * i, 0);
        AttendOnPhase(Step, ID, 120 + 30 * i, 1);
    }
    // Time and a lump sum of one grade in the trial phase: two rows.
    AttendOnPhase(Step, 120, 240, 0);
    // No minutes, so the entry rests on its lump sum, beside the four hours of the same fee earner
    // added just above.
    AttendOnPhase(Step, 120, 0, 0)->SetLumpSum(Currency::FromPounds(2500));

    const char* const Counsel[] = {"Miss Ruth Ash KC", "Mr Tom Birch"};
    // The first counsel is the leader at 450 an hour and works in phase 120; the second has 225 an
    // hour and works in phase 80. Both get three hours in each stage, so the leader comes to 1350
    // a stage and the junior to 675.
    for (int c = 0; c < 2; ++c) {
        auto* C = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
        C->SetDescription(QString::fromUtf8(Counsel[c]));
        C->SetLeader(c == 0);
        C->Rates()->Preparation()->SetAmount(Currency::FromPounds(c == 0 ? 450 : 225));
        for (TProceduralStep* In : {IncurredStep, Step}) {
            TAttendance* A = AttendOnPhase(In, c == 0 ? 120 : 80, 180, 0);
            // The index is looked up by the counsel's description, so SetDescription has to come
            // before this call. The fee earner index that AttendOnPhase set stays as it is.
            A->SetCounselAssignmentIndex(Bill->FindCAIndex(C->Description()));
        }
    }
    // Dr Ash is paid in both stages and Prof Birch for two kinds of work in one stage, so the
    // experts' table has to group fees by person as well as by stage and kind.
    AddExpertFees({{Incurred, "Dr Jane Ash", "Orthopaedic surgeon", ewtReport, 1800},
                   {Anticipated, "Dr Jane Ash", "Orthopaedic surgeon", ewtConference, 600},
                   {Anticipated, "Prof Mark Birch", "Engineer", ewtReport, 2400},
                   {Anticipated, "Prof Mark Birch", "Engineer", ewtJointStatement, 450}});
    // Marked as a court fee and coded to phase 120, the phase that also holds the fee earners'
    // time, the lump sum and the leader's work.
    auto* Fee = static_cast<TDisbursement*>(Anticipated->MiscDisbs()->Add(nullptr, -1));
    Fee->SetDescription(QStringLiteral("Hearing fee"));
    Fee->SetAmount(Currency::FromPounds(1175));
    Fee->SetCourtFees(true);
    Fee->SetPhaseAndTask(120, QString());
}

// One counsel line of five copies: counsel at 400.00 an hour with five
// attendances (7, 13, 19, 25 and 31 minutes) in the case management phase
// of the anticipated stage (of the first part, in a case without a budget),
// each a third of a penny over its pence, so that their rounding leaves two
// pence from the line's whole for one copy to give back.
void AddCounselCopies(TFile& File, bool Budget)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    // With a budget the first anticipated part is wanted, and none is a reason to stop. Without
    // one the stages are not looked at and the first part will do; a bill with no parts gives null
    // here.
    TPart* Anticipated = Budget ? FirstPartOfType(*Bill, pwtAnticipated)
                        : Bill->Parts()->Count() > 0 ? static_cast<TPart*>(Bill->Parts()->ItemAt(0))
                                                     : nullptr;
    // Leaves before the counsel is added, so a bill that has no step to hold the work does not
    // gain a counsel without any.
    if (!Anticipated || Anticipated->ProceduralSteps()->Count() == 0)
        return;
    auto* Counsel = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Ms Clare Dunn"));
    Counsel->Rates()->Preparation()->SetAmount(Currency::FromPounds(400));
    auto* Step = static_cast<TProceduralStep*>(Anticipated->ProceduralSteps()->ItemAt(0));
    // Seven minutes at 400.00 an hour are 46.666..., rounded to 46.67, and the other four end in
    // the same two thirds of a penny. The rounded amounts come to 633.35, while the 95 minutes
    // taken together are 633.33. Minutes with another remainder would lose the difference of two
    // pence.
    for (int Minutes : {7, 13, 19, 25, 31}) {
        TAttendance* A = AttendOnPhase(Step, 50, Minutes, 0);
        A->SetDescription(QStringLiteral("Counsel's advice on directions, %1 minutes").arg(Minutes));
        A->SetCounselAssignmentIndex(Bill->FindCAIndex(Counsel->Description()));
    }
}

// A receiving party of that name, the claimant, and the paying party Quay
// Holdings, the defendant, when the case has no parties; the receiving one
// the client when ReceivingIsClient.
void AddPartiesWhenNone(TCaseDetails& Details, const char* Receiving, bool ReceivingIsClient)
{
    // A case that has parties keeps them untouched, so the first step to add some decides: after
    // AddNoticeDetails or AddCOPDetails nothing happens here. When both the variation and the
    // opponents ask, the variation comes first, and neither the second name nor its client mark is
    // applied.
    if (Details.Matter()->Parties()->Count() != 0)
        return;
    for (const auto& [Name, Status, Type] : {std::tuple{Receiving, "Claimant", cptReceiving},
                                             std::tuple{"Quay Holdings", "Defendant", cptPaying}}) {
        auto* Party = static_cast<TCaseParty*>(Details.Matter()->Parties()->Add(nullptr, -1));
        Party->SetPartyName(QString::fromUtf8(Name));
        Party->SetStatus(QString::fromUtf8(Status));
        Party->SetCasePartyType(Type);
        if (ReceivingIsClient && Type == cptReceiving)
            Party->SetIsClient(true);
    }
}

// Pre-action work coded to the issue phase instead.
void MoveOutOfPreAction(TKRWork* Work)
{
    // Phase 20 becomes 30; work on any other phase keeps its code.
    if (Work->BudgetPhase() == 20)
        Work->SetPhaseAndTask(30, QString());
}

// An attendance of the variation's work on Phase, of the first fee earner.
TAttendance* AttendVariation(TProceduralStep* Step, int32_t Phase, int Minutes, const QString& Description)
{
    // Builds on AttendOnPhase and then replaces its description and date. The day is 300 later
    // than that of the other added work, so the variation's entries come after it in time.
    TAttendance* A = AttendOnPhase(Step, Phase, Minutes, 0);
    A->SetDescription(Description);
    A->DateF()->SetDate(44600.0);
    return A;
}

// Adds the variation of a budget: budgeted amounts, explanations and an offer on the phases,
// further work, counsel, disbursements and experts' fees in the variation part, and the two sides'
// statements. With WithoutPreAction the variation part has no work left in phase 20; the other
// parts keep theirs.
void AddVariationDetails(TFile& File, bool WithoutPreAction)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    auto* Budget = dynamic_cast<TCostsBudget*>(Bill->CaseDetails()->CostsBudget());
    // The work types index this array directly, so the three named in the loop below must have the
    // values 0 to 2. A slot stays null when the bill has no part of that kind.
    TPart* ByType[3] = {};
    for (int p = 0; p < Bill->Parts()->Count(); ++p) {
        auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(p));
        const TPartWorkType WT = Part->Options()->PartWorkType();
        // The first part of a kind is kept and later ones are passed over, which matches what
        // FirstPartOfType finds.
        for (TPartWorkType Kind : {pwtIncurred, pwtAnticipated, pwtVariation})
            if (WT == Kind && !ByType[Kind])
                ByType[Kind] = Part;
    }
    TPart* const Anticipated = ByType[pwtAnticipated];
    TPart* const Variation = ByType[pwtVariation];
    // All three are needed, and the test comes before the first change, so a case that lacks one
    // is left alone.
    if (!Budget || !Anticipated || !Variation)
        return;
    TkrDataList* Phases = Bill->CostsBudgetPhases();
    // Amounts follow the place in the list, so no two phases share one: the phase at place 2 gets
    // 2000 and the next 2250. A phase whose identifier is not above zero gets no budget but still
    // uses up its place. The first explanation holds text that looks like RTF control words and
    // has to come out as typed.
    for (int i = 0; i < Phases->Count(); ++i) {
        auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
        if (Phase->PhaseID() > 0)
            Phase->SetBudget(Currency::FromPounds(1500 + 250 * i));
        if (Phase->PhaseID() == 30)
            Phase->SetVariationExplanation(QStringLiteral("The claim was amended {\\b x} \\ twice."));
        if (Phase->PhaseID() == 90)
            Phase->SetVariationExplanation(QStringLiteral("A second expert's report and a joint statement."));
        if (Phase->PhaseID() == 120)
            Phase->SetVariationOffer(Currency::FromPounds(500));
    }
    // Coded work sits in three places of a part: the attendances of its steps, those of its party
    // work, and its disbursements. All three are gone through, because one entry left in phase 20
    // would bring the phase back. This comes before the new work is added, and that work avoids
    // the phase by the test further down.
    if (WithoutPreAction) {
        for (int s = 0; s < Variation->ProceduralSteps()->Count(); ++s) {
            TAttendanceList* Atts =
                static_cast<TProceduralStep*>(Variation->ProceduralSteps()->ItemAt(s))->Attendances();
            for (int a = 0; a < Atts->Count(); ++a)
                MoveOutOfPreAction(static_cast<TKRWork*>(Atts->ItemAt(a)));
        }
        for (int w = 0; w < Variation->PartyWork()->Count(); ++w) {
            TAttendanceList* Atts = static_cast<TPartyWork*>(Variation->PartyWork()->ItemAt(w))->Attendances();
            for (int a = 0; a < Atts->Count(); ++a)
                MoveOutOfPreAction(static_cast<TKRWork*>(Atts->ItemAt(a)));
        }
        for (int d = 0; d < Variation->MiscDisbs()->Count(); ++d)
            MoveOutOfPreAction(static_cast<TKRWork*>(Variation->MiscDisbs()->ItemAt(d)));
    }
    auto* Step = static_cast<TProceduralStep*>(Variation->ProceduralSteps()->ItemAt(0));
    // Holds on to the variation part's first step and returns the attendance, so that the call for
    // counsel below can set the assignment on the result.
    const auto Attend = [Step](int32_t Phase, int Minutes) {
        return AttendVariation(Step, Phase, Minutes, QStringLiteral("Further work on the phase"));
    };
    if (!WithoutPreAction)
        Attend(20, 90);
    Attend(30, 180);
    // Counsel is described before the index is looked up, since FindCAIndex goes by the
    // description. Four hours at 450 make 1800 in phase 120.
    auto* Counsel = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Miss Ruth Ash KC"));
    Counsel->Rates()->Preparation()->SetAmount(Currency::FromPounds(450));
    Attend(120, 240)->SetCounselAssignmentIndex(Bill->FindCAIndex(Counsel->Description()));
    // Adds a disbursement coded to a phase and returns it for further marks. Pounds may be
    // negative, which is how the saving below is entered.
    const auto Disb = [](TPart* In, int32_t Phase, const char* Description, int Pounds) {
        auto* D = static_cast<TDisbursement*>(In->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(QString::fromUtf8(Description));
        D->SetAmount(Currency::FromPounds(Pounds));
        D->SetPhaseAndTask(Phase, QString());
        return D;
    };
    Disb(Variation, 120, "Hearing fee for the longer trial", 528)->SetCourtFees(true);
    // The witness statements cost less than budgeted: a saving.
    Disb(Variation, 80, "Interpreter no longer needed", -2400);
    // Dr Ash's report has a fee in the anticipated part and another in the variation, so one line
    // has both a budgeted and a varied figure. The type "}{" closes a group before opening one and
    // would upset the nesting of an RTF file if written unescaped.
    AddExpertFees({{Anticipated, "Dr Jane Ash", "Orthopaedic surgeon", ewtReport, 2000},
                   {Variation, "Dr Jane Ash", "Orthopaedic surgeon", ewtReport, 1800},
                   {Variation, "Mr Carl Reed", "}{", ewtConference, 600},
                   {Variation, "Prof Mark Birch", "Engineer", ewtJointStatement, 450},
                   {Variation, "Dr Jane Ash", "Orthopaedic surgeon", ewtDisbursement, 1250}});
    Budget->SetVariationDesc(QStringLiteral("The defendant amended its defence {in full} \\ late."));
    Budget->SetVariationResponse(QStringLiteral("Agreed save for the expert's conference."));
    Budget->SetShowAllParties(true);
    AddPartiesWhenNone(*Bill->CaseDetails(), "Harbour \\ Marine Ltd", false);
}

// The simplified budget's variation on top of the variation without
// pre-action work: two added phases with a contingent one between them,
// two interim applications with explanations, counsel in Expert Reports.
void AddSimplifiedVariationDetails(TFile& File)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    TPart* Variation = FirstPartOfType(*Bill, pwtVariation);
    // Stops when there is no variation part or it has no step to hold the work.
    // AddVariationDetails runs before this and its entries remain; what follows is added to the
    // same first step.
    if (!Variation || Variation->ProceduralSteps()->Count() == 0)
        return;
    auto* Step = static_cast<TProceduralStep*>(Variation->ProceduralSteps()->ItemAt(0));
    const auto Attend = [Step](int32_t Phase, int Minutes) {
        return AttendVariation(Step, Phase, Minutes, QStringLiteral("Work on the varied phase"));
    };
    // A null explanation means that none is set, as for the two additional phases. The minutes
    // differ from row to row, so each phase can be recognised by its time.
    const struct
    {
        const char* Name;
        TBudgetPhaseType Kind;
        int Minutes;
        const char* Explanation;
    } Added[] = {{"Amendment of the claim", bptAdditional, 90, nullptr},
                 {"Further disclosure", bptContingent, 60, "If the defendant's {late} documents \\par arrive."},
                 {"Security for costs", bptAdditional, 30, nullptr},
                 {"Interim injunction", bptInterimApp, 120, "A hearing of half a day."},
                 {"Strike out application", bptInterimApp, 45, "Listed with the {CMC} \\par hearing."}};
    TkrDataList* Phases = Bill->CostsBudgetPhases();
    for (const auto& A : Added) {
        auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->Add(nullptr, -1));
        Phase->SetPhaseName(QString::fromUtf8(A.Name));
        Phase->SetPhaseType(A.Kind);
        if (A.Explanation)
            Phase->SetVariationExplanation(QString::fromUtf8(A.Explanation));
        // The phase's identifier is asked of the phase once it is in the list; the work is tied to
        // the phase by that number and not by its name.
        Attend(Phase->PhaseID(), A.Minutes);
    }
    // Takes the first counsel of the bill, whichever step added them: with the counsel option on,
    // that is an earlier one than the variation's own. Without any counsel the hour in phase 90 is
    // not added.
    if (Bill->Counsel()->Count() > 0) {
        auto* Counsel = static_cast<TCounsel*>(Bill->Counsel()->ItemAt(0));
        Attend(90, 60)->SetCounselAssignmentIndex(Bill->FindCAIndex(Counsel->Description()));
    }
}

// What every row of the simplified budget prints.
void AddPrecedentZDetails(TFile& File)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    TPart* Incurred = FirstPartOfType(*Bill, pwtIncurred);
    TPart* Anticipated = FirstPartOfType(*Bill, pwtAnticipated);
    if (!Incurred || !Anticipated)
        return;
    // The three claim values and the rate assumptions belong to the budget and are skipped when
    // the case has another kind; the phases below are filled all the same. The assumptions hold a
    // line break as well as braces, so they cover text of two lines in one cell.
    if (auto* Budget = dynamic_cast<TCostsBudget*>(Bill->CaseDetails()->CostsBudget())) {
        Budget->SetValueOfClaim(Currency::FromPounds(250000));
        Budget->SetValueOfCounterClaim(Currency::FromPounds(40000));
        Budget->SetValueOfAdditionalClaim(Currency::FromPounds(7500));
        Budget->SetHourlyRateAssumptions(QStringLiteral("Partner {Grade A} £250\r\nCounsel £300"));
    }
    // Notes are a list of items on the phase, so a note is added as a new item and leaves earlier
    // ones in place.
    const auto AddNote = [](TCostsBudgetPhase* Phase, const char* Text) {
        static_cast<TkrNoteItem*>(Phase->Notes()->Add(nullptr, -1))->SetNote(QString::fromUtf8(Text));
    };
    TkrDataList* Phases = Bill->CostsBudgetPhases();
    for (int i = 0; i < Phases->Count(); ++i) {
        auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
        if (Phase->PhaseID() == 30) {
            Phase->SetAssumptions(QStringLiteral("Issue in the county court {Business & Property}\r\nOne defence"));
            AddNote(Phase, "Issued in haste \\ urgent");
        }
    }
    // An empty note means no note, and the loop tests its first character, so the pointer must not
    // be null here, unlike the explanations in AddSimplifiedVariationDetails. The kinds cover one
    // additional phase, two interim applications and a contingent phase.
    const struct
    {
        TBudgetPhaseType Type;
        const char* Name;
        const char* Assumptions;
        const char* Note;
    } Added[] = {{bptAdditional, "Amendment {of} claim", "One amendment by consent", "Opponent may \\ object"},
                 {bptInterimApp, "Strike out application", "A", ""},
                 {bptInterimApp, "Summary judgment", "B", ""},
                 {bptContingent, "Security for costs", "If security {is} sought", ""}};
    auto* Step = static_cast<TProceduralStep*>(Anticipated->ProceduralSteps()->ItemAt(0));
    auto* IncurredStep = static_cast<TProceduralStep*>(Incurred->ProceduralSteps()->ItemAt(0));
    // Counts the added phases to vary their minutes: 30, 45, 60 and 75 incurred, and 90, 120, 150
    // and 180 anticipated. It is raised in the second AttendOnPhase call, so both calls of one
    // pass see the same value; swapping them would shift the incurred figures.
    int k = 0;
    for (const auto& P : Added) {
        auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->Add(nullptr, -1));
        Phase->SetPhaseType(P.Type);
        Phase->SetPhaseName(QString::fromUtf8(P.Name));
        Phase->SetAssumptions(QString::fromUtf8(P.Assumptions));
        if (*P.Note)
            AddNote(Phase, P.Note);
        AttendOnPhase(IncurredStep, Phase->PhaseID(), 30 + 15 * k, 0);
        AttendOnPhase(Step, Phase->PhaseID(), 90 + 30 * k++, 0);
    }
    // Two hours at 300 in each stage, so counsel comes to 600 incurred and 600 anticipated in
    // phase 120.
    auto* C = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
    C->SetDescription(QStringLiteral("Miss Ruth Ash KC"));
    C->Rates()->Preparation()->SetAmount(Currency::FromPounds(300));
    for (TProceduralStep* In : {IncurredStep, Step})
        AttendOnPhase(In, 120, 120, 0)->SetCounselAssignmentIndex(Bill->FindCAIndex(C->Description()));
    // CourtFee decides both the description and the mark on the disbursement, so a court fee and
    // an ordinary one can be told apart in the same anticipated column.
    const struct
    {
        TPart* In;
        int32_t Phase;
        int Pounds;
        bool CourtFee;
    } Disbs[] = {{Incurred, 30, 455, true}, {Anticipated, 120, 1175, true}, {Anticipated, 80, 240, false}};
    for (const auto& D : Disbs) {
        auto* Disb = static_cast<TDisbursement*>(D.In->MiscDisbs()->Add(nullptr, -1));
        Disb->SetDescription(D.CourtFee ? QStringLiteral("Court fee") : QStringLiteral("Copying"));
        Disb->SetAmount(Currency::FromPounds(D.Pounds));
        Disb->SetCourtFees(D.CourtFee);
        Disb->SetPhaseAndTask(D.Phase, QString());
    }
}

// Adds the other side's offers and remarks to the bill's own phases. It is run after the budget's
// details, because it also changes the type of a phase that those add.
void AddDiscussionDetails(TFile& File)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    auto* Budget = dynamic_cast<TCostsBudget*>(Bill->CaseDetails()->CostsBudget());
    if (!Budget)
        return;
    Budget->SetIncludeBudgetDiscussions(true);
    Budget->CMCDate()->SetDateStr(QStringLiteral("14/09/2026"));
    TkrDataList* Phases = Bill->CostsBudgetPhases();
    // Counts the phases with an identifier of 1000 or more in list order. The test in the default
    // case raises it for those alone, since && stops before ++Added otherwise. The second becomes
    // an interim application, while the first and any after the second keep their type.
    int Added = 0;
    for (int i = 0; i < Phases->Count(); ++i) {
        auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
        switch (Phase->PhaseID()) {
        // Here the offer is split into profit costs and counsel; phase 120 below has one total
        // instead, so both ways of offering occur in the same report.
        case 30:
            Phase->SetOfferedProfit(Currency::FromPounds(1800));
            Phase->SetOfferedCounsel(Currency::FromPounds(350));
            Phase->SetDiscussion(QStringLiteral("Hours too high {see point 2} \\ one fee earner"));
            break;
        case 120:
            Phase->SetOffered(Currency::FromPounds(9500));
            Phase->SetDiscussion(QStringLiteral("Three days, not four."));
            break;
        default:
            if (Phase->PhaseID() >= 1000 && ++Added == 2)
                Phase->SetPhaseType(bptInterimApp);
            break;
        }
    }
}

// Adds hearings without counsel to every part and turns off their inclusion in the case plan. Part
// p gets p + 1 of them, so the number tells the part: the first has one hearing, the third three.
// Run after AddCasePlanDetails, so the events set there do not touch these steps.
void AddCasePlanHearings(TFile& File)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    for (int p = 0; p < Bill->Parts()->Count(); ++p) {
        auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(p));
        Part->Options()->ExportSettings()->SetCasePlanIncludeHearings(false);
        for (int k = 1; k <= p + 1; ++k) {
            auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
            Step->SetProcType(stHearingWithoutCounsel);
            // The day is k + 10 and the month p + 1: the second part's hearings fall on 11/2/2020
            // and 12/2/2020. The month follows the part, so this gives calendar dates for up to
            // twelve parts.
            Step->SetDate(QStringLiteral("%1/%2/2020").arg(k + 10).arg(p + 1));
            Step->SetDescription(QStringLiteral("Part %1 hearing %2").arg(p + 1).arg(k));
        }
    }
}

// Two opponents' budgets for the discussion reports beside the own budget:
// "{-}" (a name of no words, so no initials) with preliminary points, and
// "Smith {A} \ B" with an interim application and a contingent phase; each
// has offers (split and as a total only) and discussions on some phases.
void AddOpponentDetails(TFile& File)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    auto* Budget = dynamic_cast<TCostsBudget*>(Bill->CaseDetails()->CostsBudget());
    if (!Budget)
        return;
    Budget->SetIncludeOwnBudgetInDiscussion(true);
    // The own budget's reports are headed with the client's status.
    AddPartiesWhenNone(*Bill->CaseDetails(), "Harbour {Marine} Ltd", true);
    // Pounds of one phase's figures; an added phase is named, else the
    // standard phase of that identifier.
    struct TFigures
    {
        // Used when Added is null; the rows with a name carry 0 here, which is not looked at.
        int32_t ID;
        const char* Added;
        TBudgetPhaseType Type;
        int IncurredProfit, IncurredDisbs, AnticipatedProfit, AnticipatedDisbs, AnticipatedCounsel;
        // An offer is either split over the first two or given as the total. For "{-}", phase 30
        // has 2000 and 300 with no total, while phase 80 has the total of 5000 alone.
        int OfferedProfit, OfferedDisbs, OfferedTotal;
        const char* Discussion;
    };
    // The rows follow the field order of TFigures, and all its amounts are plain ints, so a value
    // put one place off still compiles and lands in the next column.
    const struct
    {
        const char* Name;
        const char* Points;
        std::initializer_list<TFigures> Phases;
    } Opponents[] = {
        {"{-}",
         "Points {1} to {3}: the hourly rates are too high \\ see the schedule of rates.",
         {{20, nullptr, bptStandard, 2400, 150, 0, 0, 0, 0, 0, 0, ""},
          {30, nullptr, bptStandard, 1200, 0, 3500, 400, 0, 2000, 300, 0, "Too many hours {two fee earners}"},
          {80, nullptr, bptStandard, 0, 0, 6000, 0, 1500, 0, 0, 5000, "Four witnesses, not six."},
          {120, nullptr, bptStandard, 0, 0, 12000, 2500, 8000, 0, 0, 0, ""}}},
        {"Smith {A} \\ B",
         nullptr,
         {{30, nullptr, bptStandard, 900, 0, 2000, 0, 0, 1500, 0, 0, "See \\par below"},
          {70, nullptr, bptStandard, 0, 0, 4000, 250, 0, 0, 0, 0, ""},
          {0, "Strike-out application {part}", bptInterimApp, 600, 0, 1800, 0, 0, 1200, 0, 0, "One hearing only"},
          {0, "Expert \\ joint meeting", bptContingent, 0, 0, 1100, 900, 0, 0, 0, 1500, "Only if the experts differ."}}},
    };
    for (const auto& O : Opponents) {
        auto* OB = static_cast<TOpponentBudget*>(Bill->OpponentBudgets()->Add(nullptr, -1));
        OB->SetOpponentName(QString::fromUtf8(O.Name));
        OB->SetIncludeInDiscussion(true);
        // Null points leave the opponent without preliminary points and without the setting that
        // shows them; the second opponent has this case.
        if (O.Points) {
            OB->SetShowPreliminaryPoints(true);
            OB->SetPreliminaryPoints(QString::fromUtf8(O.Points));
        }
        // The standard phases as a new opponent budget gets them.
        TBill::CreateDefaultPhases(OB->Phases());
        // A named row makes a new phase and any other looks for a standard one by its identifier,
        // which is why the default phases are created first.
        for (const TFigures& F : O.Phases) {
            TCostsBudgetPhase* Phase = nullptr;
            if (F.Added) {
                // A new phase is contingent until its type is changed.
                Phase = static_cast<TCostsBudgetPhase*>(OB->Phases()->Add(nullptr, -1));
                Phase->SetPhaseName(QString::fromUtf8(F.Added));
                Phase->SetPhaseType(F.Type);
            } else {
                // Stops at the first match through the test on Phase in the loop's condition.
                for (int i = 0; i < OB->Phases()->Count() && !Phase; ++i)
                    if (auto* P = static_cast<TCostsBudgetPhase*>(OB->Phases()->GetItem(i)); P->PhaseID() == F.ID)
                        Phase = P;
            }
            // A row whose identifier is not among the default phases is passed over, and the
            // opponent's other rows are still applied.
            if (!Phase)
                continue;
            Phase->SetOSIncurredProfit(Currency::FromPounds(F.IncurredProfit));
            Phase->SetOSIncurredNonCounselDisbs(Currency::FromPounds(F.IncurredDisbs));
            Phase->SetOSAnticipatedProfit(Currency::FromPounds(F.AnticipatedProfit));
            Phase->SetOSAnticipatedNonCounselDisbs(Currency::FromPounds(F.AnticipatedDisbs));
            Phase->SetOSAnticipatedCounsel(Currency::FromPounds(F.AnticipatedCounsel));
            Phase->SetOfferedProfit(Currency::FromPounds(F.OfferedProfit));
            Phase->SetOfferedNonCounselDisbs(Currency::FromPounds(F.OfferedDisbs));
            Phase->SetOffered(Currency::FromPounds(F.OfferedTotal));
            Phase->SetDiscussion(QString::fromUtf8(F.Discussion));
        }
    }
}

// Adds a hearing with counsel to the end of the first part, with its costs summarily assessed:
// profit costs of 650 and VAT of 130, which is 20 per cent. Being added at the end, it leaves the
// part's first step where the later options expect it.
void AddSummaryAssessment(TFile& File)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(0));
    Part->Options()->SetSASHearingType(QStringLiteral("Case management {CMC}"));
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Step->SetProcType(stHearingWithCounsel);
    Step->SetDescription(QStringLiteral("Case management conference"));
    TSummaryAssessmentDetails* SAS = Step->SummaryAssessmentDetails();
    SAS->SetEnabled(true);
    SAS->SetProfit(Currency::FromPounds(650));
    SAS->SetProfitVat(Currency::FromPounds(130));
    // Counsel's 400 is recorded when the bill has a counsel to assign it to, and it goes to the
    // first. The counsel option therefore has to be applied earlier to have an effect here.
    if (Bill->Counsel()->Count() > 0) {
        SAS->SetCounselAssignmentIndex(0);
        SAS->SetCounsel(Currency::FromPounds(400));
    }
}

// Next belongs to the caller and runs on from one entry to the next, so a part's attendances and
// disbursements share one round of phases.
void CodePhase(TKRWork* Work, int64_t& Next)
{
    // The standard phases but the unassigned one, in turn, so that every
    // part has work of most phases.
    constexpr int32_t PhaseIDs[] = {20, 30, 50, 70, 80, 90, 100, 110, 120, 130};
    // Next is used and then raised: 0 gives phase 20, 9 gives 130, and 10 starts again at 20.
    // Whatever phase the work had before is replaced.
    Work->SetPhaseAndTask(PhaseIDs[Next++ % std::size(PhaseIDs)], QString());
}

// Adds what the electronic bill reports: budgets, stages, phase codes, a lump sum, counsel,
// success fees, a limit and assessed hearings. The first part must have a step and the second part
// at least two. The order matters: the work already there is coded first, and entries added
// afterwards set their own phase.
void AddEBillDetails(TFile& File, const kr::bench::TGeneratedCaseOptions& O)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    TkrDataList* Phases = Bill->CostsBudgetPhases();
    for (int i = 0; i < Phases->Count(); ++i) {
        auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
        // Disclosure's budget is small, so that its departure is above zero.
        if (Phase->PhaseID() > 0)
            Phase->SetBudget(Currency::FromPounds(Phase->PhaseID() == 70 ? 50 : 1500 + 250 * i));
    }
    // The first half of the parts is incurred before the budget, the rest after it.
    for (int p = 0; p < Bill->Parts()->Count(); ++p)
        static_cast<TPart*>(Bill->Parts()->ItemAt(p))
            ->Options()
            ->SetPartWorkType(2 * p < Bill->Parts()->Count() ? pwtIncurred : pwtAnticipated);
    // The second pass codes the work. Next starts again at 0 in each part, so each begins with
    // phase 20 and a part with ten or more entries reaches all ten phases.
    for (int p = 0; p < Bill->Parts()->Count(); ++p) {
        int64_t Next = 0;
        auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(p));
        for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s) {
            TAttendanceList* Atts = static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s))->Attendances();
            for (int a = 0; a < Atts->Count(); ++a)
                CodePhase(static_cast<TKRWork*>(Atts->ItemAt(a)), Next);
        }
        for (int w = 0; w < Part->PartyWork()->Count(); ++w) {
            TAttendanceList* Atts = static_cast<TPartyWork*>(Part->PartyWork()->ItemAt(w))->Attendances();
            for (int a = 0; a < Atts->Count(); ++a)
                CodePhase(static_cast<TKRWork*>(Atts->ItemAt(a)), Next);
        }
        for (int d = 0; d < Part->MiscDisbs()->Count(); ++d)
            CodePhase(static_cast<TKRWork*>(Part->MiscDisbs()->ItemAt(d)), Next);
    }
    // Added after the coding loop, so phase 50 is kept and the entry does not shift the round of
    // phases of the others.
    auto* First = static_cast<TPart*>(Bill->Parts()->ItemAt(0));
    auto* Step = static_cast<TProceduralStep*>(First->ProceduralSteps()->ItemAt(0));
    auto* Lump = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
    Lump->SetDescription(QStringLiteral("Agreed fixed fee for the {CMC} \\ bundle"));
    Lump->SetWorkAssignmentIndex(0);
    Lump->DateF()->SetDate(44300.0);
    Lump->SetLumpSum(Currency::FromPounds(400));
    Lump->SetPhaseAndTask(50, QString());

    auto* Counsel = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Mr Owen Marsh"));
    // In a bill of one part this is the same part as First. The fee is coded by hand for the same
    // reason as the lump sum, and it has no VAT recorded.
    auto* Last = static_cast<TPart*>(Bill->Parts()->ItemAt(Bill->Parts()->Count() - 1));
    auto* Advice = static_cast<TDisbursement*>(Last->MiscDisbs()->Add(nullptr, -1));
    Advice->SetDescription(QStringLiteral("Counsel's fee for advice on quantum (not VAT registered)"));
    // Ten pence over the pound, where counsel's fees carry pence.
    const Currency Pence = O.CounselPence ? Currency::FromPence(10) : Currency();
    Advice->SetAmount(Currency::FromPounds(750) + Pence);
    Advice->SetCounselAssignmentIndex(Bill->Counsel()->Count() - 1);
    Advice->SetPhaseAndTask(120, QString());

    // Counsel takes a success fee; the second part is claimed with one of
    // the solicitors' and is limited by the indemnity principle.
    Counsel->SetSuccessFeePercentage(Currency::FromPounds(25));
    auto* Fee = static_cast<TSuccessFee*>(Bill->SuccessFees()->Add(nullptr, -1));
    Fee->SetPercentage(Currency::FromPounds(50));
    if (O.SuccessFeeAtEnd)
        Fee->SetLocation(sflEndOfBill);
    else if (O.SuccessFeeAtPart || O.SuccessFeeEachPart)
        Fee->SetLocation(sflEachPart);
    // A quarter of damages of 400: a cap under half the part's profit costs.
    if (O.SuccessFeeCapped) {
        // A quarter of 400 puts the cap at 100.
        Fee->SetLimit(true);
        Fee->SetDamages(Currency::FromPounds(400));
        Fee->SetLimitPercentage(Currency::FromPounds(25));
    }
    // The remainder keeps the index within the bill: with one part it is 0, so that part takes the
    // fee and the limit too; with two or more it is the second part.
    auto* Second = static_cast<TPart*>(Bill->Parts()->ItemAt(1 % Bill->Parts()->Count()));
    Second->SetSuccessFeeAssignment(Bill->SuccessFees()->Count() - 1);
    // Left out with NoLimit, and MakeGeneratedCase later sets the amounts of all parts to zero as
    // well, which also reaches limits that other options add.
    if (!O.NoLimit) {
        Second->IPLimitation()->SetAmount(Currency::FromPounds(500));
        Second->IPLimitation()->SetLimitType(ltMaximum);
    }
    // The third part, which no limit reaches, is claimed with the same fee.
    if (O.SuccessFeeOnTwoParts || O.SuccessFeeEachPart)
        static_cast<TPart*>(Bill->Parts()->ItemAt(2 % Bill->Parts()->Count()))
            ->SetSuccessFeeAssignment(Bill->SuccessFees()->Count() - 1);
    // Two hearings whose costs were summarily assessed, one with counsel.
    for (int h = 0; h < 2; ++h) {
        // The second part's first two steps are used as they stand, with a new description,
        // instead of adding steps. The first has 600, 55 and counsel's 300, or 300.10 with pence;
        // the second has profit costs of 350 alone. No VAT is recorded on either, so SetVatChange
        // finds none to change.
        auto* Hearing = static_cast<TProceduralStep*>(Second->ProceduralSteps()->ItemAt(h));
        Hearing->SetDescription(h == 0 ? QStringLiteral("Hearing of the {interim} application")
                                       : QStringLiteral("Case management hearing"));
        TSummaryAssessmentDetails* SA = Hearing->SummaryAssessmentDetails();
        SA->SetEnabled(true);
        SA->SetProfit(Currency::FromPounds(h == 0 ? 600 : 350));
        SA->SetDisbs(Currency::FromPounds(h == 0 ? 55 : 0));
        if (h == 0) {
            SA->SetCounsel(Currency::FromPounds(300) + Pence);
            SA->SetCounselAssignmentIndex(Bill->Counsel()->Count() - 1);
        }
    }

    Bill->SetNarrative(QStringLiteral("The claim arises from a collision in the {inner} harbour.\r\n"
                                      "Liability was admitted \\ quantum was not."));

    // Skipped when the bill's document is of another class. The Court of Protection option sets
    // its own group on the same document earlier, so with both options this one stands.
    if (auto* Doc = dynamic_cast<TJBill*>(Bill->CaseDetails()->JBill())) {
        Doc->SetUsePresetCertificates(true);
        Doc->SetCertificateGroup(QStringLiteral("Inter Partes"));
    }
}

// The parts' case-plan kinds, in turn; the last part's costs draftsman's fee.
void AddCasePlanDetails(TFile& File, bool Events)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    auto* Plan = dynamic_cast<TCasePlan*>(Bill->CaseDetails()->CasePlan());
    if (!Plan)
        return;
    // The kinds are dealt out in turn by the remainder of the part's number. With events there are
    // four, so the fifth part is again of the first kind; otherwise there are three and the fourth
    // part starts over. A bill with fewer parts lacks the later kinds.
    const TCasePlanPartType Staged[] = {cppPreCasePlan, cppPostCasePlanDone, cppPostCasePlanFuture};
    const TCasePlanPartType EventKinds[] = {cppPreCasePlan, cppEventsPrevSol, cppEventsEscaped, cppPostCasePlanFuture};
    const int Parts = Bill->Parts()->Count();
    for (int p = 0; p < Parts; ++p) {
        auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(p));
        Part->Options()->ExportSettings()->SetCasePlanPart(Events ? EventKinds[p % 4] : Staged[p % 3]);
    }
    auto* Last = static_cast<TPart*>(Bill->Parts()->ItemAt(Parts - 1));
    // A part may have no costs or no draftsman's fee, and the plan then goes without one.
    if (TCDFee* Fee = Last->Costs() ? Last->Costs()->CDFee() : nullptr) {
        Fee->SetEnabled(true);
        Fee->SetAmount(Currency::FromPounds(10));
        Fee->SetFeeType(cfLumpSumProfit);
        Fee->SetPartStart(0);
    }
    Plan->SetPreviousSols(cbYes);
    // A staged plan ends here; rates, previous solicitors' figures and hearing events are for the
    // events plan.
    if (!Events)
        return;
    Plan->SetIsEventsTemplate(true);
    Plan->SetWantFAS(true);
    for (TEventFEType Kind : {ertSolicitor, ertJunior}) {
        const char* Names[] = {"CCFS", "SCU", "VHCC"};
        // Rate 0 is taken as already there and is just renamed, while the other two are added, so
        // each kind ends with three rates. Adding all three would leave the first one without a
        // name and shift the indexes used below.
        for (int r = 0; r < 3; ++r) {
            TEventRate* Rate = r == 0 ? (Kind == ertSolicitor ? static_cast<TEventRate*>(Plan->SolicitorEventRate(0))
                                                               : static_cast<TEventRate*>(Plan->JuniorEventRate(0)))
                                      : Plan->AddEventRate(Kind, true);
            if (!Rate)
                continue;
            Rate->SetDescription(QString::fromLatin1(Names[r]));
        }
        // Amounts are set in a second pass, fetched by index through the getter of each kind.
        // Solicitors get 100, 150 and 200 for an event, junior counsel 300, 400 and 500, so an
        // amount tells both the kind and the rate.
        for (int r = 0; r < 3; ++r) {
            const Currency Amount = Currency::FromPounds(Kind == ertSolicitor ? 100 + 50 * r : 300 + 100 * r);
            if (Kind == ertSolicitor) {
                if (TSolicitorEventRate* R = Plan->SolicitorEventRate(r))
                    R->SetEvent(Amount);
            } else if (TCounselEventRate* R = Plan->JuniorEventRate(r)) {
                R->SetEvent(Amount);
            }
        }
    }
    // Counts the steps of the whole bill and is not reset for a new part, so the three rates go on
    // in turn across parts. It is raised in the loop's header and so also counts a step left by
    // continue.
    int Index = 0;
    for (int p = 0; p < Parts; ++p) {
        auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(p));
        // Looks at the kind dealt out above, so it has to follow that loop. The VAT of 240 is 20
        // per cent of the profit costs of 1200.
        if (Part->Options()->ExportSettings()->CasePlanPart() == cppEventsPrevSol) {
            Part->SetPrevSolProfit(Currency::FromPounds(1200));
            Part->SetPrevSolDisbs(Currency::FromPounds(150));
            Part->SetPrevSolCounsel(Currency::FromPounds(400));
            Part->SetPrevSolProfitVat(Currency::FromPounds(240));
            Part->SetPrevSolEvents(true);
        }
        for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s, ++Index) {
            auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s));
            // Every step of the bill becomes a hearing with counsel, even one whose events are of
            // another class and are skipped just below.
            Step->SetProcType(stHearingWithCounsel);
            auto* Events = dynamic_cast<TProcStepEvent*>(Step->Events());
            if (!Events)
                continue;
            Events->Solicitor()->SetEventType(etAttendance);
            Events->Solicitor()->SetRateIndex(Index % 3);
            Events->JuniorCounsel()->SetEventType(etAttendance);
            Events->JuniorCounsel()->SetRateIndex(Index % 3);
            if (Bill->CounselAssignments()->Count() > 0)
                Events->JuniorCounsel()->SetAssignmentIndex(0);
            // The very first step of the bill alone gets a scheme claim, with three bolt-ons and
            // the distance and reasons that go with travel. AddCasePlanTravel starts from the
            // second step of a part to keep clear of it.
            if (Index == 0) {
                TFAS* FAS = Step->FAS();
                FAS->SetFASEnabled(true);
                FAS->SetCost(Currency::FromPounds(250));
                FAS->SetBoltOnAllegationsOfHarm(true);
                FAS->SetBoltOnExpertCrossExamined(true);
                FAS->SetBoltOnTravel(true);
                FAS->SetBoltOnTravelDistance(QStringLiteral("40 miles"));
                FAS->SetBoltOnTravelReasons(QStringLiteral("Court in another town"));
            }
        }
    }
}

// Junior counsel's travel on two hearings of the plan's own work, the
// second with no event type for the junior.
void AddCasePlanTravel(TFile& File)
{
    // Relies on AddCasePlanDetails having set the parts' kinds and the steps' events. Given counts
    // the hearings done and ends both loops at two; a plan with fewer suitable steps gets fewer.
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    int Given = 0;
    for (int p = 0; p < Bill->Parts()->Count() && Given < 2; ++p) {
        auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(p));
        if (Part->Options()->ExportSettings()->CasePlanPart() != cppPreCasePlan
            && Part->Options()->ExportSettings()->CasePlanPart() != cppPostCasePlanFuture)
            continue;
        // The first step keeps its scheme claim alone.
        for (int s = 1; s < Part->ProceduralSteps()->Count() && Given < 2; ++s) {
            auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s));
            auto* Events = dynamic_cast<TProcStepEvent*>(Step->Events());
            if (!Events)
                continue;
            TAdvocateEvent* Junior = Events->JuniorCounsel();
            if (Given == 1)
                Junior->SetEventType(etNone);
            Junior->SetHasTravel(true);
            Junior->SetTravelDistance(QStringLiteral("%1 miles").arg(Given ? 30 : 40));
            Junior->SetTravelDestination(QStringLiteral("Court {%1} \\ annexe").arg(Given + 1));
            // The first hearing has 40 miles and 64.00 with VAT of 12.80, the second 30 miles and
            // 48.00 with 9.60: both 20 per cent. The VAT is given in pence because it is not in
            // whole pounds.
            Junior->SetTravelNet(Currency::FromPounds(Given ? 48 : 64));
            Junior->SetTravelVat(Currency::FromPence(Given ? 960 : 1280));
            ++Given;
        }
    }
}

// The firm's legal-aid account number and two clients with certificates.
void AddLAAAccounts(TFile& File)
{
    // Has six characters like the number in AddNoticeDetails and fills the same boxes, so when
    // both options are on this later one replaces the other entirely.
    const QString Account = QStringLiteral("2N345P");
    for (int Box = 1; Box <= Account.size(); ++Box)
        File.Solicitor()->SetSupplierNo(Box, Account.mid(Box - 1, 1));
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    for (const auto& [Name, Certificate] :
         {std::pair{"Ann Harbour", "1HB001A"}, std::pair{"Ben Harbour", "2HB002B {b} \\ 2"}}) {
        auto* Party = static_cast<TCaseParty*>(Bill->CaseDetails()->Matter()->Parties()->Add(nullptr, -1));
        Party->SetPartyName(QString::fromLatin1(Name));
        Party->SetStatus(QStringLiteral("Respondent"));
        Party->SetCasePartyType(cptReceiving);
        // Both are marked as clients, so a form has two clients with certificates to list. The
        // second certificate number holds braces and a backslash.
        Party->SetIsClient(true);
        Party->CLSFundingCertificate()->SetCertificateNumber(QString::fromLatin1(Certificate));
    }
}

// A deputyship: the protected party and two others, the Court of
// Protection's case number and the costs office's reference, the court's
// preset certificate group, a lump sum and a part limited to a maximum (the
// bill's limitation note).
void AddCOPDetails(TFile& File)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    Bill->SetShowCLSIP(btCOP);
    TCaseDetails* Details = Bill->CaseDetails();
    const struct
    {
        const char* Name;
        const char* Status;
        TCasePartyType Type;
    } Parties[] = {{"Margaret {Ann} Holt", "Protected Party", cptProtected},
                   {"Daniel Holt", "Applicant", cptReceiving},
                   {"Sarah Holt \\ Trustee", "Respondent", cptNone}};
    // Added to whatever parties the case has. Options that bring parties for a case without any
    // run later and find these.
    for (const auto& P : Parties) {
        auto* Party = static_cast<TCaseParty*>(Details->Matter()->Parties()->Add(nullptr, -1));
        Party->SetPartyName(QString::fromUtf8(P.Name));
        Party->SetStatus(QString::fromUtf8(P.Status));
        Party->SetCasePartyType(P.Type);
    }
    TCourt* Court = Details->Matter()->Court();
    Court->SetCourtType(ctCourtOfProtection);
    Court->SetCaseNo(QStringLiteral("1234567{T}"));
    Court->SetMatterOf(QStringLiteral("IN THE MATTER OF the Mental Capacity Act 2005"));
    Details->SetSCCORef(QStringLiteral("SC-2024-0042"));
    Details->SetCOPBillType(QStringLiteral("Deputyship"));

    auto* First = static_cast<TPart*>(Bill->Parts()->ItemAt(0));
    auto* Step = static_cast<TProceduralStep*>(First->ProceduralSteps()->ItemAt(0));
    // The text has its own description but the same fee earner and day as the electronic bill's
    // lump sum; no phase is set, since a deputyship here has no budget to code to.
    auto* Lump = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
    Lump->SetDescription(QStringLiteral("Agreed fee for the deputyship {application} \\ bundle"));
    Lump->SetWorkAssignmentIndex(0);
    Lump->DateF()->SetDate(44300.0);
    Lump->SetLumpSum(Currency::FromPounds(400));
    // The limit goes on the first part, whereas the electronic bill limits the second, so both can
    // stand in one bill of two or more parts.
    First->IPLimitation()->SetAmount(Currency::FromPounds(1000000));
    First->IPLimitation()->SetLimitType(ltMaximum);

    if (auto* Doc = dynamic_cast<TJBill*>(Details->JBill())) {
        Doc->SetUsePresetCertificates(true);
        Doc->SetCertificateGroup(QStringLiteral("Court of Protection"));
    }
}


// Amount at Rate per cent, to the penny (half a penny up).
Currency PenceAtRate(Currency Amount, Currency Rate)
{
    // Currency holds ten-thousandths. For 455.00 at 17.5 per cent, 4550000 / 100 is 45500 pence;
    // times 175000 and divided by 10000 it is 796250 hundredths of a penny; adding 50 and dividing
    // by 100 gives 7963, so 79.625 becomes 79.63. A negative amount takes -50 instead and rounds
    // away from zero, to -79.63.
    const int64_t Pence = Amount.Raw() / 100 * Rate.Raw() / 10000;
    return Currency::FromPence((Pence + (Pence >= 0 ? 50 : -50)) / 100);
}

// A bill across a change of rate: the first two parts at 17.5 %, the rest
// at 20 % (or with Rates, the parts at 20 %, 0 %, 17.5 % and 20 % in
// turn), and the VAT recorded on each disbursement and summarily assessed
// cost (where there is some) the amount at its part's rate.
void SetVatChange(TBill& Bill, bool Rates)
{
    for (int p = 0; p < Bill.Parts()->Count(); ++p) {
        auto* Part = static_cast<TPart*>(Bill.Parts()->ItemAt(p));
        const Currency InTurn[] = {Currency::FromPounds(20), Currency(), Currency::FromPence(1750),
                                   Currency::FromPounds(20)};
        // The part's number picks the rate, and the one chosen is also set on the part, so the
        // part's rate and its recorded amounts agree. Currency() in the table is the rate of 0 per
        // cent, which turns the recorded VAT of the second part to zero.
        const Currency Rate = Rates ? InTurn[p % 4] : p < 2 ? Currency::FromPence(1750) : Currency::FromPounds(20);
        Part->VAT()->SetAmount(Rate);
        for (int d = 0; d < Part->MiscDisbs()->Count(); ++d) {
            auto* D = static_cast<TDisbursement*>(Part->MiscDisbs()->ItemAt(d));
            // A line without VAT is left so, since it may be outside VAT whatever the rate. The
            // counsel's fee of 1500 in the first part goes from 300 to 262.50 at 17.5 per cent.
            if (!D->VAT().IsZero())
                D->SetVAT(PenceAtRate(D->Amount(), Rate));
        }
        for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s) {
            // The three costs of an assessment are tested one by one, so an assessment with VAT on
            // its profit costs alone gets no VAT on the others.
            TSummaryAssessmentDetails* SA =
                static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s))->SummaryAssessmentDetails();
            if (!SA->ProfitVat().IsZero())
                SA->SetProfitVat(PenceAtRate(SA->Profit(), Rate));
            if (!SA->DisbsVat().IsZero())
                SA->SetDisbsVat(PenceAtRate(SA->Disbs(), Rate));
            if (!SA->CounselVat().IsZero())
                SA->SetCounselVat(PenceAtRate(SA->Counsel(), Rate));
        }
    }
}

// Every part at 20 %, and the success fees (the solicitors' and every
// counsel's) at a VAT rate of their own, 17.5 %.
void SetSuccessFeeVatRate(TBill& Bill)
{
    // Replaces the parts' rates that SetVatChange may have set just before, so that the success
    // fees' rate is the one that differs.
    for (int p = 0; p < Bill.Parts()->Count(); ++p)
        static_cast<TPart*>(Bill.Parts()->ItemAt(p))->VAT()->SetAmount(Currency::FromPounds(20));
    for (int f = 0; f < Bill.SuccessFees()->Count(); ++f)
        static_cast<TSuccessFee*>(Bill.SuccessFees()->ItemAt(f))->SetVatRate(Currency::FromPence(1750));
    // Counsel without a success fee are passed over, as they have no fee for the rate to apply to.
    for (int c = 0; c < Bill.Counsel()->Count(); ++c)
        if (auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->ItemAt(c)); !Counsel->SuccessFeePercentage().IsZero())
            Counsel->SetSFVatRate(Currency::FromPence(1750));
}

} // namespace

namespace kr::bench {

// Makes the plain large bill and then applies the options in a fixed order, whatever order they
// were asked in. Details that others build on come first, such as counsel and the budget's phases;
// changes to the whole bill, such as VAT and limits, come after all that they touch. The caller
// owns the file returned.
std::unique_ptr<TFile> MakeGeneratedCase(int64_t Items, const TGeneratedCaseOptions& O)
{
    // Some options bring others along: hearings need a case plan, and any kind of case plan, care
    // or CCMS makes the case a legal-aid one. Working this out once keeps the tests below short.
    const bool CasePlan = O.CasePlan || O.CasePlanHearings;
    const bool LegalAid = O.LegalAid || O.Care || O.CCMS || CasePlan || O.CasePlanEvents;
    // The shape decides how the bill is generated, so it has to be settled before MakeBigCaseFile.
    // A budget case keeps its own shape even for a Court of Protection bill.
    BigBillShape Shape = O.Budget ? BudgetCaseShape() : BigBillShape{};
    // A Court of Protection bill's work is done by two fee earners.
    if (O.COP && !O.Budget)
        Shape.FeeEarners = 2;
    auto File = MakeBigCaseFile(Items, Shape);
    if (O.Notices)
        AddNoticeDetails(*File);
    if (O.Budget)
        DocumentBudgetCase(*static_cast<TBill*>(File->Bills()->ItemAt(0)));
    if (LegalAid) {
        auto* Bill = static_cast<TBill*>(File->Bills()->ItemAt(0));
        for (int c = 0; c < Bill->Categories()->Count(); ++c)
            static_cast<TCategory*>(Bill->Categories()->ItemAt(c))->SetCLS(true);
        if (O.Care || O.CasePlanEvents)
            for (int p = 0; p < Bill->Parts()->Count(); ++p)
                static_cast<TPart*>(Bill->Parts()->ItemAt(p))->SetNatureOfProceedingsStr(QStringLiteral("Care (2011)"));
        // Comes after the care setting and replaces it when both are asked for. Parts alternate,
        // starting with "Non Family", so the claim has work of two natures from the second part
        // on.
        if (O.CCMS) {
            for (int p = 0; p < Bill->Parts()->Count(); ++p)
                static_cast<TPart*>(Bill->Parts()->ItemAt(p))
                    ->SetNatureOfProceedingsStr(p % 2 ? QStringLiteral("Other Private Law") : QStringLiteral("Non Family"));
            if (auto* Claim = dynamic_cast<TClaim1*>(Bill->CaseDetails()->CLAIM1()))
                Claim->SetFormType(cftCCMS);
        }
    }
    // A case plan brings counsel and the expert by itself, as its events and costs refer to them.
    // The success fee is an extra on this counsel and has no effect when none of these options is
    // on.
    if (O.CounselAndExpert || CasePlan || O.CasePlanEvents)
        AddCounselAndExpert(*File, O.CounselSuccessFee);
    if (CasePlan || O.CasePlanEvents)
        AddCasePlanDetails(*File, O.CasePlanEvents);
    if (O.CasePlanEvents && O.CasePlanTravel)
        AddCasePlanTravel(*File);
    if (O.CasePlanHearings)
        AddCasePlanHearings(*File);
    if (O.Assessed)
        AddSummaryAssessment(*File);
    if (O.COP)
        AddCOPDetails(*File);
    if (O.EBill)
        AddEBillDetails(*File, O);
    // This and the other budget details also ask for Budget, since they look for parts and phases
    // that the budget's shape provides; without it the option is passed over.
    if (O.PrecedentH && O.Budget)
        AddPrecedentHDetails(*File);
    // The simplified variation includes the plain one without pre-action work, which supplies the
    // counsel and the entries that AddSimplifiedVariationDetails adds to.
    if ((O.Variation || O.VariationWithoutPreAction || O.SimplifiedVariation) && O.Budget)
        AddVariationDetails(*File, O.VariationWithoutPreAction || O.SimplifiedVariation);
    if (O.SimplifiedVariation && O.Budget)
        AddSimplifiedVariationDetails(*File);
    if (O.PrecedentZ && O.Budget)
        AddPrecedentZDetails(*File);
    if (O.CounselCopies)
        AddCounselCopies(*File, O.Budget);
    // Needs the added phases of AddPrecedentHDetails, as it turns the second added phase into an
    // interim application.
    if (O.Discussion && O.PrecedentH && O.Budget)
        AddDiscussionDetails(*File);
    if (O.Opponents && O.Budget)
        AddOpponentDetails(*File);
    if (O.LongNarrative) {
        auto* Bill = static_cast<TBill*>(File->Bills()->ItemAt(0));
        QString Line;
        // A word is eight characters with its space, such as "Word007 ", so 4125 words make
        // exactly 33000. The number is padded to three digits and starts again after 999, which
        // keeps the length the same.
        for (int i = 0; Line.size() < 33000; ++i)
            Line += QStringLiteral("Word%1 ").arg(i % 1000, 3, 10, QLatin1Char('0'));
        // Put after the narrative the bill already has, on a new line, so the text of
        // AddEBillDetails still comes first.
        Bill->SetNarrative(Bill->Narrative() + QStringLiteral("\r\n") + Line.left(33000));
    }
    {
        auto* Bill = static_cast<TBill*>(File->Bills()->ItemAt(0));
        // Runs once all the options that add counsel are done, and moves the fee of each counsel
        // who has one.
        if (O.CounselSuccessFeeAtEnd)
            for (int c = 0; c < Bill->Counsel()->Count(); ++c)
                if (auto* Counsel = static_cast<TCounsel*>(Bill->Counsel()->ItemAt(c));
                    !Counsel->SuccessFeePercentage().IsZero())
                    Counsel->SetSFLocation(sfclEndoFBill);
        if (O.NoLimit)
            for (int p = 0; p < Bill->Parts()->Count(); ++p)
                static_cast<TPart*>(Bill->Parts()->ItemAt(p))->IPLimitation()->SetAmount(Currency());
        // After every option that records VAT, which these set again.
        if (O.VatChange || O.VatRates)
            SetVatChange(*Bill, O.VatRates);
        if (O.SuccessFeeVatRate)
            SetSuccessFeeVatRate(*Bill);
        if (O.NoBillVat)
            Bill->VAT()->SetEnabled(false);
        // The case plan may have enabled the same fee of the last part at 10; this sets it to 5
        // and marks it as between the parties.
        if (O.DraftsmanFee) {
            auto* Last = static_cast<TPart*>(Bill->Parts()->ItemAt(Bill->Parts()->Count() - 1));
            TCDFee* Fee = Last->Costs()->CDFee();
            Fee->SetEnabled(true);
            Fee->SetInterPartes(true);
            Fee->SetAmount(Currency::FromPounds(5));
            Fee->SetFeeType(cfLumpSumProfit);
            Fee->SetPartStart(0);
        }
        if (O.EBillPartsTwoAndThreeAsOne)
            for (int p = 1; p <= 2 && p < Bill->Parts()->Count(); ++p) {
                // Indexes 1 and 2 are the second and third parts, and both are sent to part 2 of
                // the electronic bill. The test in the loop lets a shorter bill pass with what it
                // has.
                auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(p));
                Part->Options()->ExportSettings()->SetJBillExport(etSpecificPart);
                Part->Options()->ExportSettings()->SetJBillExportPart(2);
            }
    }
    // Last, so that the options that add parties only to a case without
    // any still find none.
    if (O.LAAAccounts)
        AddLAAAccounts(*File);
    return File;
}

// Sets the options from the command line and takes the words it knows out of Args, leaving file
// names and the like to the caller. Options it reads are overwritten, true or false. Budget is not
// read here, so the budget details take effect when the caller has set it.
bool ReadGeneratedCaseOptions(QStringList& Args, TGeneratedCaseOptions& O)
{
    // Compares whole words, so "--counsel" does not take "--counsel-sf", and a word given twice is
    // removed both times.
    const auto Take = [&Args](const char* Name) { return Args.removeAll(QString::fromLatin1(Name)) > 0; };
    O.Notices = Take("--notices");
    O.CounselAndExpert = Take("--counsel");
    O.CounselSuccessFee = Take("--counsel-sf");
    O.Care = Take("--care");
    O.CCMS = Take("--ccms");
    O.LegalAid = Take("--legalaid");
    O.Assessed = Take("--sas");
    O.COP = Take("--cop");
    O.EBill = Take("--ebill");
    O.PrecedentH = Take("--precedenth");
    O.Variation = Take("--variation");
    O.VariationWithoutPreAction = Take("--variation-without-preaction");
    O.SimplifiedVariation = Take("--simplified-variation");
    O.PrecedentZ = Take("--precedentz");
    O.Discussion = Take("--discussion");
    O.Opponents = Take("--opponents");
    O.LongNarrative = Take("--long-narrative");
    O.CasePlan = Take("--caseplan");
    O.CasePlanEvents = Take("--caseplan-events");
    O.CasePlanHearings = Take("--caseplan-hearings");
    O.LAAAccounts = Take("--laa-accounts");
    O.CasePlanTravel = Take("--caseplan-travel");
    O.CounselPence = Take("--counsel-pence");
    O.SuccessFeeAtEnd = Take("--sf-end-of-bill");
    O.SuccessFeeCapped = Take("--sf-damages-cap");
    O.VatChange = Take("--vat-change");
    O.VatRates = Take("--vat-rates");
    O.SuccessFeeVatRate = Take("--sf-vat-rate");
    O.CounselSuccessFeeAtEnd = Take("--counsel-sf-end-of-bill");
    O.NoLimit = Take("--no-limit");
    O.SuccessFeeAtPart = Take("--sf-end-of-part");
    O.SuccessFeeOnTwoParts = Take("--sf-two-parts");
    O.SuccessFeeEachPart = Take("--sf-each-part");
    O.NoBillVat = Take("--no-bill-vat");
    O.EBillPartsTwoAndThreeAsOne = Take("--ebill-parts-2-3-as-one");
    O.CounselCopies = Take("--counsel-copies");
    O.DraftsmanFee = Take("--cd-fee");
    // These shape what the electronic bill's details add (its counsel, its
    // fee and its limit): asked for alone, they bring those details, so
    // that no option is taken and silently left without effect.
    O.EBill = O.EBill || O.CounselPence || O.SuccessFeeAtEnd || O.SuccessFeeCapped || O.SuccessFeeAtPart
              || O.SuccessFeeOnTwoParts || O.SuccessFeeEachPart;
    // Known words are gone by now, so one that still starts with two dashes is unknown and makes
    // the result false. O has been filled in by then, so a caller has to look at the result before
    // using it.
    return std::none_of(Args.cbegin(), Args.cend(), [](const QString& A) { return A.startsWith(QLatin1String("--")); });
}

} // namespace kr::bench
