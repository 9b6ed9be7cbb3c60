// The record of time spent working on a case file: periods of work, each
// started when the file is opened or work resumes and stopped by the user,
// an idle time-out, closing or saving the file.
//
// Saved with the file. Every "now" comes from the application object
// (Karvell->Now()), so that tests can fix the time. The idle timer belongs to
// the command hub; the recording tells it, through TIdleTimerService, how
// long an idle spell may last before recording stops.
#pragma once

#include "core/framework/krlist.h"
#include "core/framework/krobj.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

enum TTimeRecStopReason : uint8_t {
    tsrUnknown = 0,
    tsrUserStop = 1,
    tsrIdleTimeout = 2,
    tsrFileClosed = 3,
    tsrRestart = 4,
    tsrFileSaved = 5,
    tsrShutdown = 6,
};

// One period of work.
class TTimeRecItem : public TKRPersistent
{
public:
    // A new period starts now and is recording.
    explicit TTimeRecItem(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    TTimeRecStopReason StopReason() const { return FStopReason; }
    double StartDate() const { return FStartDate; }
    void SetStartDate(double Value) { FStartDate = Value; }
    // 0 while the period is running.
    double StopDate() const { return FStopDate; }
    void SetStopDate(double Value) { FStopDate = Value; }

    // Queries
    bool Recording() const { return FStopDate == 0; }
    // Its length (up to now while running), to the nearest minute, ties to even.
    int32_t Minutes() const;
    // "1:05" and "1 hour 5 minutes".
    QString TimeStr() const;
    QString TimeStrLong() const;
    // "User stop", "Idle timeout", "File closed", "Recording restarted",
    // "File saved"; "Unknown" otherwise.
    QString StopReasonStr() const;

    // Changes
    // Only while running: ends now, for the reason.
    void StopRecording(TTimeRecStopReason Reason);
    // A finished period of that many minutes ending now.
    void AddEntryFor(int32_t Minutes);

    void Assign(const TGridItem* Source) override;
    // "StopReason", "StartDate", "StopDate".
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    TTimeRecStopReason FStopReason = tsrUnknown;
    double FStartDate = 0;
    double FStopDate = 0;
};

// The periods of a file, oldest first; only the last can be running.
class TTimeRecording : public TKRPersistent
{
public:
    // Construction: off, periods under 1 minute dropped, 2 minutes idle.
    explicit TTimeRecording(TGridObject* aParent = nullptr);
    ~TTimeRecording() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Settings; a change marks the file changed.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // A period shorter than this (minutes) is dropped when it stops.
    int32_t MinimumValue() const { return FMinimumValue; }
    void SetMinimumValue(int32_t Value);
    // Idle minutes after which recording stops; 0 (or less) for never. A
    // change also sets the hub's idle timer.
    int32_t IdleTimeOut() const { return FIdleTimeOut; }
    void SetIdleTimeOut(int32_t Value);
    // The idle timer's interval in milliseconds; 0 when there is no timer.
    int64_t IdleTimerInterval() const;

    TkrList* TimeList() const { return FTimeList.get(); }

    // Recording
    // When enabled: the running period stops ("Recording restarted") and a
    // new one starts now.
    void Start();
    // Ends the running last period for the reason; for a user stop, the
    // idle time-out and closing a last period shorter than MinimumValue is
    // dropped instead. A save or a restart keeps it whatever its length.
    void Stop(TTimeRecStopReason Reason);
    // A finished period of that many minutes ending now.
    void AddRecordedTime(int32_t Minutes);

    // Queries
    bool Recording() const;
    // The running period's minutes, else 0.
    int32_t CurrentTime() const;
    // "0.00" with no periods, the running period's time, else "-.--".
    QString CurrentTimeStr() const;
    // Over all periods, a running one up to now.
    int32_t TotalTime() const;
    QString TotalTimeStr() const;

    void Assign(const TGridItem* Source) override;
    // "Enabled", "IdleTimeOut", "MinValue", then the periods.
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    TTimeRecItem* LastItem() const;

    std::unique_ptr<TkrList> FTimeList;
    int32_t FMinimumValue = 1;
    int32_t FIdleTimeOut = 2;
    bool FEnabled = false;
};

// The command hub's idle timer, as the time recording drives it. The
// application installs its timer; until then (and in tests that install
// nothing) a headless one that does nothing answers.
class TIdleTimerService
{
public:
    virtual ~TIdleTimerService() = default;
    // The timer fires after IntervalMs of idleness; 0: no idle timer at all.
    virtual void SetIdleTimer(int64_t IntervalMs) = 0;
};

// The installed service, or the headless one.
TIdleTimerService& IdleTimer();
// Installs Service (not owned; it must outlive its use) and returns the one
// it replaces; nullptr restores the headless service.
TIdleTimerService* InstallIdleTimerService(TIdleTimerService* Service);
