// The bill documents in the case details: once registered, the case details
// make them in their slots and carry them through their own stored forms.

#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/jbill.h"
#include "export/billmodel/jbillsort.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// The static helpers cast whatever the case details return to the concrete bill classes, so an
// empty slot, or one holding another class, reads as null.
class BillDocumentsInCaseDetails : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both registrations run before a test body builds its first TCaseDetails, because the
        // slots are filled from the registered classes.
        RegisterModelClasses();
        RegisterBillModelClasses();
    }

    static TExportingBill* Bill(const TCaseDetails& D) { return dynamic_cast<TExportingBill*>(D.ExportingBill()); }
    static TJBill* JBill(const TCaseDetails& D) { return dynamic_cast<TJBill*>(D.JBill()); }

    // The values differ from what a new document holds, so a setting lost on the way shows up: a
    // fresh electronic bill numbers from 1, for instance, and this one from 30.
    static void Fill(TCaseDetails& D)
    {
        Bill(D)->SetEnhMarker(QStringLiteral("+"));
        Bill(D)->SetStartNumberingAt(9);
        Bill(D)->DocsProperties()->SetScheduleThreshold(4);
        Bill(D)->SetBlankDisbMark(true);
        JBill(D)->SetStartNumberingAt(30);
        JBill(D)->CustomCertificates()->Add(QStringLiteral("certified"), QString());
        JBill(D)->JBillSort()->SetSortType(jbsDatePhase);
        // This field belongs to the case details themselves. A document that read too much or too
        // little of the stream would spoil it.
        D.SetSCCORef(QStringLiteral("after the documents"));
    }

    // An ASSERT in a helper leaves the helper alone, not the calling test. The null and count
    // checks come first because the lines after them dereference the documents and read
    // certificate 0.
    static void ExpectFilled(const TCaseDetails& D)
    {
        ASSERT_NE(Bill(D), nullptr);
        ASSERT_NE(JBill(D), nullptr);
        EXPECT_EQ(Bill(D)->EnhMarker(), QStringLiteral("+"));
        EXPECT_EQ(Bill(D)->StartNumberingAt(), 9);
        EXPECT_EQ(Bill(D)->DocsProperties()->ScheduleThreshold(), 4);
        EXPECT_TRUE(Bill(D)->BlankDisbMark());
        EXPECT_EQ(JBill(D)->StartNumberingAt(), 30);
        ASSERT_EQ(JBill(D)->CustomCertificates()->Count(), 1);
        EXPECT_EQ(JBill(D)->CustomCertificates()->GetDescription(0), QStringLiteral("certified"));
        EXPECT_EQ(JBill(D)->JBillSort()->SortType(), jbsDatePhase);
        EXPECT_EQ(D.SCCORef(), QStringLiteral("after the documents"));
    }

    TTestKarvell App;
    TScriptedPrompt Prompt;
};

TEST_F(BillDocumentsInCaseDetails, HaveTheirSlots)
{
    TCaseDetails D;
    ASSERT_NE(Bill(D), nullptr);
    ASSERT_NE(JBill(D), nullptr);
    EXPECT_EQ(D.ExportingBill()->FindOwner(u"TCaseDetails"), &D);
    EXPECT_EQ(D.CLAIM1(), nullptr); // not of this library
    EXPECT_TRUE(D.ExportingBill()->ClassType().InheritsFrom(u"TExportingDocument"));
}

TEST_F(BillDocumentsInCaseDetails, TravelInTheCaseDetailsBody)
{
    TCaseDetails D;
    Fill(D);
    kr::ByteStream Out;
    {
        // An empty node inside a streaming scope sends the transfer to the byte stream. The scope
        // closes before Out.Data() is read.
        kr::StreamingScope Scope(Out);
        D.XMLTransfer(true, TXmlNode());
    }
    TCaseDetails Read;
    kr::ByteStream In(Out.Data());
    {
        kr::StreamingScope Scope(In);
        Read.XMLTransfer(false, TXmlNode());
    }
    // Reading has to use up exactly the bytes that writing made.
    EXPECT_TRUE(In.AtEnd());
    ExpectFilled(Read);
}

TEST_F(BillDocumentsInCaseDetails, TravelUnderTheirElementsInXml)
{
    TCaseDetails D;
    Fill(D);
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("CaseDetails");
    // With a real node and no streaming scope, the same call writes elements instead.
    D.XMLTransfer(true, Root);
    EXPECT_EQ(Root.FindChild("ExportingBill").FindChild("EnhMarker").Text(), QStringLiteral("+"));
    EXPECT_EQ(Root.FindChild("JBill").FindChild("Cert0").Text(), QStringLiteral("certified"));
    TCaseDetails Read;
    Read.XMLTransfer(false, Root);
    ExpectFilled(Read);
}

TEST_F(BillDocumentsInCaseDetails, ACopyOfTheDetailsTakesTheElectronicBillOnly)
{
    TCaseDetails Source;
    Fill(Source);
    TCaseDetails Copy;
    Copy.Assign(&Source);
    // The exporting bill belongs to this bill's own exports.
    EXPECT_EQ(Bill(Copy)->EnhMarker(), QStringLiteral("*"));
    EXPECT_FALSE(Bill(Copy)->BlankDisbMark());
    // Of the electronic bill a copy takes the blank-line options.
    JBill(Source)->SetBlankDatesToTop(true);
    // The second Assign goes onto a copy already filled once. The start number stays 1 although
    // the source has 30.
    Copy.Assign(&Source);
    EXPECT_TRUE(JBill(Copy)->BlankDatesToTop());
    EXPECT_EQ(JBill(Copy)->StartNumberingAt(), 1);
}

} // namespace
