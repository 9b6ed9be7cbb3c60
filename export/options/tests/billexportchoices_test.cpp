// The per-bill export choices: creation values, the template lists, copying
// and merging, the stored forms with their version gates and the renames of
// saved template names.

#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"
#include "core/framework/ui.h"
#include "export/options/billexportchoices.h"
#include "export/options/exportoptionsclasses.h"
#include "export/options/tests/taggedchoices.h"
#include "tests/support/transfertesting.h"
#include "tests/support/taggedform.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// A name of its own: the global TBillExportOptions is another class.
using TChoices = krBillExportOptions::TBillExportOptions;
using namespace kr::test;

// App is a member, so every test gets a fresh application object, already built when SetUp
// registers the classes.
class BillExportChoices : public ::testing::Test
{
protected:
    void SetUp() override { RegisterExportOptionsClasses(); }
    TTestKarvell App;
};

// Every switch flipped from its creation value and every text its own.
void FillChoices(TChoices& O)
{
    // The values are chosen to expose mistakes. A switch that is skipped in a copy or a read keeps
    // its creation value and shows up, and since all the template texts differ, two swapped fields
    // show up as well.
    O.SetCasePlan(true);
    O.SetBreakdown(true);
    O.SetBill(true);
    O.SetCLAIM1(true);
    O.SetNOC(true);
    O.SetMisc(true);
    O.SetReport(true);
    O.SetSchedule(true);
    O.SetFrontSheet(true);
    // The two with-bill switches and the RTF switch are on in a new object, so flipping them means
    // switching them off.
    O.SetFrontSheetWithBill(false);
    O.SetScheduleWithBill(false);
    O.SetCLSSchedule(true);
    O.SetCostsBudget(true);
    O.SetJBill(true);
    O.SetJBillSchedule(true);
    O.SetFileTypeXLS(true);
    O.SetFileTypePDF(true);
    O.SetFileTypeRTF(false);
    O.SetCasePlanTemplate(QStringLiteral("CP"));
    O.SetBreakdownTemplate(QStringLiteral("BD"));
    O.SetBillTemplate(QStringLiteral("[B1, B2]"));
    O.SetCLAIM1Template(QStringLiteral("C1"));
    O.SetNOCTemplate(QStringLiteral("NOC"));
    O.SetReportTemplate(QStringLiteral("Rep"));
    O.SetMiscTemplate(QStringLiteral("Misc"));
    O.SetScheduleTemplate(QStringLiteral("Sch"));
    O.SetFrontSheetTemplate(QStringLiteral("FS"));
    O.SetCLSScheduleTemplate(QStringLiteral("CLS"));
    O.SetCostsBudgetTemplate(QStringLiteral("CB"));
    O.SetJBillTemplate(QStringLiteral("JB"));
    O.SetJBillScheduleTemplate(QStringLiteral("JBS"));
}

// A readable picture of every field, for comparing two records.
QString Picture(const TChoices& O)
{
    // Gives 18 switches as 0 or 1, then 13 template texts, joined by bars. The order is fixed here
    // and the literal in the first test depends on it. A new field has to be added here, or the
    // comparisons will not notice when it is lost.
    QStringList P;
    for (bool B : {O.CasePlan(), O.Breakdown(), O.Bill(), O.CLAIM1(), O.NOC(), O.Misc(), O.Report(), O.Schedule(),
                   O.FrontSheet(), O.FrontSheetWithBill(), O.ScheduleWithBill(), O.CLSSchedule(), O.CostsBudget(),
                   O.JBill(), O.JBillSchedule(), O.FileTypeXLS(), O.FileTypePDF(), O.FileTypeRTF()})
        P << (B ? QStringLiteral("1") : QStringLiteral("0"));
    P << O.CasePlanTemplate() << O.BreakdownTemplate() << O.BillTemplate() << O.CLAIM1Template() << O.NOCTemplate()
      << O.ReportTemplate() << O.MiscTemplate() << O.ScheduleTemplate() << O.FrontSheetTemplate()
      << O.CLSScheduleTemplate() << O.CostsBudgetTemplate() << O.JBillTemplate() << O.JBillScheduleTemplate();
    return P.join(u'|');
}

TEST_F(BillExportChoices, StartWithOnlyTheWithBillSwitchesAndRtfOn)
{
    TChoices O;
    // The ones stand at places 10, 11 and 18: FrontSheetWithBill, ScheduleWithBill and
    // FileTypeRTF. The bars at the end belong to the 13 empty template texts.
    EXPECT_EQ(Picture(O), QStringLiteral("0|0|0|0|0|0|0|0|0|1|1|0|0|0|0|0|0|1|||||||||||||"));
    EXPECT_EQ(O.ClassName(), QStringLiteral("TBillExportOptions"));
    ASSERT_NE(kr::FindClass(QStringLiteral("TBillExportOptions")), nullptr);
    // Constructing through the registry shows that the registered name leads to this class and not
    // to the global class that shares its name.
    auto Made = kr::FindClass(QStringLiteral("TBillExportOptions"))->Construct(nullptr);
    EXPECT_NE(dynamic_cast<TChoices*>(Made.get()), nullptr);
}

TEST_F(BillExportChoices, ParseTemplatesSplitsAtCommaAndSpaceOnly)
{
    struct Case
    {
        const char* Text;
        QStringList Names;
    };
    // The cases fix the exact separator. "A,B" stays one name because no space follows the comma,
    // and " A ,  B" loses just one comma and one space, leaving " A " and " B". A final separator
    // yields an empty last name, while an empty text or bare brackets yield no names at all. An
    // opening bracket is dropped even without a closing one.
    const Case Cases[] = {
        {"3 Column LA Bill", {QStringLiteral("3 Column LA Bill")}},
        {"[3 Column LA Bill, Front Sheet]", {QStringLiteral("3 Column LA Bill"), QStringLiteral("Front Sheet")}},
        {"A, ", {QStringLiteral("A"), QString()}},
        {"A,B", {QStringLiteral("A,B")}},
        {" A ,  B", {QStringLiteral(" A "), QStringLiteral(" B")}},
        {"", {}},
        {"[", {}},
        {"[]", {}},
        {"[A", {QStringLiteral("A")}},
    };
    for (const Case& C : Cases) {
        // The entry already in the list proves that ParseTemplates appends and does not clear.
        QStringList List{QStringLiteral("kept")};
        TChoices::ParseTemplates(List, QString::fromUtf8(C.Text));
        EXPECT_EQ(List, QStringList{QStringLiteral("kept")} + C.Names) << C.Text;
    }

    TChoices O;
    O.SetBillTemplate(QStringLiteral("[X, Y]"));
    // BillTemplates behaves differently from ParseTemplates: the old entry is gone afterwards.
    QStringList List{QStringLiteral("old")};
    O.BillTemplates(List);
    EXPECT_EQ(List, (QStringList{QStringLiteral("X"), QStringLiteral("Y")}));
}

TEST_F(BillExportChoices, FrontSheetListPutsTheFrontSheetFirst)
{
    TChoices O;
    // Only a whole name counts, in any case: "front sheet" moves to the front with its spelling
    // unchanged, "Front Sheet Extra" does not, and the other names keep their order.
    O.SetFrontSheetTemplate(QStringLiteral("Bill Summary, front sheet, Front Sheet Extra"));
    QStringList List;
    O.FrontSheetTemplates(List);
    EXPECT_EQ(List, (QStringList{QStringLiteral("front sheet"), QStringLiteral("Bill Summary"),
                                 QStringLiteral("Front Sheet Extra")}));
}

TEST_F(BillExportChoices, SettersMarkChangesExceptTheLegalAidSchedule)
{
    TChoices O;
    // The flag belongs to the UI and not to the record, so it is cleared before each part that
    // checks it.
    UI->SetDataChangedFlag(false);
    O.SetCLSSchedule(true);
    O.SetCLSScheduleTemplate(QStringLiteral("X"));
    EXPECT_FALSE(UI->DataChangedFlag());
    EXPECT_TRUE(O.CLSSchedule());
    // RTF is already on and the bill template already empty, so both calls set the value that is
    // held and must leave the flag down.
    O.SetFileTypeRTF(true); // unchanged
    O.SetBillTemplate(QString());
    EXPECT_FALSE(UI->DataChangedFlag());
    O.SetJBillSchedule(true);
    EXPECT_TRUE(UI->DataChangedFlag());
    UI->SetDataChangedFlag(false);
    O.SetReportTemplate(QStringLiteral("R"));
    EXPECT_TRUE(UI->DataChangedFlag());
}

TEST_F(BillExportChoices, AssignKeepsTheWithBillSwitchesAndMergeFillsGaps)
{
    TChoices Source;
    FillChoices(Source);
    TChoices Copy;
    Copy.Assign(&Source);
    // Source has both switches off, so finding them still on shows that Assign left them alone.
    // They are then switched off by hand so that the pictures can be compared for all the other
    // fields.
    EXPECT_TRUE(Copy.ScheduleWithBill());
    EXPECT_TRUE(Copy.FrontSheetWithBill());
    Copy.SetScheduleWithBill(false);
    Copy.SetFrontSheetWithBill(false);
    EXPECT_EQ(Picture(Copy), Picture(Source));

    TChoices Other;
    Other.SetBill(true);
    Other.SetBillTemplate(QStringLiteral("A"));
    Other.SetNOCTemplate(QStringLiteral("N"));
    // The two with-bill switches are set up crosswise: Own has true against false for the schedule
    // and false against true for the front sheet. Own's value survives in both, which rules out an
    // "or", an "and" and a plain copy.
    Other.SetScheduleWithBill(false);
    TChoices Own;
    Own.SetBillTemplate(QStringLiteral("B"));
    Own.SetFileTypeRTF(false);
    Own.SetFrontSheetWithBill(false);
    // Ordinary switches combine so that true on either side wins, as Bill and FileTypeRTF show. A
    // text is taken over only where Own's is empty: "B" stays and "N" comes in.
    Own.Merge(&Other);
    EXPECT_TRUE(Own.Bill());
    EXPECT_EQ(Own.BillTemplate(), QStringLiteral("B"));
    EXPECT_EQ(Own.NOCTemplate(), QStringLiteral("N"));
    EXPECT_TRUE(Own.FileTypeRTF());
    EXPECT_FALSE(Own.FrontSheetWithBill());
    EXPECT_TRUE(Own.ScheduleWithBill());
}

TEST_F(BillExportChoices, BodyAndXmlKeepEveryField)
{
    TChoices O;
    O.SetkrID(31);
    FillChoices(O);
    const QByteArray Body = WriteBody(O);
    TChoices FromBody;
    ReadBody(FromBody, Body);
    EXPECT_EQ(Picture(FromBody), Picture(O));
    EXPECT_EQ(FromBody.krID(), 31u);
    // Writing the read record again must give the same bytes, which would also reveal a difference
    // in a stored field that Picture does not include.
    EXPECT_EQ(WriteBody(FromBody), Body);

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("ExportOptions");
    WriteXml(O, Root);
    // The element is spelt Claim1, unlike the CLAIM1 of the accessors. Reading back alone would
    // not catch a changed name, because writer and reader could change together.
    EXPECT_EQ(Root.FindChild("Claim1").Text(), QStringLiteral("true"));
    EXPECT_EQ(Root.FindChild("JBillScheduleTemplate").Text(), QStringLiteral("JBS"));
    TChoices FromXml;
    ReadXml(FromXml, Root);
    EXPECT_EQ(Picture(FromXml), Picture(O));
}

TEST_F(BillExportChoices, XmlLeavesOutFalseSwitchesAndEmptyTexts)
{
    TChoices O;
    O.SetFileTypeRTF(false);
    O.SetFrontSheetWithBill(false);
    O.SetScheduleWithBill(false);
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("ExportOptions");
    WriteXml(O, Root);
    // With every switch off and every text empty, CreationDate is the one element allowed. The
    // loop does not demand that it is present.
    for (TXmlNode Child = Root.FirstChild(); Child; Child = Child.NextSibling())
        EXPECT_TRUE(Child.NameIs("CreationDate")) << Child.Name().toStdString();

    // A missing with-bill switch reads as false, not as the creation value.
    TChoices Read;
    // Read starts with both switches on, so this passes only if the reader assigns false for a
    // missing element instead of skipping the field.
    ReadXml(Read, Root);
    EXPECT_FALSE(Read.FrontSheetWithBill());
    EXPECT_FALSE(Read.ScheduleWithBill());
}

// Checks the gates on both sides of 206 and 264. In a body the step to 264 adds eleven bytes: one
// for JBillSchedule and ten for its template "JBS", six of them the three two-byte characters.
TEST_F(BillExportChoices, LaterKeysAreGatedOnTheStreamingVersion)
{
    TChoices O;
    FillChoices(O);
    // Two texts of three wide units and a switch from 264, three switches from 206.
    EXPECT_EQ(WriteBody(O, 264).size(), WriteBody(O, 263).size() + 1 + 4 + 6);
    // Three bytes more, one for each of the file type switches XLS, PDF and RTF.
    EXPECT_EQ(WriteBody(O, 206).size(), WriteBody(O, 205).size() + 3);

    // The XML is written without naming a version, so the version passed to the reader decides
    // what is taken. FillChoices switches RTF off, so at 205 it still shows the creation value
    // true, and from 206 the missing element turns it off.
    for (int Version : {205, 206, 263, 264}) {
        TXmlDocument Document;
        TXmlNode Root = Document.CreateRoot("ExportOptions");
        WriteXml(O, Root);
        TChoices Read;
        ReadXml(Read, Root, Version);
        EXPECT_EQ(Read.FileTypeRTF(), Version < 206) << Version;
        EXPECT_EQ(Read.FileTypePDF(), Version >= 206) << Version;
        EXPECT_EQ(Read.FileTypeXLS(), Version >= 206) << Version;
        EXPECT_EQ(Read.JBillSchedule(), Version >= 264) << Version;
        EXPECT_EQ(Read.JBillScheduleTemplate().isEmpty(), Version < 264) << Version;

    }
    // Bodies below version 220 hold one-byte texts, so only the later gate
    // is read back from a body.
    for (int Version : {263, 264}) {
        TChoices FromBody;
        ReadBody(FromBody, WriteBody(O, Version), Version);
        EXPECT_FALSE(FromBody.FileTypeRTF()) << Version;
        EXPECT_EQ(FromBody.JBillSchedule(), Version >= 264) << Version;
        EXPECT_EQ(FromBody.JBillScheduleTemplate().isEmpty(), Version < 264) << Version;
        EXPECT_EQ(FromBody.JBillTemplate(), QStringLiteral("JB"));
    }
}

TEST_F(BillExportChoices, TransferRenamesRetiredElectronicBillNames)
{
    TChoices O;
    // The text is a list, and each name in it is replaced separately while the separator stays.
    O.SetJBillTemplate(QStringLiteral("New Bill (Precedent AB), New Bill (Precedent S v2 Alt)"));
    O.SetCasePlanTemplate(QStringLiteral("CCFS Leading Counsel Case Plan (June 2019)"));
    TChoices Read;
    ReadBody(Read, WriteBody(O));
    EXPECT_EQ(Read.JBillTemplate(), QStringLiteral("New Bill (Precedent S), Precedent S v2 Alt"));
    EXPECT_EQ(Read.CasePlanTemplate(), QStringLiteral("CCFS Leading Counsel Case Plan (July 2019)"));

    TChoices Other;
    // Here the match is case-sensitive: the same name in small letters comes back unchanged. The
    // renames of the older tagged form, tested further down, ignore case.
    Other.SetJBillTemplate(QStringLiteral("new bill (precedent ab)"));
    TChoices ReadOther;
    ReadBody(ReadOther, WriteBody(Other));
    EXPECT_EQ(ReadOther.JBillTemplate(), QStringLiteral("new bill (precedent ab)"));
}

TEST_F(BillExportChoices, OlderTaggedFormByVersion)
{
    // The versions surround the points where fields join the form: 62 and 63 for the notice and
    // report, 66 for the front sheet, 67 for the with-bill switch, then 97, 135 and 189. A field
    // that is absent from a version must keep its creation value.
    for (int Version : {34, 62, 63, 66, 67, 97, 135, 189, 200}) {
        TChoices O;
        ReadTagged(O, TaggedChoices(Version, QStringLiteral("3 column cls bill")), Version);
        EXPECT_EQ(O.krID(), 12u);
        EXPECT_TRUE(O.Bill() && O.CLAIM1() && O.CasePlan() && O.Breakdown());
        EXPECT_EQ(O.BillTemplate(), QStringLiteral("3 Column LA Bill")) << Version;
        // The same name is expected twice, so the renaming does not reduce the list to distinct
        // names.
        EXPECT_EQ(O.CLAIM1Template(), QStringLiteral("CCMS XML File, CCMS XML File"));
        EXPECT_EQ(O.NOC(), Version >= 63);
        EXPECT_EQ(O.ReportTemplate(), Version >= 63 ? QStringLiteral("Rep") : QString());
        EXPECT_EQ(O.FrontSheetTemplate(), Version >= 66 ? QStringLiteral("FS") : QString());
        // This runs the other way from its neighbours: below 67 the creation value true remains,
        // and from 67 the stored false replaces it.
        EXPECT_EQ(O.ScheduleWithBill(), Version < 67);
        EXPECT_EQ(O.CLSSchedule(), Version >= 97);
        EXPECT_EQ(O.CostsBudgetTemplate(), Version >= 135 ? QStringLiteral("CB") : QString());
        EXPECT_EQ(O.JBill(), Version >= 189);
        // Never in this form
        EXPECT_TRUE(O.FileTypeRTF());
        EXPECT_FALSE(O.FileTypePDF());
        EXPECT_FALSE(O.JBillSchedule());
    }
}

TEST_F(BillExportChoices, OlderBillNamesAreRenamedInTableOrder)
{
    // The second case shows that names inside a bracketed list are replaced one by one and the
    // brackets are kept. The fourth shows that a match in any case takes the spelling of the new
    // name, and the last that an unknown name passes through untouched.
    const std::pair<const char*, const char*> Cases[] = {
        {"4 Column IP-CLS Traditional CPR Family Fixed Fee Bill", "4 Column IP-LA Traditional CPR Family Fixed Fee Bill"},
        {"[3 Column Bill, N258A - LSC only]", "[3 Column LA Bill, N258A - LAA only]"},
        {"Schedule of IP costs at CLS rates", "Schedule of IP costs at LA rates"},
        {"6 COLUMN IP-CLS BILL", "6 Column IP-LA Bill"},
        {"Unknown Template", "Unknown Template"},
    };
    for (const auto& [Old, New] : Cases) {
        TChoices O;
        ReadTagged(O, TaggedChoices(62, QString::fromUtf8(Old)), 62);
        EXPECT_EQ(O.BillTemplate(), QString::fromUtf8(New)) << Old;
    }
}

TEST_F(BillExportChoices, TruncatedTaggedFormRaisesTheReadError)
{
    const QByteArray Whole = TaggedChoices(189, QStringLiteral("B")).Data();
    // The cuts fall near the start, in the middle and one byte before the end, so even a single
    // missing byte has to raise the error. The 3 is written as qsizetype because all the elements
    // of the braced list must have one type.
    for (qsizetype Cut : {qsizetype(3), Whole.size() / 2, Whole.size() - 1}) {
        kr::ByteStream In(Whole.left(Cut));
        TChoices O;
        // LoadFromStream is called directly with the version the data was built for, so the
        // shortened stream is the only thing that can make the read fail.
        EXPECT_THROW(O.LoadFromStream(In, 189), EkrStreamReadError) << Cut;
    }
}

} // namespace
