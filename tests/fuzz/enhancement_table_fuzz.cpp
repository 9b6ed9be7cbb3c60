// The enhancement table ahead of the object tree in the case-file body, then
// a list of categories that refer into it: any bytes must end in a table and
// objects or in the one read error, never a crash, a hang or an allocation
// beyond what the input holds; afterwards every count equals its users.
#include "core/casefile/file.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/ui.h"
#include "core/model/global.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>
#include <map>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool Ready = [] {
        RegisterCaseFileClasses();
        return true;
    }();
    (void)Ready;
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    TKRGlobal::ClearEnhancementCache(false);
    {
        TkrDataList List(nullptr, dtCategories, true);
        try {
            kr::ByteStream In(Bytes);
            kr::StreamingScope Scope(In);
            UI->SetLoadingFile(true);
            TKRGlobal::StreamEITable(false);
            List.XMLTransfer(false, TXmlNode());
        } catch (const EkrException&) {
        }
        UI->SetLoadingFile(false);
        std::map<int, int> Users;
        for (int i = 0; i < List.Count(); ++i)
            if (auto* Item = dynamic_cast<TKRGlobal*>(List.GetItem(i)))
                ++Users[Item->EnhancementIndex()];
        for (int i = 0; i < TKRGlobal::EnhancementCount(); ++i)
            if (TKRGlobal::EnhancementRefCount(i) != Users[i])
                std::abort();
    }
    for (int i = 0; i < TKRGlobal::EnhancementCount(); ++i)
        if (TKRGlobal::EnhancementRefCount(i) != 0)
            std::abort();
    return 0;
}
