/*
 * Supplies the application service that the model reaches through Karvell, and the default
 * behaviour of its methods. Each use of Karvell loads one atomic pointer and falls back to the
 * headless service while that pointer is null. InstallKarvellService swaps the pointer and takes
 * no ownership, so an installed service must outlive its use.
 */
#include "core/framework/karvell.h"

#include "core/framework/kroptions.h"
#include "core/framework/krlist.h"
#include "core/framework/prompt.h"

#include <atomic>

namespace {

class THeadlessKarvell final : public TKarvellService
{
public:
    TkrOptions& Options() override { return FOptions; }

private:
    TkrOptions FOptions;
};

THeadlessKarvell& Headless()
{
    // Made on the first call and kept until the program ends.
    static THeadlessKarvell Instance;
    return Instance;
}

std::atomic<TKarvellService*> InstalledKarvell{nullptr};

} // namespace

bool kr::BudgetEditionRequested(const QStringList& Arguments)
{
    for (const QString& Argument : Arguments)
        if (Argument.compare(QLatin1String("/BREVANE"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TKarvellService::TKarvellService() = default;
TKarvellService::~TKarvellService() = default;

TkrDataList& TKarvellService::UserEdits()
{
    if (!FUserEdits)
        FUserEdits = std::make_unique<TkrDataList>(nullptr, dtUserEdits, true);
    return *FUserEdits;
}

std::unique_ptr<TkrDataList> TKarvellService::SwapUserEdits(std::unique_ptr<TkrDataList> Other)
{
    // Only the journal changes hands; the count of undone entries stays as it was.
    std::swap(FUserEdits, Other);
    return Other;
}

uint32_t TKarvellService::NewId()
{
    // Without this test the counter would wrap to 0, the value that means no ID.
    if (FCurrentID == UINT32_MAX) {
        ShowMessage(QStringLiteral("Sorry, no more IDs are available."));
        return 0;
    }
    return ++FCurrentID;
}

void TKarvellService::SetCurrentID(uint32_t Value)
{
    FCurrentID = Value;
}

void TKarvellService::DoCurrentItemChange()
{
    if (OnCurrentItemChange)
        OnCurrentItemChange();
}

QString TKarvellService::ExpandString(const QString& Text, TkrObj*, QString&)
{
    return Text;
}

QString TKarvellService::ExpandString(const QString& Text, TkrObj* Obj)
{
    QString LACode;
    return ExpandString(Text, Obj, LACode);
}

TKarvellService* TKarvellAccess::operator->() const
{
    // Acquire pairs with the exchange below, so a thread that sees the pointer also sees the
    // finished object.
    TKarvellService* Service = InstalledKarvell.load(std::memory_order_acquire);
    return Service ? Service : &Headless();
}

TKarvellService* InstallKarvellService(TKarvellService* Service)
{
    return InstalledKarvell.exchange(Service, std::memory_order_acq_rel);
}
