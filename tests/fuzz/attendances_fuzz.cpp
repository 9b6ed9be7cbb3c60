// The attendances of a case file and their older tagged form are outside
// input: any bytes must end in an attendance (or routine row) or the load
// error, never a crash, a hang or an allocation the bytes do not pay for.
//
// The first byte chooses: bit 0 the body (clear) or the tagged form (set);
// bit 1 a routine row of the tagged form, read as from an application
// before 4.1 (so the counts become items); the next byte is the data
// version's low byte (versions 1 to 255 and the current one).
#include "core/framework/appversion.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/prompt.h"
#include "core/framework/streaming.h"
#include "core/work/attendance.h"
#include "core/work/attendanceui.h"
#include "core/work/partywork.h"
#include "core/work/routine.h"

#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

class TFuzzAttendancePrompt final : public TPromptService
{
public:
    void ShowMessage(const QString&, TPromptKind) override {}
    TPromptAnswer Ask(const QString&, TPromptKind, const QList<TPromptAnswer>&, TPromptAnswer Default) override
    {
        return Default;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static TFuzzAttendancePrompt Silent;
    static const bool Registered = (RegisterWorkClasses(), InstallPromptService(&Silent), true);
    (void)Registered;
    if (Size < 2)
        return 0;
    const int Version = Data[1] == 0 ? kr::CurrentDataVersion : Data[1];
    const QByteArray Rest(reinterpret_cast<const char*>(Data + 2), static_cast<qsizetype>(Size - 2));
    try {
        kr::ByteStream In(Rest);
        if ((Data[0] & 1) == 0) {
            kr::StreamingScope Scope(In, Version);
            TAttendance Item;
            Item.XMLTransfer(false, TXmlNode());
            (void)Item.TimeStr();
            (void)Item.LongTimeStr();
        } else if ((Data[0] & 2) == 0) {
            TAttendance Item;
            Item.LoadFromStream(In, uint16_t(Version));
            (void)Item.RawTimeStr();
        } else {
            AttsUI->SetFileAppVersion(400000000);
            TRoutine Row;
            Row.LoadFromStream(In, uint16_t(Version));
        }
    } catch (const EkrException&) {
    }
    AttsUI->SetFileAppVersion(kr::AppFullVersion());
    return 0;
}
