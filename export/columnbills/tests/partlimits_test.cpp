// A part's limitation line in the column bills: a bill states a limit only
// for a funding it shows and whose profit the limit actually cut, and a
// limit cleared before the bill is recalculated leaves no trace.

#include "export/columnbills/tests/fullbillfixture.h"

namespace {

using namespace kr::test::columns;
using kr::test::TRTFDocument;

// A bill class made for the fundings it shows.
struct TShown
{
    const char* ClassName;
    bool Table, LegalAid, InterPartes;
};

const TShown Bills[] = {
    {"T3ColTable", true, true, false},  {"T3ColTable", true, false, true}, {"T3ColTrad", false, true, false},
    {"T3ColTrad", false, false, true},  {"T4ColTable", true, true, false}, {"T4ColTable", true, false, true},
    {"T4ColTrad", false, true, false},  {"T4ColTrad", false, false, true}, {"T6ColTable", true, true, true},
    {"T6ColTrad", false, true, true},
};

// The first part's profits are £80 legal aid and £120 inter partes; a
// maximum of 0 sets no limit.
struct TLimits
{
    const char* Name;
    int LegalAid, InterPartes;
    bool ClearInterPartes; // the limit is cleared after a first calculation
};

const TLimits Limits[] = {
    {"legal aid limited", 50, 0, false},
    {"inter partes limited", 0, 100, false},
    {"both limited", 50, 100, false},
    {"none limited", 0, 0, false},
    {"inter partes limit cleared", 0, 100, true},
    {"inter partes cleared, legal aid limited", 50, 100, true},
};

class PartLimits : public FullBillFixture
{
protected:
    TRTFDocument Export(const TShown& B)
    {
        TestRTFSource Source;
        Counter.Item = 0;
        TExportingTemplateArgs Args;
        Args.TemplateName = Q(B.ClassName);
        Args.CLS = B.LegalAid;
        Args.IP = B.InterPartes;
        auto T = kr::CreateTemplate(Q(B.ClassName), Args);
        EXPECT_NE(T, nullptr) << B.ClassName;
        if (!T)
            return {};
        T->DefaultValues();
        T->ApplyFontSettings();
        T->RTFExport(Bill);
        return kr::test::RTFStructure(Source.Rtf());
    }

    void SetLimits(int LegalAid, int InterPartes)
    {
        TExportingBillPart* One = Full.Limited;
        One->CLSLimitation()->SetLimitType(ltMaximum);
        One->CLSLimitation()->SetAmount(Currency::FromPounds(LegalAid));
        One->IPLimitation()->SetLimitType(ltMaximum);
        One->IPLimitation()->SetAmount(Currency::FromPounds(InterPartes));
        Bill->Schedules()->Calculate(false, dtBills);
    }
};

TEST_F(PartLimits, TheLimitLineFollowsTheShownFundingThatIsLimited)
{
    TExportingBillPart* One = Full.Limited;
    for (const TLimits& L : Limits) {
        SCOPED_TRACE(L.Name);
        SetLimits(L.LegalAid, L.InterPartes);
        if (L.ClearInterPartes)
            SetLimits(L.LegalAid, 0);
        const bool LegalAidCut = L.LegalAid > 0;
        const bool InterPartesCut = L.InterPartes > 0 && !L.ClearInterPartes;
        // The model says which side the limit cut, and only that side.
        EXPECT_EQ(One->ProfitLimitedCLS(), LegalAidCut);
        EXPECT_EQ(One->ProfitLimitedIP(), InterPartesCut);
        EXPECT_EQ(Bill->Schedules()->LimitedParts(), LegalAidCut || InterPartesCut);
        for (const TShown& B : Bills) {
            SCOPED_TRACE(std::string(B.ClassName) + (B.LegalAid ? " LA" : "") + (B.InterPartes ? " IP" : ""));
            const TRTFDocument D = Export(B);
            ASSERT_FALSE(D.Sections.isEmpty());
            const int Columns = B.ClassName[1] == '3' ? 3 : B.ClassName[1] == '4' ? 4 : 6;
            bool LegalAidLine = false, InterPartesLine = false, Brackets = false;
            for (const kr::test::TRTFSection& S : D.Sections)
                for (const TLine& Line : Lines(S, B.Table, Columns)) {
                    LegalAidLine |= Line.Desc.contains(Q("Legal Aid Profit Costs limited to"));
                    InterPartesLine |= Line.Desc.contains(Q("Inter Partes Profit Costs limited to"));
                    for (const TField& F : Line.Money)
                        Brackets |= F.Text.startsWith(u'(');
                }
            EXPECT_EQ(LegalAidLine, B.LegalAid && LegalAidCut);
            EXPECT_EQ(InterPartesLine, B.InterPartes && InterPartesCut);
            EXPECT_EQ(Brackets, (B.LegalAid && LegalAidCut) || (B.InterPartes && InterPartesCut));
        }
    }
}

} // namespace
