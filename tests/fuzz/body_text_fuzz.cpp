// A form post's reply is outside input: its body text is taken out of any
// reply in one pass, and is never longer than the reply.
#include "core/framework/http/postform.h"

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QString Reply = QString::fromUtf8(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    if (ExtractBodyText(Reply).size() > Reply.size())
        std::abort();
    return 0;
}
