// The transfer mappings window with scripted dialogs and answers: copies
// before any file was loaded, conflicts answered Yes to All, No to All and
// Cancel, deleting with no selection, the "Loaded" and "Saved" labels, a
// foreign file, a failed write, and saves in name order.

#include "import/windows/tests/importmappingfixture.h"

#include "import/windows/transfermappingform.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "tests/support/windowpicture.h"

namespace {

// Each test drives a real TTransferMappingForm by its buttons, while Dialogs supplies the file
// names a file dialog would return and Prompts answers the questions. Mappings start in the user's
// own store through SaveMappings or in a file through MappingFile, are loaded into the two list
// boxes, and are copied from the left box to the right. The checks then read the boxes, the labels
// and the dirty flag, and NamesIn reads a saved file back. Names and answers must be scripted
// before the click that uses them.
class TransferWindow : public MappingWindowTest
{
protected:
    TScriptedDialogs Dialogs;

    // The mappings carry a name and nothing else, and go through the same SaveMappingsToXML that
    // the production code offers, so the format cannot drift from what the window reads. An empty
    // Names still writes a valid file, which gives the "Loaded 0 mappings" case. The check is an
    // EXPECT because gtest's ASSERT needs a function returning void.
    QString MappingFile(const QString& Name, std::initializer_list<const char*> Names)
    {
        TkrImportMappingList List;
        for (const char* n : Names) {
            auto M = std::make_unique<TkrImportMapping>();
            M->MapName = QString::fromUtf8(n);
            List.push_back(std::move(M));
        }
        const QString Path = Dir.filePath(Name);
        EXPECT_TRUE(TkrImportMapping::SaveMappingsToXML(List, Path));
        return Path;
    }

    // Row order is kept, so comparing the result with a list also checks the sorting of the box.
    static QStringList Lines(QListWidget* Box)
    {
        QStringList Out;
        for (int i = 0; i < Box->count(); ++i)
            Out << Box->item(i)->text();
        return Out;
    }

    // Nothing is sorted here, so a test that compares the result also checks the order the
    // mappings come back in.
    static QStringList NamesIn(const QString& File)
    {
        TkrImportMappingList List;
        TkrImportMapping::LoadMappingsFromXML(List, File);
        QStringList Out;
        for (const auto& M : List)
            Out << M->MapName;
        return Out;
    }

    // This relies on a box that allows several selected rows; in single selection mode each
    // setSelected would drop the row before it and only the last would be copied.
    static void SelectAll(QListWidget* Box)
    {
        for (int i = 0; i < Box->count(); ++i)
            Box->item(i)->setSelected(true);
    }
};

TEST_F(TransferWindow, LoadsBothSidesSortedAndReportsTheCounts)
{
    // Stored in reverse order, so the box can show Alpha first only if the window sorts.
    SaveMappings({{"zeta", {}}, {"Alpha", {}}});
    TTransferMappingForm W;
    W.show();
    EXPECT_EQ(W.lbFilename->text(), QStringLiteral("No File Loaded"));
    EXPECT_FALSE(W.btMySave->isEnabled());
    W.btMyLoad->click();
    EXPECT_EQ(Lines(W.MyMappingsBox), (QStringList{QStringLiteral("Alpha"), QStringLiteral("zeta")}));
    EXPECT_TRUE(W.btMySave->isEnabled());

    const QString One = MappingFile(QStringLiteral("one.xml"), {"Solo"});
    const QString Empty = MappingFile(QStringLiteral("empty.xml"), {});
    // One name is used per dialog, in order: the first click opens One, the second Empty. The
    // labels then show both forms of the noun, "1 mapping" and "0 mappings".
    Dialogs.Names = {One, Empty};
    W.btFileLoad->click();
    EXPECT_EQ(W.lbFilename->text(), QStringLiteral("Loaded 1 mapping from ") + One);
    EXPECT_TRUE(W.btFileSave->isEnabled());
    W.btFileLoad->click();
    EXPECT_EQ(W.lbFilename->text(), QStringLiteral("Loaded 0 mappings from ") + Empty);
    EXPECT_EQ(Dialogs.Asked, (QStringList{QStringLiteral("open mapping"), QStringLiteral("open mapping")}));

    // A file of something else changes nothing.
    Dialogs.Names = {Write(QStringLiteral("other.xml"), "<Root><Other/></Root>")};
    // The refused file leaves LoadedFileName on the file loaded before it, not on the foreign one.
    W.btFileLoad->click();
    EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("This is not a mappings file."));
    EXPECT_EQ(W.LoadedFileName, Empty);
    kr::test::KeepPicture(W, QStringLiteral("import-windows"), QStringLiteral("transfer"));
}

TEST_F(TransferWindow, CopiesBeforeAnyLoadAreLostWithoutSaveAsAndKeptWithIt)
{
    SaveMappings({{"Mine", {}}});
    {
        // In this block no file is loaded and no dialog name is scripted, so the copies have no
        // file to go to. Yes to the question still closes the window with mrOk. Comparing the
        // whole question list shows that only the file side is asked about, since the user's own
        // mappings were not changed.
        TTransferMappingForm W;
        W.show();
        W.btMyLoad->click();
        SelectAll(W.MyMappingsBox);
        W.btMoveRight->click();
        EXPECT_TRUE(W.FFileDirty);
        EXPECT_EQ(W.lbFilemappings->text(), QStringLiteral("File Mappings (modified)"));
        EXPECT_TRUE(W.btFileSaveAs->isEnabled());
        Prompts.Script({TPromptAnswer::Yes});
        W.OKBtn()->click();
        EXPECT_EQ(Prompts.Questions, QStringList{QStringLiteral("Save changes to File Mappings. Are you sure?")});
        EXPECT_FALSE(W.isVisible());
        EXPECT_EQ(W.result(), int(mrOk));
    }
    // A second window starts from the store again. "Mine" can be loaded once more because the
    // arrow copies and does not move.
    TTransferMappingForm W;
    W.show();
    W.btMyLoad->click();
    SelectAll(W.MyMappingsBox);
    W.btMoveRight->click();
    const QString Out = Dir.filePath(QStringLiteral("out.xml"));
    Dialogs.Names = {Out};
    W.btFileSaveAs->click();
    EXPECT_EQ(Dialogs.Asked.last(), QStringLiteral("save Mapping Files"));
    EXPECT_EQ(W.lbFilename->text(), QStringLiteral("Saved 1 mapping to ") + Out);
    EXPECT_FALSE(W.FFileDirty);
    EXPECT_EQ(NamesIn(Out), QStringList{QStringLiteral("Mine")});
}

TEST_F(TransferWindow, ConflictsAnsweredYesToAllNoToAllAndCancel)
{
    // One answer to the first conflict, and the state it must leave behind.
    struct Case
    {
        TPromptAnswer Answer;
        int Questions;
        QStringList Right; // the right side afterwards, with the copied lines selected
        QStringList Selected;
        bool Dirty;
    };
    const QString A = QStringLiteral("a"), B = QStringLiteral("b"), C = QStringLiteral("c");
    // The left side holds a, b, c and the file A, B, so a and b conflict and c does not. Yes to
    // All replaces two, adds c and selects all three. No to All skips a and b but still adds c, so
    // only c is selected and the file side is dirty. Cancel at the first conflict stops before c
    // is reached, so nothing is copied and nothing is dirty.
    const Case Cases[] = {
        {TPromptAnswer::YesToAll, 1, {A, B, C}, {A, B, C}, true},
        {TPromptAnswer::NoToAll, 1, {A, B, C}, {C}, true},
        {TPromptAnswer::Cancel, 1, {A, B}, {}, false},
    };
    for (const Case& c : Cases) {
        // Names that differ only in case must count as the same mapping: "a" here meets "A" in the
        // file, and the question uses the name from the left side.
        SaveMappings({{"a", {{QStringLiteral("Date"), 1}}}, {"b", {}}, {"c", {}}});
        TTransferMappingForm W;
        W.show();
        W.btMyLoad->click();
        // The file is written anew for each case, so no case sees the outcome of the one before.
        Dialogs.Names = {MappingFile(QStringLiteral("two.xml"), {"A", "B"})};
        W.btFileLoad->click();
        SelectAll(W.MyMappingsBox);
        // Questions gathers across the cases; without clearing it, the count and first() would
        // include earlier ones.
        Prompts.Questions.clear();
        Prompts.Script({c.Answer});
        W.btMoveRight->click();
        EXPECT_EQ(Prompts.Questions.size(), c.Questions) << int(c.Answer);
        EXPECT_EQ(Prompts.Questions.first(), QStringLiteral("Overwrite mapping a?"));
        // Lower case makes the comparison independent of whether "a" or "A" is left after a
        // conflict.
        QStringList Right = Lines(W.FileMappingsBox);
        for (QString& s : Right)
            s = s.toLower();
        EXPECT_EQ(Right, c.Right) << int(c.Answer);
        QStringList Selected;
        for (QListWidgetItem* Item : W.FileMappingsBox->selectedItems())
            Selected << Item->text().toLower();
        // Sorted so that the check does not depend on the order in which selectedItems returns the
        // rows.
        Selected.sort();
        EXPECT_EQ(Selected, c.Selected) << int(c.Answer);
        EXPECT_EQ(W.FFileDirty, c.Dirty) << int(c.Answer);
        // Drops any answer left unused, which would otherwise be given to the next case.
        Prompts.ClearScript();
    }
}

TEST_F(TransferWindow, DeletingNeedsASelectionAndAFailedSaveStaysModified)
{
    SaveMappings({{"One", {}}, {"Two", {}}});
    TTransferMappingForm W;
    W.show();
    W.btMyLoad->click();
    // The handler is called directly because click() does nothing on a disabled button. This way
    // the handler's own check for an empty selection is reached: it must return without a
    // question.
    W.btDelSelMyClick();
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    // Row 1 is "Two", as the box is sorted by name.
    W.MyMappingsBox->item(1)->setSelected(true);
    EXPECT_TRUE(W.btDelSelMy->isEnabled());
    Prompts.Script({TPromptAnswer::Yes});
    W.btDelSelMy->click();
    EXPECT_EQ(Prompts.Questions.last(), QStringLiteral("Delete 1 Items. Are you sure?"));
    EXPECT_EQ(Lines(W.MyMappingsBox), QStringList{QStringLiteral("One")});
    EXPECT_EQ(W.lbMyMappings->text(), QStringLiteral("My Mappings (modified)"));

    // The file side: a folder that cannot be written (a file stands in its
    // place, which stops every user alike).
    const QString Locked = Write(QStringLiteral("locked"), "not a folder") + QStringLiteral("/m.xml");
    SelectAll(W.MyMappingsBox);
    W.btMoveRight->click();
    Dialogs.Names = {Locked};
    W.btFileSaveAs->click();
    // A failed write must leave the flag and the label as they were; clearing them would let the
    // window close without a word about the unsaved copies.
    EXPECT_TRUE(W.FFileDirty);
    EXPECT_EQ(W.lbFilemappings->text(), QStringLiteral("File Mappings (modified)"));
    EXPECT_FALSE(W.lbFilename->text().startsWith(u"Saved"));
    EXPECT_TRUE(Prompts.Messages.last().startsWith(u"The import mappings file could not be saved."));
    // Cancel asks first; No stays.
    Prompts.Script({TPromptAnswer::No});
    W.CancelBtn()->click();
    EXPECT_EQ(Prompts.Questions.last(), QStringLiteral("Changes will be discarded. Proceed?"));
    EXPECT_TRUE(W.isVisible());
}

TEST_F(TransferWindow, SavedFilesListTheirMappingsByName)
{
    // The capitals are mixed on purpose. A plain character comparison would put Mike and Zulu
    // before alpha and beta; the expected order ignores case.
    SaveMappings({{"Mike", {}}, {"alpha", {}}, {"Zulu", {}}});
    const QString Target = MappingFile(QStringLiteral("t.xml"), {"beta"});
    TTransferMappingForm W;
    W.show();
    W.btMyLoad->click();
    Dialogs.Names = {Target};
    W.btFileLoad->click();
    SelectAll(W.MyMappingsBox);
    W.btMoveRight->click();
    W.btFileSave->click();
    EXPECT_EQ(NamesIn(Target), (QStringList{QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("Mike"),
                                            QStringLiteral("Zulu")}));
    // One mapping from the file and three copied make the 4.
    EXPECT_EQ(W.lbFilename->text(), QStringLiteral("Saved 4 mappings to ") + Target);
}

} // namespace
