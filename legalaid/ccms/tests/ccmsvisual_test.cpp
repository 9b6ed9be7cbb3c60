// The visual equivalent of the CCMS file, read back from its RTF: the
// verdicts' colours and messages (in brackets, or as comments for Word), the
// line rows lined up with their section's column headings, the title and
// the claim-number rows, and the column message given once.

#include "legalaid/ccms/tests/ccmsfilecase.h"

#include "core/framework/tokenservices.h"

namespace {

using kr::test::TRTFBlock;
using kr::test::TRTFCell;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

// The notes switch as the export wizard keeps it.
class TNotesSwitch final : public TExportWizardOptionsService
{
public:
    TNotesSwitch() { FPrevious = InstallExportWizardOptionsService(this); }
    ~TNotesSwitch() override { InstallExportWizardOptionsService(FPrevious); }
    bool Notes() const override { return false; }
    bool TempNotes() const override { return Temp; }
    void SetTempNotes(bool Value) override { Temp = Value; }
    bool Temp = false;

private:
    TExportWizardOptionsService* FPrevious = nullptr;
};

constexpr int HalfYellow = 0x80FFFF; // RGB 255,255,128 as 0xBBGGRR
constexpr int HalfRed = 0x8080FF;    // RGB 255,128,128
constexpr int HalfBlue = 0xFF8080;   // RGB 128,128,255
constexpr int White = 0xFFFFFF;

struct CCMSVisual : kr::test::CCMSFileCase
{
    TNotesSwitch Notes;
    TRTFDocument Doc;

    void Write(TWPDestination Destination = wpdWPT)
    {
        Build(false, Destination);
        Doc = kr::test::RTFStructure(Rtf());
    }
    std::vector<TRTFRow> Rows() const
    {
        std::vector<TRTFRow> Out;
        for (const kr::test::TRTFSection& S : Doc.Sections)
            for (const TRTFBlock& B : S.Body)
                if (B.IsRow)
                    Out.push_back(B.Row);
        return Out;
    }
    // The value cell of the label-value row labelled Label.
    const TRTFCell* ValueOf(const QString& Label) const
    {
        for (const kr::test::TRTFSection& S : Doc.Sections)
            for (const TRTFBlock& B : S.Body)
                if (B.IsRow && B.Row.Cells.size() == 2 && B.Row.Cells[0].Text() == Label)
                    return &B.Row.Cells[1];
        return nullptr;
    }
    int Colour(const TRTFCell& C) const { return C.Shading == 0 ? White : Doc.Colours.value(C.Shading); }
};

TEST_F(CCMSVisual, VerdictsAreColouredWithTheirMessagesBeside)
{
    FixtureClaim();
    Claim().SetClaimRef(QString(31, u'R'));
    Write();
    struct TCase
    {
        const char* Label;
        int Colour;
        const char* Says;
    } Cases[] = {
        {"Solicitor's Office Account No (6 digits)", HalfRed, "[This value cannot be blank]"},
        {"Provider Claim Reference", HalfYellow, "30 characters"},
        {"Claim Type", HalfBlue, "[Please remember that you will not be able to submit a further claim"},
        {"Rejection Method", White, "BATCH"},
        {"Batch Name", White, "Harbour v Quay"},
    };
    for (const TCase& K : Cases) {
        const TRTFCell* Cell = ValueOf(QString::fromUtf8(K.Label));
        ASSERT_NE(Cell, nullptr) << K.Label;
        EXPECT_EQ(Colour(*Cell), K.Colour) << K.Label;
        EXPECT_TRUE(Cell->Text().contains(QString::fromUtf8(K.Says))) << K.Label << ": " << Cell->Text().toStdString();
        EXPECT_EQ(Cell->Edge, 10700);
    }
    EXPECT_TRUE(Doc.Annotations.isEmpty());
    EXPECT_FALSE(Notes.Temp);
}

TEST_F(CCMSVisual, ForWordTheMessagesAreCommentsAndNotesGoOn)
{
    FixtureClaim();
    Write(wpdWord);
    const TRTFCell* Cell = ValueOf(u"Solicitor's Office Account No (6 digits)"_qs);
    ASSERT_NE(Cell, nullptr);
    EXPECT_EQ(Colour(*Cell), HalfRed);
    EXPECT_FALSE(Cell->Text().contains(u"["));
    EXPECT_TRUE(Doc.Annotations.contains(u"This value cannot be blank"_qs)) << Doc.Annotations.join('|').toStdString();
    EXPECT_TRUE(Notes.Temp);
}

TEST_F(CCMSVisual, AdviceOnALineCellLeavesItWhiteWithItsMessage)
{
    FixtureClaim();
    Write();
    // A claim line's cell given a value the checker advises on.
    Source.Writer->InitialiseCells();
    T->ClaimField(nullptr, u"CLAIM_TYPE"_qs, u"Solicitor Final"_qs, u"Solicitor Final"_qs, QString(), 5000, rcUSer1,
                  cfsPFLRS, nullptr, QString());
    T->SpacerLine();
    Doc = kr::test::RTFStructure(Rtf());
    const TRTFRow Last = Rows().back();
    ASSERT_GE(Last.Cells.size(), 1);
    EXPECT_EQ(Last.Cells[0].Edge, 5000);
    EXPECT_EQ(Colour(Last.Cells[0]), White);
    EXPECT_TRUE(Last.Cells[0].Text().contains(u"[Please remember")) << Last.Cells[0].Text().toStdString();
}

TEST_F(CCMSVisual, LineRowsLineUpWithTheirColumnHeadings)
{
    FixtureClaim();
    Write();
    const std::vector<TRTFRow> All = Rows();
    QList<int> Headings;
    QList<QList<int>> LineEdges;
    int Lines = 0;
    for (const TRTFRow& R : All) {
        if (R.Cells.isEmpty() || R.Cells[0].Edge > 1200)
            continue;
        if (R.Cells[0].Text() == u"Date") {
            Headings = R.Edges();
            continue;
        }
        ++Lines;
        EXPECT_EQ(R.Edges(), Headings) << R.Text().toStdString();
        LineEdges << R.Edges();
    }
    EXPECT_EQ(Lines, 6);
    const QList<QList<int>> Want = {
        {1200, 2500, 6000, 7500, 10000, 10700},                                   // CPGFS fixed fee
        {1200, 2500, 5000, 6000, 7300, 8000, 10700},                              // PFLRS fixed fee
        {1200, 2500, 4200, 8200, 9100, 10000, 10700},                             // hourly work
        {1200, 2500, 4000, 6500, 7200, 9000, 9500, 10100, 10700},                 // FAS hearing
        {1200, 2500, 5800, 7300, 8000, 10700},                                    // disbursement
        {1100, 2000, 3000, 4000, 4700, 6000, 7000, 7850, 8850, 9700, 10700},      // expert
    };
    EXPECT_EQ(LineEdges, Want);
    // The expert has no court costs: empty cells hold their columns.
    for (const TRTFRow& R : All)
        if (R.Edges() == Want[5] && R.Cells[0].Text() != u"Date") {
            EXPECT_TRUE(R.Cells[6].Text().isEmpty());
            EXPECT_TRUE(R.Cells[7].Text().isEmpty());
            EXPECT_EQ(R.Cells[8].Text(), u"275.00"_qs);
        }
}

TEST_F(CCMSVisual, TitlePartsAndHeadings)
{
    FixtureClaim();
    Claim().SetClaimRef(u"{\\b R}"_qs);
    Write();
    const QString Text = Doc.Text;
    EXPECT_TRUE(Text.contains(u"Visual equivalent to the CCMS E-Bill file Harbour_v_Quay")) << Text.toStdString();
    EXPECT_TRUE(Text.contains(u"This file contains a claim covering 2 aspects"));
    EXPECT_TRUE(Text.contains(u"Fixed Fee Claimed under the CPGFS Fee Scheme"));
    EXPECT_TRUE(Text.contains(u"Hearing Costs claimed under the Family Advocacy Scheme"));
    EXPECT_TRUE(Text.contains(u"Expert Fees"));
    // What the user typed is text, not RTF.
    const TRTFCell* Ref = ValueOf(u"Provider Claim Reference"_qs);
    ASSERT_NE(Ref, nullptr);
    EXPECT_EQ(Ref->Text(), u"{\\b R}"_qs);
    int Claims = 0;
    for (const TRTFRow& R : Rows())
        if (R.Cells.size() == 1 && R.Cells[0].Text().startsWith(u"Claim No. ")) {
            ++Claims;
            EXPECT_EQ(Colour(R.Cells[0]), 0xC0DCC0);
            EXPECT_EQ(R.Cells[0].Text(), Claims == 1 ? u"Claim No. 1 - Care (2011)"_qs : u"Claim No. 2 - Children"_qs);
        }
    EXPECT_EQ(Claims, 2);
    EXPECT_EQ(Doc.PageBreaks, 2) << "each part on a page of its own";
}

TEST_F(CCMSVisual, AMissingColumnIsToldOnceAnExport)
{
    TCCMSSchItem Line;
    struct TCase
    {
        TCCMSFeeScheme Scheme;
        TCCMSColType Col;
        int Edge;
        int Messages;
    } Cases[] = {
        {cfsFTT, cctEscape, 0, 1},    {cfsFTT, cctUplift, 10000, 1}, {cfsFTT, cctRate, 0, 1},
        {cfsPFLRS, cctTime, 0, 1},    {cfsCPGFS, cctItem, 0, 1},     {cfsCOUN, cctDate, 0, 1},
        {cfsFAS_H, cctExpertCrosExam, 10700, 1},
    };
    for (const TCase& K : Cases) {
        Line.SetFeeScheme(K.Scheme);
        EXPECT_EQ(T->CellPos(K.Col, &Line), K.Edge) << int(K.Scheme) << " " << int(K.Col);
        EXPECT_EQ(Prompt.Messages.size(), K.Messages);
    }
    EXPECT_EQ(Prompt.Messages.value(0), TCCMSTemplate::MissingColumnText());
    // The next export tells it again.
    Build(true);
    Line.SetFeeScheme(cfsVHCC);
    EXPECT_EQ(T->CellPos(cctUplift, &Line), 0);
    EXPECT_EQ(Prompt.Messages.size(), 2);
}

} // namespace
