// The joint-experts text of the claim: texts stored before a cell could
// hold "|" read as they always did, a "|" in a cell survives writing and
// reading, and a position in the stored text names its cell.

#include "legalaid/jointexperts.h"

#include <gtest/gtest.h>

namespace {

struct TReadCase
{
    const char* Name;
    const char* Text;
    QStringList Cells;
};

} // namespace

TEST(JointExpertsText, StoredTextsReadCellByCellAndTheUnendedTailIsDropped)
{
    const TReadCase Cases[] = {
        {"empty", "", {}},
        {"one expert", "Psychiatrist|Mother|Smith & Co|C1|50%|", {"Psychiatrist", "Mother", "Smith & Co", "C1", "50%"}},
        {"empty cells", "|Father||||", {"", "Father", "", "", ""}},
        {"a backslash stays", "C:\\|B\\\\|", {"C:\\", "B\\\\"}},
        {"unended tail", "A|B|C|D|E", {"A", "B", "C", "D"}},
        {"inner spaces", "Dr  Who|a b|", {"Dr  Who", "a b"}},
    };
    for (const TReadCase& C : Cases)
        EXPECT_EQ(kr::SplitJointExperts(QString::fromUtf8(C.Text)), C.Cells) << C.Name;
}

TEST(JointExpertsText, ABarInACellSurvivesAndTextsWithoutOneAreUnchanged)
{
    const QStringList Cells{"Smith | Jones", "|", "a |b", "end|", "plain"};
    const QString Text = kr::JoinJointExperts(Cells);
    EXPECT_EQ(kr::SplitJointExperts(Text), Cells);
    // Five cells still make one expert: no cell spilt into the next field.
    EXPECT_EQ(kr::SplitJointExperts(Text).size(), 5);
    const QStringList Plain{"Psychiatrist", "Mother", "Smith & Co", "C1", "50%"};
    EXPECT_EQ(kr::JoinJointExperts(Plain), QStringLiteral("Psychiatrist|Mother|Smith & Co|C1|50%|"));
}

TEST(JointExpertsText, APositionNamesItsCellAndTheOffsetWithinIt)
{
    // The second expert's solicitor is the eighth cell (index 7).
    const QString Text = QStringLiteral("A|B|C|D|E|Surveyor|Father|Jones & Co|C9|25%|");
    const int At = int(Text.indexOf(QStringLiteral("Co|C9")));
    const kr::TJointExpertPlace Place = kr::JointExpertPlaceAt(Text, At);
    EXPECT_EQ(Place.Cell, 7);
    EXPECT_EQ(Place.Offset, 8);
    EXPECT_EQ(kr::JointExpertPlaceAt(Text, 0).Cell, 0);
    EXPECT_EQ(kr::JointExpertPlaceAt(Text, 0).Offset, 0);
    // Beyond the text: no place in any cell.
    EXPECT_EQ(kr::JointExpertPlaceAt(Text, int(Text.size()) + 3).Offset, -1);
    // A kept "|" counts as one character of its cell.
    const QString Escaped = kr::JoinJointExperts({"a|b", "cd"});
    const kr::TJointExpertPlace InSecond = kr::JointExpertPlaceAt(Escaped, int(Escaped.indexOf(u'd')));
    EXPECT_EQ(InSecond.Cell, 1);
    EXPECT_EQ(InSecond.Offset, 1);
    const kr::TJointExpertPlace InFirst = kr::JointExpertPlaceAt(Escaped, int(Escaped.indexOf(u'b')));
    EXPECT_EQ(InFirst.Cell, 0);
    EXPECT_EQ(InFirst.Offset, 2);
}
