// The hub's pick lists that come from the open bill, the presets and the
// local settings, and the VAT, mileage and document-tag helpers of the item
// editors.

#include "hub/commandhub.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/shortcuts.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/partyhub.h"
#include "core/model/rates.h"
#include "core/work/successfee.h"
#include "core/work/vat.h"
#include "legalaid/caseplan.h"
#include "legalaid/eventrates.h"
#include "reference/presets/presets.h"

#include <array>

namespace {

// The dashes are an ordinary list entry, so they take a row and count in row indexes like any
// other text.
const QString Separator = QStringLiteral("----------------");

// The legal-aid courts in the order the part window offers them.
constexpr std::array<const char*, 12> LACourtTypeTexts{
    "County court",
    "Court of appeal",
    "Court of protection",
    "Crown court",
    "Employment appeal tribunals",
    "Family Court - High court judge",
    "Family Court - Circuit/District/Costs judge",
    "Family Court - Other judge",
    "High court",
    "Magistrates court",
    "Supreme court",
    "Upper tribunals",
};

// The order here is the row order that GetCasePlanPartNames hands out, so moving an entry moves
// its row number for the caller.
constexpr std::array<const char*, 5> CasePlanPartTexts{
    "Pre Case Plan Work Done", "Post Case Plan Work Done", "Future Work", "Previous Solicitors (Events)",
    "Escaped Costs (Events)",
};

// The order the party window offers the export positions in.
constexpr std::array<TPartyPosition, 9> ExportPositionOrder{
    ppBeforeProc, ppAfterProc, ppPartySection, ppAfterDocuments, ppAfterTW,
    ppAfterWorkDone, ppAfterDisbs, ppAfterSF, ppAfterCosts,
};

// A rate as the mileage phrase shows it: no trailing zeros ("45", "45.5").
QString ShortRateText(Currency Rate)
{
    // Zeros are cut while the text still has a decimal point, and a point left at the end goes
    // afterwards. "45.50" becomes "45.5", and "45.00" passes through "45." to "45". Without the
    // test for the point, a whole number such as "100" would shrink to "1".
    QString Text = RoundedMoneyToStr(Rate);
    while (Text.endsWith(QLatin1Char('0')) && Text.contains(QLatin1Char('.')))
        Text.chop(1);
    if (Text.endsWith(QLatin1Char('.')))
        Text.chop(1);
    return Text;
}

} // namespace

// From the open bill

void TCommandHub::GetFeeEarnerNames(QStringList& List, bool StrictlyNames) const
{
    // Cleared before the bill is looked up, so that without an open bill the caller gets an empty
    // list and not its old entries.
    List.clear();
    if (TBill* Bill = Current->Bill())
        Bill->GetFeeEarnerNames(List, -1, StrictlyNames);
}

void TCommandHub::GetCounselNames(QStringList& List, bool StrictlyNames) const
{
    List.clear();
    if (TBill* Bill = Current->Bill())
        Bill->GetCounselNames(List, StrictlyNames);
}

// Builds the list in blocks: two fixed entries, a separator, the bill's own categories, a second
// separator, then the presets that suit the bill's type.
void TCommandHub::GetFECategories(QStringList& List, bool Schedule) const
{
    List.clear();
    TBill* Bill = Current->Bill();
    if (!Bill)
        return;
    const uint8_t Type = Bill->ShowCLSIP();
    // The schedule's list exists for btAll bills; for other types the caller gets an empty list,
    // without even the fixed entries.
    if (Schedule && Type != btAll)
        return;
    List << QStringLiteral("Unassigned") << QStringLiteral("New") << Separator;
    QStringList Own;
    // A schedule asks for the btCLS categories whatever the bill shows; otherwise the bill's own
    // type selects them.
    Bill->GetCategoryNames(Own, Schedule ? uint8_t(btCLS) : Type);
    List << Own;
    // Without own categories this separator would follow the first one directly.
    if (!Own.isEmpty())
        List << Separator;
    TkrPresets* Presets = Karvell->Presets();
    if (!Presets)
        return;
    for (const TCategoryPreset& Preset : Presets->Categories()) {
        // Stays true for a btAll bill outside the schedule, which therefore offers both CLS and
        // other presets. A btPTA bill offers none.
        bool Wanted = true;
        if (Schedule)
            Wanted = Preset.CLS();
        else if (Type == btIP || Type == btCOP || Type == btCrim)
            Wanted = !Preset.CLS();
        else if (Type == btCLS)
            Wanted = Preset.CLS();
        else if (Type == btPTA)
            Wanted = false;
        // A preset whose description the bill already uses is left out, by an exact,
        // case-sensitive match. With own category "Costs" and presets "Costs" and "Travel", just
        // "Travel" is added; for a schedule both are.
        if (Wanted && (Schedule || !Own.contains(Preset.Description())))
            List << Preset.Description();
    }
}

// Adds to what the list already holds, so a caller that wants the categories alone passes an empty
// list. A null category is skipped and gets no row.
void TCommandHub::GetCategories(QStringList& List) const
{
    if (TBill* Bill = Current->Bill())
        for (int i = 0; i < Bill->Categories()->Count(); ++i)
            if (const TCategory* Cat = Bill->CategoryAt(i))
                List << Cat->Description();
}

// "None" takes row 0 even without a bill, so the first success fee is in row 1 and a row number is
// one higher than the fee's position, as long as no item is skipped by the cast.
void TCommandHub::GetSuccessFees(QStringList& List) const
{
    List.clear();
    List << QStringLiteral("None");
    if (TBill* Bill = Current->Bill())
        for (int i = 0; i < Bill->SuccessFees()->Count(); ++i)
            if (auto* Fee = dynamic_cast<TSuccessFee*>(Bill->SuccessFees()->GetItem(i)))
                List << Fee->Description();
}

// The coding lists here and below take their bill from CodingBill, not from Current->Bill() as the
// other lists do.
void TCommandHub::GetPhases(kr::PickList& List, bool IncludeContingents, bool GetAllModes) const
{
    kr::GetPhases(List, IncludeContingents, GetAllModes, CodingBill());
}

void TCommandHub::GetTasks(QStringList& List, int PhaseID) const { kr::GetTasks(List, PhaseID, CodingBill()); }
void TCommandHub::GetActivities(QStringList& List) const { kr::GetActivities(List, CodingBill()); }
void TCommandHub::GetExpenses(QStringList& List) const { kr::GetExpenses(List, CodingBill()); }

// The extra type goes last, so the first three keep their row numbers for each type of bill and
// when no bill is open.
void TCommandHub::GetCasePartyTypes(QStringList& List) const
{
    List = {QStringLiteral("Neither paying nor receiving"), QStringLiteral("Paying party"),
            QStringLiteral("Receiving party")};
    TBill* Bill = Current->Bill();
    if (Bill && (Bill->ShowCLSIP() == btAll || Bill->ShowCLSIP() == btCOP))
        List << QStringLiteral("Protected party");
}

// Leaving out ppAfterSF moves up what follows it: ppAfterCosts is row 8 with success fees and row
// 7 without. A row number therefore can't be turned into a position without the same test.
void TCommandHub::GetExportPositions(QStringList& List) const
{
    TBill* Bill = Current->Bill();
    const bool SuccessFees = Bill && (Bill->ShowCLSIP() == btAll || Bill->ShowCLSIP() == btIP);
    for (TPartyPosition Position : ExportPositionOrder)
        if (Position != ppAfterSF || SuccessFees)
            List << kr::PartyPositionText(Position);
}

// Row and shortcut number are the same, counting from 0. The setting is read once, so that the
// length of the list and the texts in it follow the same scheme.
void TCommandHub::GetPartyShortcuts(QStringList& List) const
{
    List.clear();
    const bool Extended = UsingExtendedShortcuts();
    const int Count = Extended ? 132 : 96;
    for (int Number = 0; Number < Count; ++Number)
        List << ShortcutNumberToText(Number, Extended);
}

// The open bill's case plan

namespace {

// Null when there is no bill, no case details or no plan of this class; callers must test for it.
TCasePlan* CurrentCasePlan()
{
    TBill* Bill = Current->Bill();
    return Bill && Bill->CaseDetails() ? dynamic_cast<TCasePlan*>(Bill->CaseDetails()->CasePlan()) : nullptr;
}

} // namespace

bool TCommandHub::CasePlanIsSolicitorAdvocate() const
{
    const TCasePlan* Plan = CurrentCasePlan();
    return Plan && Plan->IsSolicitorAdvocate();
}

void TCommandHub::GetEventRates(uint8_t AdvocateKind, QStringList& List) const
{
    List.clear();
    const TCasePlan* Plan = CurrentCasePlan();
    if (!Plan)
        return;
    // A rate without a description still gets a row under a general name, which keeps the rows in
    // step with the plan's rates.
    const auto Add = [&List](const TEventRate& Rate, const QString& Unnamed) {
        List << (Rate.Description().isEmpty() ? Unnamed : Rate.Description());
    };
    switch (AdvocateKind) {
    case ertSolicitor:
        for (const auto& Rate : Plan->SolicitorEventsRates())
            Add(*Rate, QStringLiteral("Solicitor"));
        break;
    case ertJunior:
        for (const auto& Rate : Plan->JuniorEventsRates())
            Add(*Rate, QStringLiteral("Junior Counsel"));
        break;
    case ertLeader: {
        // With two juniors the second junior takes the leader's place.
        const QString Unnamed = Plan->EventsCasePlanType() == ecpTwoJunior ? QStringLiteral("Junior Counsel 2")
                                                                           : QStringLiteral("Leading Counsel");
        for (const auto& Rate : Plan->LeaderEventsRates())
            Add(*Rate, Unnamed);
        break;
    }
    // An unknown kind leaves the list empty.
    default: break;
    }
}

void TCommandHub::GetEventTypes(QStringList& List, bool Counsel, bool FAS) const
{
    List.clear();
    // A counsel's share shows "No Attendance" as "None", so counsel are not
    // offered a choice their box could not show again.
    if (Counsel) {
        List << (FAS ? QStringLiteral("None/FAS") : QStringLiteral("None")) << QStringLiteral("Event");
        return;
    }
    // "No Attendance" comes last in both cases, but in row 3 for a solicitor advocate and in row 2
    // otherwise, so the row number alone doesn't identify the choice.
    if (CasePlanIsSolicitorAdvocate())
        List << QStringLiteral("None") << QStringLiteral("Advocacy") << QStringLiteral("With Counsel");
    else
        List << QStringLiteral("None") << QStringLiteral("Event");
    List << QStringLiteral("No Attendance");
}

// Fixed lists

void TCommandHub::GetLACourtTypes(QStringList& List)
{
    List.clear();
    // The conversion reads one byte as one character, so the texts in the array must stay plain
    // ASCII.
    for (const char* Text : LACourtTypeTexts)
        List << QString::fromLatin1(Text);
}

void TCommandHub::GetCasePlanPartNames(QStringList& List)
{
    List.clear();
    for (const char* Text : CasePlanPartTexts)
        List << QString::fromLatin1(Text);
}

// The presets

void TCommandHub::GetRatesPresets(QStringList& List) const
{
    // RatesPresetClick takes an index into the same preset list, so filtering or sorting the rows
    // here would make a chosen row apply another preset.
    List.clear();
    if (TkrPresets* Presets = Karvell->Presets())
        for (const TRatesPreset& Preset : Presets->Rates())
            List << Preset.Description();
}

// Copies the preset's rates over those of Ob. It changes nothing and returns false when Ob isn't a
// rates object or the index finds no preset.
bool TCommandHub::RatesPresetClick(int PresetIndex, TkrObj* Ob)
{
    auto* Rates = dynamic_cast<TRatesClass*>(Ob);
    TkrPresets* Presets = Karvell->Presets();
    const TRatesPreset* Preset = Presets ? Presets->Rates().Items(PresetIndex) : nullptr;
    if (!Rates || !Preset)
        return false;
    {
        // The inner braces close the bracket before UpdateTotals runs, so the totals are worked
        // out once, after all the units are copied.
        kr::TUpdateBracket Bracket(*this);
        // Pairs each target with its source; note that Preparation is filled from the preset's
        // Hourly rates.
        const std::pair<TRatesClassUnit*, const TRatesClassUnit*> Units[] = {
            {Rates->Preparation(), &Preset->Hourly()}, {Rates->Advocacy(), &Preset->Advocacy()},
            {Rates->Counsel(), &Preset->Counsel()},    {Rates->TW(), &Preset->TW()},
            {Rates->TC(), &Preset->TC()},              {Rates->LO(), &Preset->LO()},
            {Rates->LI(), &Preset->LI()},              {Rates->RLO(), &Preset->rLO()},
            {Rates->Email(), &Preset->Email()},
        };
        // A unit the target lacks is passed over, and the others are still copied.
        for (const auto& [Into, From] : Units)
            if (Into)
                Into->Assign(From);
    }
    UpdateTotals(true);
    return true;
}

// VAT, mileage and document tags

Currency TCommandHub::VatOn(Currency Net) const
{
    // An open part decides the VAT setting, and the bill is asked just when no part is open. A
    // part that returns no setting doesn't fall back to the bill's.
    const TVAT* Vat = nullptr;
    if (TPart* Part = Current->Part())
        Vat = Part->VAT();
    else if (TBill* Bill = Current->Bill())
        Vat = Bill->VAT();
    // Without a setting the result is a default Currency, so callers need no check of their own.
    return Vat ? Vat->VatOn(Net) : Currency();
}

// Converts the text to money, uses the overload above and gives the result back with two decimals.
QString TCommandHub::VatOn(const QString& Net) const { return VatOn(StrToMoney(Net)).ToFixedText(2); }

bool TCommandHub::SplitVat(const QString& Total, QString& Net, QString& Vat) const
{
    // The same order of lookup as in VatOn; keep the two alike, or adding and splitting VAT could
    // use different settings for the same item.
    const TVAT* Setting = nullptr;
    if (TPart* Part = Current->Part())
        Setting = Part->VAT();
    else if (TBill* Bill = Current->Bill())
        Setting = Bill->VAT();
    if (Setting && Setting->SplitVatStr(Total, Net, Vat))
        return true;
    ShowMessage(QStringLiteral("Numbers only please."));
    return false;
}

QString TCommandHub::GetMileage(const QString& Distance) const
{
    const TkrOptions& Options = Karvell->Options();
    // Works on its own copy of the phrase, so the stored option keeps its markers.
    QString Text = Options.MileagePhrase();
    // Each occurrence of a marker is replaced, the distance first. With the phrase "^1 miles at
    // ^2p", distance "12" and a rate shown as "45.5", the text becomes "12 miles at 45.5p".
    Text.replace(QLatin1String("^1"), Distance);
    Text.replace(QLatin1String("^2"), ShortRateText(Options.mileageRate()));
    return Text;
}

QString TCommandHub::GetDocTag()
{
    TFile* File = Current->MyFile();
    // Without a current file the tag is an empty text.
    return File ? File->NextDocsTag() : QString();
}
