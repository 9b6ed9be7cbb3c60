#include "core/framework/classinfo.h"

#include <QtCore/QHash>

#include <atomic>
#include <mutex>

namespace {

struct TClassRegistry
{
    std::mutex Lock;
    QHash<QString, TkrObjClass> Classes;
    std::atomic<uint64_t> Generation{1};
};

TClassRegistry& ClassRegistry()
{
    static TClassRegistry Registry;
    return Registry;
}

} // namespace

bool TkrClassInfo::InheritsFrom(const TkrClassInfo* Other) const
{
    for (const TkrClassInfo* Info = this; Info; Info = Info->Base)
        if (Info == Other)
            return true;
    return false;
}

bool TkrClassInfo::InheritsFrom(QStringView Other) const
{
    for (const TkrClassInfo* Info = this; Info; Info = Info->Base)
        if (Other == QLatin1String(Info->Name))
            return true;
    return false;
}

void kr::RegisterClass(const TkrClassInfo& Info)
{
    TClassRegistry& Registry = ClassRegistry();
    std::lock_guard Guard(Registry.Lock);
    Registry.Classes.insert(Info.ClassName(), &Info);
    Registry.Generation.fetch_add(1, std::memory_order_release);
}

TkrObjClass kr::FindClass(const QString& Name)
{
    TClassRegistry& Registry = ClassRegistry();
    std::lock_guard Guard(Registry.Lock);
    return Registry.Classes.value(Name, nullptr);
}

uint64_t kr::ClassRegistryGeneration() noexcept
{
    return ClassRegistry().Generation.load(std::memory_order_acquire);
}
