// The electronic bill document, its certificates and its sort order: where
// a new one starts, the setters' rules, and the stored form on both sides of
// each version gate.

#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "export/billmodel/jbill.h"
#include "export/billmodel/jbillsort.h"
#include "export/options/billexportoptions.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Tests build documents as locals on a fixture that supplies the application and a recorder of UI
// calls. SetAll and ExpectAll work as a pair: the first moves settings off their starting values,
// the second states which of them survive a file of a given version. Between the two, a document
// is written and read back at one streaming version, either as bytes through a StreamingScope or
// as XML under a version set by hand. A new saved setting therefore needs a line in both helpers
// and versions on both sides of its gate in the lists.
class JBill : public ::testing::Test
{
protected:
    // The count runs from the start of the test, so later checks take a value before the step and
    // compare the difference.
    int Changes() const { return int(UI.Calls.count(QStringLiteral("ChangeData"))); }

    // Members are built in this order and destroyed in reverse, so App exists before UI and
    // outlives it.
    TTestKarvell App;
    TRecordingUI UI;
};

TEST_F(JBill, ANewDocument)
{
    TJBill D;
    EXPECT_EQ(D.ClassName(), QStringLiteral("TJBill"));
    EXPECT_TRUE(D.GroupByPhases());
    EXPECT_FALSE(D.GroupByParties());
    EXPECT_EQ(D.StartNumberingAt(), 1);
    EXPECT_TRUE(D.IncludeChronology());
    EXPECT_TRUE(D.UsePresetCertificates());
    EXPECT_TRUE(D.ExportFeeEarnerInfo());
    EXPECT_TRUE(D.CDFeeOnSuccessFee()); // from the bill export options
    EXPECT_TRUE(D.SuccessFeeOnSAS());   // always, whatever is stored
    EXPECT_EQ(D.JBillSort()->SortType(), jbsTemplateDefault);
    const TJBillCertificates* C = D.CustomCertificates();
    EXPECT_EQ(C->Count(), 0);
    EXPECT_EQ(C->Certify(), QStringLiteral("I certify that"));
    EXPECT_EQ(C->Signature(), QStringLiteral("Signed......."));
    EXPECT_EQ(C->Signatory(), QStringLiteral("<Signatory>"));
}

TEST_F(JBill, SettersAndThePerExportSwitches)
{
    TJBill D;
    D.SetUsePresetCertificates(false);
    EXPECT_EQ(Changes(), 1);
    // Setting the value already held reports no change, so the count stays at 1.
    D.SetUsePresetCertificates(false);
    EXPECT_EQ(Changes(), 1);
    EXPECT_FALSE(D.UsePresetCertificates());

    // The grade and the period cannot both be the third description.
    D.SetGradeUseCategory(gctDescription3);
    const int Before = Changes();
    // The refused setting still reports a change, although the value stays false.
    D.SetPeriodUseCategory3(true);
    EXPECT_EQ(Changes(), Before + 1);
    EXPECT_FALSE(D.PeriodUseCategory3());
    // Freeing the third description does not bring the refused choice back; the period has to be
    // set again.
    D.SetGradeUseCategory(gctDescription2);
    EXPECT_FALSE(D.PeriodUseCategory3());
    D.SetPeriodUseCategory3(true);
    EXPECT_TRUE(D.PeriodUseCategory3());

    D.SetGroupByParties(true);
    EXPECT_TRUE(D.GroupByParties());
    // Grouping by parties depends on grouping by phases, so switching phases off clears it too.
    D.SetGroupByPhases(false);
    EXPECT_FALSE(D.GroupByParties());

    // Text that is not wholly a number leaves the start at 1, while leading zeros are accepted, so
    // "007" gives 7.
    D.SetStartNumberingAtStr(QStringLiteral("12a"));
    EXPECT_EQ(D.StartNumberingAt(), 1);
    D.SetStartNumberingAtStr(QStringLiteral("007"));
    EXPECT_EQ(D.StartNumberingAt(), 7);

    D.SetJBillType(jbtCOP);
    D.SetWantLimitation(false);
    D.SetWantCertificates(true);
    // Clear puts the type and the limitation switch back, but not the certificates switch.
    D.Clear();
    EXPECT_EQ(D.JBillType(), jbtIP);
    EXPECT_TRUE(D.WantLimitation());
    EXPECT_TRUE(D.WantCertificates()); // kept until the next export sets it
    EXPECT_EQ(D.NextConsecutiveNumber(), 0);
}

TEST_F(JBill, CertificatesKeepTheirConjunctionsBesideThem)
{
    TJBillCertificates C;
    C.Add(QStringLiteral("A"), QStringLiteral("and"));
    C.Add(QStringLiteral("B"), QStringLiteral("or"));
    C.Insert(5, QStringLiteral("C"), QString()); // outside: appended
    // The list is now Z, A, B, C. Moving index 1 down swaps A with B, giving Z, B, A, C, and Move
    // returns A's new index, 2. The conjunction "and" has to travel with A.
    C.Insert(0, QStringLiteral("Z"), QStringLiteral("but"));
    EXPECT_EQ(C.Count(), 4);
    EXPECT_EQ(C.GetDescription(0), QStringLiteral("Z"));
    EXPECT_EQ(C.GetDescription(3), QStringLiteral("C"));
    EXPECT_EQ(C.Move(1, false), 2);
    EXPECT_EQ(C.GetDescription(2), QStringLiteral("A"));
    EXPECT_EQ(C.GetConjunction(2), QStringLiteral("and"));
    const int Before = Changes();
    EXPECT_EQ(C.Move(0, true), 0); // stays first, still a change
    EXPECT_EQ(C.Move(3, false), 3);
    EXPECT_EQ(Changes(), Before + 2);
    // Move and Delete tolerate an index outside the list: Move hands it back and Delete removes
    // nothing. The accessors below throw instead; with three certificates left, the valid indexes
    // are 0 to 2.
    EXPECT_EQ(C.Move(9, true), 9);
    C.Delete(9);
    C.Delete(0);
    EXPECT_EQ(C.Count(), 3);
    EXPECT_THROW(C.GetDescription(3), EkrListRangeError);
    EXPECT_THROW(C.PutConjunction(-1, QString()), EkrListRangeError);
}

TEST_F(JBill, TheSortOrderAndItsFields)
{
    TJBillSort Sort;
    EXPECT_EQ(Sort.CustomCount(), 0);
    // Reading a place that holds no field gives jbsfNone and does not throw.
    EXPECT_EQ(Sort.GetCustomField(0), jbsfNone);
    // Setting place 3 of an empty list makes four places, which show in the count only once the
    // sort type is custom.
    Sort.SetCustomField(3, jbsfDate);
    EXPECT_EQ(Sort.CustomCount(), 0); // not custom: the fields are kept aside
    Sort.SetSortType(jbsCustom);
    ASSERT_EQ(Sort.CustomCount(), 4);
    EXPECT_EQ(Sort.GetCustomField(3), jbsfDate);
    // Setting jbsfNone cuts the list at that place, so of the four places only place 0 remains.
    Sort.SetCustomField(1, jbsfNone);
    EXPECT_EQ(Sort.CustomCount(), 1);

    // Field names match without regard to case: "date" selects jbsfDate.
    Sort.SetCustomFieldName(0, QStringLiteral("date"));
    Sort.SetCustomField(3, jbsfNone); // grows to four places, then cuts to three
    EXPECT_EQ(Sort.CustomCount(), 3);
    EXPECT_EQ(Sort.GetCustomField(0), jbsfDate);
    Sort.SetCustomField(1, jbsfPhase);
    Sort.SetCustomField(2, jbsfNone);
    QStringList List;
    // A place is offered its own field but not those used at other places. Place 0 keeps Date and
    // loses Phase, which place 1 holds; place 2, past the end, loses both. The list is refilled on
    // each call, not added to.
    Sort.AvailableFields(0, List);
    EXPECT_EQ(List, (QStringList{"None", "Activity/Expense", "Comm Method", "Date", "LTM", "Part", "Party", "Task"}));
    Sort.AvailableFields(2, List);
    EXPECT_EQ(List, (QStringList{"None", "Activity/Expense", "Comm Method", "LTM", "Part", "Party", "Task"}));
    // An unknown name counts as jbsfNone, and at place 0 that cuts the whole list.
    Sort.SetCustomFieldName(0, QStringLiteral("no such field"));
    EXPECT_EQ(Sort.CustomCount(), 0);
}

// Every saved setting away from where a new document starts.
void SetAll(TJBill& D)
{
    D.SetColourType(cbcBW);
    D.SetCertificateGroup(QStringLiteral("Group"));
    D.SetUsePresetCertificates(false);
    // Two certificates are added so that the reader's count and the second one's conjunction can
    // both be checked.
    D.CustomCertificates()->Add(QStringLiteral("first"), QString());
    D.CustomCertificates()->Add(QStringLiteral("second"), QStringLiteral("and"));
    D.CustomCertificates()->SetSignatory(QStringLiteral("A Person"));
    D.SetExportFeeEarnerInfo(false);
    D.SetLTMSort(lstGrade);
    D.SetDontExportEntryNoAndAllocationPercentage(true);
    D.SetStartNumberingAt(20);
    D.SetGroupStandardItems(true);
    D.SetTreatEmailsAsLetters(true);
    D.SetDisbDatePreference(ddtInvoiceDate);
    D.SetIncludeChronology(false);
    D.JBillSort()->SetSortType(jbsCustom);
    D.JBillSort()->SetCustomField(0, jbsfTask);
    D.JBillSort()->SetCustomField(1, jbsfParty);
    D.SetCounselNameAsExternalParty(true);
    D.SetExpertPayeeAsExternalParty(true);
    D.SetCounselExpertExternalPartyOverwritesPartyName(true);
    D.SetNoSFOnCDFee(true);
    D.SetPeriodUseCategory3(true);
    D.SetDontExportEstimatedMarker(true);
    D.SetUseSimplifiedBudget(true);
    D.SetGradeUseCategory(gctDescription3); // after the period, which it would block
}

// What a document read from a file of the version holds.
void ExpectAll(const TJBill& D, int Version)
{
    // From its gate on, a setting reads as SetAll left it; below the gate it keeps the value of a
    // new document. The version streamed into each check tells a failure in one pass of a loop
    // from another.
    EXPECT_EQ(D.ColourType(), Version >= 203 ? cbcBW : cbcColour) << Version;
    EXPECT_EQ(D.CertificateGroup(), Version >= 203 ? QStringLiteral("Group") : QString()) << Version;
    // SetAll turns this off and a new document has it on, so the comparison runs the other way:
    // true below the gate. The fee earner and chronology checks do the same.
    EXPECT_EQ(D.UsePresetCertificates(), Version < 208) << Version;
    EXPECT_EQ(D.CustomCertificates()->Count(), Version >= 208 ? 2 : 0) << Version;
    if (Version >= 208) {
        EXPECT_EQ(D.CustomCertificates()->GetConjunction(1), QStringLiteral("and"));
        EXPECT_EQ(D.CustomCertificates()->Signatory(), QStringLiteral("A Person"));
    }
    EXPECT_EQ(D.ExportFeeEarnerInfo(), Version < 211) << Version;
    EXPECT_EQ(D.GradeUseCategory(), Version >= 211 ? gctDescription3 : gctDescription2) << Version;
    EXPECT_EQ(D.LTMSort(), Version >= 212 ? lstGrade : lstFeeEarner) << Version;
    EXPECT_EQ(D.DontExportEntryNoAndAllocationPercentage(), Version >= 221) << Version;
    EXPECT_EQ(D.StartNumberingAt(), Version >= 226 ? 20 : 1) << Version;
    EXPECT_EQ(D.GroupStandardItems(), Version >= 235) << Version;
    // This gate is exclusive: a file of version 240 does not hold the setting, 241 is the first
    // that does.
    EXPECT_EQ(D.TreatEmailsAsLetters(), Version > 240) << Version;
    EXPECT_EQ(D.DisbDatePreference(), Version >= 247 ? ddtInvoiceDate : ddtDatePaid) << Version;
    EXPECT_EQ(D.IncludeChronology(), Version < 248) << Version;
    // The count is 0 unless the sort type is custom, so 2 also shows that the type was read.
    EXPECT_EQ(D.JBillSort()->CustomCount(), Version >= 254 ? 2 : 0) << Version;
    if (Version >= 254)
        EXPECT_EQ(D.JBillSort()->GetCustomField(1), jbsfParty);
    EXPECT_EQ(D.CounselNameAsExternalParty(), Version >= 256) << Version;
    EXPECT_EQ(D.NoSFOnCDFee(), Version >= 256) << Version;
    EXPECT_EQ(D.DontExportEstimatedMarker(), Version >= 258) << Version;
    EXPECT_EQ(D.UseSimplifiedBudget(), Version >= 279) << Version;
}

// The fixture is already a Test, so only the parameter interface is added to it.
class JBillBody : public JBill, public ::testing::WithParamInterface<int>
{
};

TEST_P(JBillBody, KeepsWhatItsVersionHolds)
{
    const int Version = GetParam();
    TJBill D;
    SetAll(D);
    kr::ByteStream Out;
    {
        kr::StreamingScope Scope(Out, Version);
        // An empty node sends the transfer to the open byte stream instead of XML; the flag is
        // true to write and false to read.
        D.XMLTransfer(true, TXmlNode());
    }
    TJBill Read;
    kr::ByteStream In(Out.Data());
    {
        kr::StreamingScope Scope(In, Version);
        Read.XMLTransfer(false, TXmlNode());
    }
    // Values alone could match while bytes are left over; reaching the end shows that reader and
    // writer agree on the body's length at this version.
    EXPECT_TRUE(In.AtEnd());
    ExpectAll(Read, Version);
}

// The body holds wide text from 220 on; the earlier gates are in XML below.
INSTANTIATE_TEST_SUITE_P(AroundTheGates, JBillBody,
                         ::testing::Values(220, 221, 226, 234, 235, 240, 241, 247, 248, 253, 254, 256, 258,
                                           278, 279));

TEST_F(JBill, XmlOfEarlierVersionsKeepsWhatTheyHold)
{
    TJBill D;
    SetAll(D);
    for (const int Version : {202, 203, 207, 208, 210, 211, 212, kr::CurrentDataVersion}) {
        // A fresh document for each version keeps keys written in one pass from being read in the
        // next.
        TXmlDocument Document;
        TXmlNode Root = Document.CreateRoot("JBill");
        kr::Streaming().SetStreamingVersion(Version);
        D.XMLTransfer(true, Root);
        TJBill Read;
        Read.XMLTransfer(false, Root);
        // The streaming version is shared state, so it goes back to the current one before the
        // checks and the next pass.
        kr::Streaming().SetStreamingVersion(kr::CurrentDataVersion);
        ExpectAll(Read, Version);
    }
}

TEST_F(JBill, XmlKeysAndWhatAMissingKeyReads)
{
    TJBill D;
    D.SetStartNumberingAt(0);
    D.SetTreatEmailsAsLetters(true);
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("JBill");
    D.XMLTransfer(true, Root);
    // Zero is not written, and a missing key reads as zero rather than as a new document's 1, so
    // the value still survives the round trip.
    EXPECT_FALSE(Root.FindChild("StartNumberingAt"));
    // The retired slot of the same name does not wipe the live choice.
    EXPECT_EQ(Root.FindChild("TreatEmailsAsLetters").Text(), QStringLiteral("true"));
    EXPECT_EQ(Root.FindChild("Certify").Text(), QStringLiteral("I certify that"));
    EXPECT_TRUE(Root.FindChild("SortType"));
    TJBill Read;
    Read.XMLTransfer(false, Root);
    EXPECT_EQ(Read.StartNumberingAt(), 0);
    EXPECT_TRUE(Read.TreatEmailsAsLetters());

    // A count of two with no second certificate gives an empty second.
    TXmlDocument Short;
    TXmlNode ShortRoot = Short.CreateRoot("JBill");
    ShortRoot.AppendChild("Count").SetText(QStringLiteral("2"));
    ShortRoot.AppendChild("Cert0").SetText(QStringLiteral("only"));
    TJBill FromShort;
    FromShort.XMLTransfer(false, ShortRoot);
    // This has to stop the test on failure, since GetDescription throws for an index past the end.
    ASSERT_EQ(FromShort.CustomCertificates()->Count(), 2);
    EXPECT_EQ(FromShort.CustomCertificates()->GetDescription(0), QStringLiteral("only"));
    EXPECT_EQ(FromShort.CustomCertificates()->GetDescription(1), QString());
    // A missing text key reads as empty and replaces the standard wording of a new document.
    EXPECT_EQ(FromShort.CustomCertificates()->Certify(), QString());
}

TEST_F(JBill, ACertificateCountBeyondTheBodyIsAReadError)
{
    TJBill D;
    kr::ByteStream Out;
    {
        kr::StreamingScope Scope(Out);
        D.XMLTransfer(true, TXmlNode());
    }
    kr::ByteStream Head;
    {
        kr::StreamingScope Scope(Head);
        // The qualified call writes the base class's part alone, which measures where this class's
        // own fields begin.
        D.TExportingDocument::XMLTransfer(true, TXmlNode());
    }
    // After the document's own options: the colour, the empty group, the
    // preset switch and the three texts, then the count.
    qsizetype At = Head.Size() + 1 + 4 + 1;
    // Each text takes a four-byte length and two bytes per character: 14, 13 and 11 characters
    // give 32, 30 and 26 bytes, so the count lies 94 bytes after the head.
    for (const QString& Text : {QStringLiteral("I certify that"), QStringLiteral("Signed......."),
                                QStringLiteral("<Signatory>")})
        At += 4 + 2 * Text.size();
    QByteArray Bytes = Out.Data();
    // The document has no certificates, so its count must be four zero bytes here. If the layout
    // shifts, the test stops before overwriting some other field.
    ASSERT_EQ(Bytes.mid(At, 4), QByteArray(4, '\0'));
    // Lowest byte first, this is 2147483647, the largest signed 32-bit count, with no certificates
    // behind it.
    Bytes.replace(At, 4, QByteArray("\xff\xff\xff\x7f", 4));
    TJBill Read;
    kr::ByteStream In(Bytes);
    kr::StreamingScope Scope(In);
    EXPECT_THROW(Read.XMLTransfer(false, TXmlNode()), EkrStreamReadError);
}

} // namespace
