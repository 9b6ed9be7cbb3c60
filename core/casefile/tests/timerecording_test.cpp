// Time recording periods and the file options, with a clock the tests set.

#include "core/casefile/file.h"
#include "core/casefile/fileoptions.h"
#include "core/framework/kroptions.h"
#include "core/casefile/timerecording.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "tests/support/testkarvell.h"
#include "tests/support/recordingui.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

constexpr double Minute = 1.0 / (24 * 60);
constexpr double Day0 = 46000.375; // a morning at 9:00

// The application object with a clock that stands still until moved.
struct TClockKarvell
{
    // Karvell is a member, so it is already built when this body sets its time.
    TClockKarvell() { Karvell.SetNow(Day0); }
    void Advance(double Minutes) { Karvell.AdvanceMinutes(Minutes); }
    double Now() const { return Karvell.Now(); }
    TTestKarvell Karvell;
};

// The hub's idle timer, recording what it was told.
class TRecordingIdleTimer final : public TIdleTimerService
{
public:
    // Installing hands back the service that was there, and the destructor puts it back. Timers
    // must therefore end in the reverse order of their making, as locals do.
    TRecordingIdleTimer() { FPrevious = InstallIdleTimerService(this); }
    ~TRecordingIdleTimer() override { InstallIdleTimerService(FPrevious); }
    void SetIdleTimer(int64_t IntervalMs) override { Intervals.push_back(IntervalMs); }
    std::vector<int64_t> Intervals;

private:
    TIdleTimerService* FPrevious = nullptr;
};

class TimeRecording : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so the clock is back at Day0 when this runs.
    void SetUp() override { RegisterCaseFileClasses(); }

    // The cast is unchecked and the index must exist. Tests assert the count with ASSERT_EQ first,
    // which leaves the test instead of going on to read a missing period.
    static TTimeRecItem* Item(const TTimeRecording& R, int Index)
    {
        return static_cast<TTimeRecItem*>(R.TimeList()->ItemAt(Index));
    }

    TClockKarvell Clock;
};

TEST_F(TimeRecording, NewRecordingAndItsFile)
{
    TFile File;
    TTimeRecording* R = File.TimeRecording();
    ASSERT_NE(R, nullptr);
    ASSERT_NE(File.FileOptions(), nullptr);
    ASSERT_NE(File.DiskFileProperties(), nullptr);
    EXPECT_EQ(R->Parent(), &File);
    EXPECT_EQ(R->ClassType().ClassName(), "TTimeRecording");
    EXPECT_FALSE(R->Enabled());
    EXPECT_EQ(R->MinimumValue(), 1);
    EXPECT_EQ(R->IdleTimeOut(), 2);
    // With no period at all the text is "0.00"; once the last period has ended it is "-.--", as
    // the next test shows.
    EXPECT_EQ(R->CurrentTimeStr(), "0.00");
    EXPECT_EQ(R->TotalTime(), 0);
    R->Start(); // off: nothing
    EXPECT_EQ(R->TimeList()->Count(), 0);
    EXPECT_FALSE(R->Recording());
}

TEST_F(TimeRecording, PeriodsStartStopAndRestart)
{
    TTimeRecording R;
    R.SetEnabled(true);
    R.Start();
    ASSERT_EQ(R.TimeList()->Count(), 1);
    EXPECT_TRUE(R.Recording());
    // Start stamps the period with the application's clock, not the system's.
    EXPECT_DOUBLE_EQ(Item(R, 0)->StartDate(), Day0);
    Clock.Advance(65);
    EXPECT_EQ(R.CurrentTime(), 65);
    // 65 minutes are one hour and five; the minutes are padded to two digits.
    EXPECT_EQ(R.CurrentTimeStr(), "1:05");
    EXPECT_EQ(Item(R, 0)->TimeStrLong(), "1 hour 5 minutes");

    R.Start(); // restart: the first period ends now
    ASSERT_EQ(R.TimeList()->Count(), 2);
    EXPECT_FALSE(Item(R, 0)->Recording());
    EXPECT_EQ(Item(R, 0)->StopReason(), tsrRestart);
    EXPECT_EQ(Item(R, 0)->StopReasonStr(), "Recording restarted");
    EXPECT_EQ(Item(R, 0)->Minutes(), 65);
    Clock.Advance(10);
    // The total adds the 65 minutes of the ended period to the 10 of the one still running.
    EXPECT_EQ(R.TotalTime(), 75);
    EXPECT_EQ(R.TotalTimeStr(), "1:15");

    R.Stop(tsrFileSaved);
    EXPECT_FALSE(R.Recording());
    // The current time belongs to a running period only, so it falls to 0 here while the total
    // keeps its 75.
    EXPECT_EQ(R.CurrentTime(), 0);
    EXPECT_EQ(R.CurrentTimeStr(), "-.--");
    EXPECT_EQ(Item(R, 1)->StopReasonStr(), "File saved");
    Clock.Advance(100); // finished periods no longer count up
    EXPECT_EQ(R.TotalTime(), 75);

    R.Stop(tsrUserStop); // already finished and long enough: unchanged
    EXPECT_EQ(R.TimeList()->Count(), 2);
    EXPECT_EQ(Item(R, 1)->StopReason(), tsrFileSaved);
}

TEST_F(TimeRecording, ShortPeriodsAreDropped)
{
    TTimeRecording R;
    R.Stop(tsrUserStop); // empty: nothing
    R.SetEnabled(true);
    R.SetMinimumValue(5);
    R.Start();
    // 4.4 minutes are under the minimum of 5, so the stop removes the period instead of ending it.
    Clock.Advance(4.4);
    R.Stop(tsrIdleTimeout);
    EXPECT_EQ(R.TimeList()->Count(), 0);

    // A finished period shorter than the minimum goes at the next stop too.
    R.AddRecordedTime(3);
    ASSERT_EQ(R.TimeList()->Count(), 1);
    // AddRecordedTime makes a period that is already finished: it ends now and starts three
    // minutes earlier. The minimum of 5 is not applied when it is added, only at the stop below.
    EXPECT_DOUBLE_EQ(Item(R, 0)->StopDate(), Clock.Now());
    EXPECT_EQ(Item(R, 0)->Minutes(), 3);
    R.Stop(tsrUserStop);
    EXPECT_EQ(R.TimeList()->Count(), 0);
}

TEST_F(TimeRecording, MinutesRoundToNearestWithTiesToEven)
{
    struct Case
    {
        double Length;
        int32_t Minutes;
    };
    TTimeRecItem Period;
    // 2.5 separates this rule from rounding halves up, which would give 3; 1.5 gives 2 under both.
    for (const Case C : {Case{0.49, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{2.51, 3}, Case{90, 90}}) {
        Period.SetStartDate(Day0);
        Period.SetStopDate(Day0 + C.Length * Minute);
        EXPECT_EQ(Period.Minutes(), C.Minutes) << C.Length;
    }
    // Dates from a damaged file stay within the count.
    Period.SetStartDate(-1e300);
    // The difference is far beyond 32 bits, and converting such a double to an integer is
    // undefined in C++, so the count has to be limited before the conversion.
    Period.SetStopDate(1e300);
    EXPECT_EQ(Period.Minutes(), INT32_MAX);
    // NaN passes through the subtraction and compares false with every number, so it needs an
    // answer of its own: 0 minutes.
    Period.SetStartDate(std::nan(""));
    EXPECT_EQ(Period.Minutes(), 0);
}

TEST_F(TimeRecording, StopEndsAZeroMinutePeriodWithNoMinimum)
{
    // Without a minimum a period of 0 minutes is ended, not left running
    // beside the next one.
    TTimeRecording R;
    R.SetEnabled(true);
    R.SetMinimumValue(0);
    // The clock does not move before the stop, so the period is 0 minutes long. 0 is not less than
    // a minimum of 0, and the period stays.
    R.Start();
    R.Stop(tsrUserStop);
    ASSERT_EQ(R.TimeList()->Count(), 1);
    EXPECT_FALSE(Item(R, 0)->Recording());
    EXPECT_EQ(Item(R, 0)->StopReason(), tsrUserStop);

    R.Start();
    R.Start();
    ASSERT_EQ(R.TimeList()->Count(), 3);
    EXPECT_FALSE(Item(R, 1)->Recording());
    EXPECT_TRUE(Item(R, 2)->Recording());
    Clock.Advance(30);
    // Only the last period counts up. Had the second one been left running too, the total would be
    // 60.
    EXPECT_EQ(R.TotalTime(), 30);
}

TEST_F(TimeRecording, IdleTimeOutSetsTheHubsTimer)
{
    TRecordingIdleTimer Timer;
    TRecordingUI Hub;
    TTimeRecording R;
    R.SetIdleTimeOut(15);
    // The same value again is no change: the hub is told once and the timer gets one interval, 15
    // × 60000 = 900000 ms.
    R.SetIdleTimeOut(15);
    EXPECT_EQ(Hub.Calls, QStringList({"StopCalcThread", "ChangeData"}));
    // No time-out is no timer; a large one does not overflow.
    R.SetIdleTimeOut(0);
    // A negative time-out is sent on as 0. It differs from the 0 before it, so the timer is told
    // again.
    R.SetIdleTimeOut(-3);
    R.SetIdleTimeOut(INT32_MAX);
    // INT32_MAX minutes are about 1.3e14 ms, so the product must be worked out in 64 bits.
    EXPECT_EQ(Timer.Intervals, (std::vector<int64_t>{900000, 0, 0, int64_t{INT32_MAX} * 60000}));
    EXPECT_EQ(R.IdleTimerInterval(), int64_t{INT32_MAX} * 60000);
}

TEST_F(TimeRecording, CopyHoldsSettingsAndPeriods)
{
    TTimeRecording Original;
    Original.SetEnabled(true);
    Original.SetMinimumValue(0);
    Original.AddRecordedTime(40);
    Original.Start();
    Clock.Advance(5);
    // Installed after the original's other settings and before the time-out, so its list holds
    // just what SetIdleTimeOut and Assign send.
    TRecordingIdleTimer Timer;
    Original.SetIdleTimeOut(9);
    TTimeRecording Copy;
    Copy.Assign(&Original);
    // 9 × 60000 = 540000, once. Assign has to take over the time-out without the timer call that
    // the setter makes.
    EXPECT_EQ(Timer.Intervals, std::vector<int64_t>{540000}); // the copy leaves the timer alone
    EXPECT_TRUE(Copy.Enabled());
    EXPECT_EQ(Copy.MinimumValue(), 0);
    EXPECT_EQ(Copy.IdleTimeOut(), 9);
    ASSERT_EQ(Copy.TimeList()->Count(), 2);
    // The copy owns periods of its own; changing one recording leaves the other as it was.
    EXPECT_NE(Item(Copy, 0), Item(Original, 0));
    EXPECT_EQ(Item(Copy, 0)->Minutes(), 40);
    EXPECT_TRUE(Copy.Recording());
    // 40 finished minutes and 5 running ones: the open period is copied still open, with its start
    // date.
    EXPECT_EQ(Copy.TotalTime(), 45);
}

TEST_F(TimeRecording, RoundTripsInTheBodyAndInXml)
{
    TTimeRecording Original;
    Original.SetEnabled(true);
    Original.SetIdleTimeOut(10);
    Original.SetMinimumValue(0);
    Original.Start();
    Clock.Advance(20);
    Original.Stop(tsrUserStop);
    Original.Start(); // left running: StopDate 0

    QByteArray Bytes;
    {
        kr::ByteStream Buffer;
        // XMLTransfer serves both forms and both directions: true writes and false reads, and with
        // an empty node the values go through the stream of the scope in force. The scope must
        // therefore be alive during the call, and the block ends it before the XML is written.
        kr::StreamingScope Scope(Buffer);
        Original.XMLTransfer(true, TXmlNode());
        Bytes = Buffer.Data();
    }
    TXmlDocument Document;
    Original.XMLTransfer(true, Document.CreateRoot("TimeRecording"));
    const QByteArray Xml = Document.SaveToBytes();
    EXPECT_FALSE(Xml.contains("<MinValue>")) << Xml.constData(); // the default
    EXPECT_TRUE(Xml.contains("<IdleTimeOut>10</IdleTimeOut>"));

    TTimeRecording FromBody;
    {
        kr::ByteStream Buffer(Bytes);
        kr::StreamingScope Scope(Buffer);
        FromBody.XMLTransfer(false, TXmlNode());
        // Reading must use up exactly the bytes written, or whatever follows in the body would be
        // read from the wrong place.
        EXPECT_TRUE(Buffer.AtEnd());
    }
    TXmlDocument Again;
    Again.LoadFromBytes(Xml);
    TTimeRecording FromXml;
    FromXml.XMLTransfer(false, Again.Root());

    for (TTimeRecording* R : {&FromBody, &FromXml}) {
        EXPECT_TRUE(R->Enabled());
        EXPECT_EQ(R->IdleTimeOut(), 10);
        EXPECT_EQ(R->MinimumValue(), 0);
        ASSERT_EQ(R->TimeList()->Count(), 2);
        EXPECT_EQ(Item(*R, 0)->StopReason(), tsrUserStop);
        EXPECT_EQ(Item(*R, 0)->Minutes(), 20);
        EXPECT_TRUE(R->Recording());
        // The tolerance of 1e-6 days is about 0.09 seconds, enough for a date that has been
        // through text.
        EXPECT_NEAR(Item(*R, 1)->StartDate(), Day0 + 20 * Minute, 1e-6);
    }

    // A recording read from XML without the fields holds their defaults.
    TXmlDocument Empty;
    Empty.CreateRoot("TimeRecording");
    TTimeRecording Bare;
    Bare.XMLTransfer(false, Empty.Root());
    EXPECT_FALSE(Bare.Enabled());
    EXPECT_EQ(Bare.IdleTimeOut(), 0);
    // An absent field reads as 0, not as the 1 that a new recording starts with. This is why a
    // minimum of 0 can be left out of the XML above and still come back as 0; the time-out
    // likewise reads 0 and not 2.
    EXPECT_EQ(Bare.MinimumValue(), 0);
}

// The older tagged form.
void TimeTagInt(kr::ByteStream& S, int32_t V) { WriteTaggedInt32(V, S, 0); }
void TimeTagDate(kr::ByteStream& S, double V)
{
    WriteTag(S, 0, 8);
    S.WriteDouble(V);
}
// Every object in this form begins with these three values; the reader takes the first as its
// krID.
void TimeTagPersistent(kr::ByteStream& S, uint32_t Id)
{
    TimeTagInt(S, static_cast<int32_t>(Id));
    TimeTagInt(S, -1);
    TimeTagDate(S, 45000.0);
}

TEST_F(TimeRecording, ReadsTheTaggedForm)
{
    // The fields carry no names, so these writes must follow the exact order in which
    // LoadFromStream reads them: the recording's own settings, the list, then each period.
    kr::ByteStream S;
    TimeTagPersistent(S, 5000);
    WriteTaggedByte(1, S, 0);  // enabled
    TimeTagInt(S, 7);           // idle time-out
    TimeTagInt(S, 3);           // minimum
    WriteTag(S, 0, 0);          // the list's header
    WriteTaggedByte(dtTimeRec, S, 0);
    TimeTagInt(S, 1);           // one period
    TimeTagPersistent(S, 5001);
    // 0x105 is 261. Its low byte is 5, which is tsrFileSaved; the higher bits must be masked off
    // before the value is used as a reason.
    TimeTagInt(S, 0x105);       // stop reason in the low byte
    TimeTagDate(S, Day0);
    TimeTagDate(S, Day0 + 45 * Minute);
    // Writing leaves the position at the end, so the stream is rewound before it is read.
    S.SetPosition(0);

    TTimeRecording R;
    R.LoadFromStream(S, 9);
    EXPECT_TRUE(S.AtEnd());
    EXPECT_TRUE(R.Enabled());
    EXPECT_EQ(R.IdleTimeOut(), 7);
    EXPECT_EQ(R.MinimumValue(), 3);
    ASSERT_EQ(R.TimeList()->Count(), 1);
    EXPECT_EQ(Item(R, 0)->krID(), 5001u);
    EXPECT_EQ(Item(R, 0)->StopReason(), tsrFileSaved);
    EXPECT_EQ(Item(R, 0)->Minutes(), 45);

    kr::ByteStream O;
    TimeTagPersistent(O, 5002);
    TimeTagInt(O, 4);
    O.SetPosition(0);
    TFileOptions Options;
    Options.LoadFromStream(O, 9);
    // The stored 4 is used directly as the enum's value, as is the 5 for dttAlphaMixed in the next
    // test. Reordering the enum would change the meaning of saved files.
    EXPECT_EQ(Options.DocsTagType(), dttAlphaUpper);
}

TEST_F(TimeRecording, FileOptionsKeepTheTagNumbering)
{
    TRecordingUI Hub;
    TFileOptions Options;
    EXPECT_EQ(Options.ClassType().ClassName(), "TFileOptions");
    Options.SetDocsTagType(dttAlphaMixed);
    EXPECT_TRUE(Hub.Calls.isEmpty()); // no change of the file
    TXmlDocument Document;
    Options.XMLTransfer(true, Document.CreateRoot("FileOptions"));
    EXPECT_TRUE(Document.SaveToBytes().contains("<DocsTagType>5</DocsTagType>"));
    TFileOptions FromXml;
    FromXml.XMLTransfer(false, Document.Root());
    EXPECT_EQ(FromXml.DocsTagType(), dttAlphaMixed);

    QByteArray Bytes;
    {
        kr::ByteStream Buffer;
        kr::StreamingScope Scope(Buffer);
        Options.XMLTransfer(true, TXmlNode());
        Bytes = Buffer.Data();
    }
    TFileOptions FromBody;
    {
        kr::ByteStream Buffer(Bytes);
        kr::StreamingScope Scope(Buffer);
        FromBody.XMLTransfer(false, TXmlNode());
        EXPECT_TRUE(Buffer.AtEnd());
    }
    EXPECT_EQ(FromBody.DocsTagType(), dttAlphaMixed);
    TFileOptions Copy;
    Copy.Assign(&Options);
    EXPECT_EQ(Copy.DocsTagType(), dttAlphaMixed);
    // Clear goes back to the default tag type, not to the value that was assigned.
    Copy.Clear();
    EXPECT_EQ(Copy.DocsTagType(), dttRomanLower);
}

} // namespace

// The minimum drops a short spell of work when it ends; a save or a restart
// in the middle of one only splits it, and the part before counts.
TEST_F(TimeRecording, SavesAndRestartsKeepShortPeriods)
{
    struct Case
    {
        const char* Name;
        TTimeRecStopReason Reason;
        bool Kept;
    };
    // Three minutes are under the minimum of 6 in every row, so the reason alone decides whether
    // the period stays.
    for (const Case C : {Case{"user stop", tsrUserStop, false}, Case{"idle time-out", tsrIdleTimeout, false},
                         Case{"file closed", tsrFileClosed, false}, Case{"shutdown", tsrShutdown, false},
                         Case{"save", tsrFileSaved, true}, Case{"restart", tsrRestart, true}}) {
        SCOPED_TRACE(C.Name);
        TTimeRecording R;
        R.SetEnabled(true);
        R.SetMinimumValue(6);
        R.Start();
        // The clock is shared by all rows and runs on from one to the next; each new recording
        // starts at whatever time it has reached.
        Clock.Advance(3);
        R.Stop(C.Reason);
        ASSERT_EQ(R.TimeList()->Count(), C.Kept ? 1 : 0);
        if (C.Kept) {
            EXPECT_FALSE(Item(R, 0)->Recording());
            EXPECT_EQ(Item(R, 0)->StopReason(), C.Reason);
            EXPECT_EQ(R.TotalTime(), 3);
        }
    }
    // Play's restart keeps the three minutes and starts the next period.
    TTimeRecording R;
    R.SetEnabled(true);
    R.SetMinimumValue(6);
    R.Start();
    Clock.Advance(3);
    // Start on a running recording ends the open period with tsrRestart, so it follows the restart
    // row of the table and not the user stop.
    R.Start();
    ASSERT_EQ(R.TimeList()->Count(), 2);
    EXPECT_EQ(Item(R, 0)->StopReason(), tsrRestart);
    EXPECT_EQ(Item(R, 0)->Minutes(), 3);
    EXPECT_TRUE(R.Recording());
}
