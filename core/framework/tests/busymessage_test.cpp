/*
 * Checks that nested busy messages are shown in turn but hidden once, when the outermost scope
 * ends, even if an exception ends it. The fixture installs a recorder as the message service, the
 * scopes call it, and the tests read its calls back in order.
 */
#include "core/framework/busymessage.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace {

class TRecordingBusyMessage final : public TBusyMessageService
{
public:
    QStringList Calls;
    void DisplayMessage(const QString& aCaption, const QString& MsgMajor,
                        const QString& MsgMinor) override
    {
        Calls << "show " + aCaption + "|" + MsgMajor + "|" + MsgMinor;
    }
    void HideMessage() override { Calls << "hide"; }
};

class BusyMessage : public ::testing::Test
{
protected:
    void SetUp() override { Previous = InstallBusyMessageService(&Recorder); }
    // The recorder is destroyed with the fixture, so the earlier service has to be back in place
    // before that.
    void TearDown() override { InstallBusyMessageService(Previous); }
    TRecordingBusyMessage Recorder;
    TBusyMessageService* Previous = nullptr;
};

TEST_F(BusyMessage, NestedScopesHideOnlyWhenTheOutermostEnds)
{
    {
        TBusyMessageScope Outer("Karvell", "Karvell is exporting Bill", "Please wait");
        {
            TBusyMessageScope Inner("-", "-", "Saving");
            Inner.Update("-", "-", "Saved");
        }
        // Three shows and no hide: the inner scope has already ended here without a call.
        EXPECT_EQ(Recorder.Calls.size(), 3);
    }
    EXPECT_EQ(Recorder.Calls,
              QStringList({"show Karvell|Karvell is exporting Bill|Please wait", "show -|-|Saving",
                           "show -|-|Saved", "hide"}));
}

TEST_F(BusyMessage, AScopeLeftByAnExceptionStillHides)
{
    try {
        TBusyMessageScope Scope("Karvell", "Saving", "-");
        throw std::runtime_error("disk full");
    } catch (const std::runtime_error&) {
    }
    // last() needs a list that is not empty, so the test stops here otherwise.
    ASSERT_FALSE(Recorder.Calls.isEmpty());
    EXPECT_EQ(Recorder.Calls.last(), "hide");
}

} // namespace
