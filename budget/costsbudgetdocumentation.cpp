// Where an item's line goes in a phase's supporting documentation: under
// the budget line of its section (by the bill part's work type), grouped by
// task, activity, location or party as the phase asks. What cannot be
// placed is left out and said once in the build's list of messages.
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/datatypenames.h"
#include "core/framework/krlist.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/ownercast.h"
#include "core/framework/texthelpers.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/model/work.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/partywork.h"
#include "export/model/exportingdocument.h"

namespace {

TCostsBudgetSchItem* DocLineAt(const TGridList* List, int i)
{
    // The cast can yield null, so the search loops below test each line before reading it.
    return kr::OwnerCast<TCostsBudgetSchItem>(List->GetItem(i));
}

// An empty list gives null rather than a read at index 0; the callers turn that null into a
// message and leave the item out.
TCostsBudgetSchItem* DocFirst(const TGridList* List)
{
    return List->Count() > 0 ? DocLineAt(List, 0) : nullptr;
}

// The first match wins and case is ignored, so "Draft order" and "draft order" share one line.
// Null tells the caller to create the line.
TCostsBudgetSchItem* ByDescription(const TGridList* List, const QString& Text)
{
    for (int i = 0; i < List->Count(); ++i)
        if (TCostsBudgetSchItem* L = DocLineAt(List, i); L && L->Description().compare(Text, Qt::CaseInsensitive) == 0)
            return L;
    return nullptr;
}

TCostsBudgetSchItem* ByCategoryName(const TGridList* List, const QString& Name)
{
    for (int i = 0; i < List->Count(); ++i)
        if (TCostsBudgetSchItem* L = DocLineAt(List, i); L && L->CategoryName().compare(Name, Qt::CaseInsensitive) == 0)
            return L;
    return nullptr;
}

// The group payee an expert's fee is filed under in the sections: its own
// name only where experts are listed by payee and rate.
QString ExpertGroupPayee(const TCostsBudget& Doc, const TDisbursement& D)
{
    // Combined experts take precedence over the grouping setting. A description such as "Travel
    // disbursement" gives "Disbursements"; one without that word gives "Fees".
    if (Doc.WantCombinedExperts())
        return D.Description().contains(QLatin1String("Disbursement"), Qt::CaseInsensitive)
            ? QStringLiteral("Disbursements")
            : QStringLiteral("Fees");
    switch (Doc.ExpertGrouping()) {
    case cegPayeeRate: return D.Payee();
    case cegRate: return QStringLiteral("Experts");
    case cegAll: break;
    }
    // Reached for cegAll, and for a grouping value that the switch does not list.
    return QStringLiteral("All Experts");
}

} // namespace

// Returns the list the item's own line belongs in, or null when the item is to be left out. It
// works downwards: section, budget line, then optional group and activity lines. It is not a pure
// lookup, since missing group and activity lines are created on the way. The refusals all come
// before that point, so an item that is turned away leaves no empty lines behind.
TGridList* TCostsBudgetSchedules::DocumentationTarget(TCostsBudgetPart* BP, TkrDataType DT, TGridItem* Work)
{
    TCostsBudget* Doc = OwningBudget();
    const TCBSupportingDocumentation* SD = BP->SupportingDocumentation();
    if (!Doc || !SD->Enabled())
        return nullptr;
    // Each step depends on the one before: without an item there is no bill part, and without a
    // bill part no bill. The nulls carry on down and are dealt with where a line is looked up.
    auto* Item = kr::OwnerCast<TKRWork>(Work);
    auto* BillPart = Item ? kr::NearestOwner<TPart>(Item) : nullptr;
    auto* Bill = BillPart ? kr::NearestOwner<TBill>(BillPart) : nullptr;
    TCostsBudgetDocumentationSection* Section = nullptr;
    switch (BillPart ? BillPart->Options()->PartWorkType() : pwtNonBudget) {
    case pwtIncurred: Section = BP->IncurredDocumentation(); break;
    case pwtAnticipated: Section = BP->AnticipatedDocumentation(); break;
    case pwtVariation: Section = BP->VariationDocumentation(); break;
    // Work of any other type, or with no bill part, leaves Section null. The lookups below test
    // for that, so such an item ends as not found.
    default: break;
    }
    const TCBCounselGrouping CG = Doc->CounselGrouping();
    // The section's counsel line of a counsel assignment; false when the
    // item is not to be placed.
    // An attendance finds its line by its own class's rate (the catalogue has
    // one per class), a fee note by counsel's single rate.
    auto CounselLine = [&](int32_t CA, const TRateClass* RC, TCostsBudgetSchItem*& Line) {
        const TCounsel* C = Bill ? Bill->CounselFromCA(CA) : nullptr;
        if (!C)
            return false;
        // The text must equal the category name on the section's counsel line, because that
        // comparison is how the line is found.
        const QString Name = CG == ccgNameRate ? C->ExportDescription()
            : CG == ccgAll                     ? QStringLiteral("All Counsel")
            : C->Leader()                      ? QStringLiteral("Leading Counsel")
                                               : QStringLiteral("Junior Counsel");
        // Under the other groupings the name alone decides, so counsel at different rates come to
        // the same line.
        const bool ByRate = CG == ccgNameRate || CG == ccgJuniorLeaderRate;
        const Currency Rate = RC ? C->Rates()->EquivalentValue(*RC) : C->Rates()->SingleAmount();
        TGridList* List = Section ? Section->CounselFees() : nullptr;
        // The search stops as soon as Line is set, so the caller must pass it in as null.
        for (int i = 0; List && i < List->Count() && !Line; ++i)
            if (TCostsBudgetSchItem* L = DocLineAt(List, i);
                L && L->CategoryName().compare(Name, Qt::CaseInsensitive) == 0 && (!ByRate || SameMoney(L->Rate(), Rate)))
                Line = L;
        if (!Line)
            Note(QStringLiteral("Error locating Counsel for supporting documentation. Please send the file to support "
                                "for investigation."));
        return Line != nullptr;
    };

    TCostsBudgetSchItem* Level1 = nullptr;
    QString Group;
    QString Activity;
    bool Grouped = false;
    bool PartyGroup = false;
    int32_t PartyID = 0;
    // The object's class and the data type must both say disbursement; otherwise the attendance
    // test below is tried.
    if (auto* D = kr::OwnerCast<TDisbursement>(Work); D && kr::IsDisbursementType(DT)) {
        // Switched-off disbursements are left out silently, as this is a setting and not a failed
        // lookup.
        if (!SD->DisbsEnabled())
            return nullptr;
        if (D->Counsel()) {
            if (!CounselLine(D->CounselAssignmentIndex(), nullptr, Level1))
                return nullptr;
        } else if (D->ExpertFees()) {
            Level1 = Section ? [&] {
                const QString Payee = ExpertGroupPayee(*Doc, *D);
                for (int i = 0; i < Section->ExpertFees()->Count(); ++i)
                    if (TCostsBudgetSchItem* L = DocLineAt(Section->ExpertFees(), i);
                        L && L->Payee().compare(Payee, Qt::CaseInsensitive) == 0)
                        return L;
                // The cast gives both returns the same pointer type, which the lambda needs to
                // deduce its result.
                return static_cast<TCostsBudgetSchItem*>(nullptr);
            }()
                             : nullptr;
            if (!Level1) {
                Note(QStringLiteral("Error locating Expert for supporting documentation. Please send the file to "
                                    "support for investigation."));
                return nullptr;
            }
        } else if (D->CourtFees()) {
            // Court fees are not matched by name: they all go under the first line of their list.
            Level1 = Section ? DocFirst(Section->CourtFees()) : nullptr;
            if (!Level1) {
                Note(QStringLiteral("Error locating Court Fees Section for supporting documentation. Please send the "
                                    "file to support for investigation."));
                return nullptr;
            }
        } else {
            Level1 = Section ? DocFirst(Section->OtherDisbs()) : nullptr;
            if (!Level1) {
                Note(QStringLiteral("Error locating Other Disbursements Section for supporting documentation. Please "
                                    "send the file to support for investigation."));
                return nullptr;
            }
        }
        // Task is the only grouping applied to disbursements; with any other setting they go
        // straight under the budget line.
        if (SD->DisbsGrouping() == sdgTask) {
            Grouped = true;
            Group = D->TaskDesc();
            if (SD->DisbsActivities() && !SD->SuppressDisbs()) {
                Activity = D->ActivityDesc();
                // An empty Activity later means that no activity level is wanted, so a missing
                // description needs a name of its own here.
                if (Activity.isEmpty())
                    Activity = QStringLiteral("Unknown");
            }
        }
    } else if (auto* A = kr::OwnerCast<TAttendance>(Work); A && kr::IsAttendanceType(DT)) {
        if (A->IsCounsel()) {
            // Held in a named local because its address is passed to the lookup.
            const TRateClass RC = A->RateClass();
            if (!CounselLine(A->CounselAssignmentIndex(), &RC, Level1))
                return nullptr;
        } else {
            Level1 = Section ? ByCategoryName(Section->Categories(), A->CategoryName()) : nullptr;
            if (!Level1) {
                Note(QStringLiteral("Error locating category for supporting documentation. Please send the file to "
                                    "support for investigation."));
                return nullptr;
            }
        }
        switch (SD->ProfitGrouping()) {
        case sdgNone: break;
        case sdgTask:
            Grouped = true;
            Group = A->TaskDesc();
            if (SD->ProfitActivities()) {
                Activity = A->ActivityDesc();
                if (Activity.isEmpty())
                    Activity = QStringLiteral("Unknown");
            }
            break;
        case sdgLocation:
            Grouped = true;
            // Grouping by party needs all three conditions. Failing any of them, the group is
            // named after the data type instead.
            if (auto* PW = kr::NearestOwner<TPartyWork>(A); PW && kr::IsPartyWorkType(DT) && SD->ProfitParties()) {
                // Work without a party gives an empty name, which becomes "Unknown" below.
                Group = PW->Party() ? PW->Party()->Description() : QString();
                PartyGroup = true;
                PartyID = PW->PartyIndex();
            } else {
                Group = CapitaliseWords(kr::DataTypeStr(DT, true), true);
            }
            break;
        }
    } else {
        return nullptr;
    }

    TGridList* Current = Level1->Documentation();
    if (!Grouped)
        return Current;
    if (Group.isEmpty())
        Group = QStringLiteral("Unknown");
    // An existing line is reused as it stands, so its task code and party ID are those of the item
    // that first created it.
    TCostsBudgetSchItem* GroupLine = ByDescription(Current, Group);
    if (!GroupLine) {
        GroupLine = static_cast<TCostsBudgetSchItem*>(
            Current->Append(CreateLine(this, Doc->NextConsecutiveNumber(), Current, DT)));
        if (Item)
            GroupLine->SetTaskCode(Item->TaskCode());
        // This description is what the next item of the group is matched on, so it must be the
        // same text that was searched for.
        GroupLine->SetDescription(Group);
        if (PartyGroup) {
            GroupLine->SetSDParty(true);
            GroupLine->SetSDPartyID(PartyID);
        }
    }
    if (Activity.isEmpty())
        return GroupLine->Documentation();
    TGridList* Activities = GroupLine->Documentation();
    TCostsBudgetSchItem* ActivityLine = ByDescription(Activities, Activity);
    if (!ActivityLine) {
        // The activity line's parent is the group line, whereas a group line is created with this
        // object as its parent.
        ActivityLine = static_cast<TCostsBudgetSchItem*>(
            Activities->Append(CreateLine(GroupLine, Doc->NextConsecutiveNumber(), Activities, dtFiles)));
        // On this level the task code field holds the item's activity code.
        if (Item)
            ActivityLine->SetTaskCode(Item->ActivityCode());
        ActivityLine->SetDescription(Activity);
    }
    // For example, an attendance with task "Disclosure" and no activity, grouped by task with
    // activities on, goes under its category line, then "Disclosure", then "Unknown".
    return ActivityLine->Documentation();
}
