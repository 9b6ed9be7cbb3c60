// The rate lines of an export part: one category line per fee-earner
// category of the rates a bill part uses, with a line per rate class the
// category exports, or one reference line naming the export part whose rates
// apply. A second category line of the same name with other rates is given a
// unique name, and the category's export names follow it for the time of the
// export (they are working fields, never saved).

#include "export/model/exportingpart.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/classinfo.h"
#include "core/framework/ownercast.h"
#include "core/framework/texthelpers.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingschitem.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Makes a rate line of the registered class Name with the part as owner.
TExportingSchItem* NewRatesLine(const char* Name, TGridObject* Owner, TGridList* List, int32_t NaturalOrder)
{
    // The class is looked up by its registered name at run time. A name without a registration, or
    // a class that has no constructor function, gives nullptr, so the callers test the result
    // before they use it.
    TkrObjClass Class = kr::FindClass(QLatin1String(Name));
    if (!Class || !Class->Construct)
        return nullptr;
    // The smart pointer holds the new object until the cast below has proved its type. An object
    // of another class is destroyed on the early return instead of leaking.
    std::unique_ptr<TGridObject> Made = Class->Construct(Owner);
    auto* Line = kr::OwnerCast<TExportingSchItem>(Made.get());
    if (!Line)
        return nullptr;
    // From here the caller holds the raw pointer. This function does not call Add on List, so the
    // caller must add the line to a list or delete it.
    Made.release();
    Line->SetNaturalOrder(NaturalOrder);
    Line->SetParentList(List);
    Line->SetDataType(dtRates);
    return Line;
}

} // namespace

// Does nothing here. AddRates calls it for each new category line after the line has its unique
// name, but before it joins FRates and before it has any rate items.
void TExportingPart::RatesCategoryAdded(TExportingSchItem*, TkrObj*) {}

// Appends to FRates without clearing it, so calls for several bill parts build up one set of
// lines. A category whose rates are already there is skipped, and one with other rates gets a line
// under a new name. Wrong object types, or a missing bill or document, leave the list as it was.
void TExportingPart::AddRates(TGridObject* pt, bool Sch)
{
    auto* Pt = kr::OwnerCast<TPart>(pt);
    auto* Bill = Pt ? static_cast<TBill*>(Pt->FindOwner(u"TBill")) : nullptr;
    TExportingDocument* Doc = ExportingDocument();
    if (!Bill || !Doc)
        return;
    TPart* RatesPart = Pt;
    if (Pt->UsesRatesFromAnotherPart()) {
        TExportingPartOwner* Owner = Schedules();
        if (!Owner)
            return;
        // The part whose rates apply is given as an index into the bill's part list, so it has to
        // be resolved through this same bill.
        auto* Source = kr::OwnerCast<TPart>(Bill->Parts()->ItemAt(Pt->UltimateUseRatesFromPart()));
        if (!Source)
            return;
        // A reference is enough only if the source part is itself exported and the merged parts
        // agree on their rates. Otherwise the code falls through and writes the source's rates out
        // in full under this part.
        if (IsExporting(Source) && !MergedPartRatesDiffer(Pt)) {
            TExportingPart* SourcePart = Owner->OwnerFindPart(Source, true);
            // The reference line must stand alone: once any rate line exists, whether a category
            // line or an earlier reference, no further one is added.
            if (!SourcePart || FRates->Count() > 0)
                return;
            TExportingSchItem* Line =
                NewRatesLine("TExportingRatesItem", this, FRates.get(), Doc->NextConsecutiveNumber());
            if (!Line)
                return;
            FRates->Add(Line, -1);
            // The reference shows the number of the export part, not the index of the bill part it
            // was found by.
            if (auto* Ref = kr::OwnerCast<TExportingRatesReferenceLine>(Line))
                Ref->SetRatesFromPart(SourcePart->PartNo());
            return;
        }
        // Only the source of the rates changes. The questions about work below still go to Pt, the
        // part that uses them.
        RatesPart = Source;
    }
    // The order of this table is the order of the rate lines below a category, and the texts are
    // their descriptions.
    static constexpr std::array<std::pair<TRateClass, const char*>, 9> Classes = {{
        {rcPreparation, "Preparation"},
        {rcTC, "Telephone Calls"},
        {rcLO, "Letters Out"},
        {rcEmail, "Emails Out"},
        {rcRLO, "Routine Letters Out"},
        {rcLI, "Letters In"},
        {rcAdvocacy, "Advocacy"},
        {rcCounsel, "Attending Counsel"},
        {rcTW, "Travelling & Waiting"},
    }};
    // The classes with work of every category, walked once for all the
    // rates when the first class shown only with work asks.
    std::optional<TCategoryRateClasses> WorkClasses;
    TkrDataList* RatesList = RatesPart->Rates();
    for (int I = 0; RatesList && I < RatesList->Count(); ++I) {
        auto* Record = kr::OwnerCast<TRates>(RatesList->ItemAt(I));
        TCategory* Category = Record ? Record->Category() : nullptr;
        if (!Category)
            continue;
        // With Sch set only CLS categories pass. Without it the document decides: if it wants just
        // one of CLS and IP, the other kind is dropped, and if it wants both or neither, nothing
        // is filtered.
        if (Sch) {
            if (!Category->CLS())
                continue;
        } else if (Doc->WantCLS() && !Doc->WantIP()) {
            if (!Category->CLS())
                continue;
        } else if (Doc->WantIP() && !Doc->WantCLS()) {
            if (Category->CLS())
                continue;
        }
        if (Category->DisplayType() == rdNever ||
            (Category->DisplayType() == rdWork &&
             !Pt->CategoryHasWorkInUsingParts(Category->Description(), true, Sch))) {
            // A category without a line still gets its export names reset, so that a name such as
            // "Partner 2" from an earlier pass does not stay on it.
            Category->SetExportDescription(Category->Description());
            Category->SetExportDescription2(Category->Description2());
            Category->SetExportDescription3(Category->Description3());
            continue;
        }
        // An identical line needs no copy, and RatesExist has already pointed the category's
        // export name at it. The other two answers both lead to a new line; MakeCategoryNameUnique
        // settles any clash of names.
        if (RatesExist(Record, Pt) == tbrIdentical)
            continue;
        TExportingSchItem* Line =
            NewRatesLine("TExportingRatesCatItem", this, FRates.get(), Doc->NextConsecutiveNumber());
        auto* CatLine = kr::OwnerCast<TExportingRatesCategoryLine>(Line);
        if (!CatLine) {
            // The line is in no list yet, so nothing else would free it.
            delete Line;
            continue;
        }
        Line->SetCLS(Category->CLS());
        // RatesExist matches on this original name. Without it a line renamed to "Partner 2" would
        // not be found again for the category "Partner".
        CatLine->SetOriginalCategoryName(Category->Description());
        Line->SetCategoryOrder(Bill->Categories()->IndexOf(Category));
        Line->AddNotes(Record, true);
        MakeCategoryNameUnique(Line, FRates.get(), Category);
        RatesCategoryAdded(Line, Record);
        FRates->Add(Line, -1);
        TGridList* Items = CatLine->RateItems();
        TRateClassWork Work;
        // Finding the classes with work is needed only if the record has a unit for some class
        // that is shown just when it has work. Otherwise Work keeps its default state.
        const bool ShownWithWork = std::any_of(Classes.begin(), Classes.end(), [&](const auto& C) {
            return Record->RatesClassUnit(C.first) && Category->RateClassDisplay(C.first) == rcdWork;
        });
        if (ShownWithWork) {
            if (!WorkClasses)
                WorkClasses = Pt->CategoriesWorkRateClassesInUsingParts(true, Sch);
            Work = {true, WorkClasses->Of(Category->Description())};
        }
        for (const auto& [RC, Description] : Classes) {
            // A category line whose classes are all refused stays in FRates without items;
            // HasRates does not count such a line.
            if (!Items || !Record->RateClassIsExporting(RC, Pt, Sch, Work))
                continue;
            TExportingSchItem* RateLine = NewRatesLine("TExportingRatesItem", Line, Items, Doc->NextConsecutiveNumber());
            if (!RateLine)
                continue;
            RateLine->SetDescription(QLatin1String(Description));
            TRatesClassUnit* Unit = Record->RatesClassUnit(RC);
            RateLine->SetRate(Unit ? Unit->Amount() : Currency());
            RateLine->SetRateClass(RC);
            Items->Add(RateLine, -1);
        }
    }
}

bool TExportingPart::HasRates() const
{
    // A lone reference line counts although it holds no rates itself. The second cast keeps a
    // category line out of this shortcut, since that must have at least one rate item to count.
    if (FRates->Count() == 1 && kr::OwnerCast<TExportingRatesReferenceLine>(FRates->GetItem(0)) &&
        !kr::OwnerCast<TExportingRatesCategoryLine>(FRates->GetItem(0)))
        return true;
    for (int I = 0; I < FRates->Count(); ++I)
        if (auto* Cat = kr::OwnerCast<TExportingRatesCategoryLine>(FRates->GetItem(I));
            Cat && Cat->RateItems() && Cat->RateItems()->Count() > 0)
            return true;
    return false;
}

// Besides answering, this sets the category's export description when it finds an identical line,
// so work of that category is shown under the name the line was given. Arguments of the wrong type
// give tbrNo.
TBillRatesExist TExportingPart::RatesExist(TkrObj* Rt, TkrObj* Pt)
{
    auto* Record = kr::OwnerCast<TRates>(Rt);
    if (!Record || !Record->Category() || !kr::OwnerCast<TPart>(Pt))
        return tbrNo;
    TCategory* Category = Record->Category();
    TBillRatesExist Answer = tbrNo;
    for (int I = 0; I < FRates->Count(); ++I) {
        auto* Line = kr::OwnerCast<TExportingSchItem>(FRates->GetItem(I));
        auto* Cat = kr::OwnerCast<TExportingRatesCategoryLine>(Line);
        if (!Cat || Cat->OriginalCategoryName().compare(Category->Description(), Qt::CaseInsensitive) != 0)
            continue;
        if (RatesAreIdentical(Line, Rt, Pt)) {
            Category->SetExportDescription(Line->CategoryName());
            return tbrIdentical;
        }
        // The search goes on, because a later line of the same original name may match. With
        // "Partner" at 200 and "Partner 2" at 250, a record at 250 passes the first line and is
        // identical to the second.
        Answer = tbrRatesDiffer;
    }
    return Answer;
}

bool TExportingPart::RatesAreIdentical(TExportingSchItem* EBRC, TkrObj* Rt, TkrObj* Pt) const
{
    auto* Record = kr::OwnerCast<TRates>(Rt);
    auto* Part = kr::OwnerCast<TPart>(Pt);
    auto* Cat = kr::OwnerCast<TExportingRatesCategoryLine>(EBRC);
    if (!Record || !Cat)
        return true;
    static constexpr TRateClass Order[] = {rcPreparation, rcAdvocacy, rcCounsel, rcTW, rcTC,
                                           rcLO,          rcLI,       rcEmail,   rcRLO};
    TGridList* Items = Cat->RateItems();
    TRateClassWork Work;
    for (TRateClass RC : Order) {
        TRatesClassUnit* Unit = Record->RatesClassUnit(RC);
        // Classes that have no unit or are not exported have no say in the comparison. The order
        // of the classes does not affect the result, as one differing amount settles it.
        if (!Unit || !Record->RateClassIsExporting(RC, Part, false, Work))
            continue;
        for (int I = 0; Items && I < Items->Count(); ++I)
            if (auto* Sub = kr::OwnerCast<TExportingSchItem>(Items->GetItem(I));
                Sub && Sub->RateClass() == RC && Sub->Rate() != Unit->Amount())
                return false;
    }
    return true;
}

// Tries the category's own name first and counts upwards until no other line in RtList has the
// name. The outcome goes to the category's export fields and from there to the line. EBRC must not
// be null.
void TExportingPart::MakeCategoryNameUnique(TExportingSchItem* EBRC, TGridList* RtList, TkrObj* Ob)
{
    auto* Category = kr::OwnerCast<TCategory>(Ob);
    if (!Category)
        return;
    const QString Description = Category->Description();
    QString Prefix, Suffix;
    int32_t N = SplitTrailingNumber(Description, Prefix, Suffix);
    // A name without a number starts from 1, so the first one tried is 2: a second "Partner"
    // becomes "Partner 2". A name that ends in a smaller number counts on from it, so "Grade 3"
    // gives "Grade 4".
    if (N < 0) {
        Prefix = Description + QLatin1Char(' ');
        Suffix.clear();
        // A number of 1000 or more is kept as part of the name, and the counter goes in brackets:
        // "Rates 2005" becomes "Rates 2005 (2)", not "Rates 2006".
        N = 1;
    } else if (N >= 1000) {
        Prefix = Description + QStringLiteral(" (");
        Suffix = QStringLiteral(")");
        N = 1;
    }
    // Compares with the names the lines now carry, not their original ones, so earlier renames
    // count as taken. The line being named is left out, and a null list means that every name is
    // free.
    auto Taken = [&](const QString& Candidate) {
        for (int I = 0; RtList && I < RtList->Count(); ++I)
            if (auto* Line = kr::OwnerCast<TExportingSchItem>(RtList->GetItem(I));
                Line && Line != EBRC && Line->CategoryName().compare(Candidate, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QString Candidate = Description;
    bool Renamed = false;
    // The loop ends because each round tries a new number and the list holds a finite number of
    // names.
    while (Taken(Candidate)) {
        ++N;
        Candidate = Prefix + QString::number(N) + Suffix;
        Renamed = true;
    }
    if (Renamed) {
        // The second and third descriptions take the same number.
        auto Numbered = [N](const QString& Text) {
            // A number at the end is replaced and a text without one gets the number directly,
            // with no space: for 2, "PT" becomes "PT2". An empty text stays empty, so no bare
            // number appears.
            QString Before, After;
            if (SplitTrailingNumber(Text, Before, After) < 0)
                return Text.isEmpty() ? Text : Text + QString::number(N);
            return Before + QString::number(N) + After;
        };
        Category->SetExportDescription(Candidate);
        Category->SetExportDescription2(Numbered(Category->Description2()));
        Category->SetExportDescription3(Numbered(Category->Description3()));
    } else {
        // Writing the plain names back matters as well, since the category may still carry the
        // names of an earlier rename.
        Category->SetExportDescription(Description);
        Category->SetExportDescription2(Category->Description2());
        Category->SetExportDescription3(Category->Description3());
    }
    EBRC->SetCategoryName(Category->ExportDescription());
    EBRC->SetCategoryName2(Category->ExportDescription2());
    EBRC->SetCategoryName3(Category->ExportDescription3());
}
