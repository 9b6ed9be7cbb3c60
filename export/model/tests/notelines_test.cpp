// A work item's notes, gathered as the exports gather them, go beside a
// document's text as the user typed them: line breaks, braces and
// backslashes included, and the item's heading in italics.

#include "core/model/notes.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/worknotes.h"
#include "export/model/notelines.h"
#include "tests/support/notesoption.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <gtest/gtest.h>

namespace {

TEST(NoteLines, GatheredNotesPrintAsTyped)
{
    // Work classes are registered before the list below is asked to make an item.
    RegisterWorkClasses();
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TNotesOn Option;
    TAttendanceList Atts(nullptr, dtDocuments, true);
    Atts.SetListName(QStringLiteral("Documents"));
    // The cast is unchecked: it relies on a list of this data type making attendances.
    auto* A = static_cast<TAttendance*>(Atts.Add(nullptr, -1));
    A->SetDescription(QStringLiteral("Review {draft}"));
    A->SetDate(QStringLiteral("1/2/2024"));
    A->SetTime(12);
    // The text mixes what RTF treats specially: a pound sign outside ASCII, a line break, braces
    // and a backslash.
    A->Notes()->AddNote(QStringLiteral("Paid £50 on account\r\nsee {tab 3} \\ bundle"), false);

    // The list is declared inside the loop, so each pass starts empty and the count of 1 shows
    // that a heading joins its note's entry instead of adding another.
    for (const bool Prefix : {false, true}) {
        QStringList Gathered;
        kr::AddWorkItemNotes(Gathered, *A, Prefix);
        ASSERT_EQ(Gathered.size(), 1);
        const TRTFLines Lines = kr::NoteLinesRTF(Gathered);
        ASSERT_EQ(kr::NoteLinesRTF(&Gathered).size(), 1);
        // A null list is accepted and gives no lines.
        EXPECT_TRUE(kr::NoteLinesRTF(nullptr).isEmpty());

        TkrRTFEngine Rtf;
        Rtf.Initialise();
        Rtf.CellDef(4000, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        Rtf.CellContents(TRTFText::Plain(QStringLiteral("Review")), pkNone, paLeft, &Lines);
        Rtf.MakeRow(0, 0, false, pkNone, -1);
        const kr::test::TRTFDocument Doc = kr::test::RTFStructure(QString::fromLatin1(Rtf.RTFBytes()));
        // Asserted, not just expected, because first() below needs an element.
        ASSERT_EQ(Doc.Annotations.size(), 1) << Prefix;
        const QString Note = Doc.Annotations.first();
        EXPECT_TRUE(Note.contains(QStringLiteral("Paid £50 on account"))) << Note.toStdString();
        EXPECT_TRUE(Note.contains(QStringLiteral("see {tab 3} \\ bundle"))) << Note.toStdString();
        // The reader has already decoded the RTF, so control words still visible here would mean
        // they had been escaped as plain text.
        EXPECT_FALSE(Note.contains(QStringLiteral("\\line")) || Note.contains(QStringLiteral("\\'")))
            << Note.toStdString();
        // The heading is the item's, in italics, not its control words.
        EXPECT_EQ(Note.contains(QStringLiteral("Documents 01/02/2024 Review {draft} (")), Prefix) << Note.toStdString();
        EXPECT_FALSE(Note.contains(QStringLiteral("\\i "))) << Note.toStdString();
    }
}

} // namespace
