// Abbreviations: the expansion of typed text, the caret kept in place, and
// the two files.

#include "reference/presets/presetsbase.h"
#include "tests/support/scriptedprompt.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The fixture gives each test a presets object with both built-in lists loaded, since the cases
// rely on entries from each: psg from the general list and ACL from the legal aid one.
class Abbreviations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        P.DefaultAbbreviations();
        P.DefaultCLSAbbreviations();
        // The value of xx is a bare bar, which expands to nothing and takes one neighbouring space
        // with it: "a xx b" becomes "a b", not "a" and "b" with two spaces between. Tabs are not
        // swallowed, so "a\txx\tb" keeps both.
        P.Abbreviations().AddKeyValue("xx", "|");
    }
    QString Expand(const QString& Text, QString& Code) const { return P.ExpandString(Text, nullptr, Code); }
    TkrPresetsBase P;
};

TEST_F(Abbreviations, WordsAreExpandedAndLegalAidCodesReported)
{
    struct Case
    {
        const char* Text;
        const char* Expected;
        const char* Code;
    };
    // A capital first letter in the typed word carries over to the expansion, and further capitals
    // do not, so PSG and Psg both give Perusing. Legal aid codes must match in full capitals: acl
    // and Acl stay as typed. With two codes in one text, the first is the one reported. Hyphens
    // and brackets separate words, but a bar does not, so "psg|2p" is left whole.
    const Case Cases[] = {
        {"psg the doc.", "perusing the document.", ""},
        {"Psg", "Perusing", ""},
        {"PSG", "Perusing", ""},
        {"pre-doc", "pre-document", ""},
        {"(docs)", "(documents)", ""},
        {"ACL", "Attending client", "ACL"},
        {"acl", "acl", ""},
        {"Acl", "Acl", ""},
        {"OOT", "OOT", ""},
        {"ACL and ASO", "Attending client and Attending solicitor", "ACL"},
        {"a xx b", "a b", ""},
        {"a\txx\tb", "a\t\tb", ""},
        {"", "", ""},
        {" psg", " perusing", ""},
        {"psg|2p", "psg|2p", ""},
    };
    for (const Case& C : Cases) {
        QString Code;
        EXPECT_EQ(Expand(C.Text, Code), C.Expected) << C.Text;
        EXPECT_EQ(Code, C.Code) << C.Text;
    }
    // Code is both input and output: a value already there survives, even though ACL is expanded
    // in the same call.
    QString Kept = "DAN";
    EXPECT_EQ(Expand("ACL", Kept), "Attending client");
    EXPECT_EQ(Kept, "DAN");
}

TEST_F(Abbreviations, ABillThatKeepsCodesKeepsThemButStillReportsThem)
{
    // The callback turns off the replacement of legal aid codes alone. General words such as psg
    // are still expanded, and the code is still reported.
    P.SetCLSExpansionAllowed([] { return false; });
    QString Code;
    EXPECT_EQ(Expand("ACL psg", Code), "ACL perusing");
    EXPECT_EQ(Code, "ACL");
}

TEST_F(Abbreviations, TheCaretAndSelectionMoveWithTheText)
{
    struct Case
    {
        const char* Text;
        int Caret;
        int SelEnd;
        bool RemoveTabs;
        const char* Expected;
        int NewCaret;
        int NewSelEnd;
    };
    // Positions after a word shift by the growth of its expansion: psg to perusing adds 5, so 4
    // becomes 9 and a selection of 0 to 8 becomes 0 to 13. A caret inside the word goes to the end
    // of the expansion. A line break counts as one position, so 5 is the end of "a\r\npsg" and
    // becomes 1 + 1 + 8 = 10. A caret of -1 leaves both positions untouched while the text still
    // expands.
    const Case Cases[] = {
        {"psg ", 4, 4, false, "perusing ", 9, 9},
        {"psg", 2, 2, false, "perusing", 8, 8},
        {"psg rest", 4, 4, false, "perusing rest", 9, 9},
        {"psg rest", 0, 8, false, "perusing rest", 0, 13},
        {"psg\tdoc", 7, 7, true, "perusingdocument", 16, 16},
        {"a\r\npsg", 5, 5, false, "a\r\nperusing", 10, 10},
        {"psg", -1, 3, false, "perusing", -1, 3},
    };
    for (const Case& C : Cases) {
        QString Code;
        // The call rewrites both positions through references, so it works on copies and the table
        // row keeps its starting values.
        int Caret = C.Caret;
        int SelEnd = C.SelEnd;
        EXPECT_EQ(P.ExpandStringWithCursorAdjust(C.Text, nullptr, Code, Caret, SelEnd, C.RemoveTabs), C.Expected)
            << C.Text;
        EXPECT_EQ(Caret, C.NewCaret) << C.Text;
        EXPECT_EQ(SelEnd, C.NewSelEnd) << C.Text;
    }
}

TEST(AbbreviationFiles, ReadWrittenAndReportedWithoutThrowing)
{
    QTemporaryDir Dir;
    const QString General = Dir.filePath("abbreviations.dat");
    const QString CLS = Dir.filePath("clsabbrev.dat");
    // One prompt serves the whole test, so the message counts below add up across the blocks: 1
    // after the failed load, 2 after the failed save.
    TScriptedPrompt Prompt;
    {
        // No files: the built-in entries, written back sorted.
        TkrPresetsBase P;
        P.LoadAbbreviations(General, CLS);
        EXPECT_EQ(P.Abbreviations().Count(), 12);
        EXPECT_EQ(P.CLSAbbreviations().Count(), 32);
        P.Abbreviations().AddKeyValue("wb", "with best wishes \u00e9");
        P.SaveAbbreviations(General, CLS);
    }
    // Opened without the Text flag, so that the line ends are compared as the bytes stored on
    // disk.
    QFile F(General);
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    const QByteArray Bytes = F.readAll();
    EXPECT_TRUE(Bytes.startsWith("2p=(2 pages)\r\n3p=(3 pages)\r\n"));
    EXPECT_TRUE(Bytes.contains("wb=with best wishes \xE9\r\n")) << "Windows-1252 for a new file";
    F.close();
    {
        TkrPresetsBase P;
        P.LoadAbbreviations(General, CLS);
        // The entry was added as wb and is found as WB, with its accented letter intact after the
        // trip through the one-byte encoding.
        EXPECT_EQ(P.Abbreviations().Value("WB", false), QString::fromUtf8("with best wishes \u00e9"));
        EXPECT_EQ(P.CLSAbbreviations().Count(), 32);
    }

    // An empty file leaves its list empty, and an empty list is not written.
    QFile::resize(General, 0);
    {
        TkrPresetsBase P;
        P.LoadAbbreviations(General, CLS);
        EXPECT_EQ(P.Abbreviations().Count(), 0);
        P.SaveAbbreviations(General, CLS);
    }
    EXPECT_EQ(QFileInfo(General).size(), 0);

    // A file that cannot be read is reported; its list keeps the built-in
    // entries for the run and is not written over it.
    QFile::remove(General);
    // A folder standing at the file's own path makes the read fail while the path still exists,
    // which is a different case from the missing file above.
    ASSERT_TRUE(QDir().mkpath(General));
    {
        TkrPresetsBase P;
        EXPECT_NO_THROW(P.LoadAbbreviations(General, CLS));
        ASSERT_EQ(Prompt.Messages.size(), 1);
        EXPECT_TRUE(Prompt.Messages.first().startsWith("The abbreviations file could not be read:"));
        EXPECT_EQ(P.Abbreviations().Count(), 12);
        EXPECT_NO_THROW(P.SaveAbbreviations(General, CLS));
        // The count is still 1: the save passes over the unreadable list without a second message.
        EXPECT_EQ(Prompt.Messages.size(), 1);
    }
    EXPECT_TRUE(QFileInfo(General).isDir());

    // A folder that cannot be made.
    QFile Blocker(Dir.filePath("blocker"));
    // A plain file named blocker stands where the save would need a folder, so the folder cannot
    // be created.
    ASSERT_TRUE(Blocker.open(QIODevice::WriteOnly));
    Blocker.close();
    TkrPresetsBase P;
    P.DefaultAbbreviations();
    EXPECT_NO_THROW(P.SaveAbbreviations(Dir.filePath("blocker/abbreviations.dat"), Dir.filePath("blocker/c.dat")));
    ASSERT_EQ(Prompt.Messages.size(), 2);
    EXPECT_TRUE(Prompt.Messages.last().startsWith("Error saving the abbreviations - the path does not exist:\r\n\r\n"));
}

} // namespace
