// The export run driven by scripted answers: the files each template is
// handed to the file writer as, the questions that pass over one template
// and not the run, and what the run puts back on every path.

#include "export/engine/exportengine.h"

#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/ui.h"
#include "export/engine/exportwizardoptions.h"
#include "export/engine/viewerlaunch.h"
#include "tests/support/scriptedprompt.h"
#include "writers/previewservice.h"
#include "writers/rtfengine.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

// Records each file it is handed; a preview keeps its document in the
// engine's RTF writer as the real writer does.
class RecordingWriter final : public TExportFileWriter
{
public:
    QList<TExportFileRequest> Files;
    // Empty means no template fails.
    QString ThrowOn;

    TExportingTemplate* ExportFile(TExportEngine& Engine, const TExportFileRequest& R) override
    {
        // Recorded before the throw, so the file of a failing template is in the list too.
        Files << R;
        if (!ThrowOn.isEmpty() && R.Template == ThrowOn)
            throw std::runtime_error("the template failed");
        // Other previews and plain exports write nothing. With more to follow, the page is ended
        // and the writer stays with the engine for the next template to add to. The last document
        // frees it. When the last template is passed over, that final step never happens here and
        // falls to the run.
        if (R.Preview == ptRTF) {
            TkrRTFEngine& RTF = Engine.CreateRTF();
            RTF.Para(R.Template, pkNone, paLeft);
            if (R.MoreToFollow)
                RTF.NewPage();
            else
                Engine.FreeRTF();
        }
        // No template object is given back, so the run under test has to manage with null.
        return nullptr;
    }
    QStringList Names() const
    {
        // Keeps what follows the last slash: "/bills/Harbour Quay (Second).rtf" gives "Harbour
        // Quay (Second).rtf". Tests can then compare names without the temporary folder.
        QStringList List;
        for (const TExportFileRequest& R : Files)
            List << R.FName.section(QLatin1Char('/'), -1);
        return List;
    }
};

// Answers each question by looking the name up in a set. A name put in no set is an ordinary
// template, so a test lists just the exceptions.
class Queries final : public TExportTemplateQueries
{
public:
    std::set<QString> Superseded, CLAIM1A, CCMS, FRC, CanDoXLSX;
    bool IsSupersededTemplate(const QString& N) const override { return Superseded.count(N) > 0; }
    bool IsCLAIM1ATemplate(const QString& N) const override { return CLAIM1A.count(N) > 0; }
    bool IsCCMSTemplate(const QString& N) const override { return CCMS.count(N) > 0; }
    bool IsFRCTemplate(const QString& N) const override { return FRC.count(N) > 0; }
    bool TemplateCanDoXLSX(const QString& N) const override { return CanDoXLSX.count(N) > 0; }
};

// A case whose answers are plain fields. As it stands it passes every check and asks for RTF
// alone, and a test changes the one answer it is about.
class Case final : public TExportCase
{
public:
    // The comma is there on purpose: the expected names read "Harbour Quay", so each of them also
    // shows that it is dropped.
    QString FileName = QStringLiteral("/cases/Harbour, Quay.krxd");
    QString Folder = QStringLiteral("/bills/");
    bool RTF = true, PDF = false, XLS = false;
    TClaim1FormType Form = cftClaim1;
    // Each entry is a TNatureOfProceedings value as decimal text, turned back into the enum by
    // NextAspect.
    QStringList Aspects;
    // Stands one before the first aspect, because NextAspect steps forward before it reads. With
    // two aspects the calls read entries 0 and 1, and a third call would run past the end, so the
    // caller must keep to AspectCount.
    int Current = -1;
    QString Ref;
    // Up one for each swap and down one for each restore, so 0 after a run means that they
    // balanced.
    int Swapped = 0;
    TNatureOfProceedings Nature = cnpAny;

    bool LettersIn = true;
    bool CasePlan = true;
    bool Checks = true;
    bool CasePlanValid() const override { return CasePlan; }
    bool LettersInValid() const override { return LettersIn; }
    bool RunDataChecks(TExportDocuments, const QString&) override { return Checks; }
    bool HasBill() const override { return true; }
    QString CaseFileName() const override { return FileName; }
    QString ExportFolder() const override { return Folder; }
    bool FileTypeRTF() const override { return RTF; }
    bool FileTypePDF() const override { return PDF; }
    bool FileTypeXLS() const override { return XLS; }
    bool NoFRCPartAssigned() const override { return false; }
    // Raises the data-changed flag as a side effect, which gives the tests something for the run
    // to put back.
    void SwapFRCAssignments() override { ++Swapped; UI->SetDataChangedFlag(true); }
    void RestoreFRCAssignments() override { --Swapped; }
    TClaim1FormType ClaimFormType() const override { return Form; }
    bool IsExportingParts(TExportDocuments) const override { return true; }
    bool ResetAspect(bool) override { Current = -1; return true; }
    int AspectCount() const override { return int(Aspects.size()); }
    void NextAspect() override { Nature = TNatureOfProceedings(Aspects.at(++Current).toInt()); }
    void SetNatureOfProceedings(TNatureOfProceedings Value) override { Nature = Value; }
    TNatureOfProceedings NatureOfProceedings() const override { return Nature; }
    QString ClaimRef() const override { return Ref; }
};

class RecordingUI final : public TExportUIService
{
public:
    RecordingUI() { FPrevious = InstallExportUIService(this); }
    ~RecordingUI() override { InstallExportUIService(FPrevious); }
    // Reports that no word processor could be started, so no test here opens a program.
    bool LaunchWP(const QString&) override { return false; }
    TPreviewService* PreviewWindow() override { return &Preview; }
    THeadlessPreview Preview;

private:
    TExportUIService* FPrevious;
};

// The engine is given the fixture's writer, queries and case by address, and the fixture keeps
// ownership of them. Prompt and UIService take part without being passed to it.
struct Run : ::testing::Test
{
    TExportEngine Engine;
    RecordingWriter Writer;
    Queries Q;
    Case C;
    TScriptedPrompt Prompt;
    RecordingUI UIService;
    QTemporaryDir Dir;

    QString Bills() const { return Dir.path() + QStringLiteral("/bills/"); }

    void SetUp() override
    {
        // The run makes the documents folder: a folder of the test's own.
        ASSERT_TRUE(Dir.isValid());
        C.Folder = Bills();
        Engine.SetFileWriter(&Writer);
        Engine.SetTemplateQueries(&Q);
        Engine.SetCase(&C);
    }
    // The third argument is true for a claim form and false for every other document, so a test
    // need not give it.
    void Export(QStringList List, TExportDocuments Doc = edBill, TPreviewType Preview = ptNone)
    {
        Engine.DoExportTemplates(List, Doc, Doc == edCLAIM1, Preview);
    }
};

} // namespace

// RTF comes before PDF. The second file carries SuppressMessages, so one template exported in two
// types does not put its questions to the user twice.
TEST_F(Run, EachFileTypeIsHandedOnInTurnAndOnlyTheFirstAsksItsQuestions)
{
    C.PDF = true;
    Export({QStringLiteral("3 Column IP Bill")});
    ASSERT_EQ(Writer.Files.size(), 2);
    EXPECT_EQ(Writer.Files[0].FName, Bills() + QStringLiteral("Harbour Quay (3 Column IP Bill).rtf"));
    EXPECT_EQ(Writer.Files[0].FileType, edtRTF);
    EXPECT_FALSE(Writer.Files[0].SuppressMessages);
    EXPECT_EQ(Writer.Files[1].FName, Bills() + QStringLiteral("Harbour Quay (3 Column IP Bill).pdf"));
    EXPECT_EQ(Writer.Files[1].FileType, edtPDF);
    EXPECT_TRUE(Writer.Files[1].SuppressMessages);

    // With no case file name the export is called "Unsaved File". The Word option turns .rtf into
    // .doc for a real export and is ignored for a preview.
    Writer.Files.clear();
    C.PDF = false;
    C.FileName.clear();
    Karvell->Options().SetRTFExportDoc(true);
    Export({QStringLiteral("3 Column IP Bill")});
    Export({QStringLiteral("3 Column IP Bill")}, edBill, ptRTF);
    // Switched off again before the check, because the option belongs to the application and not
    // to this test's engine.
    Karvell->Options().SetRTFExportDoc(false);
    EXPECT_EQ(Writer.Names(), (QStringList{QStringLiteral("Unsaved File (3 Column IP Bill).doc"),
                                           QStringLiteral("Unsaved File (3 Column IP Bill).rtf")}))
        << "a preview keeps .rtf";
}

// Covers the three kinds of name: CCMS-compatible, ordinary with a workbook beside it, and the
// workbook preview.
TEST_F(Run, FileNamesFollowTheNamingRules)
{
    C.FileName = QStringLiteral("/cases/Harbour & Quay (2).krxd");
    Engine.WizardOptions().SetCCMSCompatibleFileName(true);
    Export({QStringLiteral("3 Column IP Bill")});
    Engine.WizardOptions().SetCCMSCompatibleFileName(false);
    ASSERT_EQ(Writer.Files.size(), 1);
    // The ampersand and brackets go and each space becomes an underscore. "Harbour & Quay (2)"
    // keeps the two spaces around the ampersand, hence the double underscore, and the template's
    // name follows after one more.
    EXPECT_EQ(Writer.Files[0].FName, Bills() + QStringLiteral("Harbour__Quay_2_3_Column_IP_Bill.rtf"));

    Writer.Files.clear();
    C.FileName = QStringLiteral("/cases/Harbour [1].krxd");
    C.XLS = true;
    // Asking for workbooks is not enough: the template must also be known as able to make one.
    Q.CanDoXLSX.insert(QStringLiteral("New Bill (Precedent S)"));
    Export({QStringLiteral("New Bill (Precedent S)")});
    // Square brackets are turned into round ones for the workbook alone. The RTF beside it keeps
    // "[1]".
    EXPECT_EQ(Writer.Names(), (QStringList{QStringLiteral("Harbour [1] (New Bill (Precedent S)).rtf"),
                                           QStringLiteral("Harbour (1) (New Bill (Precedent S)).xlsx")}));
    EXPECT_EQ(Writer.Files[1].FileType, edtXLSX);

    Writer.Files.clear();
    // A workbook preview makes one file although the case asks for both RTF and XLS, and it does
    // not go to the case's export folder.
    Export({QStringLiteral("New Bill (Precedent S)")}, edJBill, ptXLSX);
    ASSERT_EQ(Writer.Files.size(), 1);
    EXPECT_TRUE(Writer.Files[0].FName.endsWith(QStringLiteral("/KRXLSXi/xlsxipreview.xlsx")));
    EXPECT_FALSE(Writer.Files[0].FName.startsWith(QStringLiteral("/tmp/KRXLSXi")))
        << "never a fixed name in the shared temporary folder";
}

TEST_F(Run, AFileNameOverTheLimitIsRefusedWithANote)
{
    const QString Folder = Bills();
    // The padding is 260 less the folder and the 4 characters of ".rtf", so the full path is
    // exactly 260, the longest that is accepted.
    QString Name = Folder + QString(260 - Folder.size() - 4, QLatin1Char('a')) + QStringLiteral(".rtf");
    ASSERT_EQ(Name.size(), 260);
    EXPECT_TRUE(Engine.ConfirmExportFileName(Name, 0, QString()));
    EXPECT_TRUE(Prompt.Messages.isEmpty());
    // One character more makes 261. It goes in after the folder, so the file name grows and the
    // folder stays the same.
    Name.insert(Folder.size(), QLatin1Char('b'));
    EXPECT_FALSE(Engine.ConfirmExportFileName(Name, 0, QString()));
    ASSERT_EQ(Prompt.Messages.size(), 1);
    EXPECT_TRUE(Prompt.Messages[0].startsWith(QStringLiteral("The following file name is longer than 260 characters")));
    EXPECT_TRUE(Prompt.Messages[0].endsWith(QStringLiteral("\r\n\r\n") + Name));

    // A name refused skips only its own file type.
    C.PDF = true;
    // The folder adds 242 characters with its slashes and "Harbour Quay (3 Column IP Bill).rtf"
    // another 35, which is 277 before the temporary path is counted.
    C.Folder = Dir.path() + QStringLiteral("/") + QString(240, QLatin1Char('f')) + QStringLiteral("/");
    Export({QStringLiteral("3 Column IP Bill")});
    EXPECT_TRUE(Writer.Files.isEmpty());
    // One note from the direct call above, then one for the RTF and one for the PDF: the refusal
    // of the first type did not end the template.
    EXPECT_EQ(Prompt.Messages.size(), 3);
}

// One scripted answer is enough, since the second template is not superseded and is written
// without a question.
TEST_F(Run, ASupersededTemplateAnsweredNoSkipsOnlyItself)
{
    Q.Superseded.insert(QStringLiteral("Old Bill"));
    Prompt.Script({TPromptAnswer::No});
    Export({QStringLiteral("Old Bill"), QStringLiteral("3 Column IP Bill")});
    ASSERT_EQ(Prompt.Questions.size(), 1);
    EXPECT_EQ(Prompt.Questions[0], QStringLiteral("The template Old Bill has been superseded. Are you sure you want to "
                                                  "export using this template?"));
    EXPECT_EQ(Writer.Names(), QStringList{QStringLiteral("Harbour Quay (3 Column IP Bill).rtf")});
}

// Two templates and two aspects could make four files. The second template is converted to the
// name of the first, which is already in the list, so two remain.
TEST_F(Run, AClaim1AClaimOffersTheConversionAndWritesOneDocumentPerAspect)
{
    C.Form = cftClaim1A;
    // The aspects supply the endings "Children" and "Finance" in the expected names, in this
    // order.
    C.Aspects = QStringList{QString::number(cnpChildren2010), QString::number(cnpFinance2010)};
    Q.CLAIM1A.insert(QStringLiteral("CLAIM1A v9"));
    Prompt.Script({TPromptAnswer::Yes});
    Export({QStringLiteral("CLAIM1A v9"), QStringLiteral("CLAIM1 v18")}, edCLAIM1);
    ASSERT_EQ(Prompt.Questions.size(), 1);
    EXPECT_EQ(Prompt.Questions[0], QStringLiteral("The template CLAIM1 v18 is not suitable for exporting a CLAIM1A. Do you "
                                                  "wish to convert it to a CLAIM1A v9? If you answer \"no\" the template "
                                                  "will not be exported."));
    EXPECT_EQ(Writer.Names(), (QStringList{QStringLiteral("Harbour Quay (CLAIM1A v9 - Children).rtf"),
                                           QStringLiteral("Harbour Quay (CLAIM1A v9 - Finance).rtf")}))
        << "chosen twice, exported once per aspect";

    // Previewed, every document but the last has more to follow.
    Writer.Files.clear();
    // One template is chosen, yet it makes two documents, so MoreToFollow has to count aspects as
    // well as templates. No question is due because the template suits the form.
    Export({QStringLiteral("CLAIM1A v9")}, edCLAIM1, ptRTF);
    ASSERT_EQ(Writer.Files.size(), 2);
    EXPECT_TRUE(Writer.Files[0].MoreToFollow);
    EXPECT_FALSE(Writer.Files[1].MoreToFollow);
}

TEST_F(Run, ACCMSReferenceOver30CharactersIsQuestioned)
{
    C.Form = cftCCMS;
    // A single cnpAny aspect gives one document, with no aspect added to its name.
    C.Aspects = QStringList{QString::number(cnpAny)};
    Q.CCMS.insert(QStringLiteral("CCMS XML File"));
    struct Row { int Length; bool Asks; };
    // The limit is tested from both sides: 30 characters pass unasked and the file is written, 31
    // bring the question and the answer No leaves the file out. The longer row must stay last,
    // because the check after the loop reads the question it leaves behind.
    for (const Row R : {Row{30, false}, Row{31, true}}) {
        Prompt.Questions.clear();
        Writer.Files.clear();
        C.Ref = QString(R.Length, QLatin1Char('r'));
        Prompt.Script({TPromptAnswer::No});
        Export({QStringLiteral("CCMS XML File")}, edCLAIM1);
        EXPECT_EQ(Prompt.Questions.size(), R.Asks ? 1 : 0) << R.Length;
        EXPECT_EQ(Writer.Files.size(), R.Asks ? 0 : 1) << R.Length;
    }
    EXPECT_TRUE(Prompt.Questions[0].startsWith(QStringLiteral("The program has detected that your reference is longer")));
    // A CCMS claim always gets CCMS-compatible names.
    Prompt.Questions.clear();
    C.Ref = QStringLiteral("ref");
    Writer.Files.clear();
    Export({QStringLiteral("CCMS XML File")}, edCLAIM1);
    // The wizard option for such names is not set here, so the underscores come from the claim's
    // form alone.
    EXPECT_EQ(Writer.Names(), QStringList{QStringLiteral("Harbour_Quay_CCMS_XML_File.rtf")});
}

// Both written files were told that more would follow, because the third template was still ahead
// of them. The writer is therefore open when the run ends, and the run itself has to show the
// document and free it.
TEST_F(Run, APreviewWhoseLastTemplateIsPassedOverShowsTheOthersAndLeavesNoWriter)
{
    Q.Superseded.insert(QStringLiteral("Old Bill"));
    Prompt.Script({TPromptAnswer::No});
    Export({QStringLiteral("3 Column IP Bill"), QStringLiteral("4 Column IP Bill"), QStringLiteral("Old Bill")}, edBill,
           ptRTF);
    ASSERT_EQ(Writer.Files.size(), 2);
    EXPECT_TRUE(Writer.Files[0].MoreToFollow);
    EXPECT_TRUE(Writer.Files[1].MoreToFollow);
    EXPECT_EQ(Engine.RTF(), nullptr);
    // Read from the preview window, so finding both names shows that the two templates went into
    // one document.
    const QByteArray Shown = UIService.Preview.Rtf();
    EXPECT_TRUE(Shown.contains("3 Column IP Bill"));
    EXPECT_TRUE(Shown.contains("4 Column IP Bill"));
}

TEST_F(Run, AFailedTemplateRestoresTheSwapTheNotesAndTheChangedFlag)
{
    Q.FRC.insert(QStringLiteral("Fixed Costs"));
    // Cleared first so that the later check means something: the swap sets the flag, and it reads
    // false at the end only if the run put it back.
    UI->SetDataChangedFlag(false);
    Writer.ThrowOn = QStringLiteral("Fixed Costs");
    EXPECT_THROW(Export({QStringLiteral("Fixed Costs")}), std::runtime_error);
    // The swap raised the count to 1 before the writer threw, and 0 shows that the restore ran
    // although the exception went on to the caller.
    EXPECT_EQ(C.Swapped, 0) << "the parts' assignments are back";
    EXPECT_FALSE(UI->DataChangedFlag());

    C.Form = cftCCMS;
    C.Aspects = QStringList{QString::number(cnpAny)};
    Q.CCMS.insert(QStringLiteral("CCMS XML File"));
    Writer.ThrowOn = QStringLiteral("CCMS XML File");
    // The second failure is a CCMS claim with temporary notes. Both note options must read false
    // afterwards, or a later export would carry notes nobody asked for.
    Engine.WizardOptions().SetTempNotes(true);
    EXPECT_THROW(Export({QStringLiteral("CCMS XML File")}, edCLAIM1), std::runtime_error);
    EXPECT_FALSE(Engine.WizardOptions().Notes()) << "notes switched on for the claim are off again";
    EXPECT_FALSE(Engine.WizardOptions().TempNotes());

    // A preview that fails frees the writer without showing it.
    Writer.ThrowOn = QStringLiteral("Second");
    // "First" leaves the writer open for the next template, and "Second" throws before touching
    // it, so freeing it is up to the run.
    EXPECT_THROW(Export({QStringLiteral("First"), QStringLiteral("Second")}, edBill, ptRTF), std::runtime_error);
    EXPECT_EQ(Engine.RTF(), nullptr);
}

// Takes the checks in turn: data checks, letters in, and the case plan. Each case clears the files
// first, so the counts stand for that case alone.
TEST_F(Run, QuestionsBeforeTheDocumentStopOnlyTheirTemplate)
{
    C.Checks = false;
    // Stopped by the failed checks, so the one file counted below is the preview's.
    Export({QStringLiteral("3 Column IP Bill")});
    Export({QStringLiteral("3 Column IP Bill")}, edBill, ptRTF);
    EXPECT_EQ(Writer.Files.size(), 1) << "a preview skips the data checks";

    Writer.Files.clear();
    C.Checks = true;
    C.LettersIn = false;
    Prompt.Script({TPromptAnswer::No});
    Export({QStringLiteral("CLS Schedule")}, edCLSSchedule);
    ASSERT_EQ(Prompt.Questions.size(), 1);
    EXPECT_TRUE(Prompt.Questions[0].endsWith(QStringLiteral("\r\n\r\n Do you want to continue?")));
    EXPECT_TRUE(Writer.Files.isEmpty());
    // The case still reports its letters in as invalid. The option alone removes the question, so
    // the count stays at 1 and the file is written.
    Engine.WizardOptions().SetLettersInAtZeroRates(true);
    Export({QStringLiteral("CLS Schedule")}, edCLSSchedule);
    EXPECT_EQ(Prompt.Questions.size(), 1) << "letters in at zero rates are shown: nothing to ask";
    EXPECT_EQ(Writer.Files.size(), 1);

    Writer.Files.clear();
    // Unlike the letters, this gives a message and no question, so no answer is scripted and the
    // document is still handed on.
    C.CasePlan = false;
    Export({QStringLiteral("Case Plan")}, edCasePlan, ptRTF);
    EXPECT_EQ(Prompt.Messages, QStringList{QStringLiteral("Some recorded work will not appear because it is in a part "
                                                          "that is not assigned to a case plan part.")});
    EXPECT_EQ(Writer.Files.size(), 1) << "the note only informs";
}

// Runs twice, with both ordinary file types and with neither. The XML bill is written in each
// case, as it does not depend on the types asked for.
TEST_F(Run, TheXMLBillComesFirstUnderItsChosenNameThenTheAskedFileTypesWithoutIt)
{
    struct Row
    {
        bool RTF, PDF;
        QStringList Names;
    };
    const Row Rows[] = {
        {true, true, {"Chosen.xml", "Chosen.rtf", "Chosen.pdf"}},
        {false, false, {"Chosen.xml"}},
    };
    // Hides the fixture's folder of the same name: these files go where the caller's path says and
    // not to the case's export folder.
    QTemporaryDir Dir;
    for (const Row& R : Rows) {
        Writer.Files.clear();
        C.RTF = R.RTF;
        C.PDF = R.PDF;
        // The name is given with ".XML" and expected back with ".xml". The other types take its
        // base name, so "Chosen" replaces the usual name made from case and template.
        Engine.ExportXMLEBill(Dir.filePath(QStringLiteral("Chosen.XML")));
        EXPECT_EQ(Writer.Names(), R.Names);
        ASSERT_FALSE(Writer.Files.isEmpty());
        EXPECT_EQ(Writer.Files[0].FName, Dir.filePath(QStringLiteral("Chosen.xml")));
        EXPECT_EQ(Writer.Files[0].Template, kr::XMLEBillTemplateName());
        EXPECT_EQ(Writer.Files[0].Doc, edJBill);
        EXPECT_TRUE(Writer.Files[0].XMLOnly);
        EXPECT_TRUE(Writer.Files[0].WantEBill);
        // Starts at 1 to pass over the XML bill. With neither type asked for, the loop has nothing
        // to check.
        for (qsizetype i = 1; i < Writer.Files.size(); ++i) {
            EXPECT_FALSE(Writer.Files[i].XMLOnly);
            EXPECT_FALSE(Writer.Files[i].WantEBill) << "the XML bill is written once";
        }
    }
    // The data checks stop it before anything is written.
    Writer.Files.clear();
    C.Checks = false;
    // Returns false when the checks fail, so the caller can tell that no bill was written.
    EXPECT_FALSE(Engine.ExportXMLEBill(Dir.filePath(QStringLiteral("Chosen.xml"))));
    EXPECT_TRUE(Writer.Files.isEmpty());
}
