/*
 * Keeps the list of work periods and turns their dates into minutes and texts. A period is an item
 * with a start and a stop date, and a stop date of 0 means it is running, so Start, Stop and the
 * time queries need look only at the last item to know the state. Start closes the running period
 * before it appends a new one, and Stop either closes the last period or deletes it when it is too
 * short. Changing the time-out passes a new interval to whichever idle timer service is installed.
 */
#include "core/casefile/timerecording.h"

#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/timeentry.h"
#include "core/framework/transfer.h"

#include <atomic>
#include <climits>
#include <algorithm>
#include <cmath>

namespace {

// Dates are counted in days, so a difference times 1440 is minutes: 0.0625 of a day is 90.
constexpr double TimeRecMinutesPerDay = 24.0 * 60.0;

class THeadlessIdleTimer final : public TIdleTimerService
{
public:
    void SetIdleTimer(int64_t) override {}
};

THeadlessIdleTimer& HeadlessIdleTimer()
{
    static THeadlessIdleTimer Instance;
    return Instance;
}

std::atomic<TIdleTimerService*> InstalledIdleTimer{nullptr};

} // namespace

TIdleTimerService& IdleTimer()
{
    // Loaded once, so that the pointer tested is the pointer used even if another service is
    // installed in between.
    TIdleTimerService* Service = InstalledIdleTimer.load();
    return Service ? *Service : HeadlessIdleTimer();
}

TIdleTimerService* InstallIdleTimerService(TIdleTimerService* Service)
{
    return InstalledIdleTimer.exchange(Service);
}

// TTimeRecItem

const TkrClassInfo& TTimeRecItem::StaticClass()
{
    return kr::ClassInfoFor<TTimeRecItem, TKRPersistent>("TTimeRecItem");
}
const TkrClassInfo& TTimeRecItem::ClassType() const { return StaticClass(); }

// The stop date keeps its initial 0, which is what makes the new period count as running.
TTimeRecItem::TTimeRecItem(TGridObject* aParent) : TKRPersistent(aParent), FStartDate(Karvell->Now()) {}

int32_t TTimeRecItem::Minutes() const
{
    // A span of 40 seconds is 0.67 and counts as 1 minute; one of 20 seconds is 0.33 and counts as
    // 0, which a minimum of 1 then drops.
    const double End = Recording() ? Karvell->Now() : FStopDate;
    const double Length = std::nearbyint((End - FStartDate) * TimeRecMinutesPerDay);
    // Dates read from a damaged file may be anything; keep within the count.
    if (std::isnan(Length))
        return 0;
    // The clamp comes before the cast, because converting a double outside the range of int32_t is
    // undefined.
    return static_cast<int32_t>(std::clamp(Length, double{INT32_MIN}, double{INT32_MAX}));
}

QString TTimeRecItem::TimeStr() const
{
    return MinutesToHMM(Minutes());
}

QString TTimeRecItem::TimeStrLong() const
{
    return MinutesToWords(Minutes());
}

QString TTimeRecItem::StopReasonStr() const
{
    switch (FStopReason) {
    case tsrUserStop: return QStringLiteral("User stop");
    case tsrIdleTimeout: return QStringLiteral("Idle timeout");
    case tsrFileClosed: return QStringLiteral("File closed");
    case tsrRestart: return QStringLiteral("Recording restarted");
    case tsrFileSaved: return QStringLiteral("File saved");
    default: return QStringLiteral("Unknown");
    }
}

void TTimeRecItem::StopRecording(TTimeRecStopReason Reason)
{
    // A period that has already ended keeps its first stop date and reason.
    if (!Recording())
        return;
    FStopDate = Karvell->Now();
    FStopReason = Reason;
}

void TTimeRecItem::AddEntryFor(int32_t Minutes)
{
    // Both dates hang on one reading of the clock, so Minutes() gives back the number passed in:
    // 90 puts the start 0.0625 of a day before the stop.
    FStopDate = Karvell->Now();
    FStartDate = FStopDate - Minutes / TimeRecMinutesPerDay;
}

void TTimeRecItem::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    const auto* Other = dynamic_cast<const TTimeRecItem*>(Source);
    if (!Other)
        return;
    // The dates are copied as they stand, so the copy of a running period is running too.
    FStopReason = Other->FStopReason;
    FStartDate = Other->FStartDate;
    FStopDate = Other->FStopDate;
}

void TTimeRecItem::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    TransferByte(ToXML, Node, "StopReason", FStopReason);
    TransferDateTime(ToXML, Node, "StartDate", FStartDate);
    TransferDateTime(ToXML, Node, "StopDate", FStopDate);
}

void TTimeRecItem::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    // The reason is stored as a full integer but the enum is one byte wide, so only the low byte
    // is kept. The three reads must stay in this order, since a stream has no names to find values
    // by.
    FStopReason = static_cast<TTimeRecStopReason>(StreamReadInteger(FS) & 0xFF);
    FStartDate = StreamReadDateTime(FS);
    FStopDate = StreamReadDateTime(FS);
}

// TTimeRecording

const TkrClassInfo& TTimeRecording::StaticClass()
{
    return kr::ClassInfoFor<TTimeRecording, TKRPersistent>("TTimeRecording");
}
const TkrClassInfo& TTimeRecording::ClassType() const { return StaticClass(); }

TTimeRecording::TTimeRecording(TGridObject* aParent)
    : TKRPersistent(aParent), FTimeList(std::make_unique<TkrList>(this, dtTimeRec, true))
{
    // LastItem and TotalTime cast without a check and rely on the list holding only this class.
    FTimeList->SetDataType(&TTimeRecItem::StaticClass());
}

TTimeRecording::~TTimeRecording()
{
    // The list was built with this object as its parent, so it is freed while the object is still
    // whole.
    FTimeList.reset();
}

void TTimeRecording::SetEnabled(bool Value)
{
    SetField(FEnabled, Value);
}

void TTimeRecording::SetMinimumValue(int32_t Value)
{
    SetField(FMinimumValue, Value);
}

void TTimeRecording::SetIdleTimeOut(int32_t Value)
{
    if (SetField(FIdleTimeOut, Value))
        IdleTimer().SetIdleTimer(IdleTimerInterval());
}

int64_t TTimeRecording::IdleTimerInterval() const
{
    // A time-out of 0 is no timer: a timer of interval 0 would fire at once,
    // over and over.
    return FIdleTimeOut > 0 ? int64_t{FIdleTimeOut} * 60000 : 0;
}

TTimeRecItem* TTimeRecording::LastItem() const
{
    const int Count = FTimeList->Count();
    return Count > 0 ? static_cast<TTimeRecItem*>(FTimeList->ItemAt(Count - 1)) : nullptr;
}

void TTimeRecording::Start()
{
    if (!FEnabled)
        return;
    // Must come before the append: Stop works on the last item, and afterwards that would be the
    // new period.
    Stop(tsrRestart);
    FTimeList->Append(std::make_unique<TTimeRecItem>());
}

void TTimeRecording::Stop(TTimeRecStopReason Reason)
{
    TTimeRecItem* Last = LastItem();
    if (!Last)
        return;
    // A save or a restart only splits the period the user is working in:
    // the part before it counts whatever its length. The minimum is for the
    // end of a spell of work (a stop, the idle time-out, closing).
    const bool Splits = Reason == tsrRestart || Reason == tsrFileSaved;
    if (Splits) {
        if (Last->Recording())
            Last->StopRecording(Reason);
        return;
    }
    // Rounded minutes are compared, and a length equal to the minimum is kept.
    if (Last->Minutes() < FMinimumValue) {
        FTimeList->Delete(Last, true);
        return;
    }
    // Also at 0 minutes (with no minimum): a period left running would go
    // on counting after a new one starts.
    Last->StopRecording(Reason);
}

void TTimeRecording::AddRecordedTime(int32_t Minutes)
{
    // The item is created running, and AddEntryFor closes it at once. Whether recording is enabled
    // plays no part here.
    if (TTimeRecItem* Item = FTimeList->Append(std::make_unique<TTimeRecItem>()))
        Item->AddEntryFor(Minutes);
}

bool TTimeRecording::Recording() const
{
    const TTimeRecItem* Last = LastItem();
    return Last && Last->Recording();
}

int32_t TTimeRecording::CurrentTime() const
{
    return Recording() ? LastItem()->Minutes() : 0;
}

QString TTimeRecording::CurrentTimeStr() const
{
    const TTimeRecItem* Last = LastItem();
    if (!Last)
        return QStringLiteral("0.00");
    return Last->Recording() ? Last->TimeStr() : QStringLiteral("-.--");
}

int32_t TTimeRecording::TotalTime() const
{
    // Summed in 64 bits, so that many long periods cannot overflow before the clamp.
    int64_t Total = 0;
    for (int i = 0; i < FTimeList->Count(); ++i)
        Total += static_cast<TTimeRecItem*>(FTimeList->ItemAt(i))->Minutes();
    return static_cast<int32_t>(std::clamp<int64_t>(Total, INT32_MIN, INT32_MAX));
}

QString TTimeRecording::TotalTimeStr() const
{
    return MinutesToHMM(TotalTime());
}

void TTimeRecording::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    auto* Other = dynamic_cast<const TTimeRecording*>(Source);
    if (!Other)
        return;
    SetEnabled(Other->FEnabled);
    SetMinimumValue(Other->FMinimumValue);
    // A copy leaves the hub's idle timer to the file's own recording.
    SetField(FIdleTimeOut, Other->FIdleTimeOut);
    FTimeList->Assign(Other->FTimeList.get(), alCopy);
}

void TTimeRecording::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "Enabled", FEnabled, false);
    TransferInteger(ToXML, Node, "IdleTimeOut", FIdleTimeOut, 0);
    TransferInteger(ToXML, Node, "MinValue", FMinimumValue, 0);
    FTimeList->XMLTransfer(ToXML, Node);
}

void TTimeRecording::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    // The fields are set directly, so loading neither goes through the setters nor touches the
    // idle timer. The order is that of the stream, with the periods last.
    FEnabled = StreamReadBoolean(FS);
    FIdleTimeOut = StreamReadInteger(FS);
    FMinimumValue = StreamReadInteger(FS);
    StreamReadObject(FS, FTimeList.get(), Version);
}
