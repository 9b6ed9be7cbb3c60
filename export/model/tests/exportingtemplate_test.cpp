// The template base: its defaults, the marking setters, the settings file
// (layout, what is and is not read back, the old layout, other names,
// unsafe names, unreadable and unwritable files), the funding flags around
// an export, its token answers, the settings it hands the RTF writer and
// the court heading it prints.

#include "core/framework/classinfo.h"
#include "core/framework/krxml.h"
#include "export/model/exportingcasepartyitem.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingschitem.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportoptions.h"
#include "export/options/breakdownexportoptions.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "writers/rtfengine.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kr::test::Q;

// A template family as the tests need it: a kind and a class name.
template <TExportTemplateKind Kind>
class KindTemplate : public TExportingTemplate
{
public:
    KindTemplate(const QString& Name, const QString& Location, bool CLS = true, bool IP = true)
        : TExportingTemplate(Name, Q("Group"), Location, CLS, IP, false, false, false, Q("Preview"))
    {
    }
    // Each kind gets its own static object, made on first use. The name in it becomes the root
    // element of the settings file, so bill and breakdown files can be told apart.
    static const TkrClassInfo& StaticClass()
    {
        static const TkrClassInfo Info{Kind == etkBill ? "T3ColTable" : "TBreakdownTemplate",
                                       &TExportingTemplate::StaticClass(), nullptr};
        return Info;
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    TExportTemplateKind ExportTemplateKind() const override { return Kind; }
};
using ColumnBillTemplate = KindTemplate<etkBill>;
using BreakdownTemplate = KindTemplate<etkBreakdown>;

// Each test gets its own temporary folder, removed afterwards, so no settings file is carried over
// from one test to the next. Messages to the user end up in Prompts instead of a dialog.
class ExportingTemplate : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test writes to a folder
    // that wasn't made.
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }

    QString Path(const QString& Name) const { return Dir.filePath(Name + Q(".xml")); }
    // A file that is missing or can't be opened gives empty bytes, which fail the checks made on
    // the content.
    QByteArray Bytes(const QString& Name) const
    {
        QFile File(Path(Name));
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    // The fatal check leaves only this function; the test itself goes on and fails at its later
    // checks.
    void Write(const QString& Name, const QByteArray& Content) const
    {
        QFile File(Path(Name));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Content);
    }
    static TXmlNode Child(const TXmlDocument& Doc, const char* Name) { return Doc.Root().FindChild(Name); }

    TTestKarvell Karvell;
    TScriptedPrompt Prompts;
    QTemporaryDir Dir;
};

// No settings file exists yet, so what the template holds here are the defaults, and reading no
// file must not mark it as changed.
TEST_F(ExportingTemplate, NewTemplateHasTheDefaults)
{
    auto T = CreateExportingTemplate<ColumnBillTemplate>(Q("Bill"), Dir.path());
    EXPECT_EQ(T->DefaultFontName(), Q("Times New Roman"));
    EXPECT_EQ(T->DefaultFontSize(), 22);
    EXPECT_EQ(T->PaperWidth(), 11907);
    EXPECT_EQ(T->PaperHeight(), 16834);
    for (int32_t Margin : {T->LeftMargin(), T->RightMargin(), T->TopMargin(), T->BottomMargin(), T->HeaderMargin(),
                           T->FooterMargin()})
        EXPECT_EQ(Margin, 283);
    EXPECT_EQ(T->CellPadding(), 100);
    EXPECT_EQ(T->Orientation(), poPortrait);
    EXPECT_FALSE(T->HasChanged());
    EXPECT_TRUE(T->ISCLS());
    EXPECT_TRUE(T->IsCLSandIP());
    EXPECT_EQ(T->SettingsFilePath(), Path(Q("Bill")));

    struct Case { int32_t Width, Height; TPageOrientation Expected; };
    // The orientation is worked out from the two sizes: only a width greater than the height is
    // landscape, so a square page is portrait.
    for (const Case& C : {Case{16834, 11907, poLandscape}, Case{11907, 11907, poPortrait},
                          Case{11907, 16834, poPortrait}}) {
        T->SetPaperWidth(C.Width);
        T->SetPaperHeight(C.Height);
        EXPECT_EQ(T->Orientation(), C.Expected) << C.Width << " x " << C.Height;
    }
}

// The mark says there is something to save. A setter compares first, so setting 283 over 283
// leaves it off and 300 turns it on.
TEST_F(ExportingTemplate, OnlyAChangedValueMarksTheTemplate)
{
    ColumnBillTemplate T(Q("Bill"), Dir.path());
    T.SetLeftMargin(283);
    T.SetDefaultFontName(Q("Times New Roman"));
    EXPECT_FALSE(T.HasChanged());
    T.SetLeftMargin(300);
    EXPECT_TRUE(T.HasChanged());
    // The kind and funding setters never mark.
    T.SetHasChanged(false);
    // This does change the value, from true to false, and still leaves the template unmarked.
    T.SetISCLS(false);
    T.SetIsForm(true);
    EXPECT_FALSE(T.HasChanged());
}

// Writes a template, checks the raw file, then reads it into a second template of the same name
// and folder.
TEST_F(ExportingTemplate, SettingsFileHasTheLayoutAndReadsBack)
{
    ColumnBillTemplate T(Q("Bill"), Dir.path());
    T.SetDefaultFontName(Q("Arial"));
    T.SetDefaultFontSize(20);
    T.SetTopMargin(500);
    T.SetCellPadding(60);
    T.SetFormShading(true);
    T.SetHidden(true);
    // The dash is not ASCII but does exist in windows-1252, the encoding the file declares, so it
    // has to come back unchanged. The braces and the backslash must survive as typed too.
    T.SetFooterText(Q("{\\b Typed} footer \u2013 {x}"));
    TExportPhrase* Court = T.ExportOptions()->BillEP()->FSCourt();
    Court->SetPhrase(Q("In the court of {x}"));
    // Without this flag the phrase would not count as the template's own and would not be stored.
    Court->SetUseLocal(true);
    ASSERT_TRUE(T.SaveUserSettings());
    EXPECT_FALSE(T.HasChanged());

    const QByteArray Raw = Bytes(Q("Bill"));
    EXPECT_TRUE(Raw.startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?>")) << Raw.left(60).constData();
    EXPECT_TRUE(Raw.contains("<!--Karvell Export Template Settings - Alter at your own risk!-->"));
    // The warning comes before the root element, where someone opening the file by hand sees it
    // first.
    EXPECT_LT(Raw.indexOf("<!--"), Raw.indexOf("<T3ColTable"));
    TXmlDocument Doc;
    Doc.LoadFromBytes(Raw);
    EXPECT_TRUE(Doc.Root().NameIs("T3ColTable", Qt::CaseSensitive));
    EXPECT_EQ(Child(Doc, "CLS").Text(), Q("true"));
    EXPECT_EQ(Child(Doc, "DefaultFontName").Text(), Q("Arial"));
    const TXmlNode Phrases = Child(Doc, "ExportPhrases");
    EXPECT_TRUE(Phrases.FindChild("Properties"));
    EXPECT_TRUE(Phrases.FindChild("GeneralExport"));
    ASSERT_TRUE(Phrases.FindChild("BillExport"));
    EXPECT_FALSE(Phrases.FindChild("BreakdownExport"));
    // Only the phrase the template overrides is stored.
    EXPECT_TRUE(Phrases.FindChild("BillExport").FindChild(Q("ItemID%1").arg(Court->ID())));
    EXPECT_FALSE(Phrases.FindChild("BillExport").FindChild(Q("ItemID%1").arg(T.ExportOptions()->BillEP()->FSCaseNo()->ID())));

    // This way of making a template reads the settings file, which the plain constructor used
    // above does not.
    auto Again = CreateExportingTemplate<ColumnBillTemplate>(Q("Bill"), Dir.path());
    EXPECT_EQ(Again->DefaultFontName(), Q("Arial"));
    EXPECT_EQ(Again->DefaultFontSize(), 20);
    EXPECT_EQ(Again->TopMargin(), 500);
    EXPECT_EQ(Again->CellPadding(), 60);
    EXPECT_TRUE(Again->FormShading());
    EXPECT_TRUE(Again->Hidden());
    EXPECT_EQ(Again->FooterText(), Q("{\\b Typed} footer \u2013 {x}"));
    EXPECT_TRUE(Again->HeaderText().isEmpty());
    EXPECT_FALSE(Child(Doc, "HeaderText")) << "no element for a text never typed";
    EXPECT_FALSE(Again->HasChanged());
    EXPECT_TRUE(Again->ExportOptions()->BillEP()->FSCourt()->UseLocal());
    EXPECT_EQ(Again->ExportOptions()->BillEP()->FSCourt()->InternalPhrase(), Q("In the court of {x}"));
}

// The kind of template picks the phrase section: a breakdown stores BreakdownExport and no
// BillExport, the opposite of the bill above.
TEST_F(ExportingTemplate, BreakdownCarriesItsOwnSectionOnly)
{
    BreakdownTemplate T(Q("Breakdown"), Dir.path());
    ASSERT_TRUE(T.SaveUserSettings());
    TXmlDocument Doc;
    Doc.LoadFromBytes(Bytes(Q("Breakdown")));
    EXPECT_TRUE(Doc.Root().NameIs("TBreakdownTemplate", Qt::CaseSensitive));
    const TXmlNode Phrases = Child(Doc, "ExportPhrases");
    EXPECT_TRUE(Phrases.FindChild("BreakdownExport"));
    EXPECT_FALSE(Phrases.FindChild("BillExport"));
}

// The file contradicts what the template was made with. The margin of 900 is taken, which proves
// the file was read, while flags, group and start number keep the values they had.
TEST_F(ExportingTemplate, FundingFlagsAndRegistryValuesAreNotReadFromTheFile)
{
    Write(Q("Bill"), "<T3ColTable><CLS>false</CLS><InterPartes>false</InterPartes><TemplateGroup>Other</TemplateGroup>"
                     "<StartFrom>7</StartFrom><LeftMargin>900</LeftMargin></T3ColTable>");
    auto T = CreateExportingTemplate<ColumnBillTemplate>(Q("Bill"), Dir.path());
    EXPECT_TRUE(T->ISCLS());
    EXPECT_TRUE(T->ISIP());
    EXPECT_EQ(T->TemplateGroup(), Q("Group"));
    EXPECT_EQ(T->StartFrom(), 0);
    EXPECT_EQ(T->LeftMargin(), 900);
    // Elements the file lacks keep the defaults.
    EXPECT_EQ(T->RightMargin(), 283);
}

// The root element's name gives away the old layout. Its values are still read, and the file is
// replaced while the template is being made, with no call to save.
TEST_F(ExportingTemplate, OldLayoutIsRewrittenAtOnce)
{
    Write(Q("Bill"), "<ExportTemplates><DefaultFontSize>24</DefaultFontSize></ExportTemplates>");
    auto T = CreateExportingTemplate<ColumnBillTemplate>(Q("Bill"), Dir.path());
    EXPECT_EQ(T->DefaultFontSize(), 24);
    const QByteArray Raw = Bytes(Q("Bill"));
    EXPECT_TRUE(Raw.contains("<!--Karvell Export Template Settings - Alter at your own risk!-->"));
    TXmlDocument Doc;
    Doc.LoadFromBytes(Raw);
    EXPECT_TRUE(Doc.Root().NameIs("T3ColTable", Qt::CaseSensitive));
    EXPECT_EQ(Child(Doc, "DefaultFontSize").Text(), Q("24"));
}

// Saving under another name writes a copy; the template keeps its own name, also when the write
// fails.
TEST_F(ExportingTemplate, SavingUnderAnotherNameLeavesTheName)
{
    ColumnBillTemplate T(Q("Bill"), Dir.path());
    ASSERT_TRUE(T.SaveUserSettings(Q("Other")));
    EXPECT_TRUE(QFile::exists(Path(Q("Other"))));
    EXPECT_FALSE(QFile::exists(Path(Q("Bill"))));
    EXPECT_EQ(T.Name(), Q("Bill"));

    // A folder that cannot be written: reported, the name still unchanged.
    T.SetSettingsLocation(Dir.filePath(Q("missing/folder")));
    EXPECT_FALSE(T.SaveUserSettings(Q("Other")));
    EXPECT_FALSE(T.SaveUserSettings());
    EXPECT_EQ(T.Name(), Q("Bill"));
}

// A name becomes a file name in the settings folder, so one with a separator of either kind, a
// parent step, a control character or nothing in it gets an empty path, and the save returns
// false.
TEST_F(ExportingTemplate, NamesThatLeaveTheFolderAreRefused)
{
    for (const char* Bad : {"../Bill", "a/b", "a\\b", "..", "", "Bi\nll"}) {
        ColumnBillTemplate T(Q(Bad), Dir.path());
        EXPECT_EQ(T.SettingsFilePath(), QString()) << Bad;
        EXPECT_FALSE(T.SaveUserSettings()) << Bad;
        // An empty new name means the template's own name.
        ColumnBillTemplate Good(Q("Bill"), Dir.path());
        if (*Bad)
            EXPECT_FALSE(Good.SaveUserSettings(Q(Bad))) << Bad;
    }
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files).isEmpty());
    // The name with the parent step would have landed here, outside the folder that was just
    // listed.
    EXPECT_FALSE(QFile::exists(Dir.filePath(Q("../Bill.xml"))));
}

// A file that can't be parsed is moved aside, not overwritten, so what the user had in it can
// still be recovered.
TEST_F(ExportingTemplate, UnreadableFileWarnsKeepsDefaultsAndIsKeptAside)
{
    // The closing tag of the root is missing. The margin before it is well formed, yet the default
    // of 283 has to stay: a broken file is not applied in part.
    Write(Q("Bill"), "<T3ColTable><LeftMargin>900</LeftMargin>");
    auto T = CreateExportingTemplate<ColumnBillTemplate>(Q("Bill"), Dir.path());
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages[0].contains(Q("\"Bill\""))) << Prompts.Messages[0].toStdString();
    EXPECT_EQ(T->LeftMargin(), 283);
    EXPECT_FALSE(QFile::exists(Path(Q("Bill"))));
    // Only the start of the new name is matched, so the test does not depend on how the rest of it
    // is formed.
    const QStringList Aside = QDir(Dir.path()).entryList({Q("Bill (unreadable*")}, QDir::Files);
    ASSERT_EQ(Aside.size(), 1);
    QFile Kept(Dir.filePath(Aside[0]));
    ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(Kept.readAll(), QByteArray("<T3ColTable><LeftMargin>900</LeftMargin>"));
    // The next save writes a fresh file and leaves the kept one alone.
    EXPECT_TRUE(T->SaveUserSettings());
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 2);
}

// An export may change the funding flags for its own use. Saving holds them until the next
// restore, which also uses up the saved state.
TEST_F(ExportingTemplate, FundingFlagsComeBackAfterAnExport)
{
    ColumnBillTemplate T(Q("Bill"), Dir.path(), true, false);
    T.SaveCLSIPState();
    T.SetISCLS(false);
    // CLS is false by now. If this call saved again, the restore would bring back false instead of
    // the original true.
    T.SaveCLSIPState(); // a second save keeps the first values
    T.SetISIP(true);
    T.RestoreCLSIPState();
    EXPECT_TRUE(T.ISCLS());
    EXPECT_FALSE(T.ISIP());
    // Without a save, a restore changes nothing.
    T.SetISCLS(false);
    T.RestoreCLSIPState();
    EXPECT_FALSE(T.ISCLS());
    // SetTemplateVariables saves them.
    T.SetTemplateVariables(nullptr);
    T.SetISCLS(true);
    T.RestoreCLSIPState();
    EXPECT_FALSE(T.ISCLS());
}

// Token names must match in case, so fontsizertf gives nothing, while the funding conditions
// accept any case.
TEST_F(ExportingTemplate, TokenAnswersAndFundingConditions)
{
    ColumnBillTemplate T(Q("Bill"), Dir.path(), true, false);
    const TDataAnswer RTF = T.TranslateDataObj(Q("FONTSIZERTF"), QString());
    EXPECT_EQ(RTF.Text(), Q("\\fs22"));
    // This answer is RTF code and must go out as it is; escaped, its backslash would print as
    // text.
    EXPECT_EQ(RTF.Kind(), TDataAnswerKind::RTFFragment);
    EXPECT_EQ(T.TranslateDataObj(Q("FONTSIZE"), QString()).Text(), Q("22"));
    EXPECT_TRUE(T.TranslateDataObj(Q("fontsizertf"), QString()).IsEmpty());
    EXPECT_EQ(T.ExportingTemplate(), &T);
    EXPECT_EQ(T.Options(), T.ExportOptions());

    struct Case { const char* Field; bool Known, Answer; };
    for (const Case& C : {Case{"IsCLS", true, true}, Case{"isip", true, false}, Case{"ISCLSANDIP", true, false},
                          Case{"IsCOP", false, false}}) {
        // Starts as the opposite of the expected answer, so a function that reported the name as
        // known without writing the answer would be caught.
        bool Answer = !C.Answer;
        EXPECT_EQ(kr::TemplateFundingCondition(&T, Q(C.Field), Answer), C.Known) << C.Field;
        if (C.Known)
            EXPECT_EQ(Answer, C.Answer) << C.Field;
    }
    bool Answer = true;
    // Without a template the condition is still a known one, and its answer is false.
    EXPECT_TRUE(kr::TemplateFundingCondition(nullptr, Q("IsCLS"), Answer));
    EXPECT_FALSE(Answer);
}

// The export engine's writer, as the engine will hand it over.
class TestRTFSource final : public TExportRTFWriterSource
{
public:
    TestRTFSource() { FPrevious = kr::InstallExportRTFWriterSource(this); }
    ~TestRTFSource() override { kr::InstallExportRTFWriterSource(FPrevious); }
    TkrRTFEngine* ExportRTF() override { return &Writer; }
    TkrRTFEngine Writer;

private:
    TExportRTFWriterSource* FPrevious = nullptr;
};

// The page settings and the font settings go to the writer through two separate calls, and both
// are made before it is checked.
TEST_F(ExportingTemplate, PageAndFontSettingsReachTheWriter)
{
    ColumnBillTemplate T(Q("Bill"), Dir.path());
    EXPECT_EQ(T.DefaultFontNameRTF(), Q("\\f0")); // no writer yet
    TestRTFSource Source;
    T.SetPaperWidth(16834);
    T.SetPaperHeight(11907);
    T.SetLeftMargin(400);
    T.SetFooterMargin(350);
    T.SetCellPadding(70);
    T.SetFormProtection(true);
    T.SetDefaultFontName(Q("Arial"));
    T.SetDefaultFontSize(18);
    T.RTFExport(nullptr);
    T.ApplyFontSettings();
    const TkrRTFEngine& W = Source.Writer;
    EXPECT_EQ(W.PaperWidth(), 16834);
    EXPECT_EQ(W.PaperHeight(), 11907);
    EXPECT_EQ(W.LeftMargin(), 400);
    // This margin was not set in the test, so the default has to reach the writer as well.
    EXPECT_EQ(W.RightMargin(), 283);
    EXPECT_EQ(W.FooterMargin(), 350);
    EXPECT_EQ(W.CellPadding(), 70);
    EXPECT_TRUE(W.FormProtection());
    EXPECT_EQ(W.DefaultFontName(), Q("Arial"));
    EXPECT_EQ(W.DefaultFontSize(), 18);
    const QString Code = T.DefaultFontNameRTF();
    // Code was taken before this AddFont. The two agree only if adding a font already in the table
    // gives its existing number instead of a new one.
    EXPECT_EQ(Code, Q("\\f%1").arg(Source.Writer.AddFont(Q("Arial"))));
    EXPECT_EQ(T.DefaultFontSizeRTF(), Q("\\fs18"));
}

// Assign takes the funding flags and the start number too, which a settings file does not restore.
// The target counts as changed afterwards, because its own file no longer matches it.
TEST_F(ExportingTemplate, AssignCopiesSettingsAndOptionsButNotTheName)
{
    ColumnBillTemplate Source(Q("Source"), Dir.path(), false, true);
    Source.SetBottomMargin(700);
    Source.SetHeaderText(Q("Head"));
    Source.SetStartFrom(5);
    Source.ExportOptions()->BillEP()->FSCourt()->SetPhrase(Q("Court!"));
    Source.ExportOptions()->BillEP()->FSCourt()->SetUseLocal(true);
    ColumnBillTemplate Target(Q("Target"), Dir.path());
    Target.Assign(&Source);
    EXPECT_EQ(Target.Name(), Q("Target"));
    EXPECT_EQ(Target.BottomMargin(), 700);
    EXPECT_EQ(Target.HeaderText(), Q("Head"));
    EXPECT_EQ(Target.StartFrom(), 5);
    EXPECT_FALSE(Target.ISCLS());
    EXPECT_TRUE(Target.HasChanged());
    EXPECT_EQ(Target.ExportOptions()->BillEP()->FSCourt()->InternalPhrase(), Q("Court!"));
    EXPECT_TRUE(Target.ExportOptions()->BillEP()->FSCourt()->UseLocal());
}

// Records what the heading writers are asked to print.
class RecordingTemplate final : public TExportingTemplate
{
public:
    RecordingTemplate() : TExportingTemplate(Q("R"), QString(), QString(), true, true, false, false, false, QString()) {}
    void ExportCourtText(const QString& s, const QString& s2, bool, const QStringList*) override
    {
        Calls << Q("court[%1|%2]").arg(s, s2);
    }
    void ExportSimpleText(const QString& s) override { Calls << Q("text[%1]").arg(s); }
    void ExportCasePartyText(const QString& s, const QString& s2, const QString& s3, const QStringList* Notes) override
    {
        // The fourth part appears only if a list of notes was handed over, so the record tells a
        // null list from one with notes.
        Calls << Q("party[%1|%2|%3").arg(s, s2, s3) + (Notes ? Q("|") + Notes->join(Q(";")) : QString()) + Q("]");
    }
    QStringList Calls;
};

class PartiesDocument final : public TExportingDocument
{
public:
    // Only the party named B gets a note, which lets the test see that notes stay with their own
    // party.
    void Add(const QString& Name)
    {
        auto Line = std::make_unique<TExportingCasePartyItem>(this, NextConsecutiveNumber(), CaseParties(), dtCaseParty);
        Line->SetDescription(Name);
        Line->SetPartyStatus(Name + Q(" status"));
        if (Name == u"B")
            Line->NotesRef() << Q("a note");
        CaseParties()->Append(std::move(Line));
    }
};

// The conjunction belongs between two parties: it must not come before the first or after the
// last, or appear at all without parties.
TEST_F(ExportingTemplate, CourtHeadingPrintsPartiesWithConjunctionsBetween)
{
    RecordingTemplate T;
    TBillExportOptions* Bill = T.ExportOptions()->BillEP();
    const auto Local = [](TExportPhrase* P, const char* Text) {
        P->SetPhrase(Q(Text));
        P->SetUseLocal(true);
    };
    Local(Bill->FSCourt(), "Court");
    Local(Bill->FSCaseNo(), "No");
    // An empty phrase leaves out its line altogether; no call for it shows up in the expected
    // lists.
    Local(Bill->FSMatterOf(), "");
    Local(Bill->FSBetween(), "Between");
    // The name and status are data fields, filled in for each party in turn, so one phrase serves
    // them all.
    Local(Bill->FSCasePartyName(), "|$DATA.DESCRIPTION$|");
    Local(Bill->FSCasePartyStatus(), "|$DATA.PARTYSTATUS$|");
    Local(Bill->FSCasePartyConjunction(), "and");
    for (TExportPhrase* P : {Bill->FSMatterOf(), Bill->FSCourt(), Bill->FSCaseNo(), Bill->FSBetween(),
                             Bill->FSCasePartyConjunction(), Bill->FSCasePartyName(), Bill->FSCasePartyStatus()})
        P->SetSimpleText(QString());

    PartiesDocument Doc;
    T.ExportCourtHeading(&Doc);
    // With no parties the heading stops after the court line and a blank one; Between is left out
    // too.
    EXPECT_EQ(T.Calls, QStringList({Q("court[Court|No]"), Q("text[]")}));

    T.Calls.clear();
    for (const char* Name : {"A", "B", "C"})
        Doc.Add(Q(Name));
    T.ExportCourtHeading(&Doc);
    // Each party prints its row and a blank one. A and B are followed by the conjunction and
    // another blank, C by nothing more, which makes 4 + 4 + 4 + 2 = 14 calls.
    const QStringList Expected = {
        Q("court[Court|No]"), Q("text[]"), Q("text[Between]"), Q("text[]"),
        Q("party[|A|A status]"), Q("party[||]"), Q("party[|and|]"), Q("party[||]"),
        Q("party[|B|B status|a note]"), Q("party[||]"), Q("party[|and|]"), Q("party[||]"),
        Q("party[|C|C status]"), Q("party[||]"),
    };
    EXPECT_EQ(T.Calls, Expected);
}

} // namespace

namespace {

// Made the way the engine makes installed templates: by class name.
class RegisteredTemplate final : public TExportingTemplate
{
public:
    using TExportingTemplate::TExportingTemplate;
    static const TkrClassInfo& StaticClass()
    {
        static const TkrClassInfo Info{"TRegisteredTemplate", &TExportingTemplate::StaticClass(), nullptr};
        return Info;
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

// Registering ties a class name to a function that makes the template; CreateTemplate looks the
// name up and also loads the settings.
TEST_F(ExportingTemplate, TemplatesAreMadeByClassNameAndInitialised)
{
    // Classes register under a row of the factory's table.
    ASSERT_TRUE(kr::RegisterTemplateClass(Q("TN258"), kr::MakeTemplate<RegisteredTemplate>));
    // The file has to be there before the template is made, because its settings are read during
    // the making. The 55 below shows that this happened.
    Write(Q("Made"), "<TRegisteredTemplate><CellPadding>55</CellPadding></TRegisteredTemplate>");
    TExportingTemplateArgs Args;
    Args.TemplateName = Q("Made");
    Args.Location = Dir.path();
    Args.IP = true;
    Args.PreviewTemplate = Q("P");
    // The name is found in lower case although it was registered in capitals. The caller owns the
    // result.
    const std::unique_ptr<TExportingTemplate> T = kr::CreateTemplate(Q("tn258"), Args);
    ASSERT_NE(dynamic_cast<RegisteredTemplate*>(T.get()), nullptr);
    EXPECT_EQ(T->Name(), Q("Made"));
    EXPECT_EQ(T->CellPadding(), 55);
    EXPECT_TRUE(T->ISIP());
    EXPECT_FALSE(T->ISCLS());
    EXPECT_EQ(T->PreviewTemplate(), Q("P"));
    EXPECT_EQ(kr::CreateTemplate(Q("TUnknownTemplate"), Args), nullptr);
}

} // namespace
