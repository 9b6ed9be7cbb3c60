/*
 * Sets up a generated case as the program's current one, with its hub installed, and takes it down
 * again. The constructor installs the current case and the hub before the file is made, then
 * selects the first part. OpenTotals and WaitForTotals share one counter, which the totals
 * callback raises and the wait polls.
 */
#include "bench/support/programcase.h"

#include "app/dataclasses.h"
#include "app/uihub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/totalshub.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"

#include <QtCore/QCoreApplication>

#include <vector>

namespace kr::bench {

TProgramCase::TProgramCase(int64_t Items, const BigBillShape& Shape)
    : FCur(std::make_unique<TCurrent>()), FHub(std::make_unique<TUI>())
{
    RegisterDataClasses();
    FPreviousCurrent = InstallCurrent(FCur.get());
    FHub->Install();
    FCur->SetMyFile(MakeBigCaseFile(Items, Shape));
    FBill = FCur->Bill();
    // A bill without parts leaves FirstPart() null and selects nothing.
    if (FBill->Parts()->Count() > 0) {
        FBill->Parts()->SetCurrentItemIndex(0);
        FFirstPart = static_cast<TPart*>(FBill->Parts()->GetItem(0));
        FCur->SetPart(FFirstPart);
    }
}

void TProgramCase::OpenTotals()
{
    FHub->Totals().Open(
        -1, [this] { return std::vector<const TBill*>{FBill}; }, [this](const TCalcGroup&) { ++FTotalsResults; });
}

void TProgramCase::WaitForTotals(int Before) const
{
    // Take Before prior to causing a recalculation; a timeout returns silently, leaving the count
    // equal to Before.
    const auto Start = std::chrono::steady_clock::now();
    while (FTotalsResults == Before && std::chrono::steady_clock::now() - Start < std::chrono::seconds(10))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

TProgramCase::~TProgramCase()
{
    FHub->Totals().Close();
    FHub->Uninstall();
    InstallCurrent(FPreviousCurrent);
}

} // namespace kr::bench
