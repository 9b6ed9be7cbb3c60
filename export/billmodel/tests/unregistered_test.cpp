// Case details made where the bill documents are linked in but not
// registered have empty slots and still travel whole.

#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

TEST(UnregisteredBillDocuments, LeaveTheirSlotsEmptyAndTheDetailsWhole)
{
    TTestKarvell App;
    TScriptedPrompt Prompt;
    RegisterModelClasses();
    TCaseDetails D;
    EXPECT_EQ(D.ExportingBill(), nullptr);
    EXPECT_EQ(D.JBill(), nullptr);
    D.SetSCCORef(QStringLiteral("kept"));
    kr::ByteStream Out;
    {
        kr::StreamingScope Scope(Out);
        D.XMLTransfer(true, TXmlNode());
    }
    TCaseDetails Read;
    kr::ByteStream In(Out.Data());
    {
        kr::StreamingScope Scope(In);
        Read.XMLTransfer(false, TXmlNode());
    }
    EXPECT_TRUE(In.AtEnd());
    EXPECT_EQ(Read.SCCORef(), QStringLiteral("kept"));
}

} // namespace
