// Imported fee earners, categories and rates: the fee earner of an imported
// attendance found by its name, grade and hourly rate, or a numbered
// namesake made, with categories made where none fits and the imported rate
// put into the part's rates.
#include "import/cmsio.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/krlist.h"
#include "core/framework/prompt.h"
#include "core/model/category.h"
#include "core/model/rateclass.h"
#include "core/model/rates.h"
#include "core/work/feeearner.h"
#include "core/work/timedattendance.h"

namespace {

// The part's rates are looked up by the category's own index, so the bill's category list and the
// part's rates must keep the same order. A missing part, a negative index or one past the end
// gives null, and callers must test for it.
TRatesClass* PartRates(const TPart* Part, int CategoryIndex)
{
    if (!Part || CategoryIndex < 0 || !Part->Rates()->IndexInRange(CategoryIndex))
        return nullptr;
    return dynamic_cast<TRatesClass*>(Part->Rates()->GetItem(CategoryIndex));
}

// A category fits the imported one when it has its name, or its name with
// a whole number other than 0 after it ("Partner 2").
bool CategoryFits(const QString& Category, const QString& Imported)
{
    if (Category.compare(Imported, Qt::CaseInsensitive) == 0)
        return true;
    // For the imported "Partner", "Partner 2" fits: the rest, " 2", begins with a space and reads
    // as 2. "Partner2", "Partner 0" and "Partnership" do not. AddUniqueCategory makes names of the
    // fitting form, so a category numbered for one row is found again for a later one.
    if (!Category.startsWith(Imported, Qt::CaseInsensitive))
        return false;
    bool Ok = false;
    const qint64 n = Category.mid(Imported.size()).trimmed().toLongLong(&Ok);
    return Ok && n != 0 && !Category.mid(Imported.size()).isEmpty() && Category.at(Imported.size()).isSpace();
}

} // namespace

TFeeEarner* TCMSIO::FindOrAddImportedFeeEarner(TBill* Bill, const QString& LTM, const QString& Name)
{
    if (!Bill)
        return nullptr;
    TkrDataList* List = Bill->FeeEarners();
    for (int i = 0; i < List->Count(); ++i) {
        auto* FE = static_cast<TFeeEarner*>(List->GetItem(i));
        if (FE->Description().compare(Name, Qt::CaseInsensitive) != 0)
            continue;
        // An empty LTM on either side matches on the name alone, and an unset one then takes the
        // imported LTM. Two different LTMs keep the search going, so two fee earners can bear one
        // name.
        if (LTM.isEmpty() || FE->LTM().isEmpty() || FE->LTM() == LTM) {
            if (FE->LTM().isEmpty())
                FE->SetLTM(LTM);
            return FE;
        }
    }
    auto* FE = dynamic_cast<TFeeEarner*>(List->Add(nullptr, -1));
    if (!FE)
        return nullptr;
    FE->SetDescription(Name);
    FE->SetLTM(LTM);
    return FE;
}

// With a part, a category of this name, in any case, must hold the rate as its preparation rate in
// that part; a numbered "Partner 2" does not count for "Partner". Without a part, the rates
// remembered on the fee earners are searched instead.
bool TCMSIO::CategoryRateExists(TBill* Bill, const QString& CategoryName, Currency Rate, const TPart* Part)
{
    if (!Bill)
        return false;
    if (Part) {
        TkrDataList* Categories = Bill->Categories();
        for (int i = 0; i < Categories->Count(); ++i) {
            const auto* Category = static_cast<TCategory*>(Categories->GetItem(i));
            if (Category->Description().compare(CategoryName, Qt::CaseInsensitive) != 0)
                continue;
            if (TRatesClass* Rates = PartRates(Part, i); Rates && Rates->Preparation()->Amount() == Rate)
                return true;
        }
        return false;
    }
    TkrDataList* List = Bill->FeeEarners();
    for (int i = 0; i < List->Count(); ++i) {
        const auto* FE = static_cast<TFeeEarner*>(List->GetItem(i));
        if (FE->CategoryName().compare(CategoryName, Qt::CaseInsensitive) == 0 && FE->ImportedRate() == Rate)
            return true;
    }
    return false;
}

// With "Partner" and "Partner 2" taken, the result is "Partner 3". Callers must use the returned
// name, as it may differ from the one they gave.
QString TCMSIO::AddUniqueCategory(TBill* Bill, const QString& BaseName)
{
    TkrDataList* Categories = Bill->Categories();
    const auto Taken = [Categories](const QString& Name) {
        for (int i = 0; i < Categories->Count(); ++i)
            if (static_cast<TCategory*>(Categories->GetItem(i))->Description().compare(Name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QString Name = BaseName;
    for (int n = 2; Taken(Name); ++n)
        Name = BaseName + u' ' + QString::number(n);
    static_cast<TCategory*>(Categories->Add(nullptr, -1))->SetDescription(Name);
    return Name;
}

// The fee earner needs its category first, since the category's budget rates and the part's
// preparation rate are both reached through it. Where neither can be reached, the rate is still
// kept on the fee earner itself.
void TCMSIO::ApplyImportedRate(TFeeEarner* FE, const TPart* Part, Currency Rate)
{
    if (!FE)
        return;
    if (Current->BudgetMode()) {
        if (TCategory* Category = FE->Category())
            Category->SetBudgetRates(Rate);
    } else if (TRatesClass* Rates = PartRates(Part, FE->CategoryIndex())) {
        Rates->Preparation()->SetAmount(Rate);
        Rates->AutoComplete(QString(), rcPreparation);
    }
    FE->SetImportedRate(Rate);
}

TFeeEarner* TCMSIO::ResolveImportedFeeEarner(TBill* Bill, const TPart* Part, const QString& LTM, const QString& Name,
                                             const QString& CategoryName, Currency Rate)
{
    if (!Bill)
        return nullptr;
    if (!Part && Bill->Parts()->Count() > 0)
        Part = static_cast<TPart*>(Bill->Parts()->GetItem(0));
    QString Base = Name.trimmed();
    if (Base.isEmpty()) {
        if (CategoryName.trimmed().isEmpty())
            return nullptr;
        Base = QStringLiteral("Imported Fee Earner");
    }
    const Currency None;
    // Each round either resolves or moves to the next namesake; a namesake
    // no fee earner bears yet is new and always resolves, so the rounds end.
    for (int n = 1;; ++n) {
        // Say "J Smith" is a "Partner" at 200 and a row brings J Smith, Partner, 250. Round 1
        // finds the category fitting but the rate different. Round 2 adds "J Smith 2", still
        // without a category, so "Partner 2" is made at 250. The next such row passes over "J
        // Smith" and returns "J Smith 2".
        const QString Candidate = n == 1 ? Base : Base + u' ' + QString::number(n);
        TFeeEarner* FE = FindOrAddImportedFeeEarner(Bill, LTM, Candidate);
        if (!FE) {
            Prompt().ShowMessage(QStringLiteral("Internal error: could not create Fee Earner: ") + Candidate,
                                 TPromptKind::Error);
            return nullptr;
        }
        const TRatesClass* Rates = PartRates(Part, FE->CategoryIndex());
        const Currency Existing = Rates ? Rates->Preparation()->Amount() : FE->ImportedRate();
        if (CategoryName.isEmpty()) {
            if (Rate == Existing)
                return FE;
            if (Rate == None)
                continue;
            if (!FE->Category())
                FE->SetCategoryName(AddUniqueCategory(Bill, Candidate));
            ApplyImportedRate(FE, Part, Rate);
            return FE;
        }
        if (TCategory* Category = FE->Category()) {
            if (!CategoryFits(Category->Description(), CategoryName))
                continue;
            // Only two known and different rates conflict; a rate missing on either side lets the
            // fee earner match.
            if (Rate != None && Existing != None && Rate != Existing)
                continue;
            if (Rate != None && Existing == None)
                ApplyImportedRate(FE, Part, Rate);
            return FE;
        }
        // A category of this name already at this rate is shared and needs no rate written.
        // Otherwise a new one is made, as writing the rate into the existing one would change it
        // for its other fee earners.
        if (CategoryRateExists(Bill, CategoryName, Rate, Part)) {
            FE->SetCategoryName(CategoryName);
        } else {
            FE->SetCategoryName(AddUniqueCategory(Bill, CategoryName));
            if (Rate != None)
                ApplyImportedRate(FE, Part, Rate);
        }
        return FE;
    }
}

// No LTM is given, so fee earners match by name alone. The item stays as it was when nothing
// resolves.
void TCMSIO::AssignImportedFeeEarner(TKRTimedAttendance* Item, const TPart* Part, const QString& Name,
                                     const QString& CategoryName, Currency Rate)
{
    TBill* Bill = Current->Bill();
    if (TFeeEarner* FE = ResolveImportedFeeEarner(Bill, Part, QString(), Name, CategoryName, Rate))
        Item->SetFeeEarnerNameEx(FE->Description(), Bill, false);
}
