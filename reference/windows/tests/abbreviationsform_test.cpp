// The abbreviations window driven offscreen over a presets store of its
// own: the sections by the legal-aid flag, the grid of each section, new and
// edit through a scripted entry dialog, delete, the shortcuts, the export
// files read back, and printing to a PDF.

#include "reference/windows/abbreviationsform.h"
#include "reference/windows/tests/presetsfixture.h"

#include "core/framework/shortcuts.h"
#include "core/work/disbursement.h"
#include "export/engine/viewerlaunch.h"
#include "reference/multiexport/multiexport.h"
#include "writers/tests/rtfreader.h"
#include "writers/tests/zipreader.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>

#include <deque>
#include <optional>

namespace {

using kr::test::ZipMember;

// The save dialog of an export: notes its title and the proposed name and
// answers with a file of the temporary folder.
class TScriptedExportUI final : public TExportUIService
{
public:
    // Puts itself in as the export service and keeps the one before, which the destructor puts
    // back; services put in later must therefore be taken out first.
    TScriptedExportUI() { FPrevious = InstallExportUIService(this); }
    ~TScriptedExportUI() override { InstallExportUIService(FPrevious); }
    // Notes the file and reports success, so no word processor is started.
    bool LaunchWP(const QString& FileName) override
    {
        Launched << FileName;
        return true;
    }
    // FileName carries the proposal in and the answer out, so the proposal is noted before it is
    // overwritten. An empty Answer stands for Cancel and leaves FileName alone.
    bool SaveExportFileDialog(QString& FileName, const QString& Title, const QString&) override
    {
        Titles << Title;
        Proposed << FileName;
        if (Answer.isEmpty())
            return false;
        FileName = Answer;
        return true;
    }
    // Set by the test before it exports, and kept for the following exports until it is changed.
    QString Answer;
    QStringList Titles, Proposed, Launched;

private:
    TExportUIService* FPrevious = nullptr;
};

// One answer of the entry dialog: the texts typed, then OK or Cancel.
struct TEntry
{
    // A field without a value is not typed into and keeps what the dialog put there.
    std::optional<QString> Key;
    std::optional<QString> Value;
    bool OK = true;
};

// Runs the window over lists that hold only what the test adds. A test fills the lists, opens the
// window with a funding flag, queues the answers of the entry dialog in Entries, clicks, and then
// compares the grid, the store and what the dialog showed.
class AbbreviationsWindow : public PresetsWindowTest
{
public:
    void SetUp() override
    {
        PresetsWindowTest::SetUp();
        // The lists are emptied after the base's set-up, so the row numbers and counts in the
        // tests depend on nothing that was there before.
        Presets.Abbreviations().Clear();
        Presets.CLSAbbreviations().Clear();
        Presets.AutoCodesGeneral().Clear();
        Presets.AutoCodesProcStep().Clear();
        Presets.AutoCodesParty().Clear();
        Presets.AutoCodesAdditionalInfo().Clear();
    }
    void TearDown() override
    {
        // The window goes first, so that it does not outlive what the base takes down.
        Form.reset();
        PresetsWindowTest::TearDown();
    }
    // The flag is set on the bill before the window is made, because the sections are chosen from
    // it. A later change of the flag takes effect through CLSIPRefresh.
    void Open(uint8_t View)
    {
        Cur.Bill()->SetShowCLSIP(View);
        Form = std::make_unique<TAbbreviationsForm>();
        // Stands in for the running dialog. What it shows is noted before anything is typed, so
        // Seen tells what the window filled in. Each call uses up one entry.
        Form->RunEntryDialog = [this](TNewAbbreviationForm& D) {
            Seen.push_back({D.windowTitle(), D.Label1()->text(), D.Label2()->text(), D.AbbrevBox()->text(),
                            D.ValueText(), D.AbbrevBox()->isEnabled(), D.UsesCombo()});
            // With no answer left the dialog is cancelled. A dialog that is shown again after a
            // refusal therefore ends instead of looping, and a test that only counts dialogs need
            // not queue one.
            if (Entries.empty())
                return int(QDialog::Rejected);
            const TEntry E = Entries.front();
            Entries.pop_front();
            if (E.Key)
                D.AbbrevBox()->setText(*E.Key);
            if (E.Value)
                D.SetValueText(*E.Value);
            return int(E.OK ? QDialog::Accepted : QDialog::Rejected);
        };
        Form->show();
        // Widths and heights are measured on the shown window, so the tests wait for it.
        QTRY_VERIFY(Form->isVisible());
    }
    QStringList Sections() const { return SectionCaptions(*Form); }
    // A failed assertion leaves only this helper; the test itself goes on and reports its own
    // failures after it.
    void Choose(int Section)
    {
        ASSERT_TRUE(ChooseSection(*Form, Section)) << "section " << Section << " is not listed";
        ASSERT_EQ(Form->Section(), Section);
    }
    // A cell without an item reads as an empty text, so the blank row of an empty list gives {""}
    // and not an empty list.
    QStringList Column(int Col) const
    {
        QStringList Out;
        for (int r = 0; r < Form->Grid()->rowCount(); ++r)
            Out << (Form->Grid()->item(r, Col) ? Form->Grid()->item(r, Col)->text() : QString());
        return Out;
    }
    int Row() const { return Form->Grid()->currentRow(); }
    void SelectRow(int R) { Form->Grid()->setCurrentCell(R, 0); }
    // Sends the key with Ctrl and Shift; the answer tells whether the window took it.
    bool Shortcut(int Key)
    {
        int K = Key;
        return Form->FormShortCut(K, kr::ssCtrl | kr::ssShift);
    }

    // One showing of the entry dialog. Open fills it by position, so the order of the fields must
    // match the list there.
    struct TSeen
    {
        QString Caption, Label1, Label2, Key, Value;
        bool KeyEnabled, Combo;
    };
    std::unique_ptr<TAbbreviationsForm> Form;
    std::deque<TEntry> Entries;
    std::vector<TSeen> Seen;
    TScriptedExportUI Export;
};

// The place of a caption is the section number Choose takes: "Auto Codes - Parties" is 4. The last
// one is shorter than the name of its sheet in the export, "Auto Additional Info".
const QStringList AllSections = {"Abbreviations",        "Legal Aid Codes",      "Auto Codes - General",
                                 "Auto Codes - Procedural Steps", "Auto Codes - Parties", "Auto Info"};

TEST_F(AbbreviationsWindow, SectionsAndCaptionFollowTheLegalAidFlagAndAreRebuiltWithNoneSelected)
{
    Open(btCLS);
    EXPECT_EQ(Sections(), AllSections);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Abbreviations & Legal Aid Codes"));
    // A fresh window has no section chosen: -1, with the first page in front.
    EXPECT_EQ(Form->Section(), -1);
    EXPECT_EQ(Form->PageControl()->currentIndex(), 0);
    EXPECT_GE(Form->minimumWidth(), 710);
    EXPECT_GE(Form->minimumHeight(), 400);
    // A section is chosen first so that the refresh has a choice to drop; without it the -1 below
    // would prove nothing.
    Choose(2);
    EXPECT_EQ(Form->PageControl()->currentWidget(), Form->TabSheet1());

    // A switch to inter-partes funding: only the abbreviations, none chosen.
    Cur.Bill()->SetShowCLSIP(btIP);
    Form->CLSIPRefresh();
    EXPECT_EQ(Sections(), QStringList{"Abbreviations"});
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Abbreviations"));
    EXPECT_EQ(Form->Section(), -1);
    EXPECT_EQ(Form->PageControl()->currentIndex(), 0);
    EXPECT_FALSE(Form->EditBtn()->isEnabled());

    // The wider flag brings all six sections back, again with none chosen.
    Cur.Bill()->SetShowCLSIP(btAll);
    Form->CLSIPRefresh();
    EXPECT_EQ(Sections(), AllSections);
    EXPECT_EQ(Form->Section(), -1);
}

// Goes through the sections in one window, so each step also shows that the headers, widths and
// hidden column of the section before are undone.
TEST_F(AbbreviationsWindow, EachSectionShowsItsHeadersWidthsAndRows)
{
    Presets.Abbreviations().AddKeyValue(QStringLiteral("cl"), QStringLiteral("client"));
    Presets.CLSAbbreviations().AddKeyValue(QStringLiteral("pfa"), QStringLiteral("preparing for advocacy"));
    // The party entry has a key and a value, the additional info below only a key, which is all
    // its single column shows.
    Presets.AutoCodesParty().AddNew()->SetDescription(QStringLiteral("Expert"));
    Presets.AutoCodesParty().Items(0)->SetValue(QStringLiteral("Attendance"));
    Presets.AutoCodesAdditionalInfo().AddNew()->SetDescription(QStringLiteral("XX1"));
    Open(btCLS);
    struct Case
    {
        int Section;
        QString Header0, Header1;
        int Width0; // -1: the grid's width less 20
        QStringList Keys, Values;
        bool NewDelete;
    };
    // "pfa" is expected as "PFA": legal-aid codes are shown in capitals. Their section also has
    // New and Delete disabled, as its codes can only be given another text.
    const Case Cases[] = {
        {0, "Abbreviation", "Full text", 100, {"cl"}, {"client"}, true},
        {1, "Legal Aid Code", "Full text", 100, {"PFA"}, {"preparing for advocacy"}, false},
        {2, "Key Word", "LA Activity", 200, {""}, {""}, true}, // an empty list: one blank row
        {4, "Key Word", "LA Activity", 200, {"Expert"}, {"Attendance"}, true},
        {5, "Code", "", -1, {"XX1"}, {""}, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Section);
        Choose(C.Section);
        QTableWidget* G = Form->Grid();
        EXPECT_EQ(G->horizontalHeaderItem(0)->text(), C.Header0);
        EXPECT_EQ(G->isColumnHidden(1), C.Width0 < 0);
        // A single column takes the grid's width less 20. With two, the second takes what the
        // first leaves, less 30: a grid of 700 with a first column of 100 gives 570.
        if (C.Width0 < 0) {
            EXPECT_EQ(G->columnWidth(0), G->width() - 20);
        } else {
            EXPECT_EQ(G->horizontalHeaderItem(1)->text(), C.Header1);
            EXPECT_EQ(G->columnWidth(0), C.Width0);
            EXPECT_EQ(G->columnWidth(1), G->width() - C.Width0 - 30);
        }
        EXPECT_EQ(Column(0), C.Keys);
        if (C.Width0 >= 0)
            EXPECT_EQ(Column(1), C.Values);
        EXPECT_EQ(Form->NewBtn()->isEnabled(), C.NewDelete);
        EXPECT_EQ(Form->DeleteBtn()->isEnabled(), C.NewDelete);
        // Cells are not edited in place, so changes have to pass through the entry dialog and its
        // checks.
        EXPECT_EQ(G->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
    // Column 1 follows the grid's width.
    Choose(0);
    Form->resize(Form->width() + 120, Form->height());
    // 130 is the first column's 100 and the margin of 30. The new size arrives with later events,
    // so the test waits for it.
    QTRY_COMPARE(Form->Grid()->columnWidth(1), Form->Grid()->width() - 130);
    // Closing on "Auto Info" shows both columns again.
    Choose(5);
    Form->close();
    // The column hidden for "Auto Info" must not stay hidden after the window has closed.
    EXPECT_FALSE(Form->Grid()->isColumnHidden(1));
}

// Compares rows with each other and not with fixed heights, which depend on the font.
TEST_F(AbbreviationsWindow, RowsGrowToFitTheirText)
{
    Presets.Abbreviations().AddKeyValue(QStringLiteral("a"), QStringLiteral("short"));
    // 12 characters 40 times, 480 in all, which must take more than twice the height of the
    // one-line row above.
    Presets.Abbreviations().AddKeyValue(QStringLiteral("b"), QStringLiteral("a long text ").repeated(40));
    Presets.Abbreviations().AddKeyValue(QStringLiteral("c"), QStringLiteral("WW ").repeated(30));
    Open(btIP);
    Choose(0);
    QTableWidget* G = Form->Grid();
    EXPECT_GT(G->rowHeight(1), 2 * G->rowHeight(0));
    // Wide letters wrap although they are few.
    EXPECT_GT(G->rowHeight(2), G->rowHeight(0));
    // A wider grid needs fewer lines.
    const int Before = G->rowHeight(1);
    // The height is noted before the window is widened; the rows are fitted again only after the
    // resize, hence the wait.
    Form->resize(Form->width() + 400, Form->height());
    QTRY_VERIFY(G->rowHeight(1) < Before);
}

// The cases run in order on one store, and each starts from the lists the one before left: "abc"
// from the first case stays to the end, and "client" from the sixth is what the last one tries to
// rename.
TEST_F(AbbreviationsWindow, NewAndEditStoreCleanKeysAndSelectTheirRow)
{
    // Already a legal-aid code, so "pFa" typed in the abbreviations must be refused although its
    // capitals differ.
    Presets.CLSAbbreviations().AddKeyValue(QStringLiteral("PFA"), QStringLiteral("preparing for advocacy"));
    Presets.Abbreviations().AddKeyValue(QStringLiteral("cl"), QStringLiteral("client"));
    Presets.Abbreviations().AddKeyValue(QStringLiteral("ws"), QStringLiteral("witness statement"));
    Open(btCLS);
    Choose(0);
    struct Case
    {
        const char* Name;
        bool Edit;
        int StartRow;
        std::vector<TEntry> Typed;
        QStringList Keys, Values;
        int Selected;
        int Messages; // refusals shown
    };
    const QString Refusal = QStringLiteral(
        "You may not define here any abbreviation that is already defined on the Legal Aid Codes page.  You may "
        "change the description applied to that abbreviation on the Legal Aid Codes page.");
    // In the first case "a & b=c" loses its blanks, ampersand and equals sign and becomes "abc",
    // which sorts before "cl" and so is selected in row 0. The duplicate cases keep the old text
    // and select the row of the existing key: "ws" goes to row 2, "CL" to row 0 from row 2.
    const Case Cases[] = {
        {"spaces, ampersands and = taken out", false, 0, {{"a & b=c", "and so on"}},
         {"abc", "cl", "ws"}, {"and so on", "client", "witness statement"}, 0, 0},
        {"an existing key in the same capitals: not added, its row", false, 0, {{"ws", "other"}},
         {"abc", "cl", "ws"}, {"and so on", "client", "witness statement"}, 2, 0},
        {"an existing key in other capitals: not added, row 1", false, 2, {{"CL", "other"}},
         {"abc", "cl", "ws"}, {"and so on", "client", "witness statement"}, 0, 0},
        {"a legal-aid code refused, the dialog back with the typed values", false, 0,
         {{"pFa", "typed"}, {std::nullopt, std::nullopt, false}},
         {"abc", "cl", "ws"}, {"and so on", "client", "witness statement"}, 0, 1},
        {"cancel stores nothing", false, 0, {{"zz", "new", false}},
         {"abc", "cl", "ws"}, {"and so on", "client", "witness statement"}, 0, 0},
        {"edit changes key and text", true, 1, {{"cli ent", "the client"}},
         {"abc", "client", "ws"}, {"and so on", "the client", "witness statement"}, 1, 0},
        {"editing onto another entry's key keeps both", true, 1, {{"WS", "x"}},
         {"abc", "client", "ws"}, {"and so on", "the client", "witness statement"}, 1, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Seen and the messages are counted for each case alone.
        Seen.clear();
        Prompts.Messages.clear();
        Entries.assign(C.Typed.begin(), C.Typed.end());
        SelectRow(C.StartRow);
        if (C.Edit)
            Form->EditBtn()->click();
        else
            Form->NewBtn()->click();
        EXPECT_EQ(Column(0), C.Keys);
        EXPECT_EQ(Column(1), C.Values);
        EXPECT_EQ(Row(), C.Selected);
        EXPECT_EQ(Prompts.Messages.size(), C.Messages);
        if (C.Messages) {
            EXPECT_EQ(Prompts.Messages.first(), Refusal);
            // Two showings: the one refused and the one that came back. The second was noted
            // before any typing, so its texts are those the window put back; its answer then
            // cancels.
            ASSERT_EQ(Seen.size(), 2u);
            EXPECT_EQ(Seen[1].Key, QStringLiteral("pFa"));
            EXPECT_EQ(Seen[1].Value, QStringLiteral("typed"));
        }
    }
    // The store is read as well as the grid, and still holds the edited text after the last case,
    // which was not carried out.
    EXPECT_EQ(Presets.Abbreviations().Value(QStringLiteral("client"), false), QStringLiteral("the client"));
    // Seen was emptied for each case, so this is the dialog of the last edit.
    EXPECT_EQ(Seen.front().Caption, QStringLiteral("Abbreviation"));
}

// A legal-aid code keeps its key and takes a new text; an auto code has a key that is cleaned and
// a value from a combo box.
TEST_F(AbbreviationsWindow, LegalAidCodesAndAutoCodesEditThroughTheirOwnDialog)
{
    Presets.CLSAbbreviations().AddKeyValue(QStringLiteral("pfa"), QStringLiteral("preparing"));
    Open(btCLS);
    Choose(1);
    SelectRow(0);
    // No key is given, since its box is disabled here.
    Entries = {{std::nullopt, "preparing for advocacy"}};
    Form->EditBtn()->click();
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0].Caption, QStringLiteral("Legal Aid Code"));
    EXPECT_FALSE(Seen[0].KeyEnabled);
    EXPECT_EQ(Seen[0].Key, QStringLiteral("PFA"));
    // The stored line has the key in capitals too, though it was added as "pfa".
    EXPECT_EQ(Presets.CLSAbbreviations().Lines(), QStringList{"PFA=preparing for advocacy"});
    // New and Delete do nothing here, nor their shortcuts.
    EXPECT_TRUE(Shortcut('N'));
    EXPECT_TRUE(Shortcut('D'));
    // A dialog would have been noted even without an answer queued, so the unchanged count proves
    // that none opened.
    EXPECT_EQ(Seen.size(), 1u);
    EXPECT_TRUE(Prompts.Questions.isEmpty());

    Choose(3);
    Seen.clear();
    // The blank in the keyword is taken out, as in abbreviations, and "witness" is stored.
    Entries = {{"wit ness", "Attendance"}};
    Form->NewBtn()->click();
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0].Caption, QStringLiteral("Procedural Step Auto Code"));
    EXPECT_EQ(Seen[0].Label1, QStringLiteral("Keyword"));
    EXPECT_TRUE(Seen[0].Combo);
    ASSERT_EQ(Presets.AutoCodesProcStep().Count(), 1);
    EXPECT_EQ(Presets.AutoCodesProcStep().Items(0)->Description(), QStringLiteral("witness"));
    EXPECT_EQ(Presets.AutoCodesProcStep().Items(0)->Value(), QStringLiteral("Attendance"));
}

// An empty list still shows one blank row that can be selected, so the buttons have to look at the
// list and not at the selected row.
TEST_F(AbbreviationsWindow, EditOnAnEmptyListAndDeleteOnItsBlankRowDoNothing)
{
    Open(btCLS);
    Choose(2);
    SelectRow(0);
    // Queued so that a dialog opened by mistake would be accepted and leave its mark in the list.
    Entries = {{"x", "y"}};
    Form->EditBtn()->click();
    EXPECT_TRUE(Seen.empty());
    Form->DeleteBtn()->click();
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    EXPECT_EQ(Presets.AutoCodesGeneral().Count(), 0);

    Presets.Abbreviations().AddKeyValue(QStringLiteral("a"), QStringLiteral("1"));
    Presets.Abbreviations().AddKeyValue(QStringLiteral("b"), QStringLiteral("2"));
    Presets.Abbreviations().AddKeyValue(QStringLiteral("c"), QStringLiteral("3"));
    // The entries were added with the window open; choosing the section fills the grid with them.
    Choose(0);
    struct Case
    {
        TPromptAnswer Answer;
        int Row;
        QStringList Keys;
        int Selected;
    };
    // The steps build on each other. Cancel keeps all three; OK on row 1 removes "b" and selects
    // row 0; OK on row 1 again removes "c", which has moved up to it.
    for (const Case& C : {Case{TPromptAnswer::Cancel, 1, {"a", "b", "c"}, 1},
                          Case{TPromptAnswer::Ok, 1, {"a", "c"}, 0},
                          Case{TPromptAnswer::Ok, 1, {"a"}, 0}}) {
        Prompts.Script({C.Answer});
        SelectRow(C.Row);
        Form->DeleteBtn()->click();
        EXPECT_EQ(Prompts.Questions.last(), QStringLiteral("Do you want to delete this item?"));
        EXPECT_EQ(Column(0), C.Keys);
        EXPECT_EQ(Row(), C.Selected);
    }
}

// Opens with the abbreviations alone and no section chosen, so Edit is disabled at first.
TEST_F(AbbreviationsWindow, ShortcutsClickOnlyEnabledButtons)
{
    Presets.Abbreviations().AddKeyValue(QStringLiteral("a"), QStringLiteral("1"));
    Open(btIP);
    // No section: nothing opens.
    EXPECT_TRUE(Shortcut('E'));
    EXPECT_TRUE(Seen.empty());
    Choose(0);
    SelectRow(0);
    // No answers are queued, so each dialog is cancelled at once and is only counted.
    EXPECT_TRUE(Shortcut('E'));
    EXPECT_EQ(Seen.size(), 1u);
    EXPECT_TRUE(Shortcut('N'));
    EXPECT_EQ(Seen.size(), 2u);
    // Cancel is scripted for the question, which is enough to see that the shortcut reached
    // Delete.
    Prompts.Script({TPromptAnswer::Cancel});
    EXPECT_TRUE(Shortcut('D'));
    EXPECT_EQ(Prompts.Questions.size(), 1);
    // Without Shift the key is not the window's.
    int K = 'E';
    Form->FormShortCut(K, kr::ssCtrl);
    EXPECT_EQ(Seen.size(), 2u);
}

// The warning belongs to the one list that was not read: it comes when that section is chosen, not
// when the window opens.
TEST_F(AbbreviationsWindow, AListThatCouldNotBeReadSaysOnceThatItsChangesAreNotSaved)
{
    QTemporaryDir Dir;
    // A folder where the file should be: it exists and cannot be read.
    const QString Unreadable = Dir.filePath(QStringLiteral("abbreviations.dat"));
    ASSERT_TRUE(QDir().mkpath(Unreadable));
    // The second file does not exist at all, which does not count as unread: a missing list is
    // simply not there yet.
    Presets.LoadAbbreviations(Unreadable, Dir.filePath(QStringLiteral("clsabbrev.dat")));
    ASSERT_TRUE(Presets.AbbreviationsUnread());
    ASSERT_FALSE(Presets.CLSAbbreviationsUnread());
    Prompts.Messages.clear();
    Open(btCLS);
    Choose(1);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    Choose(0);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages.first().contains(QStringLiteral("will not be saved")));
    // Leaving the section and coming back must not show the message again.
    Choose(1);
    Choose(0);
    EXPECT_EQ(Prompts.Messages.size(), 1);
}

// Gives the file one character per byte, which suits RTF. A file that cannot be opened gives an
// empty text, and the checks on its content then fail.
QString Read(const QString& Path)
{
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? QString::fromLatin1(F.readAll()) : QString();
}

// Exports twice as a workbook and once as RTF, and reads the files back. Braces and backslashes
// mean something in RTF, so the first entry shows whether they arrive as plain text in both
// formats.
TEST_F(AbbreviationsWindow, ExportWritesOneSheetPerSectionWithPlainCells)
{
    QTemporaryDir Dir;
    Presets.Abbreviations().AddKeyValue(QStringLiteral("br"), QStringLiteral("{braced} back\\slash"));
    Presets.CLSAbbreviations().AddKeyValue(QStringLiteral("pFa"), QStringLiteral("preparing"));
    // No section is chosen; exporting all of them does not need one.
    Open(btIP);
    // Flag off: "All" is the abbreviations alone.
    Export.Answer = Dir.filePath(QStringLiteral("one.xlsx"));
    ASSERT_TRUE(Form->ExportSections(true, TMultiExport::etXLSX));
    EXPECT_EQ(Export.Proposed.last(), QStringLiteral("Abbreviations.xlsx"));
    EXPECT_EQ(Export.Titles.last(), QStringLiteral("Save Abbreviations"));
    {
        QFile F(Export.Answer);
        ASSERT_TRUE(F.open(QIODevice::ReadOnly));
        const QByteArray Book = ZipMember(F.readAll(), QStringLiteral("xl/workbook.xml"));
        // The blank after the name keeps the enclosing "<sheets>" from being counted.
        EXPECT_EQ(Book.count("<sheet "), 1);
        EXPECT_TRUE(Book.contains("name=\"Abbreviations\""));
    }

    Cur.Bill()->SetShowCLSIP(btCLS);
    Form->CLSIPRefresh();
    Export.Answer = Dir.filePath(QStringLiteral("all.xlsx"));
    ASSERT_TRUE(Form->ExportSections(true, TMultiExport::etXLSX));
    // The proposed name says "and" where the window's title has an ampersand.
    EXPECT_EQ(Export.Proposed.last(), QStringLiteral("Abbreviations and Legal Aid Codes.xlsx"));
    {
        QFile F(Export.Answer);
        ASSERT_TRUE(F.open(QIODevice::ReadOnly));
        const QByteArray Zip = F.readAll();
        const QByteArray Book = ZipMember(Zip, QStringLiteral("xl/workbook.xml"));
        EXPECT_EQ(Book.count("<sheet "), 6);
        for (const char* Name : {"Abbreviations", "Legal Aid Codes", "Auto Codes - General",
                                 "Auto Codes - Procedural Steps", "Auto Codes - Parties", "Auto Additional Info"})
            EXPECT_TRUE(Book.contains(QByteArray("name=\"") + Name + "\"")) << Name;
        const QByteArray Sheet1 = ZipMember(Zip, QStringLiteral("xl/worksheets/sheet1.xml"));
        // The title spans both columns, and the style below gives it bold type of size 16.
        EXPECT_TRUE(Sheet1.contains("<mergeCell ref=\"A1:B1\""));
        const QByteArray Styles = ZipMember(Zip, QStringLiteral("xl/styles.xml"));
        EXPECT_TRUE(Styles.contains("<b/><sz val=\"16\"/>"));
        const QByteArray Strings = ZipMember(Zip, QStringLiteral("xl/sharedStrings.xml"));
        // One backslash in the text and one in the file: the workbook's cells carry no RTF
        // escapes.
        EXPECT_TRUE(Strings.contains("{braced} back\\slash"));
        // The brackets of the tags make this a whole cell, with the capitals as stored and not in
        // the upper case of the grid.
        EXPECT_TRUE(Strings.contains(">pFa<"));
        // The RTF control word for bold must not end up in a cell.
        EXPECT_FALSE(Strings.contains("\\b "));
    }

    Export.Answer = Dir.filePath(QStringLiteral("all.rtf"));
    ASSERT_TRUE(Form->ExportSections(true, TMultiExport::etRTF));
    const QString Rtf = Read(Export.Answer);
    const kr::test::TRTFDocument Doc = kr::test::RTFStructure(Rtf);
    int Tables = 0, Breaks = 0;
    bool InTable = false;
    QStringList Texts;
    for (const kr::test::TRTFSection& Sec : Doc.Sections)
        for (const kr::test::TRTFBlock& B : Sec.Body) {
            Breaks += B.BeginsPage();
            if (B.IsRow) {
                // A table is counted at its first row, where the block before was none, so two
                // tables need another block between them to count as two.
                if (!InTable)
                    ++Tables;
                Texts << B.Row.Texts();
            }
            InTable = B.IsRow;
        }
    EXPECT_EQ(Tables, 6);
    // Six sheets need five breaks, as the first starts on the first page anyway.
    EXPECT_EQ(Breaks, 5);
    // The reader gives the text with its escapes resolved, so the entry is compared as it was
    // typed.
    EXPECT_TRUE(Texts.contains(QStringLiteral("{braced} back\\slash")));
    EXPECT_TRUE(Texts.contains(QStringLiteral("pFa")));
    EXPECT_TRUE(Texts.contains(QStringLiteral("Karvell Auto Additional Info")));

    // A cancelled save dialog writes nothing.
    Export.Answer.clear();
    EXPECT_FALSE(Form->ExportSections(false, TMultiExport::etRTF));
}

// Prints through the window's menu into a PDF and reads it with pdftotext, without which the test
// is skipped.
TEST_F(AbbreviationsWindow, PrintWritesTitleDateAndPageNumber)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir Dir;
    const QString Pdf = Dir.filePath(QStringLiteral("print.pdf"));
    Presets.Abbreviations().AddKeyValue(QStringLiteral("cl"), QStringLiteral("client"));
    Open(btIP);
    Choose(0);
    // Stands in for the print dialog: it turns the printer to a PDF file and answers as if the
    // user had accepted.
    Form->PrintDialog = [&Pdf](QPrinter& Printer) {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(Pdf);
        return true;
    };
    Form->MenuItem("Print1")->trigger();
    QProcess P;
    // The last argument sends the text to standard output, and "-layout" keeps the columns of a
    // row on one line.
    P.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
    ASSERT_TRUE(P.waitForFinished(60000));
    const QString Text = QString::fromUtf8(P.readAllStandardOutput());
    EXPECT_TRUE(Text.contains(QStringLiteral("Karvell Abbreviations"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_TRUE(Text.contains(QStringLiteral("Page 1/1")));
    EXPECT_TRUE(Text.contains(QStringLiteral("client")));
    // Printing that worked shows the user no message.
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

} // namespace
