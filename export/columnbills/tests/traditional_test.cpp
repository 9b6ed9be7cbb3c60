// The traditional layouts: the page header with its centred and right
// stops, the paragraph styles, each line one paragraph whose figures are
// tabbed from the right, and totals framed by underscore rules.

#include "export/columnbills/tests/columnbillfixture.h"
#include "export/columnbills/threecoltrad.h"
#include "export/model/templateclasses.h"

namespace {

using namespace kr::test::columns;

class Traditional : public ColumnBillFixture
{
protected:
    void SetUp() override
    {
        ColumnBillFixture::SetUp();
        Three.DefaultValues();
        Quiet(Three);
    }
    // The visible paragraphs of the document body.
    static QStringList Paragraphs(TestRTFSource& Source)
    {
        QStringList Out = kr::test::RTFVisibleText(Source.Rtf()).split(u'\n');
        Out.removeAll(QString());
        return Out;
    }
    T3ColTrad Three{Q("3 Column Traditional Bill"), QString(), QString(), false, true, false, false, false,
                    QString()};
};

TEST_F(Traditional, ThreeColumnDefaultsTokensAndTypedPositions)
{
    const struct
    {
        const char* Field;
        const char* Answer;
    } Cases[] = {
        {"TEXTLEFT", "624"}, {"PROFITRIGHT", "11198"}, {"DESCCENTRE", "3925"},
        {"VATCENTRE", "7950"}, {"PROFITHEADING", "Profit Costs"}, {"NUMBERCOL", "525"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Three.TranslateDataObj(Q(C.Field), QString()).Text(), Q(C.Answer)) << C.Field;
    EXPECT_TRUE(Three.IsTraditionalTemplate());
    EXPECT_FALSE(Three.SupportsTableLines());
    EXPECT_EQ(Three.HeaderLineTop(), -850);

    QStringList Lines;
    Three.ColumnValues(Lines);
    ASSERT_EQ(Lines.size(), 19);
    EXPECT_EQ(Lines[10], Q("Text Left=1.10"));
    EXPECT_EQ(Lines[18], Q("Profit Right=19.75"));
    Three.SaveColumnValue(18, QString(), Q("1.5"));
    EXPECT_EQ(Three.ProfitRight, 850);
    EXPECT_TRUE(Three.HasChanged());
    Three.SaveColumnValue(10, QString(), Q("-2"));
    EXPECT_EQ(Three.TextLeft, 624);

    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Template");
    Three.SaveSettingsToNode(Root);
    T3ColTrad Copy(Q("c"), QString(), QString(), false, true, false, false, false, QString());
    Copy.DefaultValues();
    Copy.LoadSettingsFromNode(Root);
    EXPECT_EQ(Copy.ProfitRight, 850);
}

TEST_F(Traditional, ThreeColumnHeaderAndStyles)
{
    TestRTFSource Source;
    Three.ApplyStyles();
    Three.ApplyPageSettings(Bill);
    const QString Header = Source.Writer.HeaderText().Rtf();
    EXPECT_TRUE(Header.contains(Q("\\par \\fs22\\li624\\ri4519\\tqc\\tx3925\\tqr\\tx7188\\tqc\\tx7950\\tqc\\tx9219"
                                  "\\tqc\\tx10573")))
        << Header.toStdString();
    EXPECT_TRUE(Header.endsWith(Q("\\par \\tab \\tab \\tab VAT\\tab Disbts.\\tab Profit Costs")))
        << Header.toStdString();
    const TRTFParaStyle* Numbered = Source.Writer.FindStyle(Q("Numbered"));
    ASSERT_NE(Numbered, nullptr);
    EXPECT_EQ(Numbered->FirstLineIndent(), -1149);
    EXPECT_EQ(Numbered->Tabs(), (TTabPosArray{7188, 8533, 9781, 11198}));
    const TRTFParaStyle* Summary = Source.Writer.FindStyle(Q("BillSummary"));
    ASSERT_NE(Summary, nullptr);
    EXPECT_EQ(Summary->Tabs(), (TTabPosArray{7326}));
    EXPECT_EQ(Summary->TabAlignment(), (TTabAlignmentArray{taRight}));
}

TEST_F(Traditional, ThreeColumnRowsTabTheFiguresFromTheRight)
{
    const QString Rule40 = Q("\t") + QString(40, u'_');
    const QString Rule14 = Q("\t") + QString(14, u'_');
    const TRTFText Fig = TRTFText::Plain(Q("50.00"));
    const TRTFText None;
    const struct
    {
        const char* Name;
        QString Number;
        TRTFText Amount, Vat, Disbs, Profit;
        bool DoAmount, AmountLines, Above, Below, Schedules;
        QStringList Expected;
    } Cases[] = {
        {"profit only", Q("1"), None, None, None, Fig, false, false, false, false, false,
         {Q("1\tLine\t\t\t\t50.00")}},
        {"vat and profit", QString(), None, Fig, None, Fig, false, false, false, false, false,
         {Q("Line\t\t50.00\t\t50.00")}},
        {"no figures", QString(), None, None, None, None, false, false, false, false, false, {Q("Line\t")}},
        {"totals", QString(), None, None, Fig, Fig, false, false, true, true, false,
         {Rule40, Q("Line\t\t\t50.00\t50.00"), Rule40}},
        {"framed amount", QString(), Fig, None, None, None, true, true, false, false, false,
         {Rule14, Q("Line\t50.00"), Rule14}},
        {"schedule", QString(), Fig, None, None, None, true, false, false, false, true, {}},
    };
    for (const auto& C : Cases) {
        TestRTFSource Source;
        Three.ApplyStyles();
        Three.ExportRow(C.Number, TRTFText::Plain(Q("Line")), C.Amount, C.Vat, C.Disbs, C.Profit, Q("Normal"), true,
                        C.DoAmount, C.Schedules, C.AmountLines, C.Above, C.Below, nullptr);
        EXPECT_EQ(Paragraphs(Source), C.Expected) << C.Name;
    }
}

TEST_F(Traditional, TheFactoryMakesThem)
{
    TExportingTemplateArgs Args;
    Args.TemplateName = Q("3 Column Traditional Bill");
    EXPECT_NE(dynamic_cast<T3ColTrad*>(kr::CreateTemplate(Q("T3ColTrad"), Args).get()), nullptr);
}

} // namespace
